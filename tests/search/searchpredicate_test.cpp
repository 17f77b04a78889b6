#include "SearchPredicate.h"
#include "TestRecords.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "kanarow.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

SearchCondition cond(const char* item, const char* op, const char* value) {
    const int index = SearchItems::IndexOf(cp(item));
    EXPECT_GE(index, 0) << item;
    return SearchCondition{index, cp(value), cp(op)};
}

bool matches(const TUserInfo& r, std::vector<SearchCondition> conditions, int range = 0) {
    return Matches(SearchConditions{range, std::move(conditions)}, r, KanaRowOf(r.PerSonalKana_1));
}

void base(TUserInfo& r) {
    r.PerSonalKana_1 = cp("ヤマダ");
    r.PerSonalKana_2 = cp("タロウ");
    r.PerSonalName_1 = cp("山田");
    r.PerSonalName_2 = cp("太郎");
    r.PerSonalMail_1 = "Taro@Example.COM";
    r.PerSonalAddress_1 = cp("東京都千代田区");
    r.CommonCategory_1 = cp("友達");
    r.CommonRegistDate = makeDate(2005, 1, 5);
    r.CommonBirthday = makeDate(1990, 3, 15);
    r.CommonPrintCheck = true;
    r.CommonUseTypePersonal = true;
    r.PersonalSex = TThSex::tsMale;
}

} // namespace

TEST(SearchPredicate, OperatorsOverItems) {
    struct Case {
        const char* why;
        std::function<void(TUserInfo&)> change;
        SearchCondition condition;
        bool expected;
    };
    auto none = [](TUserInfo&) {};
    auto aged = [](int years) { return [years](TUserInfo& r) { r.CommonBirthday = bornYearsAgo(years); }; };
    const Case cases[] = {
        // Spaces leave both texts: the name is "山田 太郎" and the value "山田 太".
        {"half-width space removed", none, cond("個人名前", "を含むﾃﾞｰﾀ", "山田 太"), true},
        {"full-width space removed", none, cond("個人名前", "を含むﾃﾞｰﾀ", "山田　太"), true},
        {"contains, other text", none, cond("個人名前", "を含むﾃﾞｰﾀ", "鈴木"), false},
        {"contains ignores letter case", none, cond("個人メール１", "を含むﾃﾞｰﾀ", "example.com"), true},
        {"contains folds full-width letters", [](TUserInfo& r) { r.PerSonalAddress_2 = cp("ａｂ"); },
         cond("個人住所２", "を含むﾃﾞｰﾀ", "ＡＢ"), true},
        {"contains, empty value", none, cond("個人名前", "を含むﾃﾞｰﾀ", ""), false},
        {"contains, empty item", none, cond("個人住所２", "を含むﾃﾞｰﾀ", "a"), false},
        {"not contains, empty value", none, cond("個人名前", "を含まないﾃﾞｰﾀ", ""), true},
        {"not contains, present", none, cond("個人住所１", "を含まないﾃﾞｰﾀ", "千代田"), false},
        {"not contains, absent", none, cond("個人住所１", "を含まないﾃﾞｰﾀ", "大阪"), true},
        {"never from a trail byte", [](TUserInfo& r) { r.PerSonalAddress_2 = cp("表"); }, // 95 5C
         cond("個人住所２", "を含むﾃﾞｰﾀ", "\\"), false},
        {"starts with", none, cond("個人住所１", "で始まるﾃﾞｰﾀ", "東京"), true},
        {"starts with is case-sensitive", none, cond("個人メール１", "で始まるﾃﾞｰﾀ", "taro"), false},
        {"starts with, empty value", none, cond("個人住所２", "で始まるﾃﾞｰﾀ", ""), true},
        {"ends with ignores letter case", none, cond("個人メール１", "で終わるﾃﾞｰﾀ", ".com"), true},
        {"ends with, empty value", none, cond("個人名前", "で終わるﾃﾞｰﾀ", ""), false},
        {"ends with, longer value", none, cond("個人敬称", "で終わるﾃﾞｰﾀ", "様々"), false},
        {"ends with, empty item", none, cond("個人住所２", "で終わるﾃﾞｰﾀ", "区"), false},
        {"ends with on a trail byte", [](TUserInfo& r) { r.PerSonalAddress_2 = cp("表"); },
         cond("個人住所２", "で終わるﾃﾞｰﾀ", "\\"), false},
        {"equal ignores ASCII case", none, cond("個人メール１", "と同じﾃﾞｰﾀ", "taro@example.com"), true},
        {"equal keeps full-width case", [](TUserInfo& r) { r.PerSonalAddress_2 = cp("ａ"); },
         cond("個人住所２", "と同じﾃﾞｰﾀ", "Ａ"), false},
        {"not equal", none, cond("個人住所１", "でないﾃﾞｰﾀ", "東京都"), true},
        {"equal, both empty", none, cond("個人住所２", "と同じﾃﾞｰﾀ", ""), true},
        {"age 8 against 9", aged(8), cond("年齢", "よりも大きいﾃﾞｰﾀ", "9"), false},
        {"age 9 against 9", aged(9), cond("年齢", "よりも大きいﾃﾞｰﾀ", "9"), false},
        {"age 10 against 9", aged(10), cond("年齢", "よりも大きいﾃﾞｰﾀ", "9"), true},
        {"age 100 against 9", aged(100), cond("年齢", "よりも大きいﾃﾞｰﾀ", "9"), true},
        {"age equal, typed with a blank", aged(9), cond("年齢", "と同じﾃﾞｰﾀ", " 9"), true},
        {"age less", aged(8), cond("年齢", "よりも小さいﾃﾞｰﾀ", "9"), true},
        {"age, not a number: compared as typed", aged(20), cond("年齢", "よりも小さいﾃﾞｰﾀ", "x"), true},
        {"birthday month", none, cond("生年月日", "月のﾃﾞｰﾀ", "3"), true},
        {"birthday month, zero-filled", none, cond("生年月日", "月のﾃﾞｰﾀ", "03"), true},
        {"birthday month, other", none, cond("生年月日", "月のﾃﾞｰﾀ", "4"), false},
        {"birthday month, no number", none, cond("生年月日", "月のﾃﾞｰﾀ", "三"), false},
        {"birthday later than", none, cond("生年月日", "よりも大きいﾃﾞｰﾀ", "1990/03/14"), true},
        {"category equal", none, cond("分類１", "と同じﾃﾞｰﾀ", "友達"), true},
        {"category not equal", none, cond("分類１", "でないﾃﾞｰﾀ", "友達"), false},
        {"sex", none, cond("性別", "と同じﾃﾞｰﾀ", "男性"), true},
        {"print check", none, cond("印刷チェック", "と同じﾃﾞｰﾀ", "印刷しない"), false},
        {"use type", none, cond("用途", "でないﾃﾞｰﾀ", "会社用"), true},
        {"joint name", [](TUserInfo& r) { r.CommonJointNameObj_2.PrintName = cp("花子"); },
         cond("連名２", "と同じﾃﾞｰﾀ", "花子"), true},
        {"memo across a line break", [](TUserInfo& r) { r.CommonMemo = "ab\r\ncd"; },
         cond("備考", "を含むﾃﾞｰﾀ", "cd"), true},
        {"history", [](TUserInfo& r) { r.CommonHistoryObjectList.Add()->HistoryTitle = cp("訪問"); },
         cond("履歴", "を含むﾃﾞｰﾀ", "[項目]訪問"), true},
        {"operator no item offers", none, cond("個人名前", "月のﾃﾞｰﾀ", "3"), false},
        {"unknown operator text", none, SearchCondition{2, cp("山田"), cp("を含む")}, false},
    };
    for (const Case& c : cases) {
        TUserInfo r;
        base(r);
        c.change(r);
        EXPECT_EQ(matches(r, {c.condition}), c.expected) << c.why;
    }
}

