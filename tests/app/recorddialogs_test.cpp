// The add-record dialog with its input-method reading, the history-entry dialog and the picture
// preview.
#include <QBuffer>
#include <QDateEdit>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>

#include "InputMethodReading.h"
#include "QtText.h"
#include "RecordedMessages.h"
#include "ScaledImage.h"
#include "TestRecords.h"
#include "UnitFormAddData.h"
#include "UnitFormEditHistory.h"
#include "UnitFormImgPreview.h"
#include "WidgetTestSupport.h"

namespace {

void sendPreedit(QWidget* field, const QString& text) {
    QInputMethodEvent event(text, {});
    QApplication::sendEvent(field, &event);
}
void sendCommit(QWidget* field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(field, &event);
}
// What a Japanese input method sends for one word: the kana as typed, the converted text, then
// the commit.
void typeThroughInputMethod(QWidget* field, const QString& kana, const QString& converted) {
    for (qsizetype n = 1; n <= kana.size(); ++n)
        sendPreedit(field, kana.left(n));
    sendPreedit(field, converted);
    sendCommit(field, converted);
}

TEST(InputMethodReading, ConversionOfTheReading) {
    struct Case {
        const char* kana;
        const char* reading;
    } cases[] = {
        {"やまだ", "ヤマダ"},     {"ヤマダ", "ヤマダ"},
        {"ｶﾞｯｺｳ", "ガッコウ"},    {"ゔぁいおりん", "ヴァイオリン"},
        {"らーめん", "ラーメン"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullWidthReading(QString::fromUtf8(c.kana)), QString::fromUtf8(c.reading)) << c.kana;
    EXPECT_TRUE(IsAllKana(QString::fromUtf8("やまだー")));
    EXPECT_FALSE(IsAllKana(QString::fromUtf8("やまd")));
    EXPECT_FALSE(IsAllKana(QString::fromUtf8("山田")));
    EXPECT_FALSE(IsAllKana(QString()));
    EXPECT_EQ(AppendReading(QString::fromUtf8("ア,イ'\"`"), QString::fromUtf8("ウ")),
              QString::fromUtf8("アイウ"));
}

TEST(FormAddData, ReadingsFollowWhatTheInputMethodCommits) {
    TFormAddData form;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("顧客データ追加"));
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    auto* name1 = child<QLineEdit>(form, "EditName_1");
    auto* name2 = child<QLineEdit>(form, "EditName_2");
    auto* kana1 = child<QLineEdit>(form, "EditKana_1");
    auto* kana2 = child<QLineEdit>(form, "EditKana_2");
    form.show();

    typeThroughInputMethod(name1, QString::fromUtf8("やまだ"), QString::fromUtf8("山田"));
    EXPECT_EQ(name1->text(), QString::fromUtf8("山田"));
    EXPECT_EQ(kana1->text(), QString::fromUtf8("ヤマダ"));
    typeThroughInputMethod(name1, QString::fromUtf8("やまだ"), QString::fromUtf8("山田"));
    EXPECT_EQ(name1->text(), QString::fromUtf8("山田山田"));
    EXPECT_EQ(kana1->text(), QString::fromUtf8("ヤマダヤマダ"));
    EXPECT_EQ(kana2->text(), QString()); // each name feeds its own reading

    // Romaji still being typed is no reading; the last all-kana pre-edit is.
    sendPreedit(name2, "t");
    sendPreedit(name2, QString::fromUtf8("た"));
    sendPreedit(name2, QString::fromUtf8("たr"));
    sendPreedit(name2, QString::fromUtf8("たろう"));
    sendPreedit(name2, QString::fromUtf8("太郎"));
    // A hand-typed comma stays until the next reading arrives.
    kana2->setText(QString::fromUtf8("x,"));
    EXPECT_EQ(kana2->text(), QString::fromUtf8("x,"));
    sendCommit(name2, QString::fromUtf8("太郎"));
    EXPECT_EQ(kana2->text(), QString::fromUtf8("xタロウ"));

    // Text typed without the input method and an abandoned composition add nothing.
    QTest::keyClicks(name2, "abc");
    sendPreedit(name2, QString::fromUtf8("あ"));
    sendPreedit(name2, QString());
    sendCommit(name2, "z");
    EXPECT_EQ(kana2->text(), QString::fromUtf8("xタロウ"));
    // Deleting from the name leaves the reading alone.
    name1->clear();
    EXPECT_EQ(kana1->text(), QString::fromUtf8("ヤマダヤマダ"));
}

TEST(FormAddData, RegisterNeedsAllFourFields) {
    TFormAddData form;
    const std::array fields{child<QLineEdit>(form, "EditName_1"), child<QLineEdit>(form, "EditName_2"),
                            child<QLineEdit>(form, "EditKana_1"), child<QLineEdit>(form, "EditKana_2")};
    auto* add = child<QPushButton>(form, "BtnAdd");
    const QString message = QString::fromUtf8("名前・フリガナは全て入力してください");
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
    for (int blank = 0; blank < 4; ++blank) {
        RecordedMessages messages;
        for (int i = 0; i < 4; ++i)
            fields[i]->setText(i == blank ? QString::fromUtf8(" \t") : QString::fromUtf8(" 山 "));
        add->click();
        EXPECT_EQ(messages.texts, QStringList{message}) << blank;
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(fields[blank]->text(), QString::fromUtf8(" \t")); // contents unchanged
    }
    fields[3]->setText(QString::fromUtf8("ロウ "));
    RecordedMessages messages;
    add->click();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Name1(), cp(" 山 ")); // untrimmed
    EXPECT_EQ(form.Kana2(), cp("ロウ "));

