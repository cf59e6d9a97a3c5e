// The WebEngine backend of the advert panes: the engine is loaded only when a pane is sent
// to a web address, a pane whose engine cannot be loaded fails its navigations as the
// null pane does, and the real engine module shows a page from a local server and reports
// it complete.
#ifdef BRASK_WITH_WEBENGINE

#include "support/ui_harness.h"

#include "platform/ui/ui.h"
#include "platform/web/webengine/webengine_pane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;
namespace web = platform::web;

struct Panes : ui::Form {
    explicit Panes(ui::Toolkit& tk)
        : Form(tk, "MainForm")
    {
        Pic1.Move(0, 0, 15360, 11520);
        WebBrowser1.Move(0, 0, 6000, 4500);
        endDesign();
    }
    ui::PictureBox Pic1 { *this, "Pic1" };
    web::WebPane WebBrowser1 { Pic1, "WebBrowser1" };
};

bool engineMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libQt6WebEngineCore") != std::string::npos)
            return true;
    return false;
}

// Runs the Qt event loop until done() or the time is up.
template <typename Done> bool runEventsUntil(Done done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// These run in this order in one process: the first needs the engine not yet loaded.
TEST(WebEnginePane, LoadsNoEngineUntilTheFirstWebAddress)
{
    brask::test::UiHarness h;
    h.toolkit.setWebBackendFactory(web::webEngineBackendFactory(BRASK_WEBENGINE_MODULE));
    Panes form { h.toolkit };
    ASSERT_NE(form.WebBrowser1.backend().widget(), nullptr);
    int errors = 0;
    form.WebBrowser1.onNavigateError = [&](const std::string&, int) { ++errors; };
    form.WebBrowser1.Navigate("file:///etc/passwd");
    h.clock.deliverPending();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(engineMapped());
}

TEST(WebEnginePane, WithoutItsModuleEveryNavigationFailsFromTheEventLoop)
{
    brask::test::UiHarness h;
    h.toolkit.setWebBackendFactory(web::webEngineBackendFactory("/nonexistent/libbrask_webengine.so"));
    Panes form { h.toolkit };
    std::vector<std::string> errors;
    form.WebBrowser1.onNavigateError = [&](const std::string& url, int) { errors.push_back(url); };
    form.WebBrowser1.Navigate("http://ads.example/a");
    form.WebBrowser1.Navigate("https://ads.example/b");
    EXPECT_TRUE(errors.empty());
    h.clock.deliverPending();
    EXPECT_EQ(errors, (std::vector<std::string> { "http://ads.example/a", "https://ads.example/b" }));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

TEST(WebEnginePane, ShowsAPageFromAServer)
{
    // Chromium inside the engine frees objects with another size than it made them with,
    // which AddressSanitizer stops the process for; it is not our code.
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "Qt WebEngine does not run under AddressSanitizer";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket* s = server.nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                if (!s->readAll().contains("\r\n\r\n"))
                    return;
                QByteArray body = "<html><body>advert</body></html>";
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                s->disconnectFromHost();
            });
        }
    });
    web::prepareWebEngineProcess();
    brask::test::UiHarness h;
    h.toolkit.setWebBackendFactory(web::webEngineBackendFactory(BRASK_WEBENGINE_MODULE));
    Panes form { h.toolkit };
    std::vector<std::string> log;
    form.WebBrowser1.onDownloadComplete = [&] { log.push_back("download"); };
    form.WebBrowser1.onDocumentComplete = [&](const std::string& url) { log.push_back("document " + url); };
    form.WebBrowser1.onNavigateError = [&](const std::string& url, int) { log.push_back("error " + url); };
    const std::string url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/ad";
    form.WebBrowser1.Navigate(url);
    EXPECT_TRUE(engineMapped());
    EXPECT_TRUE(runEventsUntil([&] { return !log.empty() && log.back() != "download"; }, 60000));
    EXPECT_EQ(log, (std::vector<std::string> { "download", "document " + url }));
}

} // namespace

#endif
