// The card season in the history: the greeted year, 喪中 for a year, sent and received cards, the
// list's 年賀状 filter and the print run's exclusion.
#include <gtest/gtest.h>

#include "AddressListFilter.h"
#include "GreetingSeason.h"
#include "TestRecords.h"

namespace {

using namespace GreetingSeason;

void addEntry(TUserInfo& record, TDate day, const char* item, const char* content) {
    THistoryObject* entry = record.CommonHistoryObjectList.Add();
    entry->HistoryDate = day;
    entry->HistoryTitle = cp(item);
    entry->HistoryContent = cp(content);
}

TEST(GreetingSeason, TheGreetedYearTurnsOnTheFirstOfOctober) {
    struct Case {
        int y, m, d, greeted;
    } cases[] = {
        {2025, 1, 1, 2025},  {2025, 1, 8, 2025},   {2025, 9, 30, 2025},
        {2025, 10, 1, 2026}, {2025, 12, 31, 2026}, {2026, 1, 1, 2026},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GreetedYear(makeDate(c.y, c.m, c.d) + 0.75), c.greeted) << c.y << "/" << c.m << "/" << c.d;
}

TEST(GreetingSeason, MourningCountsFromTheFirstOfJanuaryBeforeToTheSeventhOfJanuary) {
    struct Case {
        int y, m, d;
        bool mourning2026;
    } cases[] = {
        {2024, 12, 31, false}, {2025, 1, 1, true}, {2025, 11, 20, true},
        {2025, 12, 31, true},  {2026, 1, 7, true}, {2026, 1, 8, false},
    };
    for (const Case& c : cases) {
        TUserInfo record;
        addEntry(record, makeDate(c.y, c.m, c.d) + 0.5, "喪中", "");
        EXPECT_EQ(InMourning(record, 2026), c.mourning2026) << c.y << "/" << c.m << "/" << c.d;
    }
    // Only the item 喪中 counts (a blank typed after it is no difference).
    TUserInfo other;
    addEntry(other, makeDate(2025, 11, 20), "喪中見舞い", "");
    EXPECT_FALSE(InMourning(other, 2026));
    TUserInfo typed;
    addEntry(typed, makeDate(2025, 11, 20), "喪中　", "祖父");
    EXPECT_TRUE(InMourning(typed, 2026));
    EXPECT_FALSE(InMourning(typed, 2027));
}

TEST(GreetingSeason, SentAndReceivedNameTheirYear) {
    TUserInfo record;
    addEntry(record, makeDate(2025, 12, 10), "年賀状送付", "2026年");
    addEntry(record, makeDate(2025, 1, 3), "年賀状受取", "２０２５ 年"); // typed by hand
    addEntry(record, makeDate(2024, 1, 3), "年賀状受取", "2024年の分");
    EXPECT_TRUE(SentFor(record, 2026));
    EXPECT_FALSE(SentFor(record, 2025));
    EXPECT_TRUE(ReceivedFor(record, 2025));
    EXPECT_FALSE(ReceivedFor(record, 2024));
    EXPECT_FALSE(ReceivedFor(record, 2026));
}

TEST(GreetingSeason, RecordingAddsOneDatedEntryPerYear) {
    TUserInfo record;
    const TDate day = makeDate(2025, 12, 15);
    EXPECT_TRUE(RecordSent(record, 2026, day + 0.4));
    EXPECT_FALSE(RecordSent(record, 2026, day)); // a second print run
    EXPECT_TRUE(RecordReceived(record, 2026, makeDate(2026, 1, 2)));
    EXPECT_FALSE(RecordReceived(record, 2026, makeDate(2026, 1, 3)));
    EXPECT_TRUE(RecordSent(record, 2027, day));
    ASSERT_EQ(record.CommonHistoryObjectList.Count(), 3);
    const THistoryObject& sent = *record.CommonHistoryObjectList.Items(0);
    EXPECT_EQ(sent.HistoryDate, day);
    EXPECT_EQ(sjis::toUtf8(sent.HistoryTitle), "年賀状送付");
    EXPECT_EQ(sjis::toUtf8(sent.HistoryContent), "2026年");
    EXPECT_EQ(sjis::toUtf8(record.CommonHistoryObjectList.Items(1)->HistoryTitle), "年賀状受取");

    AddMourning(record, day, "");
    EXPECT_TRUE(InMourning(record, 2026));
    EXPECT_EQ(record.CommonHistoryObjectList.Items(3)->HistoryContent, "");
}

TEST(GreetingSeason, TheCardFilterOfTheListTakesTheGreetedYear) {
    TUserInfoList book;
    TUserInfo* both = book.Add(makeRecord("アオキ", "青木"));
    TUserInfo* sentOnly = book.Add(makeRecord("イトウ", "伊藤"));
    TUserInfo* receivedOnly = book.Add(makeRecord("ウエノ", "上野"));
    book.Add(makeRecord("エトウ", "江藤"));
    TUserInfo* lastYear = book.Add(makeRecord("オオノ", "大野"));
    RecordSent(*both, 2026, makeDate(2025, 12, 1));
    RecordReceived(*both, 2026, makeDate(2026, 1, 1));
    RecordSent(*sentOnly, 2026, makeDate(2025, 12, 1));
    RecordReceived(*receivedOnly, 2026, makeDate(2026, 1, 2));
    RecordSent(*lastYear, 2025, makeDate(2024, 12, 1));

    struct Case {
        CardFilter filter;
        std::vector<std::string> names;
    } cases[] = {
        {CardFilter::All, {"青木", "伊藤", "上野", "江藤", "大野"}},
        {CardFilter::SentNotReceived, {"伊藤"}},
        {CardFilter::ReceivedNotSent, {"上野"}},
    };
    for (const Case& c : cases) {
        AddressListFilter filter;
        filter.cards = c.filter;
        filter.greetedYear = 2026;
        TUserInfoList view(TUserInfoList::Ownership::Reference);
        RebuildViewList(book, view, filter);
        std::vector<std::string> names;
        for (int i = 0; i < view.Count(); ++i)
            names.push_back(sjis::toUtf8(view.Items(i)->PerSonalName_1));
        EXPECT_EQ(names, c.names) << static_cast<int>(c.filter);
    }
    // The kana tab and the card filter together.
    AddressListFilter filter;
    filter.tab = 2; // カ
    filter.cards = CardFilter::SentNotReceived;
    filter.greetedYear = 2026;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    RebuildViewList(book, view, filter);
    EXPECT_EQ(view.Count(), 0);
}

TEST(GreetingSeason, APrintRunLeavesOutTheMourningAndCountsThem) {
    TUserInfoList book;
    std::vector<const TUserInfo*> marked;
    const char* names[] = {"青木", "伊藤", "上野", "江藤"};
    for (const char* name : names)
        marked.push_back(book.Add(makeRecord("ア", name)));
    AddMourning(*book.Items(1), makeDate(2025, 11, 30), cp("祖母"));
    AddMourning(*book.Items(3), makeDate(2024, 11, 30), ""); // last season's
    const MourningSplit split = WithoutMourning(marked, 2026);
    EXPECT_EQ(split.excluded, 1);
    ASSERT_EQ(split.printed.size(), 3u);
    EXPECT_EQ(split.printed[1], book.Items(2));
    EXPECT_EQ(split.printed[2], book.Items(3));
    EXPECT_EQ(WithoutMourning(marked, 2025).excluded, 1);
    EXPECT_EQ(ExcludedMessage(2), "喪中のため 2 件を除きました");
    EXPECT_EQ(RecordSentQuestion(3, 2026), "印刷した 3 件の履歴に『年賀状送付 2026年』を記録しますか？");
    // What a run recorded: only the new entries count as recorded.
    EXPECT_EQ(RecordedSentMessage(3, 0, 2026), "3 件の履歴に『年賀状送付 2026年』を記録しました");
    EXPECT_EQ(RecordedSentMessage(2, 1, 2026),
              "2 件の履歴に『年賀状送付 2026年』を記録しました（1 件は記録済みでした）");
    EXPECT_EQ(RecordedSentMessage(0, 3, 2026), "印刷した 3 件の履歴には『年賀状送付 2026年』が記録済みです");
}

} // namespace
