#pragma once
// Helpers shared by the model tests: minimal graphics of each kind, a record
// with every item filled, and a comparison of two records item by item.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "TempDir.h"
#include "ThCommonUtils.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace model_test {

using ::TempDir;

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The primitive encodings, written independently of the codec under test.
inline std::string int32le(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
            static_cast<char>(v >> 24 & 0xFF)};
}
inline std::string stored(const std::string& text) {
    std::string bytes = int32le(static_cast<std::int32_t>(text.size()));
    for (char c : text)
        bytes += static_cast<char>(static_cast<unsigned char>(c) ^ TthCommonUtils::ScrambleKey);
    return bytes;
}

// Smallest byte strings that pass the header check of each kind.
inline std::string sampleBitmap() {
    return std::string("BM") + std::string(24, '\x01');
}
inline std::string sampleEmf() {
    std::string d(60, '\0');
    d[0] = 1; // header record
    d.replace(40, 4, " EMF");
    return d;
}
inline std::string sampleWmf() {
    return std::string("\xD7\xCD\xC6\x9A", 4) + std::string(18, '\x02');
}
inline std::string sampleJpeg() {
    return std::string("\xFF\xD8\xFF\xE0", 4) + "JFIF" + std::string(8, '\0') + "\xFF\xD9";
}
inline std::string samplePng() {
    return std::string("\x89PNG\r\n\x1A\n", 8) + std::string("\0\0\0\rIHDR", 8) + std::string(17, '\x03');
}

inline TPicture picture(int kind, std::string data) {
    TPicture p;
    p.kind = kind;
    p.data = std::move(data);
    return p;
}

// Every item set, from CP932 texts that differ per record and per item.
inline std::unique_ptr<TUserInfo> filledRecord(int n) {
    auto r = std::make_unique<TUserInfo>();
    auto text = [n](const char* utf8) { return sjis::fromUtf8(std::string(utf8) + std::to_string(n)); };
    r->PerSonalKana_1 = text("ヤマダ");
    r->PerSonalKana_2 = text("タロウ");
    r->PerSonalName_1 = text("山田");
    r->PerSonalName_2 = text("太郎");
    r->PerSonalHonorificTitle = text("様");
    r->PerSonalZip_1 = text("10");
    r->PerSonalZip_2 = text("000");
    r->PerSonalAddress_1 = text("東京都千代田区丸の内１－");
    r->PerSonalAddress_2 = text("ハイツ表"); // 表 has the trail byte 0x5C
    r->PerSonalTel_1 = text("03-1234-");
    r->PerSonalTel_2 = text("090-1234-");
    r->PerSonalTel_3 = text("03-9999-");
    r->PerSonalMail_1 = text("taro@example.jp#");
    r->PerSonalMail_2 = text("yamada@example.com#");
    r->PerSonalHomePage = text("https://example.jp/~taro/");
    r->PersonalSex = static_cast<TThSex>(n % 3);
    r->OfficeKana = text("カブシキガイシャ");
    r->OfficeName = text("株式会社ソフト");
    r->OfficeZip_1 = text("53");
    r->OfficeZip_2 = text("000");
    r->OfficeAddress_1 = text("大阪府大阪市北区梅田");
    r->OfficeAddress_2 = text("ビル");
    r->OfficeTel_1 = text("06-1111-");
    r->OfficeTel_2 = text("080-2222-");
    r->OfficeTel_3 = text("06-3333-");
    r->OfficeMail_1 = text("info@soft.example#");
    r->OfficeMail_2 = text("sales@soft.example#");
    r->OfficeHomePage = text("https://soft.example/");
    r->OfficePost = text("営業部");
    r->OfficeOfficialPosition = text("課長");
    for (int j = 1; j <= 4; ++j) {
        r->JointName(j).PrintData = (n + j) % 2 == 0;
        r->JointName(j).PrintName = text(("連名" + std::to_string(j) + "-").c_str());
        r->JointName(j).HonorificTitle = text("殿");
    }
    r->CommonMemo = text("一行目\r\n二行目");
    r->CommonPrintCheck = n % 2 == 0;
    r->CommonUseTypePersonal = n % 2 == 1;
    r->CommonRegistDate = 45000 + n;
    r->CommonBirthday = 29000 - n;
    r->CommonCategory_1 = text("得意先");
    r->CommonCategory_2 = text("東日本");
    r->CommonInsertStr_1 = text("差込一");
    r->CommonInsertStr_2 = text("差込二");
    r->CommonInsertStr_3 = text("差込三");
    r->CommonInsertStr_4 = text("差込四");
    r->CommonImg_1 = picture(TPicture::Png, samplePng() + std::to_string(n));
    r->CommonImg_2 = picture(TPicture::Jpeg, sampleJpeg() + std::to_string(n));
    for (int h = 0; h < 2; ++h) {
        THistoryObject* entry = r->CommonHistoryObjectList.Add();
        entry->HistoryDate = 44000 + 10 * n + h;
        entry->HistoryTitle = text(h == 0 ? "年賀状" : "訪問");
        entry->HistoryContent = text(h == 0 ? "送付済み" : "打ち合わせ");
    }
    return r;
}

