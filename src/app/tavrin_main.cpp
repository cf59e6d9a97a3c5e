// tavrin: the Brask table client. The platform's lobby starts it with a command line;
// this main composes the real services, makes the Client, lets the toolkit load MainForm
// (its Load is the client's start-up) and runs the event loop.
#include "app/client.h"

#include "platform/audio/openal_sound_device.h"
#include "platform/clock/qt_clock.h"
#include "platform/lobbylink/lobby_link.h"
#include "platform/net/tcp_socket.h"
#include "platform/random/random.h"
#include "platform/ui/app.h"
#include "platform/ui/qt/first_expose_report.h"
#include "platform/ui/qt/qt_message_box.h"
#include "platform/ui/qt/qt_mirror.h"
#include "platform/ui/screen.h"
#include "platform/ui/toolkit.h"
#ifdef BRASK_WITH_WEBENGINE
#include "platform/web/webengine/webengine_pane.h"
#endif

#include <QApplication>

#include <chrono>
#include <cstdint>

int main(int argc, char** argv)
{
#ifdef BRASK_WITH_WEBENGINE
    platform::web::prepareWebEngineProcess();
#endif
    // Before the application: the sound device opens on a worker while Qt starts.
    platform::audio::OpenAlSoundDevice sound;
    sound.openAhead();
    QApplication qtApp(argc, argv);
    platform::QtClock clock;
    platform::ui::QtScreen screen;
    platform::ui::Toolkit toolkit(clock, screen);
#ifdef BRASK_WITH_WEBENGINE
    toolkit.setWebBackendFactory(platform::web::webEngineBackendFactory(platform::web::engineModuleBesideProgram()));
#endif
    platform::ui::QtMirror mirror(toolkit);
    // After QApplication, which takes its own options out of argv.
    platform::ui::ProcessApp app(argc, argv, "tavrin");
    platform::ui::QtMessageBox msgBox;
    platform::net::TcpSocket socket;
    auto lobby = platform::lobbylink::LobbyLink::open(clock);
    if (!lobby)
        return 1; // no private runtime folder: no lobby can reach this client
    const auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    platform::SeededRandom rng(seed, true);

    brask::Services services { clock, toolkit, app, msgBox, socket, *lobby, sound, rng };
    brask::Client client(services);
    // Off unless scripts/measure asks: "shown <ms>" at the table window's first expose.
    platform::ui::reportFirstExposeWhenAsked([&] { return mirror.windowOf(client.MainForm); });
    client.MainForm.Load();
    return QApplication::exec();
}
