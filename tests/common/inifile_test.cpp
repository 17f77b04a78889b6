#include "IniFile.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <sys/stat.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { path = dir + "/config.ini"; }

    void put(const std::string& data) { ASSERT_TRUE(writeFileAtomic(path, data)); }
    std::string contents() {
        std::string data;
        EXPECT_TRUE(readWholeFile(path, data));
        return data;
    }

    TempDir temp{"zorvane-ini"};
    std::string dir = temp.Str();
    std::string path;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("COMMON", "X", 7), 7);
    EXPECT_TRUE(ini.ReadBool("COMMON", "USE_OPEN_FILE", true));
    EXPECT_FALSE(ini.SectionExists("COMMON"));

    put("[OTHER]\r\nOPEN_FILE_NAME=x\r\n[COMMON]\r\nA=1\r\n");
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", "def"), "def");
    EXPECT_EQ(ini.ReadString("NOPE", "A", "def"), "def");
    EXPECT_EQ(ini.ReadString("COMMON", "A", "def"), "1");
}

TEST_F(IniFileTest, NamesIgnoreCaseAndBlanksValuesAreTrimmedAndUnquoted) {
    put("; comment\n[ Common ]\n  open_file_name =  /home/a b/c.ZVN  \nQ=\"quoted \"\nS='x'\nE=\nH=\"half\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", ""), "/home/a b/c.ZVN");
    EXPECT_EQ(ini.ReadString("common", "Q", ""), "quoted ");
    EXPECT_EQ(ini.ReadString("COMMON", "S", ""), "x");
    EXPECT_EQ(ini.ReadString("COMMON", "E", "def"), ""); // present but empty is not missing
    EXPECT_EQ(ini.ReadString("COMMON", "H", ""), "\"half");
    EXPECT_TRUE(ini.ValueExists("COMMON", "e"));
}

TEST_F(IniFileTest, FirstOfDuplicateSectionsAndKeysWins) {
    put("[A]\r\nK=1\r\nK=2\r\n[A]\r\nK=3\r\nL=4\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);
    EXPECT_EQ(ini.ReadInteger("A", "L", 0), 0); // only the first section is searched
}

TEST_F(IniFileTest, IntegersParseLikeTheProfileFunctions) {
    struct Case {
        const char* stored;
        int expected;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"  42  ", 42},
        {"-7", -7},
        {"+8", 8},
        {"12abc", 12},
        {"abc", 99},
        {"", 99},
        {"-", 99},
        {"0x10", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 99},
        {"99999999999999999999", 99},
    };
    for (const Case& c : cases) {
        put(std::string("[S]\r\nK=") + c.stored + "\r\n");
        EXPECT_EQ(IniFile(path).ReadInteger("S", "K", 99), c.expected) << c.stored;
    }
    put("[S]\r\nT=5\r\nF=0\r\nN=yes\r\n");
    IniFile ini(path);
    EXPECT_TRUE(ini.ReadBool("S", "T", false));
    EXPECT_FALSE(ini.ReadBool("S", "F", true));
    EXPECT_TRUE(ini.ReadBool("S", "N", true)); // no integer: the default
    EXPECT_FALSE(ini.ReadBool("S", "N", false));
}

TEST_F(IniFileTest, ValuesAreBytesAsStoredAndCutAt2047Bytes) {
    std::string name = sjis::fromUtf8("C:\\データ\\表計算.ZVN"); // 表 ends in 0x5C, a trail byte
    IniFile ini(path);
    ASSERT_TRUE(ini.WriteString("COMMON", "OPEN_FILE_NAME", name));
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", ""), name);

    // 2046 ASCII bytes and then a double-byte character: the cut keeps whole characters.
    std::string longValue(2046, 'a');
    longValue += sjis::fromUtf8("あ") + "tail";
    ASSERT_TRUE(ini.WriteString("COMMON", "LONG", longValue));
    EXPECT_EQ(ini.ReadString("COMMON", "LONG", ""), std::string(2046, 'a'));
    ASSERT_TRUE(ini.WriteString("COMMON", "LONG", std::string(3000, 'b')));
    EXPECT_EQ(ini.ReadString("COMMON", "LONG", "").size(), IniFile::MaxValueLength);
}