TEST(SearchPredicate, ConditionsJoinByAndAndSelectADateRange) {
    const std::vector<SearchCondition> range{cond("登録日", "よりも大きいﾃﾞｰﾀ", "2005/01/04"),
                                             cond("登録日", "よりも小さいﾃﾞｰﾀ", "2005/01/06")};
    for (int day = 3; day <= 7; ++day) {
        TUserInfo r;
        base(r);
        r.CommonRegistDate = makeDate(2005, 1, day);
        EXPECT_EQ(matches(r, range), day == 5) << day;
    }
    TUserInfo r;
    base(r);
    EXPECT_TRUE(matches(r, {}));
    EXPECT_FALSE(matches(r, {cond("性別", "と同じﾃﾞｰﾀ", "男性"), cond("分類１", "でないﾃﾞｰﾀ", "友達")}));
}

TEST(SearchPredicate, RangeSelectsTheRecordsOfThatKanaTab) {
    const char* readings[] = {"カトウ", "かとう", "ｶﾄｳ", "ガモウ", "ヤマダ", "", " カトウ", "Kato", "ヴァン"};
    const SearchCondition everyRecord = cond("個人名前", "で始まるﾃﾞｰﾀ", "");
    for (const char* reading : readings) {
        TUserInfo r;
        r.PerSonalKana_1 = cp(reading);
        EXPECT_EQ(matches(r, {everyRecord}, 2), KanaRowOf(r.PerSonalKana_1) == 2) << reading;
        EXPECT_TRUE(matches(r, {everyRecord}, 0)) << reading;
    }
}

TEST(SearchPredicate, AsciiCaseComparisonAndSpaceRemoval) {
    EXPECT_EQ(CompareTextAsciiCase("abc", "ABC"), 0);
    EXPECT_LT(CompareTextAsciiCase("abc", "abd"), 0);
    EXPECT_LT(CompareTextAsciiCase("ab", "abc"), 0);
    EXPECT_GT(CompareTextAsciiCase(cp("あ"), "Z"), 0); // bytes compare unsigned
    EXPECT_GT(CompareTextAsciiCase("[", "a"), 0);      // "a" folds up to "A" (0x41), below "[" (0x5B)

    std::string text = cp("山田　太 郎") + "\x88\x81@"; // 88 81 is one character; "@" after it
    RemoveSpaces(text);
    EXPECT_EQ(text, cp("山田太郎") + "\x88\x81@");
}
