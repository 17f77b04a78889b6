// A book several PCs open: the lock file beside it, read-only opening and the check before a save.
#include "ModelTestSupport.h"

#include "BookAccess.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <thread>

namespace {

using model_test::readBytes;
using model_test::writeBytes;

// A process id that is certainly not running: a child that has ended and been reaped.
long endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Answers the prompts from a script and records what they were asked.
struct ScriptedPrompts {
    std::deque<HeldBookChoice> held;
    std::deque<bool> removeOld;
    std::vector<std::string> asked;

    BookOpenPrompts Prompts() {
        BookOpenPrompts prompts;
        prompts.heldByOther = [this](const std::string& message) {
            asked.push_back(message);
            if (held.empty()) {
                ADD_FAILURE() << "unexpected question: " << message;
                return HeldBookChoice::Cancel;
            }
            const HeldBookChoice answer = held.front();
            held.pop_front();
            return answer;
        };
        prompts.removeOldLock = [this](const std::string& message) {
            asked.push_back(message);
            if (removeOld.empty()) {
                ADD_FAILURE() << "unexpected question: " << message;
                return false;
            }
            const bool answer = removeOld.front();
            removeOld.pop_front();
            return answer;
        };
        return prompts;
    }
};

class SharedBookTest : public testing::Test {
protected:
    void SetUp() override { writeBytes(book, "the book"); }

    TempDir dir;
    std::string book = dir.File("BOOK.ZVN");
    std::string lock = dir.File("BOOK.ZVN.lock");
    ScriptedPrompts script;
};

TEST_F(SharedBookTest, AFileStateChangesWithTheBytesNotWithTheTime) {
    BookFileState before;
    ASSERT_TRUE(BookFileState::Take(book, before));
    EXPECT_TRUE(before.exists);
    EXPECT_EQ(before.size, 8u);

    BookFileState now;
    std::filesystem::last_write_time(book, std::filesystem::last_write_time(book) + std::chrono::hours(1));
    BookFileState::Take(book, now);
    EXPECT_NE(now.mtimeNs, before.mtimeNs);
    EXPECT_FALSE(now.ChangedSince(before)) << "a touch is no change";

    writeBytes(book, "the boom"); // same size
    BookFileState::Take(book, now);
    EXPECT_TRUE(now.ChangedSince(before));

    std::filesystem::remove(book);
    BookFileState::Take(book, now);
    EXPECT_FALSE(now.exists);
    EXPECT_FALSE(now.ChangedSince(before)) << "nothing there to overwrite";
}

TEST_F(SharedBookTest, ALockSaysWhoWhereAndSince) {
    const std::time_t when = 1736040030; // 2025-01-05 01:20:30 UTC
    const BookLockOwner owner = ParseBookLock(FormatBookLock("山田 太郎", "pc-01", 4321, when));
    EXPECT_TRUE(owner.known);
    EXPECT_EQ(owner.user, "山田 太郎");
    EXPECT_EQ(owner.host, "pc-01");
    EXPECT_EQ(owner.pid, 4321);
    EXPECT_EQ(owner.since, when);
    // Written on a PC in another time zone: the same moment.
    EXPECT_EQ(ParseBookLock("user=a\r\nhost=b\r\npid=1\r\ntime=2025-01-05T10:20:30+0900\r\n").since, when);
    EXPECT_EQ(BookAccess::HeldMessage(owner),
              "山田 太郎さん（pc-01）が " + FormatLocalMinute(when) + " から開いています。");
}

TEST_F(SharedBookTest, LockFilesThatSayNothingAreSomebodyUnknown) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"binary", std::string("user=a\nhost=b\0\x01\x02", 14)},
        {"not UTF-8", "user=\x82\xa0\nhost=b\n"},
        {"huge", "user=a\nhost=b\n" + std::string(5000, 'x')},
        {"no host", "user=a\npid=12\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(lock, c.bytes);
        BookLockOwner owner;
        ASSERT_TRUE(BookLock::Read(lock, owner));
        EXPECT_FALSE(owner.known);
        EXPECT_TRUE(owner.regularFile);
        EXPECT_GT(owner.since, 0) << "the file's own time";
        EXPECT_EQ(owner.Judge(), BookLockOwner::State::Live);
    }
}

