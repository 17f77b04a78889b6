// The data folder: where it is, the names in it, the seeding from the installation, and the
// automatic-open keys of config.ini.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "CommonSettings.h"
#include "DataFolder.h"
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

TEST(CommonSettings, AutoOpenKeys) {
    TempFolder data;
    const std::string ini = data.path + "/config.ini";
    EXPECT_FALSE(ReadAutoOpen(ini).enabled); // no file: the defaults
    EXPECT_EQ(ReadAutoOpen(ini).fileName, "");

    ASSERT_TRUE(WriteAutoOpen(ini, "/home/kaori/book.ZVN", true));
    EXPECT_TRUE(ReadAutoOpen(ini).enabled);
    EXPECT_EQ(ReadAutoOpen(ini).fileName, "/home/kaori/book.ZVN");
    EXPECT_NE(readFile(ini).find("USE_OPEN_FILE=1"), std::string::npos);

    struct Case {
        const char* value;
        bool enabled;
    } cases[] = {{"1", true}, {"2", true}, {"0", false}, {"yes", false}, {"", false}, {"-1", true}};
    for (const Case& c : cases) {
        writeFile(ini, std::string("[COMMON]\r\nUSE_OPEN_FILE=") + c.value + "\r\nOPEN_FILE_NAME=/b.ZVN\r\n");
        EXPECT_EQ(ReadAutoOpen(ini).enabled, c.enabled) << "USE_OPEN_FILE=" << c.value;
    }
}

} // namespace
