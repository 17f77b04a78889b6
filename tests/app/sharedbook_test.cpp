// One book, two programs: the window started as its own process and zorvane-cli beside the window
// of this test. The second opener learns who has it; a save after the other's save asks; a killed
// window's lock is cleared by the next start.
#include "GuiTestSupport.h"
#include "ProgramEnvironment.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <csignal>

#include "BookAccess.h"
#include "BookLock.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SharedBookTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        TUserInfoList book;
        book.Add(makeRecord("ヤマダ タロウ", "山田 太郎"));
        path = writeBook(book, "共有.ZVN");
        lock = path + ".lock";
        env = ProgramEnvironment(dir.filePath("runtime"), dir.filePath("other-data"));
    }
    void TearDown() override {
        if (window.state() != QProcess::NotRunning) {
            window.kill();
            window.waitForFinished(5000);
        }
        MainWindowTest::TearDown();
    }

    // The other PC's window, with the book open: its lock is there.
    void startWindow() {
        window.setProcessEnvironment(env);
        window.start(ZORVANE_PROGRAM, {path});
        ASSERT_TRUE(window.waitForStarted(5000));
        for (int i = 0; i < 200 && lockPid() != window.processId(); ++i)
            QThread::msleep(25);
        ASSERT_EQ(lockPid(), window.processId()) << window.readAllStandardError().toStdString();
    }
    long lockPid() const {
        BookLockOwner owner;
        return BookLock::Read(toLocalPath(lock), owner) ? owner.pid : 0;
    }
    struct Run {
        int code;
        QString err;
    };
    Run cli(QStringList args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(ZORVANE_CLI, args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
    Run importOne(const QStringList& extra = {}) {
        writeBytes(dir.filePath("one.csv"), "佐藤 花子\r\n");
        return cli(QStringList{"import-csv", path, dir.filePath("one.csv"), "--map", "名前"} + extra);
    }
    int recordsOnDisk(const QString& file) {
        TUserInfoList book;
        EXPECT_TRUE(book.LoadFromFile(toLocalPath(file)));
        return book.Count();
    }

    QString whoHasIt = QString::fromStdString(ThisUserName() + "さん（" + ThisHostName() + "）が ");
    QString path, lock;
    QProcessEnvironment env;
    QProcess window;
};

TEST_F(SharedBookTest, TheSecondOpenerIsToldWhoHasTheBook) {
    startWindow();

    // zorvane-cli leaves the book alone and names the window's user and host.
    const Run refused = importOne();
    EXPECT_EQ(refused.code, 4);
    EXPECT_TRUE(refused.err.startsWith(whoHasIt)) << refused.err.toStdString();
    EXPECT_EQ(recordsOnDisk(path), 1);

    // This window: the same message with its three answers, read-only the default.
    makeForm();
    messages.choices = {0};
    ASSERT_EQ(form->OpenAddressFile(path), TFormMain::OpenResult::Loaded);
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(whoHasIt)) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith("から開いています。"));
    EXPECT_EQ(messages.choiceButtons.back(),
              (QStringList{"読み取り専用で開く", "そのまま開く", "キャンセル"}));
    EXPECT_EQ(messages.choiceDefaults.back(), 0);
    EXPECT_EQ(shownTitle(), "Hakumo - 共有.ZVN（読み取り専用）");
    EXPECT_EQ(form->UserInfoList().Count(), 1);

    // 保存 read-only: the book itself is refused and a new name asked for.
    const QString copy = dir.filePath("共有のコピー.ZVN");
    dialogs.saveAnswers = {path, copy};
    form->SaveFile();
    ASSERT_EQ(messages.take().size(), 1);
    EXPECT_EQ(dialogs.proposals.last(), copy) << "a copy beside the book is proposed";
    EXPECT_EQ(shownTitle(), "Hakumo - 共有のコピー.ZVN");
    EXPECT_TRUE(QFile::exists(copy + ".lock"));
    EXPECT_EQ(lockPid(), window.processId()) << "the other's lock is untouched";

    // Cancel keeps what is open.
    messages.choices = {2};
    EXPECT_EQ(form->OpenAddressFile(path), TFormMain::OpenResult::NotRead);
    messages.take();
    EXPECT_EQ(form->FileName(), copy);
}

