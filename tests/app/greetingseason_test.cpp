// The card season in the main window: 喪中はがきを受け取った in the history box and the 喪中 column,
// 年賀状を受け取った on the selection, the 年賀状 filter, and the sent cards a 年賀 print run records.
#include "GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

#include "GreetingSeason.h"
#include "RecordHistoryBox.h"
#include "RecordingPrinter.h"
#include "UnitFormPrintAddress.h"

namespace {

class GreetingSeasonWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        year = GreetingSeason::GreetedYear(today());
        ASSERT_TRUE(tryEncodeDate(year - 1, 12, 1, inSeason));
        TUserInfoList book;
        for (const auto& [kana, name] :
             {std::pair{"アオキ", "青木"}, {"イトウ", "伊藤"}, {"ウエノ", "上野"}}) {
            TUserInfo* r = book.Add(makeRecord(kana, name));
            r->CommonUseTypePersonal = true;
            r->PerSonalZip_1 = "100";
            r->PerSonalZip_2 = "0001";
            r->PerSonalAddress_1 = cp("東京都千代田区千代田１－１");
        }
        GreetingSeason::RecordSent(*book.Items(0), year, inSeason);
        GreetingSeason::RecordSent(*book.Items(1), year, inSeason);
        makeForm();
        ASSERT_TRUE(form->OpenFromCommandLine(writeBook(book)));
        ASSERT_TRUE(messages.take().isEmpty());
    }
    TUserInfo& named(const char* name) {
        for (int i = 0; i < form->UserInfoList().Count(); ++i)
            if (form->UserInfoList().Items(i)->PerSonalName_1 == cp(name))
                return *form->UserInfoList().Items(i);
        throw std::runtime_error(name);
    }
    void selectNamed(const char* name) { form->SelectRow(names().indexOf(QString::fromUtf8(name))); }
    void showCards(int index) { control<QComboBox>("CBGreetingCards")->setCurrentIndex(index); }
    int mourningColumn() { return list()->model()->columnCount() - 1; }

    int year = 0;
    TDate inSeason = 0;
};

TEST_F(GreetingSeasonWindowTest, TheFilterFollowsTheCardsReceived) {
    QComboBox* cards = control<QComboBox>("CBGreetingCards");
    ASSERT_EQ(cards->count(), 3);
    EXPECT_EQ(cards->itemText(1), "送ったが届いていない");
    EXPECT_EQ(cards->itemText(2), "届いたが送っていない");

    showCards(1);
    EXPECT_EQ(names(), QStringList({"青木", "伊藤"}));
    EXPECT_EQ(countLabel(), "2/3件該当");
    // 青木's reply came: it leaves the list of those still to answer.
    selectNamed("青木");
    control<QAction>("PopupCardReceived")->trigger();
    EXPECT_EQ(names(), QStringList({"伊藤"}));
    EXPECT_FALSE(form->Saved());
    EXPECT_TRUE(GreetingSeason::ReceivedFor(named("青木"), year));

    // 上野 was not sent one; twice received is recorded once.
    showCards(0);
    selectNamed("上野");
    control<QAction>("PopupCardReceived")->trigger();
    control<QAction>("PopupCardReceived")->trigger();
    EXPECT_EQ(named("上野").CommonHistoryObjectList.Count(), 1);
    showCards(2);
    EXPECT_EQ(names(), QStringList({"上野"}));
}

