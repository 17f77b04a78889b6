#pragma once
// Runs the built zorvane-cli as a user would: arguments quoted for the shell, standard input,
// output and error through files of a test folder.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct CliResult {
    int code = -1;
    std::string out;
    std::string err;
};

inline std::string ShellQuote(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `prefix` goes before the program (environment settings such as "ZORVANE_DATA_DIR=...").
inline CliResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::string& dir, const std::string& input = "",
                            const std::string& prefix = "") {
    std::ofstream(dir + "/stdin", std::ios::binary | std::ios::trunc) << input;
    std::string command = prefix + ShellQuote(program);
    for (const std::string& a : args)
        command += " " + ShellQuote(a);
    command += " <" + ShellQuote(dir + "/stdin") + " >" + ShellQuote(dir + "/stdout") + " 2>" +
               ShellQuote(dir + "/stderr");
    const int status = std::system(command.c_str());
    CliResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFileBytes(dir + "/stdout");
    r.err = ReadFileBytes(dir + "/stderr");
    return r;
}
