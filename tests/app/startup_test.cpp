// Start-up of the main window: senders and mail settings, the list files, the book named on the
// command line and the automatic open.
#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <stdexcept>

#include "CommonSettings.h"
#include "ThMailConfig.h"
#include "fileio.h"

namespace {

class StartupTest : public MainWindowTest {
protected:
    QString bookWith(int records, const QString& name) {
        TUserInfoList book;
        for (int i = 0; i < records; ++i)
            book.Add(makeRecord("カトウ", "加藤"));
        return writeBook(book, name);
    }
    void setAutoOpen(const QString& path, bool enabled) {
        std::string name;
        ASSERT_TRUE(fromQString(path, name));
        ASSERT_TRUE(WriteAutoOpen(toLocalPath(dataDir + "/config.ini"), name, enabled));
    }
    QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(StartupTest, FreshDataFolder) {
    QFile::remove(dataDir + "/category_2.dat");
    makeForm();
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(QFileInfo(dataDir + "/sender.dat").size(), 95); // five empty senders, written at once
    EXPECT_EQ(form->SenderInfoList().Count(), 5);
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_1")->count(), 3);
    auto* filter2 = control<QComboBox>("CBDisplayCategory_2");
    ASSERT_EQ(filter2->count(), 1); // a missing list file: only "指定なし"
    EXPECT_EQ(filter2->currentText(), QString::fromUtf8("指定なし"));
    EXPECT_EQ(countLabel(), QString::fromUtf8("0/0件該当"));
    EXPECT_EQ(shownTitle(), "Hakumo");
    EXPECT_TRUE(form->Saved());
    EXPECT_GE(form->minimumWidth(), 990);
    EXPECT_GE(form->minimumHeight(), 680);
    for (const char* name : {"pngBtnOpen", "pngBtnSave", "pngBtnNew"})
        EXPECT_TRUE(control<QToolButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(form->RunFirstShowSteps());
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(StartupTest, DamagedSettingsFilesAreReportedAndLeftAlone) {
    writeBytes(dataDir + "/mail.dat", "\x05");
    writeBytes(dataDir + "/sender.dat", "TPF0 but nothing a sender file holds");
    makeForm();
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("差出人ファイル（sender.dat）が破損している")));
    EXPECT_EQ(shown[1], QString::fromUtf8("設定ファイルが破損しているため設定を読み込めません"));
    EXPECT_EQ(form->SenderInfoList().Count(), 5);
    EXPECT_EQ(fileBytes(dataDir + "/mail.dat"), QByteArray("\x05"));
    EXPECT_EQ(fileBytes(dataDir + "/sender.dat"), QByteArray("TPF0 but nothing a sender file holds"));
}

// A settings or list file that cannot be read at all is told from a damaged one: the reason is
// shown, once for a list file the input area and the filters share, and nothing is replaced.
TEST_F(StartupTest, UnreadableSettingsAndListFilesAreReportedWithTheReason) {
    QFile::remove(dataDir + "/mail.dat");
    QFile::remove(dataDir + "/category_1.dat");
    ASSERT_TRUE(QDir(dataDir).mkdir("mail.dat"));
    ASSERT_TRUE(QDir(dataDir).mkdir("category_1.dat"));
    makeForm();
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 2) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown[0],
              QString::fromUtf8("設定ファイル（mail.dat）を読み込めません\r\n") +
                  QString::fromUtf8(toLocalPath(dataDir + "/mail.dat") + ": " + NotARegularFileMessage));
    EXPECT_EQ(shown[1], QString::fromUtf8("一覧のファイルを読み込めないため、空の一覧を使います。\r\n") +
                            QString::fromUtf8(toLocalPath(dataDir + "/category_1.dat") + ": " +
                                              NotARegularFileMessage));
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_1")->count(), 1);
    EXPECT_TRUE(QFileInfo(dataDir + "/mail.dat").isDir());
    EXPECT_TRUE(QFileInfo(dataDir + "/category_1.dat").isDir());
}

TEST_F(StartupTest, MailPasswordsOfAnotherKeyAreBlankedWithOneNotice) {
    // mail.dat written under a key this user does not have (the folder copied from elsewhere).
    QTemporaryDir otherKeys;
    TthMailConfig elsewhere(toLocalPath(otherKeys.path()));
    elsewhere.SenderName = "shop";
    elsewhere.SMTPServerAddress = "smtp.example.jp";
    elsewhere.SMTPPassword = "secret";
    elsewhere.Pop3Password = "pop-secret";
    ASSERT_TRUE(elsewhere.SaveToFile(toLocalPath(dataDir + "/mail.dat")));
    makeForm();
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8(
                  "保存されたパスワードを読み出せませんでした。設定画面で入力し直してください")});
    EXPECT_EQ(form->MailConfig().SenderName, "shop");
    EXPECT_EQ(form->MailConfig().SMTPServerAddress, "smtp.example.jp");
    EXPECT_EQ(form->MailConfig().SMTPPassword, "");
    EXPECT_EQ(form->MailConfig().Pop3Password, "");
}

