#include "SenderFile.h"
#include "UnitSenderInfo.h"

#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include "TempDir.h"

#include <filesystem>
#include <stdlib.h>
#include <sys/stat.h>

namespace {

using namespace std::string_literals;

const std::string EmptyImage = "TPF0\x0BTSenderInfo\x00\x00\x00"s;

std::string shortString(std::string_view s) {
    return std::string(1, static_cast<char>(s.size())) + std::string(s);
}

std::string int32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
            static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

// One image with the given property entries (name, type byte and payload already joined).
std::string image(const std::string& entries) {
    return "TPF0\x0BTSenderInfo\x00"s + entries + "\x00\x00"s;
}

std::string entry(std::string_view name, const std::string& value) {
    return shortString(name) + value;
}

std::string imageOf(const TSenderInfo& sender) {
    TSenderInfoList list;
    *list.Add() = sender;
    return WriteSenderImages(list);
}

TEST(SenderInfo, DerivedTextsAndEmptyConstruction) {
    TSenderInfo sender;
    EXPECT_EQ(sender.FullZip(), "-");
    EXPECT_EQ(sender.FullName(), " ");
    sender.SenderName_1 = sjis::fromUtf8("山田");
    sender.SenderName_2 = sjis::fromUtf8("太郎");
    sender.SenderZip_1 = "100";
    sender.SenderZip_2 = "0001";
    EXPECT_EQ(sender.FullName(), sjis::fromUtf8("山田 太郎"));
    EXPECT_EQ(sender.FullZip(), "100-0001");
    EXPECT_EQ(imageOf(TSenderInfo{}), EmptyImage);
}

TEST(SenderImages, FiveEmptySendersAre95Bytes) {
    TSenderInfoList list;
    list.FillToDefaultCount();
    std::string bytes = WriteSenderImages(list);
    ASSERT_EQ(bytes.size(), 95u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(i) * 19, 19), EmptyImage);
}

TEST(SenderImages, TelephoneEntriesFollowTheStringProperties) {
    TSenderInfo sender;
    sender.SenderName_1 = "Brimlow";
    sender.SenderTel_1 = {true, "03"};
    EXPECT_EQ(imageOf(sender), image(entry("SenderName_1", "\x06\x07"s
                                                           "Brimlow") +
                                     entry("SenderTel_1.PrintData", "\x09") +
                                     entry("SenderTel_1.Content", "\x06\x02"s
                                                                  "03")));

    // A switch without text and a text without switch: only the entry that differs from the default.
    TSenderInfo other;
    other.OfficeName.PrintData = true;
    other.SenderFax_1.Content = "1";
    EXPECT_EQ(imageOf(other), image(entry("SenderFax_1.Content", "\x06\x01"s
                                                                 "1") +
                                    entry("OfficeName.PrintData", "\x09")));
}

TEST(SenderImages, WriterPicksTheSmallestStringEncoding) {
    struct Case {
        const char* utf8;
        std::string value; // type byte and payload
    } cases[] = {
        {"03-1234-5678", "\x06\x0C"s
                         "03-1234-5678"},
        {"山田", "\x12"s + int32(2) + "\x71\x5C\x30\x75"s}, // U+5C71 U+7530
        {"abcあ", "\x14"s + int32(6) + "abc\xE3\x81\x82"},  // 6 UTF-8 bytes < 8 UTF-16 bytes
        {"あa", "\x12"s + int32(2) + "\x42\x30\x61\x00"s},  // 4 UTF-8 bytes, not fewer than 4
        {"C:\\x", "\x06\x04"s
                  "C:\\x"},
    };
    for (const Case& c : cases) {
        TSenderInfo sender;
        sender.SenderAddress_1 = sjis::fromUtf8(c.utf8);
        EXPECT_EQ(imageOf(sender), image(entry("SenderAddress_1", c.value))) << c.utf8;
    }
    TSenderInfo longText;
    longText.SenderAddress_2 = std::string(256, 'x');
    EXPECT_EQ(imageOf(longText),
              image(entry("SenderAddress_2", "\x0C"s + int32(256) + std::string(256, 'x'))));
    longText.SenderAddress_2.pop_back();
    EXPECT_EQ(imageOf(longText), image(entry("SenderAddress_2", "\x06\xFF"s + std::string(255, 'x'))));
}