TEST_F(SharedBookTest, AFreeBookIsLockedUntilClosed) {
    {
        BookAccess access;
        EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::Writable);
        EXPECT_TRUE(access.HoldsLock());
        const BookLockOwner owner = ParseBookLock(readBytes(lock));
        EXPECT_TRUE(owner.known);
        EXPECT_EQ(owner.user, ThisUserName());
        EXPECT_EQ(owner.host, ThisHostName());
        EXPECT_EQ(owner.pid, ::getpid());
        EXPECT_LE(std::abs(owner.since - std::time(nullptr)), 5);
    }
    EXPECT_FALSE(std::filesystem::exists(lock));
}

TEST_F(SharedBookTest, SomebodyElsesLockAsksAndStays) {
    const std::string theirs = FormatBookLock("佐藤", "pc-02", 99, std::time(nullptr) - 60);
    const struct {
        HeldBookChoice answer;
        BookAccess::Mode mode;
    } cases[] = {
        {HeldBookChoice::ReadOnly, BookAccess::Mode::ReadOnly},
        {HeldBookChoice::OpenAnyway, BookAccess::Mode::Writable},
        {HeldBookChoice::Cancel, BookAccess::Mode::Cancelled},
    };
    for (const auto& c : cases) {
        writeBytes(lock, theirs);
        script.held = {c.answer};
        script.asked.clear();
        {
            BookAccess access;
            EXPECT_EQ(access.Open(book, script.Prompts()), c.mode);
            EXPECT_FALSE(access.HoldsLock());
            EXPECT_EQ(access.ReadOnly(), c.mode == BookAccess::Mode::ReadOnly);
            EXPECT_TRUE(access.ReadOnlyReason().empty());
            ASSERT_EQ(script.asked.size(), 1u);
            EXPECT_NE(script.asked[0].find("佐藤さん（pc-02）が "), std::string::npos) << script.asked[0];
        }
        EXPECT_EQ(readBytes(lock), theirs) << "only one's own lock is removed";
    }
}

TEST_F(SharedBookTest, ACrashLeftLockOfThisHostGoesWithoutAsking) {
    writeBytes(lock, FormatBookLock("me", ThisHostName(), endedProcessId(), std::time(nullptr)));
    BookAccess access;
    EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::Writable);
    EXPECT_TRUE(script.asked.empty());
    EXPECT_TRUE(access.HoldsLock());
    EXPECT_EQ(ParseBookLock(readBytes(lock)).pid, ::getpid());
}

TEST_F(SharedBookTest, ALockOlderThanADayIsOfferedForRemoval) {
    const std::string old = FormatBookLock("佐藤", "pc-02", 99, std::time(nullptr) - 25 * 60 * 60);
    writeBytes(lock, old);
    script.removeOld = {false};
    script.held = {HeldBookChoice::ReadOnly};
    {
        BookAccess access;
        EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::ReadOnly);
        ASSERT_EQ(script.asked.size(), 2u);
        EXPECT_NE(script.asked[0].find("24 時間以上前"), std::string::npos);
    }
    EXPECT_EQ(readBytes(lock), old);

    script.asked.clear();
    script.removeOld = {true};
    BookAccess access;
    EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::Writable);
    EXPECT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(access.HoldsLock());
}

TEST_F(SharedBookTest, AFolderOrAPipeInTheLocksPlaceIsSomebodyUnknownAndStays) {
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "folder");
        std::filesystem::remove_all(lock);
        ASSERT_EQ(pipe ? ::mkfifo(lock.c_str(), 0644) : ::mkdir(lock.c_str(), 0755), 0);
        script.held = {HeldBookChoice::OpenAnyway};
        script.asked.clear();
        {
            BookAccess access;
            EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::Writable);
            ASSERT_EQ(script.asked.size(), 1u);
            EXPECT_NE(script.asked[0].find("誰が開いているかは分かりません"), std::string::npos);
        }
        EXPECT_TRUE(std::filesystem::exists(lock));
    }
}

