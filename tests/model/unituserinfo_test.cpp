// The record and its derived texts.
#include "ModelTestSupport.h"

#include "datetime.h"

namespace {

using sjis::fromUtf8;

TDate date(int y, int m, int d) {
    TDateTime v = 0;
    EXPECT_TRUE(tryEncodeDate(y, m, d, v));
    return v;
}

TEST(TUserInfoTest, ConstructionGivesTheDefaults) {
    TUserInfo r;
    EXPECT_EQ(r.PersonalSex, TThSex::tsNone);
    EXPECT_EQ(r.CommonRegistDate, 0);
    EXPECT_EQ(r.CommonBirthday, 0);
    EXPECT_FALSE(r.CommonPrintCheck);
    EXPECT_FALSE(r.CommonUseTypePersonal);
    EXPECT_EQ(r.CommonHistoryObjectList.Count(), 0);
    EXPECT_TRUE(r.CommonImg_1.empty());
    EXPECT_TRUE(r.CommonImg_2.empty());
    for (int j = 1; j <= 4; ++j) {
        EXPECT_FALSE(r.JointName(j).PrintData);
        EXPECT_TRUE(r.JointName(j).PrintName.empty());
    }
    EXPECT_THROW(r.JointName(0), std::out_of_range);
    EXPECT_THROW(r.JointName(5), std::out_of_range);
    EXPECT_EQ(THistoryObject().HistoryDate, today());
}

TEST(TUserInfoTest, SexTexts) {
    EXPECT_EQ(SexText(TThSex::tsNone), fromUtf8("未設定"));
    EXPECT_EQ(SexText(TThSex::tsMale), fromUtf8("男性"));
    EXPECT_EQ(SexText(TThSex::tsFemale), fromUtf8("女性"));
}

TEST(TUserInfoTest, FullZipJoinsTheStoredPartsAndTrimsOnlyToDecide) {
    struct Case {
        const char* upper;
        const char* lower;
        const char* expected;
    } cases[] = {
        {"123", "4567", "123-4567"},
        {"123", "", "123"},
        {"", "4567", "4567"},
        {"", "", " "},
        {"  ", "\t", " "},
        {" 123", "4567 ", " 123-4567 "},
        {"123", "  ", "123  "},
        {"\x01", "4567",
         "\x01"
         "4567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("[") + c.upper + "][" + c.lower + "]");
        TUserInfo r;
        r.PerSonalZip_1 = c.upper;
        r.PerSonalZip_2 = c.lower;
        r.OfficeZip_1 = c.upper;
        r.OfficeZip_2 = c.lower;
        EXPECT_EQ(r.PersonalFullZip(), c.expected);
        EXPECT_EQ(r.OfficeFullZip(), c.expected);
    }
    TUserInfo r; // the office code uses only the office parts
    r.PerSonalZip_1 = "100";
    r.OfficeZip_2 = "0001";
    EXPECT_EQ(r.OfficeFullZip(), "0001");
    EXPECT_EQ(r.PersonalFullZip(), "100");
}

TEST(TUserInfoTest, FullNamesHaveExactlyOneSpace) {
    TUserInfo r;
    EXPECT_EQ(r.PersonalFullName(), " ");
    EXPECT_EQ(r.PersonalFullNameKana(), " ");
    r.PerSonalName_1 = fromUtf8("山田");
    r.PerSonalKana_2 = fromUtf8("タロウ");
    EXPECT_EQ(r.PersonalFullName(), fromUtf8("山田 "));
    EXPECT_EQ(r.PersonalFullNameKana(), fromUtf8(" タロウ"));
    r.PerSonalName_2 = fromUtf8("太郎 ");
    EXPECT_EQ(r.PersonalFullName(), fromUtf8("山田 太郎 "));
}

TEST(TUserInfoTest, AgeCountsWholeYearsWithoutBounds) {
    struct Case {
        TDate birthday;
        TDate on;
        int age;
    } cases[] = {
        {date(2000, 5, 10), date(2024, 5, 10), 24}, // the birthday itself counts
        {date(2000, 5, 10), date(2024, 5, 9), 23},  // the day before does not
        {date(2000, 5, 10), date(2024, 4, 30), 23},
        {date(2000, 5, 10), date(2024, 6, 1), 24},
        {date(2000, 2, 29), date(2023, 2, 28), 22},
        {date(2000, 2, 29), date(2023, 3, 1), 23},
        {date(2030, 1, 1), date(2024, 12, 31), -6}, // a future birthday
        {0, date(2024, 1, 1), 124},                 // never set: 1899/12/30
        {date(2024, 3, 3) + 0.75, date(2024, 3, 3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatDate(c.birthday) + " on " + formatDate(c.on));
        TUserInfo r;
        r.CommonBirthday = c.birthday;
        EXPECT_EQ(r.PersonalAgeOn(c.on), c.age);
    }
    TUserInfo r;
    r.CommonBirthday = date(1990, 1, 1);
    EXPECT_EQ(r.PersonalAge(), r.PersonalAgeOn(today()));
}

TEST(TUserInfoTest, HistoryOneLineListsEntriesInListOrder) {
    TUserInfo r;
    EXPECT_EQ(r.CommonHistoryOneLine(), "");
    THistoryObject* first = r.CommonHistoryObjectList.Add();
    first->HistoryDate = date(2024, 1, 5) + 0.5;
    first->HistoryTitle = fromUtf8("年賀状");
    first->HistoryContent = fromUtf8("送付");
    EXPECT_EQ(r.CommonHistoryOneLine(), fromUtf8("[日付]2024/01/05[項目]年賀状[内容]送付"));
    THistoryObject* second = r.CommonHistoryObjectList.Add();
    second->HistoryDate = 0;
    EXPECT_EQ(r.CommonHistoryOneLine(),
              fromUtf8("[日付]2024/01/05[項目]年賀状[内容]送付\r\n[日付]1899/12/30[項目][内容]"));
}

TEST(THistoryObjectListTest, DeleteSortAndBounds) {
    THistoryObjectList list;
    for (double d : {3.0, 1.0, 2.0, 1.0}) {
        THistoryObject* e = list.Add();
        e->HistoryDate = d;
        e->HistoryTitle = std::to_string(list.Count());
    }
    list.Sort([](const THistoryObject& a, const THistoryObject& b) {
        return a.HistoryDate < b.HistoryDate ? -1 : a.HistoryDate > b.HistoryDate ? 1 : 0;
    });
    std::string order;
    for (int i = 0; i < list.Count(); ++i)
        order += list.Items(i)->HistoryTitle;
    EXPECT_EQ(order, "2431");
    list.Delete(0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0)->HistoryTitle, "4");
    EXPECT_THROW(list.Delete(3), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);
}

} // namespace
