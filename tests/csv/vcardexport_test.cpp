#include "TestRecords.h"
#include "UnitUserInfo.h"
#include "VCardExport.h"

#include <gtest/gtest.h>

namespace {

// The card's lines with folding undone.
std::vector<std::string> unfolded(const std::string& card) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < card.size()) {
        const std::size_t end = card.find("\r\n", pos);
        const std::string line = card.substr(pos, end - pos);
        if (!line.empty() && line[0] == ' ' && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
        pos = end + 2;
    }
    return lines;
}

} // namespace

TEST(VCardExport, ACustomerWithHomeAndOffice) {
    auto r = makeRecord("ヤマダ", "山田", "顧客", "年賀状");
    r->PerSonalKana_2 = cp("タロウ");
    r->PerSonalName_2 = cp("太郎");
    r->PerSonalZip_1 = "100";
    r->PerSonalZip_2 = "0001";
    r->PerSonalAddress_1 = cp("東京都千代田区千代田1-1");
    r->PerSonalAddress_2 = cp("ビル3F; 奥");
    r->PerSonalTel_1 = "03-1234-5678";
    r->PerSonalTel_2 = "090-0000-0000";
    r->PerSonalMail_1 = "taro@example.jp";
    r->PerSonalHomePage = "http://";
    r->PersonalSex = TThSex::tsMale;
    r->CommonRegistDate = makeDate(2024, 1, 15);
    r->CommonBirthday = makeDate(1980, 6, 2);
    r->OfficeName = cp("山田商事, 本店");
    r->OfficeKana = cp("ヤマダショウジ");
    r->OfficePost = cp("営業部");
    r->OfficeOfficialPosition = cp("部長");
    r->OfficeZip_1 = "530";
    r->OfficeAddress_1 = cp("大阪府大阪市北区梅田");
    r->OfficeTel_3 = "06-0000-0000";
    r->CommonMemo = cp("一行目\r\n二行目\\");
    EXPECT_EQ(BuildVCard(*r), "BEGIN:VCARD\r\n"
                              "VERSION:4.0\r\n"
                              "FN:山田 太郎\r\n"
                              "N;SORT-AS=\"ヤマダ,タロウ\":山田;太郎;;;\r\n"
                              "X-PHONETIC-LAST-NAME:ヤマダ\r\n"
                              "X-PHONETIC-FIRST-NAME:タロウ\r\n"
                              "GENDER:M\r\n"
                              "BDAY:19800602\r\n"
                              "ADR;TYPE=home:;ビル3F\\; 奥;東京都千代田区千代田1-1;;;100-0001;\r\n"
                              "TEL;TYPE=home,voice:03-1234-5678\r\n"
                              "TEL;TYPE=home,cell:090-0000-0000\r\n"
                              "EMAIL;TYPE=home:taro@example.jp\r\n"
                              "ORG;SORT-AS=\"ヤマダショウジ\":山田商事\\, 本店;営業部\r\n"
                              "X-PHONETIC-ORG:ヤマダショウジ\r\n"
                              "TITLE:部長\r\n"
                              "ADR;TYPE=work:;;大阪府大阪市北区梅田;;;530;\r\n"
                              "TEL;TYPE=work,fax:06-0000-0000\r\n"
                              "CATEGORIES:顧客,年賀状\r\n"
                              "NOTE:一行目\\n二行目\\\\\r\n"
                              "END:VCARD\r\n");
}

TEST(VCardExport, OnlyAGivenBirthdayIsWritten) {
    struct Case {
        TDateTime registered, birthday;
        bool written;
    };
    const Case cases[] = {
        {makeDate(2024, 1, 15), 0, false},                           // never set (day zero)
        {0, 0, false},                                               // neither date set
        {makeDate(2024, 1, 15), makeDate(2024, 1, 15) + 0.5, false}, // a book from before: the entry day
        {makeDate(2024, 1, 15), makeDate(1980, 6, 2), true},
        {0, makeDate(1980, 6, 2), true},
    };
    for (const Case& c : cases) {
        TUserInfo r;
        r.CommonRegistDate = c.registered;
        r.CommonBirthday = c.birthday;
        EXPECT_EQ(BuildVCard(r).find("BDAY") != std::string::npos, c.written)
            << formatDate(c.registered) << " " << formatDate(c.birthday);
    }
}

TEST(VCardExport, AnEmptyRecordStillHasItsNameLines) {
    TUserInfo r;
    r.CommonRegistDate = makeDate(2024, 1, 15);
    r.CommonBirthday = r.CommonRegistDate + 0.25; // a new record's birthday is no birthday
    EXPECT_EQ(BuildVCard(r), "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:\r\nN:;;;;\r\nEND:VCARD\r\n");
    r.OfficeName = cp("株式会社ABC");
    EXPECT_EQ(unfolded(BuildVCard(r))[2], "FN:株式会社ABC");
}

// Long lines are folded at 75 octets without cutting a character, and unfold to the same text.
TEST(VCardExport, LongLinesFoldBetweenCharacters) {
    TUserInfo r;
    std::string memo;
    for (int i = 0; i < 60; ++i)
        memo += i % 7 == 0 ? "a" : "漢";
    r.CommonMemo = cp(memo.c_str());
    const std::string card = BuildVCard(r);
    std::size_t pos = 0;
    while (pos < card.size()) {
        const std::size_t end = card.find("\r\n", pos);
        EXPECT_LE(end - pos, 75u);
        // After the blank of a continuation, the next byte starts a character.
        if (end + 3 < card.size() && card[end + 2] == ' ') {
            EXPECT_NE(static_cast<unsigned char>(card[end + 3]) & 0xC0, 0x80)
                << "a line starts mid-character";
        }
        pos = end + 2;
    }
    const auto lines = unfolded(card);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "NOTE:" + memo), lines.end());
}
