#include "UnitFormDirectMail.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "QtText.h"
#include "RecordedMessages.h"
#include "ScriptedFileDialogs.h"
#include "TempDir.h"
#include "ThMailConfig.h"
#include "UnitFormSendStatus.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "WriteTargets.h"
#include "fileio.h"
#include "sjis.h"

namespace {

// Keeps what it is handed; a test can hold the run inside Send until it has looked at the windows.
class ScriptedTransport : public MailTransport {
public:
    struct Log {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<MailMessage> messages;
        int connects = 0;
        bool holdSends = false;
        bool inSend = false;

        void Release() {
            std::lock_guard lock(mutex);
            holdSends = false;
            changed.notify_all();
        }
    };
    explicit ScriptedTransport(Log& log) : FLog(log) {}

    bool PopBeforeSmtp(const MailServerLogin&, std::string&) override { return true; }
    bool Connect(const MailServerLogin&, std::string&) override {
        std::lock_guard lock(FLog.mutex);
        ++FLog.connects;
        FConnected = true;
        return true;
    }
    bool Send(const MailMessage& message, std::string&) override {
        std::unique_lock lock(FLog.mutex);
        FLog.inSend = true;
        FLog.changed.wait(lock, [this] { return !FLog.holdSends; });
        FLog.inSend = false;
        FLog.messages.push_back(message);
        return true;
    }
    bool Connected() const override { return FConnected; }
    void Disconnect() override { FConnected = false; }

private:
    Log& FLog;
    bool FConnected = false;
};

class DirectMailTest : public ::testing::Test {
protected:
    void SetUp() override {
        add("山田", "太郎", "taro@example.jp", "一");
        add("鈴木", "花子", "hanako@example.jp", "二");
        add("佐藤", "次郎", "jiro@example.com", "三");
        config.SenderName = sjis::fromUtf8("山田商店");
        config.SenderMailAddress = "shop@example.jp";
        config.SMTPServerAddress = "127.0.0.1";
        form.SetTransportFactory([this] { return std::make_unique<ScriptedTransport>(log); });
        form.Prepare(book, config);
        form.show();
    }
    void TearDown() override { EXPECT_TRUE(messages.answers.empty()) << "unused answers"; }

    void add(const char* family, const char* given, const char* mail, const char* insert) {
        auto* r = book.Add(std::make_unique<TUserInfo>());
        r->PerSonalName_1 = sjis::fromUtf8(family);
        r->PerSonalName_2 = sjis::fromUtf8(given);
        r->PerSonalHonorificTitle = sjis::fromUtf8("様");
        r->PerSonalMail_1 = mail;
        r->CommonUseTypePersonal = true;
        r->CommonInsertStr_1 = sjis::fromUtf8(insert);
    }
    template <class T> T* control(const char* name) { return child<T>(form, name); }
    void waitForTheRun() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form.Sending(); }, 10000));
    }

    TUserInfoList book;
    TthMailConfig config{"/nonexistent"};
    ScriptedTransport::Log log;
    RecordedMessages messages;
    ScriptedFileDialogs dialogs;
    TempDir dir{"zorvane-mailforms"};
    TFormDirectMail form;
};

TEST_F(DirectMailTest, ListAndPreviewFollowTheSelectedRecipient) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("一斉メール"));
    auto* list = control<QTableView>("LVAddress");
    QAbstractItemModel* model = list->model();
    ASSERT_EQ(model->rowCount(), 3);
    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"名前", "敬称", "ﾒｰﾙｱﾄﾞﾚｽ", "差込１", "差込２", "差込３", "差込４"}));
    EXPECT_EQ(model->index(1, 0).data().toString(), QStringLiteral("鈴木 花子"));
    EXPECT_EQ(model->index(1, 2).data().toString(), QStringLiteral("hanako@example.jp"));
    EXPECT_EQ(model->index(1, 3).data().toString(), QStringLiteral("二"));

    auto* subject = control<QLineEdit>("EditSubject");
    auto* body = control<QPlainTextEdit>("MemoBody");
    auto* prevSubject = control<QLineEdit>("EditPrevSubject");
    auto* prevBody = control<QPlainTextEdit>("MemoPrevBody");
    EXPECT_TRUE(prevSubject->isReadOnly());
    EXPECT_TRUE(prevBody->isReadOnly());
    subject->setText(QStringLiteral("[name]様へ"));
    body->setPlainText(QStringLiteral("[NAME] [NAME_TITLE]\n資料[STR_1]"));
    // Nothing selected: the texts as typed.
    EXPECT_EQ(prevSubject->text(), QStringLiteral("[name]様へ"));
    list->selectRow(1);
    EXPECT_EQ(prevSubject->text(), QStringLiteral("鈴木 花子様へ"));
    EXPECT_EQ(prevBody->toPlainText(), QStringLiteral("鈴木 花子 様\n資料二"));
    subject->setText(QStringLiteral("[STR_1]"));
    EXPECT_EQ(prevSubject->text(), QStringLiteral("二"));

    // Every showing starts empty, with the subject as insertion target.
    form.hide();
    form.show();
    EXPECT_EQ(subject->text(), QString());
    EXPECT_EQ(body->toPlainText(), QString());
    EXPECT_EQ(prevSubject->text(), QString());
    EXPECT_TRUE(form.InsertIntoSubject());
}