TEST_F(IniFileTest, WritesKeepOtherSectionsCommentsAndUnknownLines) {
    put("; Hakumo settings\r\n"
        "garbage line without equals\r\n"
        "[PRINT_CONF1]\r\n"
        "VERTICAL=1\r\n"
        "; keep me\r\n"
        "\r\n"
        "[common]\r\n"
        "Use_Open_File=0\r\n"
        "\r\n"
        "[FAX_CONF]\n"
        "CONTENT=a;b\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.WriteValues("COMMON", {{"OPEN_FILE_NAME", "/tmp/x.ZVN"}, {"USE_OPEN_FILE", "1"}}));
    ASSERT_TRUE(ini.WriteInteger("PRINT_CONF1", "ZIP_LEFT", -3));
    ASSERT_TRUE(ini.WriteBool("NEW", "FLAG", false));
    EXPECT_EQ(contents(), "; Hakumo settings\r\n"
                          "garbage line without equals\r\n"
                          "[PRINT_CONF1]\r\n"
                          "VERTICAL=1\r\n"
                          "; keep me\r\n"
                          "ZIP_LEFT=-3\r\n"
                          "\r\n"
                          "[common]\r\n"
                          "Use_Open_File=1\r\n"
                          "OPEN_FILE_NAME=/tmp/x.ZVN\r\n"
                          "\r\n"
                          "[FAX_CONF]\r\n"
                          "CONTENT=a;b\r\n"
                          "\r\n"
                          "[NEW]\r\n"
                          "FLAG=0\r\n");
    EXPECT_EQ(ini.ReadString("FAX_CONF", "CONTENT", ""), "a;b"); // ";" inside a value is no comment
    EXPECT_TRUE(ini.ReadBool("COMMON", "USE_OPEN_FILE", false));

    ASSERT_TRUE(ini.DeleteKey("common", "use_open_file"));
    ASSERT_TRUE(ini.EraseSection("PRINT_CONF1"));
    EXPECT_FALSE(ini.SectionExists("PRINT_CONF1"));
    EXPECT_FALSE(ini.ValueExists("COMMON", "USE_OPEN_FILE"));
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", ""), "/tmp/x.ZVN");
}

TEST_F(IniFileTest, RefusesWritesThatWouldBreakTheLineStructure) {
    put("[COMMON]\r\nOPEN_FILE_NAME=/a.ZVN\r\n");
    IniFile ini(path);
    // A file name with a line break must not be able to add a key of its own.
    EXPECT_FALSE(ini.WriteString("COMMON", "OPEN_FILE_NAME", "/tmp/a\nUSE_OPEN_FILE=1"));
    EXPECT_FALSE(ini.WriteString("COMMON", "A=B", "x"));
    EXPECT_FALSE(ini.WriteString("COMMON", ";A", "x"));
    EXPECT_FALSE(ini.WriteString("", "A", "x"));
    EXPECT_FALSE(ini.WriteString("A\rB", "A", "x"));
    EXPECT_FALSE(ini.WriteValues("COMMON", {{"OK", "1"}, {"BAD", std::string("a\0b", 3)}}));
    EXPECT_EQ(contents(), "[COMMON]\r\nOPEN_FILE_NAME=/a.ZVN\r\n");
}

TEST_F(IniFileTest, DamagedFileReadsAsFarAsItMakesSense) {
    std::string junk = "\xFF\xFE[\0\0]]\r\r\n===\n[\n[COMMON\n\x81";
    junk += "\n[COMMON]\nUSE_OPEN_FILE=1\n";
    for (int i = 0; i < 256; ++i)
        junk += static_cast<char>(i);
    put(junk);
    IniFile ini(path);
    EXPECT_TRUE(ini.ReadBool("COMMON", "USE_OPEN_FILE", false));
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", "d"), "d");
    ASSERT_TRUE(ini.WriteString("COMMON", "OPEN_FILE_NAME", "/b.ZVN"));
    EXPECT_EQ(ini.ReadString("COMMON", "OPEN_FILE_NAME", ""), "/b.ZVN");
    EXPECT_TRUE(ini.ReadBool("COMMON", "USE_OPEN_FILE", false));
}

// The file is parsed once for many reads, yet every change to it shows at the next read, whoever
// made it and however.
TEST_F(IniFileTest, ReadsSeeEveryChangeOfTheFile) {
    put("[A]\r\nK=1\r\n");
    IniFile reader(path);
    EXPECT_EQ(reader.ReadInteger("A", "K", 0), 1);

    IniFile other(path);
    ASSERT_TRUE(other.WriteInteger("A", "K", 2));
    EXPECT_EQ(reader.ReadInteger("A", "K", 0), 2);

    ASSERT_TRUE(reader.WriteString("a", "new", "x")); // through the reader itself
    EXPECT_EQ(reader.ReadString("A", "NEW", ""), "x");
    EXPECT_EQ(reader.ReadInteger("A", "K", 0), 2);

    {
        // Rewritten in place, as an editor may save it.
        std::ofstream in(path, std::ios::binary | std::ios::trunc);
        in << "[A]\r\nK=33\r\n[B]\r\n";
    }
    EXPECT_EQ(reader.ReadInteger("A", "K", 0), 33);
    EXPECT_TRUE(reader.SectionExists("b"));
    EXPECT_FALSE(reader.ValueExists("A", "new"));

    std::filesystem::remove(path);
    EXPECT_EQ(reader.ReadInteger("A", "K", 7), 7);
    EXPECT_FALSE(reader.SectionExists("A"));
    put("[A]\r\nK=4\r\n");
    EXPECT_EQ(reader.ReadInteger("A", "K", 7), 4);
}

TEST_F(IniFileTest, UnreadableFileGivesDefaultsAndRefusesWrites) {
    std::filesystem::create_directory(path); // something that exists but cannot be read as a file
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("COMMON", "A", 5), 5);
    EXPECT_EQ(ini.Read().status, ReadResult::Status::NotAFile);
    EXPECT_EQ(ini.Read().file, path);
    const WriteResult written = ini.WriteString("COMMON", "B", "2");
    EXPECT_EQ(written.status, WriteResult::Status::NotAFile);
    EXPECT_EQ(written.file, path);
    EXPECT_FALSE(written.message.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path));

    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); // nobody writes to it: must not wait
    EXPECT_EQ(ini.ReadInteger("COMMON", "A", 5), 5);
    EXPECT_EQ(ini.Read().status, ReadResult::Status::NotAFile);
    EXPECT_FALSE(ini.WriteString("COMMON", "B", "2"));

    std::filesystem::remove(path); // a missing file is an empty one
    EXPECT_TRUE(ini.Read());
    ASSERT_TRUE(ini.WriteString("COMMON", "B", "2"));
    EXPECT_TRUE(ini.Read());
}

} // namespace
