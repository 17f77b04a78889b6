// The search dialog driven by its controls: the rows' lists per item, the start and cancel rules,
// and the predicate it reads from its controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "QtText.h"
#include "RecordedMessages.h"
#include "TempDir.h"
#include "UnitFormSearch.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "fileio.h"
#include "kanarow.h"
#include "sjis.h"

namespace {

QStringList itemsOf(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QStringList utf8List(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

class FormSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeFileAtomic(temp.File("category_1.dat"), sjis::fromUtf8("友達\r\n取引先\r\n")));
        // A folder where the second list file should be: reading it fails.
        QDir().mkpath(QString::fromStdString(temp.File("category_2.dat")));
        form = std::make_unique<TFormSearch>(temp.File("category_1.dat"), temp.File("category_2.dat"));
    }
    template <class T> T* control(const char* name) { return child<T>(*form, name); }
    void click(const char* name) { QTest::mouseClick(control<QPushButton>(name), Qt::LeftButton); }

    TempDir temp{"zorvane-formsearch"};
    RecordedMessages messages;
    std::unique_ptr<TFormSearch> form;
};

} // namespace

TEST_F(FormSearchTest, EachItemBringsItsOperatorsAndValues) {
    struct Case {
        int item;
        QStringList operators;
        QStringList values;
        QString shown;
    };
    const QStringList textSet = utf8List(
        {"を含むﾃﾞｰﾀ", "で始まるﾃﾞｰﾀ", "で終わるﾃﾞｰﾀ", "と同じﾃﾞｰﾀ", "でないﾃﾞｰﾀ", "を含まないﾃﾞｰﾀ"});
    const QStringList choice = utf8List({"と同じﾃﾞｰﾀ", "でないﾃﾞｰﾀ"});
    const Case cases[] = {
        {2, textSet, {QString()}, QString()},
        {13,
         utf8List({"よりも大きいﾃﾞｰﾀ", "と同じﾃﾞｰﾀ", "よりも小さいﾃﾞｰﾀ", "月のﾃﾞｰﾀ"}),
         {QString()},
         QString()},
        {14, utf8List({"よりも大きいﾃﾞｰﾀ", "と同じﾃﾞｰﾀ", "よりも小さいﾃﾞｰﾀ"}), {}, QString()},
        {15, choice, utf8List({"未設定", "男性", "女性"}), QString::fromUtf8("未設定")},
        {37, choice, utf8List({"友達", "取引先"}), QString::fromUtf8("友達")},
        {45, utf8List({"を含むﾃﾞｰﾀ", "を含まないﾃﾞｰﾀ"}), {}, QString()},
        {46, choice, utf8List({"個人用", "会社用"}), QString::fromUtf8("個人用")},
        {0, choice, utf8List({"印刷する", "印刷しない"}), QString::fromUtf8("印刷する")},
    };
    // Every row starts on item 0.
    EXPECT_EQ(control<QComboBox>("CB_5_Topic1")->currentText(), QString::fromUtf8("印刷チェック"));
    EXPECT_EQ(control<QComboBox>("CB_5_Topic1")->count(), 47);
    EXPECT_EQ(itemsOf(control<QComboBox>("CB_5_Topic3")), choice);
    for (const Case& c : cases) {
        control<QComboBox>("CB_3_Topic2")->setEditText(QStringLiteral("left over"));
        control<QComboBox>("CB_3_Topic1")->setCurrentIndex(c.item);
        EXPECT_EQ(itemsOf(control<QComboBox>("CB_3_Topic3")), c.operators) << c.item;
        EXPECT_EQ(control<QComboBox>("CB_3_Topic3")->currentIndex(), 0) << c.item;
        EXPECT_EQ(itemsOf(control<QComboBox>("CB_3_Topic2")), c.values) << c.item;
        EXPECT_EQ(control<QComboBox>("CB_3_Topic2")->currentText(), c.shown) << c.item;
    }
    EXPECT_TRUE(messages.take().isEmpty());

    // An unreadable list file is reported and leaves the row's boxes empty.
    control<QComboBox>("CB_3_Topic1")->setCurrentIndex(38);
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_EQ(control<QComboBox>("CB_3_Topic3")->count(), 0);
    EXPECT_EQ(control<QComboBox>("CB_3_Topic2")->count(), 0);
}

TEST_F(FormSearchTest, StartNeedsOneConditionAndCancelAlwaysCloses) {
    form->show();
    control<QRadioButton>("RB_KA")->setChecked(true);
    click("BtnStart");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("検索条件を1つ以上選択してください")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->SearchRange(), -1);

    click("BtnCancel");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(form->Cancelled());

    form->show();
    control<QCheckBox>("CBUseCondition_4")->setChecked(true);
    click("BtnStart");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(form->SearchRange(), 2);
    EXPECT_FALSE(form->Cancelled());

    // Escape cancels too, also right after a refused start.
    form->show();
    control<QCheckBox>("CBUseCondition_4")->setChecked(false);
    click("BtnStart");
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(messages.take().size(), 1);
}

TEST_F(FormSearchTest, PredicateReadsTheTickedRows) {
    TUserInfo record;
    record.PerSonalKana_1 = sjis::fromUtf8("ヤマダ");
    record.PerSonalName_1 = sjis::fromUtf8("山田");
    record.PerSonalName_2 = sjis::fromUtf8("太郎");
    record.CommonPrintCheck = false;
    const int row = KanaRowOf(record.PerSonalKana_1);

    // Row 1 (印刷チェック と同じ 印刷する) would fail the record, but it is not ticked.
    control<QCheckBox>("CBUseCondition_2")->setChecked(true);
    control<QComboBox>("CB_2_Topic1")->setCurrentIndex(2); // 個人名前
    control<QComboBox>("CB_2_Topic2")->setEditText(QString::fromUtf8("山田 太"));
    control<QCheckBox>("CBUseCondition_1")->setChecked(false);
    click("BtnStart");
    const SearchConditions conditions = form->Conditions();
    ASSERT_EQ(conditions.conditions.size(), 1u);
    EXPECT_EQ(conditions.conditions[0].item, 2);
    EXPECT_EQ(conditions.conditions[0].op, sjis::fromUtf8("を含むﾃﾞｰﾀ"));
    EXPECT_TRUE(form->Matches(record, row));
    EXPECT_TRUE(form->Predicate()(record, row));

    control<QCheckBox>("CBUseCondition_1")->setChecked(true);
    EXPECT_FALSE(form->Matches(record, row));
    control<QComboBox>("CB_1_Topic2")->setCurrentIndex(1); // 印刷しない
    EXPECT_TRUE(form->Matches(record, row));
    // The range is the one of the last start.
    control<QRadioButton>("RB_KA")->setChecked(true);
    EXPECT_TRUE(form->Matches(record, row));
    click("BtnStart");
    EXPECT_FALSE(form->Matches(record, row));
}