// Stored items of two records; history compared in the given order, or reversed.
inline void expectSameRecord(const TUserInfo& a, const TUserInfo& b, bool historyReversed = false) {
    EXPECT_EQ(a.PerSonalKana_1, b.PerSonalKana_1);
    EXPECT_EQ(a.PerSonalKana_2, b.PerSonalKana_2);
    EXPECT_EQ(a.PerSonalName_1, b.PerSonalName_1);
    EXPECT_EQ(a.PerSonalName_2, b.PerSonalName_2);
    EXPECT_EQ(a.PerSonalHonorificTitle, b.PerSonalHonorificTitle);
    EXPECT_EQ(a.PerSonalZip_1, b.PerSonalZip_1);
    EXPECT_EQ(a.PerSonalZip_2, b.PerSonalZip_2);
    EXPECT_EQ(a.PerSonalAddress_1, b.PerSonalAddress_1);
    EXPECT_EQ(a.PerSonalAddress_2, b.PerSonalAddress_2);
    EXPECT_EQ(a.PerSonalTel_1, b.PerSonalTel_1);
    EXPECT_EQ(a.PerSonalTel_2, b.PerSonalTel_2);
    EXPECT_EQ(a.PerSonalTel_3, b.PerSonalTel_3);
    EXPECT_EQ(a.PerSonalMail_1, b.PerSonalMail_1);
    EXPECT_EQ(a.PerSonalMail_2, b.PerSonalMail_2);
    EXPECT_EQ(a.PerSonalHomePage, b.PerSonalHomePage);
    EXPECT_EQ(a.PersonalSex, b.PersonalSex);
    EXPECT_EQ(a.OfficeKana, b.OfficeKana);
    EXPECT_EQ(a.OfficeName, b.OfficeName);
    EXPECT_EQ(a.OfficeZip_1, b.OfficeZip_1);
    EXPECT_EQ(a.OfficeZip_2, b.OfficeZip_2);
    EXPECT_EQ(a.OfficeAddress_1, b.OfficeAddress_1);
    EXPECT_EQ(a.OfficeAddress_2, b.OfficeAddress_2);
    EXPECT_EQ(a.OfficeTel_1, b.OfficeTel_1);
    EXPECT_EQ(a.OfficeTel_2, b.OfficeTel_2);
    EXPECT_EQ(a.OfficeTel_3, b.OfficeTel_3);
    EXPECT_EQ(a.OfficeMail_1, b.OfficeMail_1);
    EXPECT_EQ(a.OfficeMail_2, b.OfficeMail_2);
    EXPECT_EQ(a.OfficeHomePage, b.OfficeHomePage);
    EXPECT_EQ(a.OfficePost, b.OfficePost);
    EXPECT_EQ(a.OfficeOfficialPosition, b.OfficeOfficialPosition);
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE("joint name " + std::to_string(j));
        EXPECT_EQ(a.JointName(j).PrintData, b.JointName(j).PrintData);
        EXPECT_EQ(a.JointName(j).PrintName, b.JointName(j).PrintName);
        EXPECT_EQ(a.JointName(j).HonorificTitle, b.JointName(j).HonorificTitle);
    }
    EXPECT_EQ(a.CommonMemo, b.CommonMemo);
    EXPECT_EQ(a.CommonPrintCheck, b.CommonPrintCheck);
    EXPECT_EQ(a.CommonUseTypePersonal, b.CommonUseTypePersonal);
    EXPECT_EQ(a.CommonRegistDate, b.CommonRegistDate);
    EXPECT_EQ(a.CommonBirthday, b.CommonBirthday);
    EXPECT_EQ(a.CommonCategory_1, b.CommonCategory_1);
    EXPECT_EQ(a.CommonCategory_2, b.CommonCategory_2);
    EXPECT_EQ(a.CommonInsertStr_1, b.CommonInsertStr_1);
    EXPECT_EQ(a.CommonInsertStr_2, b.CommonInsertStr_2);
    EXPECT_EQ(a.CommonInsertStr_3, b.CommonInsertStr_3);
    EXPECT_EQ(a.CommonInsertStr_4, b.CommonInsertStr_4);
    EXPECT_EQ(a.CommonImg_1, b.CommonImg_1);
    EXPECT_EQ(a.CommonImg_2, b.CommonImg_2);
    const int count = a.CommonHistoryObjectList.Count();
    ASSERT_EQ(count, b.CommonHistoryObjectList.Count());
    for (int h = 0; h < count; ++h) {
        const THistoryObject* x = a.CommonHistoryObjectList.Items(h);
        const THistoryObject* y = b.CommonHistoryObjectList.Items(historyReversed ? count - 1 - h : h);
        EXPECT_EQ(x->HistoryDate, y->HistoryDate);
        EXPECT_EQ(x->HistoryTitle, y->HistoryTitle);
        EXPECT_EQ(x->HistoryContent, y->HistoryContent);
    }
}

} // namespace model_test
