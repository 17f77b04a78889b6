#include "QtCommands.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "CliCommon.h"

namespace {

// Beside the program as installed or built: <bin>/../<libdir>/zorvane/zorvane-cli-qt.so.
std::string modulePath() {
    char exe[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = length > 0 ? std::string(exe, static_cast<std::size_t>(length)) : std::string(".");
    dir.erase(dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
    return dir + "/../" ZORVANE_CLI_QT_MODULE;
}

} // namespace

int runQtCommand(const char* name, int argc, char** argv) {
    static void* module = nullptr;
    if (!module) {
        const std::string path = modulePath();
        module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            printError(std::string("このコマンドの部品を読み込めません: ") + ::dlerror());
            return ExitFailure;
        }
    }
    using Run = int (*)(const char*, int, char**);
    const auto run = reinterpret_cast<Run>(::dlsym(module, "zorvane_cli_run_qt_command"));
    const int code = run ? run(name, argc, argv) : -1;
    if (code < 0) {
        printError(std::string("このコマンドの部品が古いか壊れています: ") + name);
        return ExitFailure;
    }
    return code;
}
