// The vCard import against files as Google Contacts, an iPhone and a feature phone write them.
#include "TestRecords.h"
#include "UnitUserInfo.h"
#include "VCardImport.h"
#include "fileio.h"

#include <gtest/gtest.h>

namespace {

VCardImportResult importFixture(const char* name, ImportUseType useType = ImportUseType::NoCheck) {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(std::string(CSV_TEST_DATA_DIR) + "/" + name, bytes));
    return ReadVCards(bytes, useType, makeDate(2024, 11, 1));
}

VCardImportResult importText(const std::string& text) {
    return ReadVCards(text, ImportUseType::NoCheck, makeDate(2024, 11, 1));
}

// One 3.0 card with these lines between VERSION and END.
std::string card(const std::string& lines) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:テスト\r\n" + lines + "END:VCARD\r\n";
}

std::string u8(const std::string& cp932) {
    return sjis::toUtf8(cp932);
}

} // namespace

TEST(VCardImport, GoogleContactsExport) {
    const VCardImportResult result = importFixture("google-contacts-3.0.vcf");
    ASSERT_TRUE(result.ok()) << result.problems.front();
    ASSERT_EQ(result.records.size(), 2u);
    const TUserInfo& r = *result.records[0];
    EXPECT_EQ(u8(r.PerSonalName_1), "山田");
    EXPECT_EQ(u8(r.PerSonalName_2), "太郎");
    EXPECT_EQ(u8(r.PerSonalKana_1), "ヤマダ"); // hiragana readings become the book's katakana
    EXPECT_EQ(u8(r.PerSonalKana_2), "タロウ");
    EXPECT_EQ(r.PerSonalMail_1, "taro.yamada@example.com");
    EXPECT_EQ(r.OfficeMail_1, "t-yamada@yamada-shoji.example.co.jp");
    EXPECT_EQ(r.PerSonalTel_1, "03-3211-0001");
    EXPECT_EQ(r.PerSonalTel_2, "090-1234-5678");
    EXPECT_EQ(r.OfficeTel_1, "03-3211-0002");
    EXPECT_EQ(r.PerSonalZip_1, "100");
    EXPECT_EQ(r.PerSonalZip_2, "0005");
    EXPECT_EQ(u8(r.PerSonalAddress_1), "東京都千代田区丸の内2-7-2");
    EXPECT_EQ(r.OfficeZip_1, "530");
    EXPECT_EQ(r.OfficeZip_2, "0001");
    EXPECT_EQ(u8(r.OfficeAddress_1), "大阪府大阪市北区梅田3-1-1");
    EXPECT_EQ(u8(r.OfficeAddress_2), "大阪ビル5階");
    EXPECT_EQ(u8(r.OfficeName), "山田商事株式会社");
    EXPECT_EQ(u8(r.OfficePost), "営業部");
    EXPECT_EQ(u8(r.OfficeOfficialPosition), "部長");
    EXPECT_EQ(dateOf(r.CommonBirthday), dateOf(makeDate(1980, 6, 2)));
    EXPECT_EQ(u8(r.CommonCategory_1), "友人"); // Google's own group myContacts is no category
    EXPECT_EQ(u8(r.CommonCategory_2), "ゴルフ仲間");
    EXPECT_EQ(u8(r.CommonMemo),
              "年賀状は毎年いただく。\r\n奥様のお名前は花子さん、お子さんは二人（長男は大学生、"
              "長女は高校生）。来年は喪中の可能性あり。");
    // The CSV import's new-record defaults.
    EXPECT_EQ(u8(r.PerSonalHonorificTitle), "様");
    EXPECT_TRUE(r.CommonPrintCheck);
    EXPECT_TRUE(r.CommonUseTypePersonal);

    // A second mobile number has no item of its own and is kept in the memo.
    const TUserInfo& second = *result.records[1];
    EXPECT_EQ(second.PerSonalTel_2, "080-2222-3333");
    EXPECT_EQ(u8(second.CommonMemo), "電話: 080-4444-5555");
    EXPECT_EQ(second.CommonCategory_1, "");
}

