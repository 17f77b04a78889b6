#pragma once
// A test server in a child process on 127.0.0.1: started with its arguments (the program found on
// PATH), it prints "PORT <n>" on its first line once it listens (on a port it chose itself, so that
// parallel tests never collide); stopped with SIGTERM when the object goes. Its stderr goes to a file
// for the failure report. A server that cannot say its port (tinyproxy) is started with
// PortLine::None and its port is the caller's business.
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

class ServerProcess {
public:
    enum class PortLine { Read, None };

    ServerProcess(const std::vector<std::string>& argv, const std::string& stderrFile,
                  PortLine portLine = PortLine::Read) {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error("pipe failed");
        FPid = ::fork();
        if (FPid < 0)
            throw std::runtime_error("fork failed");
        if (FPid == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err >= 0)
                ::dup2(err, STDERR_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        FOut = ::fdopen(fds[0], "r");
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
