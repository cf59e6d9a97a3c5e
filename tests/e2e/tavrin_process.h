// The built tavrin as the lobby starts it, for the end-to-end tests: its own process on
// the offscreen platform with a private runtime folder (where the lobby link lives), no
// sound device, and a lobby command line for a direct connection to a loopback port.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace brask::e2e {

// The lobby's command line: account, key, server, port, room, proxy type 0 (direct),
// proxy host, port, user and password, caption mode 0, lobby title, caption, props switch
// and argument, each field ending in "$".
inline std::string lobbyCommandLine(
    std::uint16_t port, const std::string& key, const std::string& proxyPassword = {})
{
    return "player1$" + key + "$127.0.0.1$" + std::to_string(port) + "$room$0$$0$$" + proxyPassword
        + "$0$$$0$0$";
}

// The command line carries the port as a signed 16-bit number, so a server for the client
// listens below 32768, under the range the system hands out for ephemeral ports. make
// builds a server on the port it is given; the first one that listens is returned.
template <class Server>
std::unique_ptr<Server> listenBelow32768(const std::function<std::unique_ptr<Server>(std::uint16_t)>& make)
{
    std::mt19937 pick(std::random_device {}());
    std::uniform_int_distribution<int> ports(20000, 32000);
    for (int attempt = 0; attempt < 50; ++attempt) {
        auto server = make(static_cast<std::uint16_t>(ports(pick)));
        if (server->listening())
            return server;
    }
    return nullptr;
}

class TavrinProcess {
public:
    void start(const std::string& commandLine)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ALSOFT_DRIVERS", "null");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(BRASK_TAVRIN, { QString::fromStdString(commandLine) });
    }
    ~TavrinProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool running() const { return process.state() == QProcess::Running; }
    // The lobby link's folder inside the private runtime folder.
    std::string lobbyLinkFolder() const { return runtime.path().toStdString() + "/brask-lobbylink"; }
    // What other users of the machine read as the process's command line.
    std::string commandLineSeenByOthers() const
    {
        QFile f(QString("/proc/%1/cmdline").arg(process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll().toStdString();
    }

    QTemporaryDir runtime;
    QProcess process;
};

} // namespace brask::e2e
