// The duplicate rules, the mark "重複ではない" and the merge.
#include "Duplicates.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

struct Person {
    const char* kana1;
    const char* kana2;
    const char* name1;
    const char* name2;
    const char* tel = "";
    const char* mail = "";
    const char* zip = "";
    const char* address = "";
};

TUserInfo* add(TUserInfoList& book, const Person& p) {
    TUserInfo* r = book.Add(makeRecord(p.kana1, p.name1));
    r->PerSonalKana_2 = cp(p.kana2);
    r->PerSonalName_2 = cp(p.name2);
    r->PerSonalTel_1 = cp(p.tel);
    r->PerSonalMail_1 = cp(p.mail);
    const std::string zip = cp(p.zip);
    r->PerSonalZip_1 = zip.substr(0, std::min<std::size_t>(3, zip.size()));
    r->PerSonalZip_2 = zip.size() > 3 ? zip.substr(3) : "";
    r->PerSonalAddress_1 = cp(p.address);
    return r;
}

} // namespace

TEST(Duplicates, TheRules) {
    struct Case {
        Person a, b;
        const char* reasons; // empty: no pair
    };
    const Case cases[] = {
        {{"ヤマダ", "タロウ", "山田", "太郎", "03-1234-5678"},
         {"ヤマダ", "タロウ", "山田", "太郎", "03(1234)5678"},
         "名前と電話、読みと電話"},
        // Width and blanks of the name do not count; the reading differs.
        {{"ヤマダ", "タロウ", "山田", "太郎", "０３－１２３４－５６７８"},
         {"ヤマタ", "", "山田　", "太郎", "0312345678"},
         "名前と電話"},
        {{"ヤマダ", "", "山田", "", "", "Taro@Example.jp"},
         {"ヤマダ", "", "山田", "", "", " taro@example.jp"},
         "名前とメール"},
        {{"ア", "", "山田", "", "", "", "1000005", "東京都千代田区丸の内1-1"},
         {"イ", "", "山田", "", "", "", "1000005", "東京都 千代田区 丸ノ内１－１"},
         "名前と住所"},
        // Same reading and telephone, the name written otherwise.
        {{"サイトウ", "", "斉藤", "", "090-1111-2222"},
         {"サイトウ", "", "齋藤", "", "09011112222"},
         "読みと電話"},
        // Not enough: only the name, only the telephone, another code at the same address line.
        {{"ヤマダ", "", "山田", "", "03-1111-1111"}, {"ヤマダ", "", "山田", "", "03-2222-2222"}, ""},
        {{"ア", "", "甲", "", "03-1111-1111"}, {"イ", "", "乙", "", "03-1111-1111"}, ""},
        {{"ア", "", "山田", "", "", "", "1000005", "丸の内1-1"},
         {"イ", "", "山田", "", "", "", "1000004", "丸の内1-1"},
         ""},
        // An empty name and reading match nothing, nor does a number too short to be one.
        {{"", "", "", "", "03-1111-1111"}, {"", "", "", "", "03-1111-1111"}, ""},
        {{"ア", "", "甲", "", "-"}, {"ア", "", "甲", "", "-"}, ""},
    };
    for (const Case& c : cases) {
        TUserInfoList book;
        add(book, c.a);
        add(book, {"ベツ", "", "別人", "", "03-9999-9999"});
        add(book, c.b);
        const std::vector<DuplicatePair> pairs = FindDuplicates(book);
        if (std::string(c.reasons).empty()) {
            EXPECT_TRUE(pairs.empty()) << c.a.name1 << " " << c.b.name1;
            continue;
        }
        ASSERT_EQ(pairs.size(), 1u) << c.reasons;
        EXPECT_EQ(pairs[0].first, 0);
        EXPECT_EQ(pairs[0].second, 2);
        EXPECT_EQ(sjis::toUtf8(DuplicateReasonText(pairs[0].reasons)), c.reasons);
    }
}

TEST(Duplicates, ThreeAlikeAreThreePairsInListOrder) {
    TUserInfoList book;
    for (int i = 0; i < 3; ++i)
        add(book, {"ヤマダ", "", "山田", "", "03-1234-5678"});
    const std::vector<DuplicatePair> pairs = FindDuplicates(book);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(std::make_pair(pairs[0].first, pairs[0].second), std::make_pair(0, 1));
    EXPECT_EQ(std::make_pair(pairs[1].first, pairs[1].second), std::make_pair(0, 2));
    EXPECT_EQ(std::make_pair(pairs[2].first, pairs[2].second), std::make_pair(1, 2));
}

