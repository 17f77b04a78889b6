// A postal-code field fed as an input method in full-width mode feeds it, and pasted text; the two
// fields of a split code with a whole code given to the first.
#include "ZipCodeEdit.h"

#include "DialogParts.h"

#include <QApplication>
#include <QHBoxLayout>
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

// Two fields as the record area and the sender dialog have them: three characters and four.
struct CodeFields {
    QWidget window;
    QLineEdit* upper = Cp932LineEdit(&window, QStringLiteral("upper"), 3);
    QLineEdit* lower = Cp932LineEdit(&window, QStringLiteral("lower"), 4);
    CodeFields() {
        HalfWidthZipCodeFieldsWhileTyping(upper, lower);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(upper);
        row->addWidget(lower);
        window.show();
    }
};

TEST(ZipCodeEdit, AWholeCodeInTheUpperFieldFillsBoth) {
    CodeFields f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
    f.upper->setFocus();
    struct Case {
        const char* how;
        QString text;
        const char *upper, *lower;
    } cases[] = {
        {"commit", QStringLiteral("２６０－００１３"), "260", "0013"},
        {"commit", QStringLiteral("１０００００５"), "100", "0005"},
        {"paste", QStringLiteral("〒260-0013"), "260", "0013"},
        {"paste", QStringLiteral("2600013"), "260", "0013"},
    };
    for (const Case& c : cases) {
        f.upper->setText(QStringLiteral("999"));
        f.lower->setText(QStringLiteral("9999"));
        f.upper->selectAll();
        if (QString(c.how) == "commit")
            commit(*f.upper, c.text);
        else
            f.upper->insert(c.text);
        EXPECT_EQ(f.upper->text(), QString::fromLatin1(c.upper)) << c.how << " " << c.text.toStdString();
        EXPECT_EQ(f.lower->text(), QString::fromLatin1(c.lower)) << c.how << " " << c.text.toStdString();
    }
    // The rest of a code pasted after its first digits makes a whole code too.
    f.upper->setText(QStringLiteral("26"));
    f.upper->end(false);
    f.upper->insert(QStringLiteral("0-0013"));
    EXPECT_EQ(f.upper->text(), QStringLiteral("260"));
    EXPECT_EQ(f.lower->text(), QStringLiteral("0013"));
}

TEST(ZipCodeEdit, OtherTextBeyondTheUpperFieldIsRefusedAsBefore) {
    CodeFields f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.window));
    f.upper->setFocus();
    f.lower->setText(QStringLiteral("5555"));
    for (const QString& text : {QStringLiteral("260-001"), QStringLiteral("２６０－００１３　千葉県"),
                                QStringLiteral("26000134")}) {
        f.upper->setText(QStringLiteral("100"));
        f.upper->selectAll();
        f.upper->insert(text);
        EXPECT_EQ(f.upper->text(), QStringLiteral("100")) << text.toStdString();
        EXPECT_EQ(f.lower->text(), QStringLiteral("5555")) << text.toStdString();
    }
    // Typed key by key, the upper field stops at its three digits and the focus stays.
    f.upper->clear();
    QTest::keyClicks(f.upper, QStringLiteral("2600013"));
    EXPECT_EQ(f.upper->text(), QStringLiteral("260"));
    EXPECT_EQ(f.lower->text(), QStringLiteral("5555"));
    EXPECT_TRUE(f.upper->hasFocus());
    // A whole code the program puts in is shown as it is.
    f.upper->setText(QStringLiteral("260-0013"));
    EXPECT_EQ(f.upper->text(), QStringLiteral("260-0013"));
}

} // namespace