TEST(VCardImport, IPhoneExportWithPhoneticNames) {
    const VCardImportResult result = importFixture("iphone-4.0.vcf", ImportUseType::Office);
    ASSERT_TRUE(result.ok()) << result.problems.front();
    ASSERT_EQ(result.records.size(), 2u);
    const TUserInfo& r = *result.records[0];
    EXPECT_EQ(u8(r.PerSonalKana_1 + " " + r.PerSonalKana_2), "タカハシ ミサキ");
    EXPECT_EQ(u8(r.OfficeName), "株式会社ミサキデザイン");
    EXPECT_EQ(u8(r.OfficeKana), "ミサキデザイン");
    EXPECT_EQ(u8(r.OfficeOfficialPosition), "代表取締役");
    EXPECT_EQ(r.PerSonalMail_1, "misaki@icloud.example.com");
    EXPECT_EQ(r.PerSonalTel_2, "+81 90-9876-5432");
    EXPECT_EQ(r.OfficeTel_1, "06-6345-0000");
    EXPECT_EQ(r.OfficeTel_3, "06-6345-0001");
    EXPECT_EQ(r.PerSonalZip_1 + "-" + r.PerSonalZip_2, "100-0013"); // "1000013" split as "100-0013" is
    EXPECT_EQ(u8(r.PerSonalAddress_1), "東京都千代田区霞ヶ関1-3-1");
    EXPECT_EQ(r.OfficeHomePage, "https://misaki-design.example.jp/");
    EXPECT_FALSE(r.BirthdaySet()); // --0315 has no year
    EXPECT_FALSE(r.CommonUseTypePersonal);
    // A company's own card: FN is only the company, so there is no personal name.
    const TUserInfo& company = *result.records[1];
    EXPECT_EQ(company.PerSonalName_1, "");
    EXPECT_EQ(u8(company.OfficeName), "株式会社ミサキデザイン");
}

TEST(VCardImport, FeaturePhoneShiftJisWithQuotedPrintable) {
    const VCardImportResult result = importFixture("feature-phone-2.1.vcf");
    ASSERT_TRUE(result.ok()) << result.problems.front();
    ASSERT_EQ(result.records.size(), 2u);
    const TUserInfo& r = *result.records[0];
    EXPECT_EQ(u8(r.PerSonalName_1 + " " + r.PerSonalName_2), "鈴木 花子");
    EXPECT_EQ(u8(r.PerSonalKana_1 + " " + r.PerSonalKana_2), "スズキ ハナコ"); // SOUND;X-IRMC-N, widened
    EXPECT_EQ(u8(r.PerSonalAddress_1), "東京都渋谷区神宮前4-12-10"); // soft breaks inside 東 and 携
    EXPECT_EQ(u8(r.CommonMemo), "携帯の番号を変えたそうです\r\n次回確認");
    EXPECT_EQ(r.PerSonalTel_1, "0334560000");
    EXPECT_EQ(r.PerSonalTel_2, "09012345678");
    EXPECT_EQ(r.PerSonalMail_1, "hanako.s@docomo.example.ne.jp");
    EXPECT_EQ(dateOf(r.CommonBirthday), dateOf(makeDate(1975, 4, 5)));
    // 表 and ソ end in 0x5C, the backslash: "表;ソラ" is two components, not an escaped ";".
    const TUserInfo& s = *result.records[1];
    EXPECT_EQ(u8(s.PerSonalName_1), "表");
    EXPECT_EQ(u8(s.PerSonalName_2), "ソラ");
    EXPECT_EQ(u8(s.PerSonalKana_1 + " " + s.PerSonalKana_2), "オモテ ソラ");
    EXPECT_EQ(u8(s.OfficeName), "表ソフト工房");
    EXPECT_EQ(u8(s.OfficeAddress_1), "神奈川県横浜市西区みなとみらい2-2-1");
    EXPECT_EQ(s.OfficeZip_1 + s.OfficeZip_2, "2208190");
    EXPECT_EQ(s.OfficeTel_1, "045-222-3333");
}

