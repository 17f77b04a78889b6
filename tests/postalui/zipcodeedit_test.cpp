// A postal-code field fed as an input method in full-width mode feeds it, and pasted text.
#include "ZipCodeEdit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What an input method in full-width mode hands the field when the user confirms the digits.
void commit(QLineEdit& edit, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&edit, &event);
}

TEST(ZipCodeEdit, TypedFullWidthDigitsAndDashesBecomeHalfWidth) {
    QLineEdit edit;
    HalfWidthZipCodeWhileTyping(&edit);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    commit(edit, QStringLiteral("２６０－００"));
    EXPECT_EQ(edit.text(), QStringLiteral("260-00"));
    // Typing in the middle keeps the cursor where the user put it.
    edit.setCursorPosition(3);
    commit(edit, QStringLiteral("９"));
    EXPECT_EQ(edit.text(), QStringLiteral("2609-00"));
    EXPECT_EQ(edit.cursorPosition(), 4);
    // Pasted text is the user's too.
    edit.clear();
    edit.insert(QStringLiteral("１０１ー０"));
    EXPECT_EQ(edit.text(), QStringLiteral("101-0"));
    // What the program puts in is shown as it is stored.
    edit.setText(QStringLiteral("１００"));
    EXPECT_EQ(edit.text(), QStringLiteral("１００"));
}

} // namespace