TEST_F(GreetingSeasonWindowTest, TheMourningCardIsRecordedWithAnOptionalNote) {
    auto* history = form->findChild<RecordHistoryBox*>("GBHistory");
    ASSERT_NE(history, nullptr);
    std::optional<std::string> answer;
    history->SetNotePrompt([&] { return answer; });
    QPushButton* button = child<QPushButton>(*form, "BtnMourning");
    EXPECT_FALSE(button->isEnabled()); // no customer shown
    EXPECT_EQ(list()->model()->headerData(mourningColumn(), Qt::Horizontal).toString(), "喪中");

    selectNamed("上野");
    ASSERT_TRUE(button->isEnabled());
    button->click(); // cancelled
    EXPECT_EQ(named("上野").CommonHistoryObjectList.Count(), 0);
    EXPECT_TRUE(form->Saved());

    answer = cp("祖母");
    button->click();
    const THistoryObjectList& entries = named("上野").CommonHistoryObjectList;
    ASSERT_EQ(entries.Count(), 1);
    EXPECT_EQ(entries.Items(0)->HistoryDate, today());
    EXPECT_EQ(sjis::toUtf8(entries.Items(0)->HistoryTitle), "喪中");
    EXPECT_EQ(sjis::toUtf8(entries.Items(0)->HistoryContent), "祖母");
    EXPECT_FALSE(form->Saved());
    // A card of today counts for the coming new year only from October to 7 January.
    const DateParts now = decodeDate(today());
    const bool counts = now.month >= 10 || (now.month == 1 && now.day <= 7);
    const int row = names().indexOf("上野");
    EXPECT_EQ(list()->model()->index(row, mourningColumn()).data().toString(), counts ? "●" : "");

    // One dated in the season is marked whatever today is.
    GreetingSeason::AddMourning(named("伊藤"), inSeason, "");
    form->RefreshView();
    EXPECT_EQ(list()->model()->index(names().indexOf("伊藤"), mourningColumn()).data().toString(), "●");
    EXPECT_EQ(list()->model()->index(names().indexOf("青木"), mourningColumn()).data().toString(), "");
}

// On a 1366 × 768 screen the history's three columns fit its box: the content of an entry (who
// passed away, which year's card) is read without scrolling sideways.
TEST_F(GreetingSeasonWindowTest, TheHistoryColumnsFitTheBoxOnASmallScreen) {
    form->resize(1180, 680);
    selectNamed("青木");
    QApplication::processEvents();
    auto* table = control<QTableWidget>("LVHistory");
    ASSERT_EQ(table->rowCount(), 1);
    const QHeaderView* header = table->horizontalHeader();
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(header->length(), table->viewport()->width());
    // The item column holds the longest item the program writes, the content keeps the most room.
    EXPECT_GE(header->sectionSize(1),
              table->fontMetrics().horizontalAdvance(QStringLiteral("年賀状送付")) + 8);
    EXPECT_GT(header->sectionSize(2), header->sectionSize(1));
}

TEST_F(GreetingSeasonWindowTest, ANewYearPrintRunRecordsTheSentCardsInTheBook) {
    RecordingPrinter printer;
    GreetingSeason::AddMourning(named("伊藤"), inSeason, "");
    for (int i = 0; i < form->UserInfoList().Count(); ++i)
        form->UserInfoList().Items(i)->CommonPrintCheck = true;
    auto* window = form->findChild<TFormPrintAddress*>();
    ASSERT_NE(window, nullptr);
    window->Prepare(form->ViewList(), form->SenderInfoList());
    child<QToolButton>(*window, "SpeedButtonPaper3")->click();
    printer.setupAnswers = {true};
    messages.answers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    ASSERT_EQ(printer.sheets.size(), 2u);
    EXPECT_EQ(
        messages.take(),
        QStringList{QStringLiteral("印刷した 2 件の履歴に『年賀状送付 %1年』を記録しますか？").arg(year)});
    EXPECT_FALSE(form->Saved());
    EXPECT_TRUE(GreetingSeason::SentFor(named("上野"), year));
    EXPECT_EQ(named("伊藤").CommonHistoryObjectList.Count(), 2); // in mourning: not printed, nothing added
    EXPECT_EQ(named("青木").CommonHistoryObjectList.Count(), 1); // recorded already

    // Printed again: everybody printed has the entry, so nothing is asked and nothing added.
    const int entries = named("上野").CommonHistoryObjectList.Count();
    printer.setupAnswers = {true};
    child<QPushButton>(*window, "BtnPrint")->click();
    EXPECT_EQ(printer.sheets.size(), 2u);
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(named("上野").CommonHistoryObjectList.Count(), entries);
}

} // namespace
