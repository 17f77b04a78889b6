#include "UnitFormSender.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QValidator>
#include <gtest/gtest.h>

#include "QtText.h"
#include "WidgetTestSupport.h"
#include "sjis.h"

namespace {

class FormSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.FillToDefaultCount();
        TSenderInfo& third = *list.Items(2);
        third.SenderName_1 = sjis::fromUtf8("鈴木");
        third.SenderZip_1 = "530";
        third.OfficeName = {true, sjis::fromUtf8("鈴木商店")};
        for (int i = 0; i < list.Count(); ++i)
            before.Add(std::make_unique<TSenderInfo>(*list.Items(i)));
    }

    QLineEdit* edit(const char* name) { return child<QLineEdit>(form, name); }
    QCheckBox* box(const char* name) { return child<QCheckBox>(form, name); }
    QTabBar* tabs() { return child<QTabBar>(form, "TCSender"); }
    void click(const char* name) { child<QPushButton>(form, name)->click(); }

    // The edits of the first and the third tab that every test makes.
    void editTabsOneAndThree() {
        form.Prepare(list);
        edit("EditName_1")->setText(QStringLiteral("山田"));
        box("CBPrintTel_1")->setChecked(true);
        edit("EditTel_1")->setText(QStringLiteral("03"));
        edit("EditRen_2")->setText(QStringLiteral("花子"));
        tabs()->setCurrentIndex(2);
        EXPECT_EQ(edit("EditName_1")->text(), QStringLiteral("鈴木"));
        EXPECT_TRUE(box("CBPrintOfficeName")->isChecked());
        EXPECT_FALSE(box("CBPrintTel_1")->isChecked());
        edit("EditOfficePost")->setText(QStringLiteral("営業部"));
        box("CBPrintOfficeName")->setChecked(false);
        edit("EditZip_2")->setText(QStringLiteral("0001"));
    }

    TSenderInfoList list;
    TSenderInfoList before;
    TFormSender form;
};

TEST_F(FormSenderTest, EveryControlCarriesItsName) {
    for (const char* name :
         {"EditName_1", "EditName_2", "EditZip_1", "EditZip_2", "EditAddress_1", "EditAddress_2", "EditTel_1",
          "EditFax_1", "EditMail_1", "EditHomePage", "EditRen_1", "EditRen_2", "EditRen_3", "EditRen_4",
          "EditOfficeName", "EditOfficePost", "EditOfficialPosition"})
        edit(name);
    for (const char* name : {"CBPrintTel_1", "CBPrintFax_1", "CBPrintMail_1", "CBPrintHomepage",
                             "CBPrintRen_1", "CBPrintRen_2", "CBPrintRen_3", "CBPrintRen_4",
                             "CBPrintOfficeName", "CBPrintOfficePost", "CBPrintOfficialPosition"})
        EXPECT_EQ(box(name)->text(), QStringLiteral("印刷"));
    EXPECT_EQ(child<QPushButton>(form, "BtnOK")->text(), QStringLiteral("保存して閉じる"));
    EXPECT_EQ(child<QPushButton>(form, "BtnClose")->text(), QStringLiteral("キャンセル"));
    ASSERT_EQ(tabs()->count(), 5);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("差出人１"));
    EXPECT_EQ(tabs()->tabText(4), QStringLiteral("差出人５"));
    auto* pages = child<QTabWidget>(form, "TCSenderType");
    EXPECT_EQ(pages->tabText(0), QStringLiteral("個人用"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("会社用"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("差出人"));
}

TEST_F(FormSenderTest, EditsOnSeveralTabsAllReachTheListOnOk) {
    editTabsOneAndThree();
    click("BtnOK");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    ASSERT_EQ(list.Count(), 5);
    const TSenderInfo& first = *list.Items(0);
    EXPECT_EQ(first.SenderName_1, sjis::fromUtf8("山田"));
    EXPECT_EQ(first.SenderTel_1, (TInputSetObject{true, "03"}));
    EXPECT_EQ(first.PersonalJointNameObj_2.Content, sjis::fromUtf8("花子"));
    const TSenderInfo& third = *list.Items(2);
    EXPECT_EQ(third.SenderName_1, sjis::fromUtf8("鈴木")); // untouched items keep their values
    EXPECT_EQ(third.FullZip(), "530-0001");
    EXPECT_EQ(third.OfficePost.Content, sjis::fromUtf8("営業部"));
    EXPECT_EQ(third.OfficeName, (TInputSetObject{false, sjis::fromUtf8("鈴木商店")}));
    for (int i : {1, 3, 4})
        EXPECT_EQ(*list.Items(i), *before.Items(i)) << i;
}

TEST_F(FormSenderTest, CancelLeavesTheListAsItWas) {
    editTabsOneAndThree();
    click("BtnClose");
    EXPECT_EQ(form.result(), QDialog::Rejected);
    ASSERT_EQ(list.Count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*list.Items(i), *before.Items(i)) << i;

    // The next editing session starts from the list again, on tab 1 and the page "個人用".
    child<QTabWidget>(form, "TCSenderType")->setCurrentIndex(1);
    form.Prepare(list);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(child<QTabWidget>(form, "TCSenderType")->currentIndex(), 0);
    EXPECT_EQ(edit("EditName_1")->text(), QString());
    EXPECT_FALSE(box("CBPrintTel_1")->isChecked());
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(edit("EditOfficePost")->text(), QString());
}

TEST_F(FormSenderTest, TextsThatCodePage932CannotHoldAreRefused) {
    form.Prepare(list);
    QLineEdit* name = edit("EditName_1");
    QString text = QStringLiteral("山");
    int pos = 0;
    ASSERT_NE(name->validator(), nullptr);
    EXPECT_EQ(name->validator()->validate(text, pos), QValidator::Acceptable);
    text = QStringLiteral("山\U0001F600");
    EXPECT_EQ(name->validator()->validate(text, pos), QValidator::Invalid);
    text = QStringLiteral("\u00E9"); // é is not in code page 932
    EXPECT_EQ(name->validator()->validate(text, pos), QValidator::Invalid);

    // Typed, the refusal is said beside the edit.
    form.show();
    QApplication::setActiveWindow(&form);
    name->setFocus();
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("\u00E9"), Qt::NoModifier);
    EXPECT_EQ(name->text(), QString());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("「é」は使えない文字のため入力できません"));
}

TEST_F(FormSenderTest, PostalCodesTakeThreeAndFourDigitsAndKeepALongerStoredText) {
    list.Items(0)->SenderZip_1 = "1000";
    form.Prepare(list);
    EXPECT_EQ(edit("EditZip_1")->text(), "1000"); // shown whole, not cut
    QTest::keyClicks(edit("EditZip_2"), "123456");
    EXPECT_EQ(edit("EditZip_2")->text(), "1234");
    click("BtnOK");
    EXPECT_EQ(list.Items(0)->SenderZip_1, "1000");
    EXPECT_EQ(list.Items(0)->SenderZip_2, "1234");
}

} // namespace