TEST(Duplicates, APairMarkedAsDifferentStaysHidden) {
    TUserInfoList book;
    TUserInfo* a = add(book, {"ヤマダ", "タロウ", "山田", "太郎", "03-1234-5678"});
    TUserInfo* b = add(book, {"ヤマダ", "タロウ", "山田", "太郎", "03-1234-5678", "jr@example.jp"});
    // The mark names a reading and a telephone: a third with the same two would be hidden with b.
    TUserInfo* c = add(book, {"ヤマダ", "タロー", "山田", "太郎", "03-1234-5678"});
    MarkAsDifferent(*a, *b, dateOf(makeDate(2024, 11, 20)));
    ASSERT_EQ(a->CommonHistoryObjectList.Count(), 1);
    const THistoryObject& entry = *a->CommonHistoryObjectList.Items(0);
    EXPECT_EQ(sjis::toUtf8(entry.HistoryTitle), "重複ではない");
    EXPECT_EQ(sjis::toUtf8(entry.HistoryContent), "ヤマダ タロウ 03-1234-5678");
    EXPECT_EQ(entry.HistoryDate, dateOf(makeDate(2024, 11, 20)));
    // a and c are alike too, and so are b and c: only the marked pair is gone.
    const std::vector<DuplicatePair> pairs = FindDuplicates(book);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(std::make_pair(pairs[0].first, pairs[0].second), std::make_pair(0, 2));
    EXPECT_EQ(std::make_pair(pairs[1].first, pairs[1].second), std::make_pair(1, 2));
    // The entry in one record alone is enough (a book edited by hand, one entry deleted).
    b->CommonHistoryObjectList.Clear();
    EXPECT_TRUE(MarkedAsDifferent(*a, *b));
    EXPECT_TRUE(MarkedAsDifferent(*b, *a));
    (void)c;
}

TEST(Duplicates, MergeFillsOnlyWhatIsEmpty) {
    TUserInfoList book;
    TUserInfo* keep = add(book, {"ヤマダ", "タロウ", "山田", "太郎", "03-1234-5678"});
    TUserInfo* other = add(book, {"ヤマダ", "タロー", "山田", "太郎", "03-0000-0000", "taro@example.jp"});
    keep->PerSonalHomePage = "http://";
    other->PerSonalHomePage = "http://taro.example.jp/";
    other->OfficeName = cp("山田商事");
    other->CommonBirthday = makeDate(1980, 6, 2);
    other->JointName(1).PrintName = cp("花子");
    other->JointName(1).HonorificTitle = cp("様");
    other->CommonImg_1 = {TPicture::Png, "png bytes"};
    keep->CommonHistoryObjectList.Add()->HistoryTitle = cp("来店");
    other->CommonHistoryObjectList.Add()->HistoryTitle = cp("電話");

    MergeInto(*keep, *other);
    EXPECT_EQ(sjis::toUtf8(keep->PerSonalKana_2), "タロウ");      // its own stays
    EXPECT_EQ(keep->PerSonalTel_1, "03-1234-5678");               // its own stays
    EXPECT_EQ(keep->PerSonalMail_1, "taro@example.jp");           // empty, filled
    EXPECT_EQ(keep->PerSonalHomePage, "http://taro.example.jp/"); // the bare scheme counts as empty
    EXPECT_EQ(sjis::toUtf8(keep->OfficeName), "山田商事");
    EXPECT_TRUE(keep->BirthdaySet());
    EXPECT_EQ(sjis::toUtf8(keep->JointName(1).PrintName), "花子");
    EXPECT_EQ(keep->CommonImg_1.data, "png bytes");
    ASSERT_EQ(keep->CommonHistoryObjectList.Count(), 2);
    EXPECT_EQ(sjis::toUtf8(keep->CommonHistoryObjectList.Items(0)->HistoryTitle), "来店");
    EXPECT_EQ(sjis::toUtf8(keep->CommonHistoryObjectList.Items(1)->HistoryTitle), "電話");
    EXPECT_EQ(other->CommonHistoryObjectList.Count(), 1);
}

TEST(Duplicates, IncomingRowsAgainstTheBook) {
    TUserInfoList book, incoming;
    add(book, {"サトウ", "", "佐藤", "", "03-1111-1111"});
    add(book, {"ヤマダ", "", "山田", "", "03-1234-5678"});
    add(incoming, {"ベツ", "", "別人", "", "03-1234-5678"});
    add(incoming, {"ヤマダ", "", "山田", "", "03-1234-5678", "y@example.jp"});
    const std::vector<IncomingDuplicate> found = FindIncomingDuplicates(book, incoming);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].existing, -1);
    EXPECT_EQ(found[1].existing, 1);
    EXPECT_EQ(sjis::toUtf8(DuplicateReasonText(found[1].reasons)), "名前と電話、読みと電話");
}
