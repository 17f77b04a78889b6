// Only one program runs at a time: a second start says so and ends without a window; a lock left
// behind by a program that died does not block the next start, nor do the temporary files of a
// save that was killed stay for good.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ProgramEnvironment.h"
#include "UnitUserInfo.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

class InstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        env = ProgramEnvironment(home.filePath("runtime"), home.filePath("data"));
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    }
    void TearDown() override {
        for (QProcess* p : started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    QProcess* start() {
        auto* p = new QProcess;
        started.push_back(p);
        p->setProcessEnvironment(env);
        p->start(ZORVANE_PROGRAM, {});
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }
    // Running: the lock file names this very process (a stale lock names the one before), and the
    // program has not ended.
    bool becomesRunning(QProcess* p) {
        const QLockFile lock(home.filePath("runtime/BRIMLOW_ZORVANE_Running"));
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            qint64 pid = 0;
            QString host, application;
            if (lock.getLockInfo(&pid, &host, &application) && pid == p->processId())
                return p->state() == QProcess::Running;
            if (p->waitForFinished(10))
                return false;
        }
        return false;
    }

    QTemporaryDir home;
    QProcessEnvironment env;
    std::vector<QProcess*> started;
};

TEST_F(InstanceTest, SecondStartEndsWithAMessage) {
    QProcess* first = start();
    ASSERT_TRUE(becomesRunning(first)) << first->readAllStandardError().toStdString();

    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(10000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(second->readAllStandardError()).contains(QString::fromUtf8("既に起動しています")));
    EXPECT_EQ(first->state(), QProcess::Running);

    // Killed without releasing the lock: the next start takes the stale lock over.
    first->kill();
    first->waitForFinished(5000);
    EXPECT_TRUE(QFile::exists(home.filePath("runtime/BRIMLOW_ZORVANE_Running")));
    QProcess* third = start();
    EXPECT_TRUE(becomesRunning(third)) << third->readAllStandardError().toStdString();
}

} // namespace

#include "SingleInstance.h"

namespace {

TEST(SingleInstance, LockHeldInThisProcessOrUnavailable) {
    QTemporaryDir dir;
    SingleInstance first(dir.filePath("BRIMLOW_ZORVANE_Running"));
    SingleInstance second(dir.filePath("BRIMLOW_ZORVANE_Running"));
    EXPECT_EQ(first.TryAcquire(), SingleInstance::Result::Acquired);
    EXPECT_EQ(second.TryAcquire(), SingleInstance::Result::HeldByOther);
    SingleInstance nowhere(dir.filePath("no/such/folder/BRIMLOW_ZORVANE_Running"));
    EXPECT_EQ(nowhere.TryAcquire(), SingleInstance::Result::Unavailable);
}

// What a killed writer left (a day old, held by nobody) goes at the next start: in the data folder
// and beside the book the program opens. A younger one may be a save still at work.
TEST_F(InstanceTest, AStartRemovesTheTemporaryFilesOfKilledWriters) {
    namespace fs = std::filesystem;
    const fs::path data = home.filePath("data").toStdString();
    const fs::path books = home.filePath("books").toStdString();
    fs::create_directories(data / "zip");
    fs::create_directories(books);
    TUserInfoList book;
    ASSERT_TRUE(book.SaveToFile((books / "book.ZVN").string()));
    const auto make = [](const fs::path& path, std::chrono::hours age) {
        std::ofstream(path) << "half";
        fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    };
    make(data / "zip" / "zip.dat.tmp-a1B2c3", std::chrono::hours(49));
    make(books / "book.ZVN.tmp-d4E5f6", std::chrono::hours(25));
    make(books / "book.ZVN.tmp-g7H8i9", std::chrono::hours(1));
    make(books / "notes.txt", std::chrono::hours(49));

    auto* p = new QProcess;
    started.push_back(p);
    p->setProcessEnvironment(env);
    p->start(ZORVANE_PROGRAM, {QString::fromStdString((books / "book.ZVN").string())});
    ASSERT_TRUE(p->waitForStarted(5000));
    ASSERT_TRUE(becomesRunning(p)) << p->readAllStandardError().toStdString();
    // The clean-up follows the lock: wait for it rather than for a fixed time.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() &&
           (fs::exists(data / "zip" / "zip.dat.tmp-a1B2c3") || fs::exists(books / "book.ZVN.tmp-d4E5f6")))
        p->waitForFinished(10);
    EXPECT_FALSE(fs::exists(data / "zip" / "zip.dat.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(books / "book.ZVN.tmp-d4E5f6"));
    EXPECT_TRUE(fs::exists(books / "book.ZVN.tmp-g7H8i9"));
    EXPECT_TRUE(fs::exists(books / "notes.txt"));
    EXPECT_TRUE(fs::exists(books / "book.ZVN"));
}

} // namespace