TEST(VCardImport, SingleProperties) {
    struct Case {
        const char* lines;
        std::string (*get)(const TUserInfo&);
        const char* expected;
    };
    const Case cases[] = {
        // Readings: X-PHONETIC first, then N's SORT-AS.
        {"N;SORT-AS=\"ヤマダ,ハナコ\":山田;花子;;;\r\n",
         [](const TUserInfo& r) { return r.PerSonalKana_1 + "/" + r.PerSonalKana_2; }, "ヤマダ/ハナコ"},
        {"N;SORT-AS=\"ヤマダ\":山田;花子;;;\r\nX-PHONETIC-LAST-NAME:ヤマモト\r\n",
         [](const TUserInfo& r) { return r.PerSonalKana_1; }, "ヤマモト"},
        // FN alone names the card, split at the blank.
        {"", [](const TUserInfo& r) { return r.PerSonalName_1 + "/" + r.PerSonalName_2; }, "テスト/"},
        // Escapes of 3.0 and 4.0 in a text value.
        {"NOTE:a\\, b\\; c\\\\d\\ne\r\n", [](const TUserInfo& r) { return r.CommonMemo; }, "a, b; c\\d\r\ne"},
        {"TEL;TYPE=WORK,CELL:090-1\r\n", [](const TUserInfo& r) { return r.OfficeTel_2; }, "090-1"},
        {"TEL;TYPE=HOME,FAX:03-9\r\n", [](const TUserInfo& r) { return r.PerSonalTel_3; }, "03-9"},
        {"TEL;VALUE=uri;TYPE=voice:tel:+81-3-0000-0000\r\n",
         [](const TUserInfo& r) { return r.PerSonalTel_1; }, "+81-3-0000-0000"},
        {"EMAIL:a@x.jp\r\nEMAIL:b@x.jp\r\nEMAIL:c@x.jp\r\n",
         [](const TUserInfo& r) { return r.PerSonalMail_1 + " " + r.PerSonalMail_2 + " " + r.CommonMemo; },
         "a@x.jp b@x.jp メール: c@x.jp"},
        {"ADR:;;〒１００－０００５ 丸の内;;;;\r\n", [](const TUserInfo& r) { return r.PerSonalZip_1; }, ""},
        {"ADR:;;;;;〒１００－０００５;\r\n",
         [](const TUserInfo& r) { return r.PerSonalZip_1 + "|" + r.PerSonalZip_2; }, "100|0005"},
        {"BDAY:1980-06-02T00:00:00Z\r\n", [](const TUserInfo& r) { return formatDate(r.CommonBirthday); },
         "1980/06/02"},
        {"BDAY:not a date\r\n",
         [](const TUserInfo& r) { return std::string(r.BirthdaySet() ? "set" : "unset"); }, "unset"},
        {"CATEGORIES:a,b,c,d\r\n",
         [](const TUserInfo& r) { return r.CommonCategory_1 + r.CommonCategory_2 + " " + r.CommonMemo; },
         "ab 分類: c, d"},
        {"GENDER:F\r\n", [](const TUserInfo& r) { return SexText(r.PersonalSex); }, "女性"},
        // A 3.0 file without CHARSET whose bytes are Shift-JIS, as old address books wrote them.
        {"ORG:\x8E\x52\x93\x63\r\n", [](const TUserInfo& r) { return r.OfficeName; }, "山田"},
    };
    for (const Case& c : cases) {
        const VCardImportResult result = importText(card(c.lines));
        ASSERT_TRUE(result.ok()) << c.lines << result.problems.front();
        ASSERT_EQ(result.records.size(), 1u) << c.lines;
        EXPECT_EQ(u8(c.get(*result.records[0])), c.expected) << c.lines;
    }
}

TEST(VCardImport, FilesThatAreRefusedWhole) {
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {card("") + "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:絵文字\r\nNOTE:😀\r\nEND:VCARD\r\n",
         "2件目の連絡先「絵文字」に Shift-JIS で表せない文字があるため、インポートできません"},
        {card("") + "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:途中\r\n",
         "2件目の連絡先「途中」が END:VCARD で終わっていないため、インポートできません"},
        {"FN:カードなし\r\n", "vCard の連絡先 (BEGIN:VCARD) がないため、インポートできません"},
        {card("NOTE;CHARSET=SHIFT_JIS:\x81\r\n"), "1件目の連絡先「テスト」が Shift-JIS としても UTF-8 "
                                                  "としても読めないため、インポートできません (NOTE)"},
        {card("NOTE;CHARSET=ISO-2022-JP:x\r\n"),
         "1件目の連絡先「テスト」の文字コード ISO-2022-JP には対応していないため、インポートできません"},
    };
    for (const Case& c : cases) {
        const VCardImportResult result = importText(c.text);
        EXPECT_TRUE(result.records.empty());
        ASSERT_EQ(result.problems.size(), 1u) << c.text;
        EXPECT_EQ(result.problems[0], c.message);
    }
}

TEST(VCardImport, EveryCardThatCannotBeHeldIsNamed) {
    const std::string bad = "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Ab;é;;;\r\nFN:Abé\r\nEND:VCARD\r\n";
    const VCardImportResult result = importText(card("") + bad + card("") + bad);
    ASSERT_EQ(result.problems.size(), 2u);
    EXPECT_TRUE(result.problems[0].starts_with("2件目の連絡先「Abé」"));
    EXPECT_TRUE(result.problems[1].starts_with("4件目の連絡先「Abé」"));
    EXPECT_TRUE(result.records.empty());
}