    // The next showing starts empty.
    form.show();
    for (QLineEdit* field : fields)
        EXPECT_EQ(field->text(), QString());
    child<QPushButton>(form, "BtnCancel")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(FormEditHistory, SaveNeedsItemAndContentAndCancelKeepsTheEntry) {
    TFormEditHistory form;
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    THistoryObject entry;
    entry.HistoryDate = makeDate(2024, 5, 1);
    entry.HistoryTitle = cp("来店");
    entry.HistoryContent = cp("相談");
    form.Prepare(entry, QString::fromUtf8("履歴編集"));
    form.show();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("履歴編集"));
    auto* date = child<QDateEdit>(form, "DTPHistoryDate");
    auto* title = child<QLineEdit>(form, "EditTitle");
    auto* content = child<QLineEdit>(form, "EditContent");
    EXPECT_EQ(date->date(), QDate(2024, 5, 1));
    EXPECT_EQ(title->text(), QString::fromUtf8("来店"));
    EXPECT_EQ(content->text(), QString::fromUtf8("相談"));

    for (const char* blankTitle : {"", "   "}) {
        RecordedMessages messages;
        title->setText(blankTitle);
        child<QPushButton>(form, "BtnSave")->click();
        EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8("項目、又は内容が未入力です")});
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(entry.HistoryTitle, cp("来店"));
    }
    title->setText(QString::fromUtf8(" 電話 "));
    date->setDate(QDate(2024, 6, 2));
    child<QPushButton>(form, "BtnSave")->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(entry.HistoryTitle, cp(" 電話 "));
    EXPECT_EQ(entry.HistoryDate, makeDate(2024, 6, 2));

    form.Prepare(entry, QString::fromUtf8("履歴追加"));
    form.show();
    title->setText("changed");
    child<QPushButton>(form, "BtnCancel")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(entry.HistoryTitle, cp(" 電話 "));
}

TEST(FormImgPreview, ThePictureFitsTheWindowWithItsProportions) {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(photo.save(&buffer, "JPEG"));
    TPicture picture{TPicture::Jpeg, bytes.toStdString()};

    TFormImgPreview form;
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("プレビュー"));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.minimumSize(), QSize(640, 480));
    form.Prepare(picture);
    form.show();
    EXPECT_EQ(form.size(), QSize(640, 480));
    auto* image = child<ScaledImage>(form, "ImgPreview");
    EXPECT_EQ(image->Image().size(), QSize(4000, 3000));
    auto proportional = [&] {
        const QRect r = image->ImageRect();
        EXPECT_TRUE(image->rect().contains(r));
        EXPECT_NEAR(double(r.width()) / r.height(), 4.0 / 3.0, 0.01);
        EXPECT_TRUE(r.width() == image->width() || r.height() == image->height()); // as large as fits
        EXPECT_NEAR(r.center().x(), image->rect().center().x(), 1);
        EXPECT_NEAR(r.center().y(), image->rect().center().y(), 1);
        return r.size();
    };
    const QSize small = proportional();
    form.resize(1000, 900);
    const QSize large = proportional();
    EXPECT_GT(large.width(), small.width());
    form.resize(300, 200);
    EXPECT_EQ(form.size(), QSize(640, 480));
    image->grab(); // paints without trouble
}

} // namespace
