#include "ListFile.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <stdlib.h>

namespace {

using Items = std::vector<std::string>;

TEST(ListFileText, EveryLineEndStyleSplitsItems) {
    struct Case {
        std::string text;
        Items expected;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\n\r", {"a", ""}}, // LF then a lone CR: two line ends
        {"a\r\n\r\n", {"a", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitListText(c.text), c.expected) << testing::PrintToString(c.text);
}

class ListFileTest : public ::testing::Test {
protected:
    TempDir temp{"zorvane-list"};
    std::string dir = temp.Str();
};

TEST_F(ListFileTest, RoundTripWritesCrLfAfterEveryLine) {
    std::string path = dir + "/nametitle.dat";
    Items titles = {sjis::fromUtf8("様"), sjis::fromUtf8("御中"), "", sjis::fromUtf8("表")};
    ASSERT_TRUE(writeListFile(path, titles));
    std::string data;
    ASSERT_TRUE(readWholeFile(path, data));
    EXPECT_EQ(data, sjis::fromUtf8("様\r\n御中\r\n\r\n表\r\n"));
    Items back{"stale"};
    ASSERT_TRUE(readListFile(path, back));
    EXPECT_EQ(back, titles);
}

TEST_F(ListFileTest, MissingFileIsAnEmptyListAndBadItemsAreRefused) {
    Items items{"stale"};
    EXPECT_TRUE(readListFile(dir + "/category_1.dat", items));
    EXPECT_TRUE(items.empty());

    std::string path = dir + "/category_2.dat";
    ASSERT_TRUE(writeListFile(path, {"a"}));
    EXPECT_EQ(writeListFile(path, {"b", "c\nd"}).status, WriteResult::Status::Refused);
    ASSERT_TRUE(readListFile(path, items));
    EXPECT_EQ(items, Items{"a"});

    // A folder where the file should be cannot be read: an error, the list stays.
    const ReadResult read = readListFile(dir, items);
    EXPECT_EQ(read.status, ReadResult::Status::NotAFile);
    EXPECT_EQ(read.file, dir);
    EXPECT_EQ(items, Items{"a"});
}

} // namespace
