// The automatic-open keys of config.ini.
#include "CommonSettings.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "fileio.h"

namespace {

std::string readFile(const std::string& path) {
    std::string text;
    EXPECT_TRUE(readWholeFile(path, text)) << path;
    return text;
}

TEST(CommonSettings, AutoOpenKeys) {
    TempDir data;
    const std::string ini = data.File("config.ini");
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
        ASSERT_TRUE(writeFileAtomic(ini, std::string("[COMMON]\r\nUSE_OPEN_FILE=") + c.value +
                                             "\r\nOPEN_FILE_NAME=/b.ZVN\r\n"));
        EXPECT_EQ(ReadAutoOpen(ini).enabled, c.enabled) << "USE_OPEN_FILE=" << c.value;
    }
}

} // namespace
