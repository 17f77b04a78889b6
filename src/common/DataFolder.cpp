#include "DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "InstallData.h"
#include "fileio.h"

namespace fs = std::filesystem;

DataFolder::DataFolder(const std::string& dir) : FDataDir(dir) {
    if (FDataDir.empty() || FDataDir.back() != '/')
        FDataDir += '/';
}

std::string DataFolder::DefaultDir() {
    if (const char* own = std::getenv("ZORVANE_DATA_DIR"); own && *own)
        return own;
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = "/tmp";
    return base + "/Brimlow/Zorvane";
}

void DataFolder::Create() const {
    std::error_code ec;
    fs::create_directories(fs::path(FDataDir), ec);
}

std::vector<std::string> DataFolder::SeedFrom(const std::string& installDir) const {
    std::vector<std::string> copied;
    std::error_code ec;
    const fs::path source(installDir);
    if (installDir.empty() || !fs::is_directory(source, ec))
        return copied;
    const fs::path target(FDataDir);
    for (fs::recursive_directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const fs::path relative = it->path().lexically_relative(source);
        const fs::path destination = target / relative;
        if (fs::exists(fs::symlink_status(destination, ec)))
            continue;
        std::error_code copyError;
        fs::create_directories(destination.parent_path(), copyError);
        // skip_existing also covers a file that appeared since the check: nothing is overwritten.
        if (fs::copy_file(it->path(), destination, fs::copy_options::skip_existing, copyError))
            copied.push_back(relative.generic_string());
    }
    return copied;
}

DataFolder DataFolder::Prepare() {
    DataFolder folder(DefaultDir());
    folder.Create();
    folder.SeedFrom(InstallDataDir());
    // Settings, lists and the dictionary are written here; what a killed writer left goes.
    removeStaleTempFiles(folder.DataDir(), true);
    return folder;
}
