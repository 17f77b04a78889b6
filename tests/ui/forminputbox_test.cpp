#include "UnitFormInputBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordedMessages.h"
#include "WidgetTestSupport.h"

namespace {

TEST(FormInputBox, CaptionsComeFromTheCallerAndOkNeedsAText) {
    TFormInputBox form;
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* edit = child<QLineEdit>(form, "EditContent");
    auto* ok = child<QPushButton>(form, "BtnOK");
    auto* cancel = child<QPushButton>(form, "BtnCancel");

    form.Prepare(QStringLiteral("分類1編集"), QStringLiteral("新しいアイテム名"), QStringLiteral("友達"),
                 QStringLiteral("編集"), QStringLiteral("キャンセル"));
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("分類1編集"));
    EXPECT_EQ(child<QLabel>(form, "LblTitle")->text(), QStringLiteral("新しいアイテム名"));
    EXPECT_EQ(edit->text(), QStringLiteral("友達"));
    EXPECT_EQ(ok->text(), QStringLiteral("編集"));
    EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));

    {
        RecordedMessages messages;
        edit->clear();
        ok->click();
        EXPECT_EQ(messages.texts, QStringList{QStringLiteral("アイテム名が未入力です")});
        EXPECT_TRUE(form.isVisible());
    }
    {
        RecordedMessages messages;
        QTest::keyClicks(edit, QStringLiteral("  "));
        ok->click();
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        EXPECT_EQ(form.Text(), QStringLiteral("  ")); // blanks alone are a text
    }

    // The next showing starts from the caller's values again; cancel leaves nothing behind.
    form.Prepare(QStringLiteral("分類1追加"), QStringLiteral("分類1に追加するアイテム名"), QString(),
                 QStringLiteral("追加"), QStringLiteral("キャンセル"));
    form.show();
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(ok->text(), QStringLiteral("追加"));
    edit->insert(QStringLiteral("取引先"));
    cancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

} // namespace
