#include "InstallData.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string InstallDataDir() {
    return InstallDataDirOf("/proc/self/exe");
}

std::string InstallDataDirOf(const std::string& programPath) {
    std::error_code ec;
    const fs::path program = fs::canonical(programPath, ec);
    if (ec)
        return {};
    const fs::path dir = fs::canonical(program.parent_path() / ".." / "share" / "zorvane", ec);
    if (ec || !fs::is_directory(dir, ec))
        return {};
    return dir.string();
}