TEST(SenderImages, ReaderTakesEveryStringEncodingAndBooleanForm) {
    std::string yamada = sjis::fromUtf8("山田");
    std::string data =
        image(entry("SenderName_1", "\x12"s + int32(2) + "\x71\x5C\x30\x75"s) +
              entry("SenderName_2", "\x14"s + int32(6) + "\xE5\xA4\xAA\xE9\x83\x8E") + // 太郎
              entry("SenderZip_1", "\x06\x03"s
                                   "100") +
              entry("SenderAddress_1", "\x0C"s + int32(2) + yamada.substr(0, 2)) + // CP932 bytes as they are
              entry("SenderTel_1.PrintData", "\x09") + entry("SenderFax_1.PrintData", "\x08") +
              entry("SenderMail_1.PrintData", "\x07\x04True") +
              entry("OfficeName.PrintData", "\x07\x05"
                                            "false") +
              entry("sendertel_1.content", "\x06\x01"
                                           "9")) +
        EmptyImage;
    TSenderInfoList list;
    const ReadResult read = ReadSenderImages(data, list);
    ASSERT_TRUE(read) << read.Text();
    ASSERT_EQ(list.Count(), 2);
    const TSenderInfo& s = *list.Items(0);
    EXPECT_EQ(s.SenderName_1, yamada);
    EXPECT_EQ(s.SenderName_2, sjis::fromUtf8("太郎"));
    EXPECT_EQ(s.SenderZip_1, "100");
    EXPECT_EQ(s.SenderAddress_1, sjis::fromUtf8("山"));
    EXPECT_EQ(s.SenderTel_1, (TInputSetObject{true, "9"}));
    EXPECT_FALSE(s.SenderFax_1.PrintData);
    EXPECT_TRUE(s.SenderMail_1.PrintData);
    EXPECT_FALSE(s.OfficeName.PrintData);
    EXPECT_EQ(*list.Items(1), TSenderInfo{});
}

TSenderInfo fullSender(int n) {
    TSenderInfo s;
    s.SenderName_1 = sjis::fromUtf8("髙橋") + std::to_string(n);
    s.SenderName_2 = sjis::fromUtf8("ｶﾀｶﾅ～①");
    s.SenderZip_1 = "060";
    s.SenderZip_2 = "0042";
    s.SenderAddress_1 = sjis::fromUtf8("北海道札幌市中央区大通西1-2-3 ビル5F");
    s.SenderAddress_2 = std::string(300, 'y') + sjis::fromUtf8("号室");
    for (int i = 1; i <= 4; ++i)
        s.JointName(i) = {i % 2 == 0, sjis::fromUtf8("連名") + std::to_string(i)};
    s.SenderTel_1 = {true, "011-222-3333"};
    s.SenderFax_1 = {false, "011-222-3334"};
    s.SenderMail_1 = {true, "info@example.jp"};
    s.SenderHomePage = {true, "https://example.jp/~a"};
    s.OfficeName = {true, sjis::fromUtf8("株式会社ブリムロウ")};
    s.OfficePost = {false, sjis::fromUtf8("総務部")};
    s.OfficeOfficialPosition = {true, ""};
    return s;
}

class SenderFileTest : public ::testing::Test {
protected:
    void SetUp() override { path = dir + "/sender.dat"; }

    std::string contents() {
        std::string data;
        EXPECT_TRUE(readWholeFile(path, data));
        return data;
    }
    // A list whose content shows whether a load changed it.
    static void fillMarked(TSenderInfoList& list) {
        list.Clear();
        list.FillToDefaultCount();
        list.Items(2)->SenderName_1 = "marked";
    }

    TempDir temp{"zorvane-sender"};
    std::string dir = temp.Str();
    std::string path;
};

TEST_F(SenderFileTest, EverythingRoundTrips) {
    TSenderInfoList list;
    for (int i = 0; i < 5; ++i)
        *list.Add() = fullSender(i);
    list.Items(4)->SenderName_2 = "\x82\xA0\x82"; // a cut character: kept byte for byte
    ASSERT_TRUE(SaveSenderFile(path, list));

    TSenderInfoList back;
    const ReadResult r = LoadSenderFile(path, back);
    ASSERT_EQ(r.status, ReadResult::Status::Ok) << r.Text();
    ASSERT_EQ(back.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*back.Items(i), *list.Items(i)) << i;
    EXPECT_EQ(WriteSenderImages(back), contents());
}

TEST_F(SenderFileTest, StartWritesFiveEmptySendersWhenThereIsNoFile) {
    TSenderInfoList list;
    EXPECT_EQ(LoadSenderFile(path, list).status, ReadResult::Status::Missing);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(path));

    EXPECT_EQ(LoadSendersAtStart(path, list).status, ReadResult::Status::Missing); // and written
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(std::filesystem::file_size(path), 95u);
}

TEST_F(SenderFileTest, ShortFileIsFilledUpToFiveSenders) {
    TSenderInfoList two;
    *two.Add() = fullSender(1);
    two.Add();
    ASSERT_TRUE(writeFileAtomic(path, WriteSenderImages(two)));
    TSenderInfoList list;
    ASSERT_EQ(LoadSendersAtStart(path, list).status, ReadResult::Status::Ok);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(*list.Items(0), fullSender(1));
    EXPECT_EQ(*list.Items(4), TSenderInfo{});
}

