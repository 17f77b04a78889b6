// The data folder: where it is, the names in it, the installation data and the seeding from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "DataFolder.h"
#include "InstallData.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder whose path reads as a plain string.
struct TempFolder {
    TempDir temp{"zorvane-app"};
    std::string path = temp.Str();
};

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char* name) : FName(name) {
        if (const char* value = std::getenv(name))
            FOld = value;
    }
    ~EnvironmentGuard() {
        if (FOld)
            setenv(FName, FOld->c_str(), 1);
        else
            unsetenv(FName);
    }

private:
    const char* FName;
    std::optional<std::string> FOld;
};

TEST(DataFolder, FileNamesAreInsideTheFolder) {
    const DataFolder folder("/data/zorvane");
    EXPECT_EQ(folder.DataDir(), "/data/zorvane/");
    EXPECT_EQ(DataFolder("/data/zorvane/").DataDir(), "/data/zorvane/");
    EXPECT_EQ(folder.ConfigFileName(), "/data/zorvane/config.ini");
    EXPECT_EQ(folder.Category1FileName(), "/data/zorvane/category_1.dat");
    EXPECT_EQ(folder.Category2FileName(), "/data/zorvane/category_2.dat");
    EXPECT_EQ(folder.NameTitleFileName(), "/data/zorvane/nametitle.dat");
    EXPECT_EQ(folder.SenderFileName(), "/data/zorvane/sender.dat");
    EXPECT_EQ(folder.MailFileName(), "/data/zorvane/mail.dat");
    EXPECT_EQ(folder.ZipFileName(), "/data/zorvane/zip/zip.dat");
    EXPECT_EQ(folder.ZipVersionFileName(), "/data/zorvane/zip/version.txt");
    EXPECT_EQ(folder.ProxyFileName(), "/data/zorvane/pro.dat");
    EXPECT_EQ(folder.PaperFileName(), "/data/zorvane/paper.cfg");
    EXPECT_EQ(folder.CustomItemFileName(5), "/data/zorvane/CustomCfg/custom5.dat");
}

TEST(DataFolder, DefaultFolderFromTheEnvironment) {
    EnvironmentGuard own("ZORVANE_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");
    setenv("ZORVANE_DATA_DIR", "/srv/zv", 1);
    EXPECT_EQ(DataFolder::DefaultDir(), "/srv/zv");
    unsetenv("ZORVANE_DATA_DIR");
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(DataFolder::DefaultDir(), "/xdg/data/Brimlow/Zorvane");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/kaori", 1);
    EXPECT_EQ(DataFolder::DefaultDir(), "/home/kaori/.local/share/Brimlow/Zorvane");
}

TEST(DataFolder, SeedingCopiesOnlyWhatIsMissing) {
    TempFolder install, data;
    writeFile(fs::path(install.path) / "category_1.dat", "installed categories");
    writeFile(fs::path(install.path) / "nametitle.dat", "installed titles");
    writeFile(fs::path(install.path) / "zip" / "zip.dat", "dictionary");
    const DataFolder folder(data.path + "/Brimlow/Zorvane");
    folder.Create();
    writeFile(folder.Category1FileName(), "the user's own categories");

    std::vector<std::string> copied = folder.SeedFrom(install.path);
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"nametitle.dat", "zip/zip.dat"}));
    EXPECT_EQ(readFile(folder.Category1FileName()), "the user's own categories");
    EXPECT_EQ(readFile(folder.NameTitleFileName()), "installed titles");
    EXPECT_EQ(readFile(folder.ZipFileName()), "dictionary");

    // A second start copies nothing, also over a file the user emptied.
    writeFile(folder.NameTitleFileName(), "");
    EXPECT_TRUE(folder.SeedFrom(install.path).empty());
    EXPECT_EQ(readFile(folder.NameTitleFileName()), "");
    EXPECT_TRUE(folder.SeedFrom(install.path + "/missing").empty());
}

// A start clears what writers killed long ago left in the data folder and its sub-folders.
TEST(DataFolder, PreparingRemovesStaleTemporaryFiles) {
    TempFolder data;
    EnvironmentGuard guard("ZORVANE_DATA_DIR");
    setenv("ZORVANE_DATA_DIR", data.path.c_str(), 1);
    const fs::path old = fs::path(data.path) / "zip" / "zip.dat.tmp-a1b2C3";
    const fs::path young = fs::path(data.path) / "config.ini.tmp-d4e5F6";
    writeFile(old, "half a dictionary");
    writeFile(young, "half a setting");
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(25));

    DataFolder::Prepare();
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(young));
}

// The installation data is share/zorvane beside the program's bin folder, found through links to
// the program (a link in /usr/local/bin to a program installed elsewhere).
TEST(InstallData, BesideTheProgramsBinFolder) {
    TempFolder root;
    const fs::path prefix = fs::path(root.path) / "opt" / "zorvane";
    writeFile(prefix / "bin" / "zorvane", "program");
    writeFile(prefix / "share" / "zorvane" / "nametitle.dat", "titles");
    const std::string expected = fs::canonical(prefix / "share" / "zorvane").string();
    EXPECT_EQ(InstallDataDirOf((prefix / "bin" / "zorvane").string()), expected);

    fs::create_directories(fs::path(root.path) / "usr" / "local" / "bin");
    const fs::path link = fs::path(root.path) / "usr" / "local" / "bin" / "zorvane";
    fs::create_symlink(prefix / "bin" / "zorvane", link);
    EXPECT_EQ(InstallDataDirOf(link.string()), expected);

    writeFile(fs::path(root.path) / "bare" / "bin" / "zorvane", "program without data");
    EXPECT_EQ(InstallDataDirOf(root.path + "/bare/bin/zorvane"), "");
    EXPECT_EQ(InstallDataDirOf(root.path + "/missing/bin/zorvane"), "");
}

} // namespace
