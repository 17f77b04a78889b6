#pragma once
// Real servers for the update tests, each on 127.0.0.1 and a free port, started by the test and
// ended when the object goes: the update server (update_server.py) and tinyproxy.
#include "LocalPort.h"
#include "ServerProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

inline std::string readTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// update_server.py serving root; options as the script takes them (--status PATH=CODE, --cut
// PATH, --stall PATH, --set-cookie PATH=NAME=VALUE). Requests() lists what it was asked, one JSON
// line per request.
class UpdateServer {
public:
    UpdateServer(const std::string& root, const std::string& logFile, std::vector<std::string> options = {})
        : FLog(logFile), FProcess(arguments(root, logFile, std::move(options)), logFile + ".stderr") {}

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(FProcess.Port()); }
    int Port() const { return FProcess.Port(); }
    std::string RequestLog() const { return readTextFile(FLog); }

private:
    static std::vector<std::string> arguments(const std::string& root, const std::string& log,
                                              std::vector<std::string> options) {
        std::vector<std::string> argv = {"python3", ZORVANE_UPDATE_SERVER, root, log};
        argv.insert(argv.end(), options.begin(), options.end());
        return argv;
    }

    std::string FLog;
    ServerProcess FProcess;
};

// tinyproxy in the foreground with its own configuration and log in dir.
class TinyProxy {
public:
    explicit TinyProxy(const std::string& dir) : FLog(dir + "/tinyproxy.log") {
        for (int attempt = 0; attempt < 5 && !FProcess; ++attempt) {
            FPort = FreePort();
            const std::string config = dir + "/tinyproxy.conf";
            std::ofstream(config, std::ios::trunc)
                << "Port " << FPort << "\nListen 127.0.0.1\nTimeout 30\nLogLevel Info\nLogFile \"" << FLog
                << "\"\nPidFile \"" << dir << "/tinyproxy.pid\"\nMaxClients 10\nAllow 127.0.0.1\n";
            auto process =
                std::make_unique<ServerProcess>(std::vector<std::string>{"tinyproxy", "-d", "-c", config},
                                                dir + "/tinyproxy.stderr", ServerProcess::PortLine::None);
            for (int wait = 0; wait < 100 && process->Running(); ++wait) {
                const PortListener listener = ListenerOf(FPort, process->Pid());
                if (listener == PortListener::TheProcess)
                    FProcess = std::move(process);
                if (listener != PortListener::Nobody)
                    break; // up, or the port was taken first: then again on another one
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        if (!FProcess)
            throw std::runtime_error("tinyproxy did not start");
    }

    int Port() const { return FPort; }
    std::string Log() const { return readTextFile(FLog); }

private:
    std::string FLog;
    int FPort = 0;
    std::unique_ptr<ServerProcess> FProcess;
};
