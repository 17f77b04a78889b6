#pragma once
// A test server in a child process on 127.0.0.1: started with its arguments (the program found on
// PATH), it prints "PORT <n>" on its first line once it listens (on a port it chose itself, so that
// parallel tests never collide); stopped with SIGTERM when the object goes. Its stderr goes to a file
// for the failure report. A server that cannot say its port (tinyproxy) is started with
// PortLine::None and its port is the caller's business.
#include "SpawnProgram.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>

class ServerProcess {
public:
    enum class PortLine { Read, None };

    ServerProcess(const std::vector<std::string>& argv, const std::string& stderrFile,
                  PortLine portLine = PortLine::Read) {
        int out = -1;
        FPid = SpawnProgram(argv, stderrFile, {}, &out);
        if (FPid < 0)
            throw std::runtime_error("could not start " + argv.at(0));
        FOut = ::fdopen(out, "r");
        if (portLine == PortLine::None)
            return;
        char line[128] = {};
        if (!FOut || !std::fgets(line, sizeof line, FOut) || std::sscanf(line, "PORT %d", &FPort) != 1) {
            Stop();
            throw std::runtime_error("the test server did not start: " + argv.at(1) + " (see " + stderrFile +
                                     ")");
        }
    }
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return FPort; }
    pid_t Pid() const { return FPid; }
    bool Running() const { return FPid > 0 && ::waitpid(FPid, nullptr, WNOHANG) == 0; }

    void Stop() {
        if (FPid > 0) {
            ::kill(FPid, SIGTERM);
            int status = 0;
            ::waitpid(FPid, &status, 0);
            FPid = -1;
        }
        if (FOut) {
            std::fclose(FOut);
            FOut = nullptr;
        }
    }

private:
    pid_t FPid = -1;
    FILE* FOut = nullptr;
    int FPort = 0;
};
