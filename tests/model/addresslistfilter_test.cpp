// Which records of the book the main list shows: the kana tabs, the display categories and the
// search tab's predicate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddressListFilter.h"
#include "TestRecords.h"

namespace {

TEST(AddressListFilter, KanaTabsFollowTheFirstCharacterOfTheReading) {
    struct Case {
        const char* reading;
        int tab;
    } cases[] = {
        {"アオキ", 1},      {"あおき", 1}, {"ｱｵｷ", 1},     {"ヴィヴァルディ", 12}, {" アオキ", 12},
        {"Ａｂｅ", 11},     {"abe", 11},   {"ａｂｅ", 12}, {"カトウ", 2},          {"ガトウ", 2},
        {"ンジャメナ", 10}, {"ｦｶﾞﾜ", 10},  {"", 12},       {"１２３", 12},         {"ﾔﾏﾀﾞ", 8},
    };
    for (const Case& c : cases) {
        TUserInfoList book;
        book.Add(makeRecord(c.reading, "x"));
        TUserInfoList view(TUserInfoList::Ownership::Reference);
        for (int tab = 0; tab <= 12; ++tab) {
            AddressListFilter filter;
            filter.tab = tab;
            RebuildViewList(book, view, filter);
            const bool shown = tab == 0 || tab == c.tab;
            EXPECT_EQ(view.Count(), shown ? 1 : 0) << "reading '" << c.reading << "' on tab " << tab;
        }
    }
}

TEST(AddressListFilter, CategoriesMatchExactlyAndCombineWithTheTab) {
    TUserInfoList book;
    book.Add(makeRecord("アオキ", "青木", "友達", "年賀状"));
    book.Add(makeRecord("イトウ", "伊藤", "友達", ""));
    book.Add(makeRecord("カトウ", "加藤", "友達", "年賀状"));
    book.Add(makeRecord("サトウ", "佐藤", "友達 ", "年賀状")); // trailing blank: not the same category
    book.Add(makeRecord("シマ", "島", "親戚", "年賀状"));
    TUserInfoList view(TUserInfoList::Ownership::Reference);

    AddressListFilter filter;
    filter.category1 = cp("友達");
    RebuildViewList(book, view, filter);
    EXPECT_EQ(namesOf(view), (std::vector<std::string>{"青木", "伊藤", "加藤"}));

    filter.category2 = cp("年賀状");
    RebuildViewList(book, view, filter);
    EXPECT_EQ(namesOf(view), (std::vector<std::string>{"青木", "加藤"}));

    filter.tab = 1; // ア
    RebuildViewList(book, view, filter);
    EXPECT_EQ(namesOf(view), (std::vector<std::string>{"青木"}));

    filter = {};
    filter.category2 = cp("年賀状");
    filter.tab = 3; // サ
    RebuildViewList(book, view, filter);
    EXPECT_EQ(namesOf(view), (std::vector<std::string>{"佐藤", "島"}));
    EXPECT_EQ(book.Count(), 5); // a rebuild never touches the book
}

TEST(AddressListFilter, SearchTabUsesThePredicateWithTheKanaRow) {
    TUserInfoList book;
    book.Add(makeRecord("アオキ", "青木"));
    book.Add(makeRecord("カトウ", "加藤"));
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    AddressListFilter filter;
    filter.tab = AddressListFilter::TabSearch;
    RebuildViewList(book, view, filter);
    EXPECT_EQ(view.Count(), 0); // no search yet
    filter.search = [](const TUserInfo&, int row) { return row == 2; };
    RebuildViewList(book, view, filter);
    EXPECT_EQ(namesOf(view), (std::vector<std::string>{"加藤"}));
}

} // namespace