TEST_F(SenderFileTest, EmptyFileGivesFiveSendersAndStaysEmpty) {
    ASSERT_TRUE(writeFileAtomic(path, ""));
    TSenderInfoList list;
    fillMarked(list);
    EXPECT_EQ(LoadSenderFile(path, list).status, ReadResult::Status::Empty);
    EXPECT_EQ(list.Items(2)->SenderName_1, "marked");
    EXPECT_EQ(LoadSendersAtStart(path, list).status, ReadResult::Status::Empty);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(*list.Items(2), TSenderInfo{});
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

TEST_F(SenderFileTest, DamagedImagesAreReportedAndChangeNothing) {
    std::string good = image(entry("SenderName_1", "\x06\x01"
                                                   "a"));
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {
        {"bad signature", "TPF1" + good.substr(4)},
        {"unknown property", image(entry("SenderNick", "\x06\x01"
                                                       "a"))},
        {"unknown item field", image(entry("SenderTel_1.Colour", "\x06\x01"
                                                                 "a"))},
        {"string property with a Boolean", image(entry("SenderZip_1", "\x09"))},
        {"Boolean with a string", image(entry("SenderTel_1.PrintData", "\x06\x01"
                                                                       "1"))},
        {"Boolean with another identifier", image(entry("SenderTel_1.PrintData", "\x07\x03"
                                                                                 "Yes"))},
        {"integer value", image(entry("SenderZip_1", "\x02\x05"))},
        {"negative length", image(entry("SenderName_1", "\x0C"s + int32(0xFFFFFFFF)))},
        {"length past the end", image(entry("SenderName_1", "\x12"s + int32(0x7FFFFFFF) + "ab"))},
        {"UTF-8 character outside CP932",
         image(entry("SenderName_1", "\x14"s + int32(4) + "\xF0\x9F\x98\x80"))},
        {"malformed UTF-8", image(entry("SenderName_1", "\x14"s + int32(2) + "\xC3("))},
        {"lone surrogate", image(entry("SenderName_1", "\x12"s + int32(1) + "\x00\xD8"s))},
        {"contained component", good.substr(0, good.size() - 1) + "\x01"},
        {"text instead of an image", std::string(5, ' ') + "TPF0"},
        {"second image bad", good + "XXXX"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(writeFileAtomic(path, c.data));
        TSenderInfoList list;
        fillMarked(list);
        ReadResult r = LoadSenderFile(path, list);
        EXPECT_EQ(r.status, ReadResult::Status::Damaged) << c.what;
        EXPECT_FALSE(r.message.empty()) << c.what;
        EXPECT_GE(r.offset, 0) << c.what;
        EXPECT_EQ(r.file, path) << c.what;
        EXPECT_EQ(list.Items(2)->SenderName_1, "marked") << c.what;

        r = LoadSendersAtStart(path, list);
        EXPECT_EQ(r.status, ReadResult::Status::Damaged) << c.what;
        EXPECT_EQ(list.Count(), 5);
        EXPECT_EQ(*list.Items(2), TSenderInfo{}) << c.what;
        EXPECT_EQ(contents(), c.data) << c.what;
    }
}

TEST_F(SenderFileTest, EveryCutOfAFileIsEitherWholeSendersOrDamaged) {
    TSenderInfoList two;
    *two.Add() = fullSender(7);
    *two.Add() = fullSender(8);
    std::string full = WriteSenderImages(two);
    std::size_t firstImage = imageOf(fullSender(7)).size();
    for (std::size_t cut = 1; cut < full.size(); ++cut) {
        TSenderInfoList list;
        const ReadResult read = ReadSenderImages(std::string_view(full).substr(0, cut), list);
        EXPECT_EQ(read.ok(), cut == firstImage) << cut;
        if (!read) {
            EXPECT_NE(read.message.find("途中でファイルが終わっています"), std::string::npos) << cut;
            EXPECT_GE(read.offset, 0) << cut; // the piece that the data ran out in
            EXPECT_LE(read.offset, static_cast<std::int64_t>(cut)) << cut;
        }
    }
    TSenderInfoList list;
    const ReadResult cut = ReadSenderImages(std::string_view(full).substr(0, 4), list);
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.message, "差出人1の途中でファイルが終わっています");
    EXPECT_EQ(cut.offset, 4);
}

TEST_F(SenderFileTest, FailedSaveKeepsTheOldFile) {
    TSenderInfoList list;
    list.FillToDefaultCount();
    std::filesystem::create_directory(path); // something that cannot be replaced by a file
    EXPECT_EQ(SaveSenderFile(path, list).status, WriteResult::Status::NotAFile);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(LoadSenderFile(path, list).status, ReadResult::Status::NotAFile);
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); // nobody writes to it: must not wait
    EXPECT_EQ(LoadSenderFile(path, list).status, ReadResult::Status::NotAFile);
}

} // namespace