TEST_F(SharedBookTest, ASaveAfterTheOthersSaveAsks) {
    makeForm();
    ASSERT_EQ(form->OpenAddressFile(path), TFormMain::OpenResult::Loaded);
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(lockPid(), QCoreApplication::applicationPid());

    // The command line sees this window; with --force it writes, as another PC's program might.
    const Run refused = importOne();
    EXPECT_EQ(refused.code, 4);
    EXPECT_TRUE(refused.err.startsWith(whoHasIt)) << refused.err.toStdString();
    ASSERT_EQ(importOne({"--force"}).code, 0);
    ASSERT_EQ(recordsOnDisk(path), 2);

    // 別名で保存 (the default): the other's save stays, this book goes to the new name.
    const QString mine = dir.filePath("mine.ZVN");
    dialogs.saveAnswers = {path, mine};
    messages.choices = {0};
    form->SaveFile();
    QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(
        shown[0].startsWith("このファイルは開いた後に他の人（または他のプログラム）が保存しています（"))
        << shown[0].toStdString();
    EXPECT_EQ(messages.choiceButtons.back(), (QStringList{"別名で保存", "上書きする", "キャンセル"}));
    EXPECT_EQ(messages.choiceDefaults.back(), 0);
    EXPECT_EQ(recordsOnDisk(path), 2);
    EXPECT_EQ(recordsOnDisk(mine), 1);
    EXPECT_EQ(form->FileName(), mine);
    EXPECT_FALSE(QFile::exists(lock)) << "the lock went with the book";

    // Back to the shared book; the other writes again; キャンセル writes nothing, 上書きする writes.
    ASSERT_EQ(form->OpenAddressFile(path), TFormMain::OpenResult::Loaded);
    ASSERT_EQ(importOne({"--force"}).code, 0);
    dialogs.saveAnswers = {path};
    messages.choices = {2};
    form->SaveFile();
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_EQ(recordsOnDisk(path), 3);
    dialogs.saveAnswers = {path};
    messages.choices = {1};
    form->SaveFile();
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_EQ(recordsOnDisk(path), 2);
    EXPECT_TRUE(form->Saved());

    // Nothing changed since that save: no question.
    dialogs.saveAnswers = {path};
    form->SaveFile();
    EXPECT_TRUE(messages.take().isEmpty());

    // Closing the window frees the book.
    form->close();
    EXPECT_FALSE(QFile::exists(lock));
    EXPECT_EQ(importOne().code, 0);
}

TEST_F(SharedBookTest, AKilledWindowsLockIsClearedByTheNextStart) {
    startWindow();
    ::kill(static_cast<pid_t>(window.processId()), SIGKILL);
    window.waitForFinished(5000);
    ASSERT_TRUE(QFile::exists(lock)) << "a crash leaves the lock";

    startWindow(); // waits until the lock names the new process
    EXPECT_FALSE(window.readAllStandardError().contains("question")) << "nobody was asked";
    window.kill();
    window.waitForFinished(5000);

    // This window: opened as its own without a question.
    makeForm();
    ASSERT_EQ(form->OpenAddressFile(path), TFormMain::OpenResult::Loaded);
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(lockPid(), QCoreApplication::applicationPid());
    EXPECT_EQ(shownTitle(), "Hakumo - 共有.ZVN");
}

TEST_F(SharedBookTest, AReadOnlyBookOpensReadOnlyAndSaysWhy) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    makeForm();
    ASSERT_EQ(form->OpenAddressFile(path), TFormMain::OpenResult::Loaded);
    EXPECT_EQ(messages.take(), QStringList{"このファイルは読み取り専用です。読み取り専用で開きます。\n"
                                           "保存するときは別の名前を指定してください。"});
    EXPECT_EQ(shownTitle(), "Hakumo - 共有.ZVN（読み取り専用）");
    EXPECT_FALSE(QFile::exists(lock));
    const QByteArray before = fileBytes(path);
    dialogs.saveAnswers = {path, QString()};
    form->SaveFile();
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(SharedBookTest, ABookOpenedThroughALinkIsSavedIntoItsTarget) {
    const QString link = dir.filePath("link.ZVN");
    ASSERT_TRUE(QFile::link(path, link));
    makeForm();
    ASSERT_EQ(form->OpenAddressFile(link), TFormMain::OpenResult::Loaded);
    EXPECT_TRUE(QFile::exists(lock)) << "locked beside the real file";
    form->UserInfoList().Add(makeRecord("サトウ", "佐藤"));
    dialogs.saveAnswers = {link};
    form->SaveFile();
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(recordsOnDisk(path), 2);
    // The command line meets the same lock through the link.
    EXPECT_EQ(cli({"build", dir.filePath("none.json"), link}).code, 4);
}

} // namespace