TEST_F(DirectMailTest, InsertButtonsWriteAtTheCaretOfTheLastFocusedField) {
    auto* subject = control<QLineEdit>("EditSubject");
    auto* body = control<QPlainTextEdit>("MemoBody");
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    subject->setText(QStringLiteral("ご案内"));
    subject->setCursorPosition(0);
    control<QPushButton>("BtnInsertName")->click();
    EXPECT_EQ(subject->text(), QStringLiteral("[NAME]ご案内"));

    body->setFocus();
    ASSERT_FALSE(form.InsertIntoSubject());
    body->setPlainText(QStringLiteral("先頭 XX 末尾"));
    QTextCursor cursor = body->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(5, QTextCursor::KeepAnchor); // "XX" selected
    body->setTextCursor(cursor);
    control<QPushButton>("BtnInsertStr_4")->click();
    EXPECT_EQ(body->toPlainText(), QStringLiteral("先頭 [STR_4] 末尾"));
    control<QPushButton>("BtnInsertNameTitle")->click();
    EXPECT_EQ(body->toPlainText(), QStringLiteral("先頭 [STR_4][NAME_TITLE] 末尾"));
    EXPECT_EQ(subject->text(), QStringLiteral("[NAME]ご案内"));

    subject->setFocus();
    EXPECT_TRUE(form.InsertIntoSubject());
    EXPECT_EQ(control<QPushButton>("BtnInsertStr_2")->property("Tag").toInt(), 4);
}

TEST_F(DirectMailTest, TextCodePage932CannotHoldIsRefused) {
    auto* subject = control<QLineEdit>("EditSubject");
    auto* body = control<QPlainTextEdit>("MemoBody");
    subject->setText(QString::fromUtf8("件名"));
    QTest::sendKeyEvent(QTest::Click, subject, Qt::Key_unknown, QString::fromUtf8("😀"), Qt::NoModifier);
    EXPECT_EQ(subject->text(), QString::fromUtf8("件名"));
    body->insertPlainText(QString::fromUtf8("本文😀\né二行目"));
    EXPECT_EQ(body->toPlainText(), QString::fromUtf8("本文\n二行目"));
}

TEST_F(DirectMailTest, TemplatesAreShiftJisLinesWithCrLf) {
    control<QLineEdit>("EditSubject")->setText(QStringLiteral("案内"));
    control<QPlainTextEdit>("MemoBody")->setPlainText(QStringLiteral("一行目\n二行目"));
    // No extension typed: ".mtl" is added.
    dialogs.saveAnswers = {QString::fromStdString(dir.File("news"))};
    control<QPushButton>("BtnSave")->click();
    EXPECT_EQ(dialogs.filters.last(), QStringLiteral("メールテンプレートファイル (*.mtl)"));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(dir.File("news.mtl"), bytes));
    EXPECT_EQ(bytes, sjis::fromUtf8("案内\r\n一行目\r\n二行目\r\n"));

    form.hide();
    form.show();
    dialogs.openAnswers = {QString::fromStdString(dir.File("news.mtl"))};
    control<QPushButton>("BtnOpen")->click();
    EXPECT_EQ(control<QLineEdit>("EditSubject")->text(), QStringLiteral("案内"));
    EXPECT_EQ(control<QPlainTextEdit>("MemoBody")->toPlainText(), QStringLiteral("一行目\n二行目\n"));

    // Saving over it again under the bare name asks first; No keeps the file.
    control<QLineEdit>("EditSubject")->setText(QStringLiteral("別件"));
    dialogs.saveAnswers = {QString::fromStdString(dir.File("news"))};
    messages.answers = {false};
    control<QPushButton>("BtnSave")->click();
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("「news.mtl」は既に存在します。上書きしますか？")});
    ASSERT_TRUE(readWholeFile(dir.File("news.mtl"), bytes));
    EXPECT_EQ(bytes, sjis::fromUtf8("案内\r\n一行目\r\n二行目\r\n"));
}

