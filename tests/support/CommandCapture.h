#pragma once
// Runs a zorvane-cli command function in the test's own process, as the dispatcher calls it, and
// keeps what it printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

struct CommandOutcome {
    int exit;
    std::string out, err;
};

inline CommandOutcome RunCommandInProcess(int (*command)(int, char**), std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit = command(static_cast<int>(argv.size()), argv.data());
    return {exit, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}
