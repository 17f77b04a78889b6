#include "UnitFormEditPassword.h"
#include "UnitFormPasswordAuth.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordedMessages.h"
#include "WidgetTestSupport.h"
#include "sjis.h"

namespace {

TEST(FormPasswordAuth, EveryShowingStartsWithAnEmptyHiddenEntry) {
    TFormPasswordAuth form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("パスワード入力"));
    EXPECT_EQ(child<QLabel>(form, "lblMsg")->text(), QStringLiteral("パスワードを入力してください"));
    EXPECT_EQ(child<QPushButton>(form, "BtnOK")->text(), QStringLiteral("認証"));
    EXPECT_EQ(child<QPushButton>(form, "BtnCancel")->text(), QStringLiteral("終了"));
    auto* entry = child<QLineEdit>(form, "EditPassword");
    EXPECT_EQ(entry->echoMode(), QLineEdit::Password);

    form.show();
    QTest::keyClicks(entry, QStringLiteral("ab"));
    QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QStringLiteral("\u00E9"),
                        Qt::NoModifier); // no CP932 form
    QTest::keyClicks(entry, QStringLiteral("c"));
    EXPECT_EQ(form.Password(), "abc");
    child<QPushButton>(form, "BtnOK")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());

    form.show();
    EXPECT_EQ(entry->text(), QString());
    entry->setText(QStringLiteral("秘密"));
    EXPECT_EQ(form.Password(), sjis::fromUtf8("秘密"));
    child<QPushButton>(form, "BtnCancel")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(FormEditPassword, SettingChecksBothEntries) {
    const QString enterPassword = QStringLiteral("パスワードを入力してください");
    const QString differ = QStringLiteral("パスワードとパスワード確認に入力された内容が異なります");
    const QString marker = QStringLiteral("「$zvpbkdf2-sha256$」で始まるパスワードは設定できません");
    struct Case {
        QString first, second;
        QString message; // empty: the dialog closes with OK
    } cases[] = {
        {"", "", enterPassword},
        {"abc", "", enterPassword},
        {"", "abc", enterPassword},
        {"abc", "abc ", differ}, // a trailing blank counts
        {"abc", "ABC", differ},
        {QStringLiteral("ａｂｃ"), "abc", differ},
        {"$zvpbkdf2-sha256$1$a$b", "$zvpbkdf2-sha256$1$a$b", marker},
        {" pass word ", " pass word ", ""},
        {QStringLiteral("秘密"), QStringLiteral("秘密"), ""},
    };
    TFormEditPassword form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("パスワード設定"));
    EXPECT_EQ(child<QLabel>(form, "lblMsg")->text(), QStringLiteral("設定するパスワードを入力してください"));
    EXPECT_EQ(child<QLabel>(form, "lblPassword1")->text(), QStringLiteral("パスワード"));
    EXPECT_EQ(child<QLabel>(form, "lblPassword2")->text(), QStringLiteral("パスワード(確認)"));
    EXPECT_EQ(child<QPushButton>(form, "BtnOK")->text(), QStringLiteral("設定"));
    EXPECT_EQ(child<QPushButton>(form, "BtnCancel")->text(), QStringLiteral("キャンセル"));
    auto* first = child<QLineEdit>(form, "EditPassword1");
    auto* second = child<QLineEdit>(form, "EditPassword2");
    EXPECT_EQ(first->echoMode(), QLineEdit::Password);
    EXPECT_EQ(second->echoMode(), QLineEdit::Password);

    for (const Case& c : cases) {
        RecordedMessages messages;
        form.show();
        EXPECT_TRUE(first->text().isEmpty() && second->text().isEmpty());
        first->setText(c.first);
        second->setText(c.second);
        child<QPushButton>(form, "BtnOK")->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.texts.isEmpty()) << c.first.toStdString();
            EXPECT_FALSE(form.isVisible());
            EXPECT_EQ(form.result(), QDialog::Accepted);
            EXPECT_EQ(form.Password(), sjis::fromUtf8(c.first.toStdString()));
        } else {
            EXPECT_EQ(messages.texts, QStringList{c.message}) << c.first.toStdString();
            EXPECT_TRUE(form.isVisible()) << c.first.toStdString();
            child<QPushButton>(form, "BtnCancel")->click();
            EXPECT_EQ(form.result(), QDialog::Rejected);
        }
        EXPECT_FALSE(form.isVisible());
    }
}

} // namespace