// A template goes only into a regular file or the file behind a link; the rest is refused with the
// reason and left as it was.
TEST_F(DirectMailTest, TemplatesAreSavedOnlyToRegularFiles) {
    control<QLineEdit>("EditSubject")->setText(QStringLiteral("案内"));
    control<QPlainTextEdit>("MemoBody")->setPlainText(QStringLiteral("本文"));
    const TempDir targets("zorvane-mtl-targets");
    for (const WriteTarget& t : MakeWriteTargets(targets, ".mtl")) {
        SCOPED_TRACE(t.path);
        dialogs.saveAnswers = {QString::fromStdString(t.path)};
        control<QPushButton>("BtnSave")->click();
        const QStringList shown = messages.take();
        if (t.accepted) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
            std::string bytes;
            ASSERT_TRUE(readWholeFile(t.holder, bytes));
            EXPECT_EQ(bytes, sjis::fromUtf8("案内\r\n本文\r\n"));
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(
                QString::fromUtf8(t.dangling() ? DanglingLinkMessage : NotARegularFileMessage)))
                << shown[0].toStdString();
        }
        EXPECT_EQ(WriteTarget::KindOf(t.path), t.accepted && t.kind == 0 ? S_IFREG : t.kind);
    }
}

TEST_F(DirectMailTest, SendRunsOnItsThreadWithTheWindowDisabled) {
    control<QLineEdit>("EditSubject")->setText(QStringLiteral("[name]様へ"));
    control<QPlainTextEdit>("MemoBody")->setPlainText(QStringLiteral("[STR_1]"));

    messages.answers = {false};
    control<QPushButton>("BtnSend")->click();
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("送信を開始しますがよろしいですか？")});
    EXPECT_FALSE(form.Sending());

    log.holdSends = true;
    messages.answers = {true};
    control<QPushButton>("BtnSend")->click();
    messages.take();
    TFormSendStatus& status = form.FormSendStatus();
    EXPECT_TRUE(status.isVisible());
    EXPECT_EQ(status.windowTitle(), QStringLiteral("送信状況"));
    EXPECT_FALSE(form.InputEnabled());
    EXPECT_FALSE(control<QPushButton>("BtnSend")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(status, "BtnCancel")->isEnabled());
    // Held inside the first mail: the window stays disabled and cannot be closed.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        std::lock_guard lock(log.mutex);
        return log.inSend;
    }));
    EXPECT_FALSE(form.InputEnabled());
    EXPECT_FALSE(form.close());
    EXPECT_EQ(child<QLabel>(status, "LblStatus")->text(), QStringLiteral("接続中････"));
    log.Release();
    waitForTheRun();

    EXPECT_TRUE(form.InputEnabled());
    EXPECT_FALSE(status.isVisible());
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("送信処理が完了しました")});
    EXPECT_EQ(child<QLabel>(status, "LblStatus")->text(), QStringLiteral("切断中････"));
    auto* gauge = child<QProgressBar>(status, "GaugeStatus");
    EXPECT_EQ(gauge->maximum(), 3);
    EXPECT_EQ(gauge->value(), 3);
    ASSERT_EQ(log.messages.size(), 3u);
    EXPECT_EQ(log.messages[2].EnvelopeTo, "jiro@example.com");
    EXPECT_NE(log.messages[0].Bytes.find("\x1b$B0l\x1b(B\r\n"), std::string::npos); // 一 in JIS
    EXPECT_EQ(log.connects, 1);
}

TEST_F(DirectMailTest, CancelBeforeTheFirstStepConnectsNothing) {
    control<QLineEdit>("EditSubject")->setText(QStringLiteral("s"));
    messages.answers = {true};
    control<QPushButton>("BtnSend")->click();
    messages.take();
    // Pressed before the thread's first question reached the window.
    child<QPushButton>(form.FormSendStatus(), "BtnCancel")->click();
    waitForTheRun();
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("送信処理をキャンセルしました")});
    EXPECT_EQ(log.connects, 0);
    EXPECT_TRUE(log.messages.empty());

    // The next run starts with the cancel cleared.
    messages.answers = {true};
    control<QPushButton>("BtnSend")->click();
    waitForTheRun();
    EXPECT_EQ(messages.take(), (QStringList{QStringLiteral("送信を開始しますがよろしいですか？"),
                                            QStringLiteral("送信処理が完了しました")}));
    EXPECT_EQ(log.messages.size(), 3u);
}

} // namespace