TEST_F(StartupTest, CommandLineFile) {
    makeForm();
    EXPECT_TRUE(form->OpenFromCommandLine(dir.filePath("none.ZVN")));
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8("「%1」は存在しません").arg(dir.filePath("none.ZVN"))});
    EXPECT_EQ(form->UserInfoList().Count(), 0);

    EXPECT_TRUE(form->OpenFromCommandLine(bookWith(3, "three.ZVN")));
    EXPECT_EQ(countLabel(), QString::fromUtf8("3/3件該当"));
    EXPECT_EQ(shownTitle(), "Hakumo - three.ZVN");
    EXPECT_TRUE(form->Saved());
    EXPECT_TRUE(form->SortAscending());
}

TEST_F(StartupTest, AutomaticOpen) {
    const QString two = bookWith(2, "two.ZVN");
    setAutoOpen(two, true);
    makeForm();
    ASSERT_TRUE(form->RunFirstShowSteps());
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(countLabel(), QString::fromUtf8("2/2件該当"));
    EXPECT_EQ(form->FileName(), two);
    EXPECT_TRUE(form->Saved());
}

TEST_F(StartupTest, AutomaticOpenAfterTheCommandLine) {
    setAutoOpen(bookWith(2, "two.ZVN"), true);
    // A command-line book with records keeps its place ...
    makeForm();
    ASSERT_TRUE(form->OpenFromCommandLine(bookWith(3, "three.ZVN")));
    ASSERT_TRUE(form->RunFirstShowSteps());
    EXPECT_EQ(form->UserInfoList().Count(), 3);
    // ... an empty one is replaced by the automatic open.
    makeForm();
    ASSERT_TRUE(form->OpenFromCommandLine(bookWith(0, "empty.ZVN")));
    ASSERT_TRUE(form->RunFirstShowSteps());
    EXPECT_EQ(form->UserInfoList().Count(), 2);
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(StartupTest, AutomaticOpenOfAMovedFileOrSwitchedOff) {
    setAutoOpen(dir.filePath("gone/moved.ZVN"), true);
    makeForm();
    ASSERT_TRUE(form->RunFirstShowSteps());
    EXPECT_EQ(
        messages.take(),
        QStringList{QString::fromUtf8(
            "自動読み込みに設定されている「moved.ZVN」は、削除又は移動されたため開く事ができませんでした")});

    // An empty name, or a switch that is no number, does nothing.
    setAutoOpen(QString(), true);
    makeForm();
    ASSERT_TRUE(form->RunFirstShowSteps());
    writeBytes(dataDir + "/config.ini", "[COMMON]\r\nUSE_OPEN_FILE=yes\r\nOPEN_FILE_NAME=" +
                                            toLocalPath(bookWith(2, "two.ZVN")) + "\r\n");
    makeForm();
    ASSERT_TRUE(form->RunFirstShowSteps());
    EXPECT_EQ(form->UserInfoList().Count(), 0);
    EXPECT_TRUE(messages.take().isEmpty());
}

// An error that escapes an event handler is shown, and the program goes on.
class ThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("/data/book.ZVN: Permission denied"); }
};

TEST_F(StartupTest, ErrorsEscapingEventHandlersAreShown) {
    ThrowingObject object;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    EXPECT_EQ(messages.take(), QStringList{"/data/book.ZVN: Permission denied"});
}

TEST(MessageBoxes, CaptionAndButtonsAreJapanese) {
    const struct {
        MessageKind kind;
        QStringList buttons;
    } cases[] = {
        {MessageKind::Information, {"OK"}},
        {MessageKind::Error, {"OK"}},
        {MessageKind::Question, {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}},
    };
    for (const auto& c : cases) {
        const auto box = CreateMessageBox(c.kind, nullptr, QStringLiteral("本文"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Hakumo"));
        EXPECT_EQ(box->text(), QStringLiteral("本文"));
        // Even a two-character message makes a box wide enough for its whole caption beside the
        // title bar's buttons.
        box->adjustSize();
        EXPECT_GE(box->sizeHint().width(), box->fontMetrics().horizontalAdvance(box->windowTitle()) + 200);
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text();
        texts.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(texts, expected);
    }
}

} // namespace
