// The question before an address print run, asked by the print window through its seam: printed
// blocks that disagree with the shipped dictionary lead to 住所チェック, to printing as they are, or to
// nothing.
#include <gtest/gtest.h>

#include <QPushButton>

#include "AddressCheck.h"
#include "AddressCheckBeforePrint.h"
#include "RecordedMessages.h"
#include "RecordingPrinter.h"
#include "TempDir.h"
#include "TestRecords.h"
#include "UnitFormPrintAddress.h"
#include "UnitSenderInfo.h"
#include "WidgetTestSupport.h"

namespace {

class BeforePrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(checker.Load(std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat"));
        const struct {
            const char *name, *zip2, *address;
        } customers[] = {{"青木", "0004", "東京都千代田区大手町1-1"},
                         {"石田", "0005", "東京都千代田区大手町1-2"},  // another town's code
                         {"上野", "0005", "東京都千代田区丸之内1-3"}}; // the town misspelt
        for (const auto& c : customers) {
            TUserInfo* r = book.Add(makeRecord("", c.name));
            r->PerSonalZip_1 = "100";
            r->PerSonalZip_2 = c.zip2;
            r->PerSonalAddress_1 = cp(c.address);
            r->CommonUseTypePersonal = true;
            r->CommonPrintCheck = true;
        }
        senders.FillToDefaultCount();
        window = std::make_unique<TFormPrintAddress>(DataFolder(dir.Str()));
        window->SetBeforePrint([this](QWidget* parent, const std::vector<const TUserInfo*>& records) {
            asked = records;
            return OfferAddressCheckBeforePrint(parent, checker, records, [this] { ++checksOpened; });
        });
        window->Prepare(book, senders);
        window->show();
    }
    void print() { child<QPushButton>(*window, "BtnPrint")->click(); }

    TempDir dir{"zorvane-beforeprint"};
    AddressChecker checker;
    TUserInfoList book;
    TSenderInfoList senders;
    RecordedMessages messages;
    RecordingPrinter printer;
    std::unique_ptr<TFormPrintAddress> window;
    std::vector<const TUserInfo*> asked;
    int checksOpened = 0;
};

TEST_F(BeforePrintTest, DisagreeingCustomersAreNamedByCountWithThreeWaysOn) {
    const QString question = "印刷する顧客のうち 2 件の郵便番号または住所が郵便番号辞書と一致しません。\n"
                             "印刷する前に住所チェックで確かめますか？";
    messages.choices = {0, 2, 1};
    print(); // 住所チェック: the check opens and nothing is printed
    EXPECT_EQ(messages.take(), QStringList{question});
    EXPECT_EQ(messages.choiceButtons.back(), (QStringList{"住所チェック", "そのまま印刷", "キャンセル"}));
    EXPECT_EQ(messages.choiceDefaults.back(), 0);
    EXPECT_EQ(checksOpened, 1);
    EXPECT_EQ(asked, window->PrintRecords());
    EXPECT_TRUE(printer.sheets.empty());
    EXPECT_EQ(printer.setups, 0);

    print(); // キャンセル
    EXPECT_EQ(messages.take(), QStringList{question});
    EXPECT_EQ(checksOpened, 1);
    EXPECT_TRUE(printer.sheets.empty());

    printer.setupAnswers = {true};
    print(); // そのまま印刷
    EXPECT_EQ(messages.take(), QStringList{question});
    EXPECT_EQ(printer.sheets.size(), 3u);
    EXPECT_EQ(checksOpened, 1);
}

TEST_F(BeforePrintTest, NothingIsAskedWhenThePrintedAddressesAgree) {
    book.Items(1)->PerSonalZip_2 = "0004";
    book.Items(2)->PerSonalAddress_1 = cp("東京都千代田区丸の内1-3");
    book.Items(2)->OfficeZip_1 = "999"; // not printed: the customer is addressed at home
    printer.setupAnswers = {true};
    print();
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(printer.sheets.size(), 3u);
}

} // namespace