TEST_F(SharedBookTest, AReadOnlyFileOrFolderOpensReadOnlyAndSaysWhy) {
    ::chmod(book.c_str(), 0444);
    {
        BookAccess access;
        EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::ReadOnly);
        EXPECT_EQ(access.ReadOnlyReason(), "このファイルは読み取り専用です。");
        EXPECT_FALSE(std::filesystem::exists(lock));
    }
    ::chmod(book.c_str(), 0644);
    ::chmod(dir.Str().c_str(), 0555);
    BookAccess access;
    EXPECT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::ReadOnly);
    EXPECT_EQ(access.ReadOnlyReason(), "このファイルのあるフォルダには書き込めません。");
    ::chmod(dir.Str().c_str(), 0755);
}

TEST_F(SharedBookTest, ALinkedBookIsLockedBesideItsTarget) {
    TempDir other;
    const std::string link = other.File("link.ZVN");
    std::filesystem::create_symlink(book, link);
    BookAccess viaLink;
    EXPECT_EQ(viaLink.Open(link, script.Prompts()), BookAccess::Mode::Writable);
    EXPECT_TRUE(std::filesystem::exists(lock));
    EXPECT_FALSE(std::filesystem::exists(link + ".lock"));
    EXPECT_TRUE(viaLink.IsThisBook(book));

    // The same book again through its own name: the lock passes over, nobody is asked.
    BookAccess direct;
    EXPECT_EQ(direct.Open(book, script.Prompts(), &viaLink), BookAccess::Mode::Writable);
    EXPECT_TRUE(direct.HoldsLock());
    EXPECT_FALSE(viaLink.HoldsLock());
}

TEST_F(SharedBookTest, ASaveAfterSomebodyElsesSaveIsNoticed) {
    BookAccess access;
    ASSERT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::Writable);
    EXPECT_EQ(access.ChangedOnDiskMessage(book), "");

    writeBytes(book, "the same book"); // the other PC
    const std::string message = access.ChangedOnDiskMessage(book);
    BookFileState now;
    BookFileState::Take(book, now);
    EXPECT_EQ(message, "このファイルは開いた後に他の人（または他のプログラム）が保存しています（" +
                           FormatLocalMinute(now.ModifiedAt()) + "）。");
    EXPECT_EQ(access.ChangedOnDiskMessage(dir.File("elsewhere.ZVN")), "") << "another file is not the book";

    writeBytes(book, "mine"); // overwritten by choice
    access.Saved(book);
    EXPECT_EQ(access.ChangedOnDiskMessage(book), "");
}

TEST_F(SharedBookTest, SavedUnderAnotherNameTheLockMovesWithTheBook) {
    BookAccess access;
    ASSERT_EQ(access.Open(book, script.Prompts()), BookAccess::Mode::Writable);
    const std::string copy = dir.File("COPY.ZVN");
    writeBytes(copy, "copy");
    access.Saved(copy);
    EXPECT_FALSE(std::filesystem::exists(lock));
    EXPECT_TRUE(std::filesystem::exists(copy + ".lock"));
    EXPECT_TRUE(access.IsThisBook(copy));
}

TEST_F(SharedBookTest, TwoOpenersAtOnceGetOneLock) {
    // A stale lock that both want to clear: only one of them may end up holding it.
    writeBytes(lock, FormatBookLock("me", ThisHostName(), endedProcessId(), std::time(nullptr)));
    BookAccess a, b;
    ScriptedPrompts other;
    other.held = {HeldBookChoice::ReadOnly};
    script.held = {HeldBookChoice::ReadOnly};
    BookOpenPrompts pa = script.Prompts(), pb = other.Prompts();
    std::thread ta([&] { a.Open(book, pa); });
    std::thread tb([&] { b.Open(book, pb); });
    ta.join();
    tb.join();
    EXPECT_NE(a.HoldsLock(), b.HoldsLock());
}

} // namespace
