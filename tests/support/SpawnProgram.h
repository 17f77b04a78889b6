#pragma once
// Starts a test's helper program (found on PATH) in a child process: stderr, and stdout unless the
// caller reads it through a pipe, go to a log file for the failure report; extra "NAME=value"
// settings go into its environment only.
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// The child's pid, or -1. With `out`, the child's stdout is a pipe whose reading end lands in *out.
inline pid_t SpawnProgram(const std::vector<std::string>& argv, const std::string& logFile,
                          const std::vector<std::string>& env = {}, int* out = nullptr) {
    int fds[2] = {-1, -1};
    if (out && ::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out ? fds[1] : log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        if (out) {
            ::close(fds[0]);
            ::close(fds[1]);
        }
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    if (out) {
        ::close(fds[1]);
        *out = pid > 0 ? fds[0] : -1;
        if (pid < 0)
            ::close(fds[0]);
    }
    return pid;
}
