#include "TempDir.h"
#include "WriteTargets.h"
#include "fileio.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
protected:
    TempDir temp{"zorvane-fileio"};
    fs::path dir = temp.Path();
};

TEST_F(FileIo, AtomicWriteReplacesAndKeepsPermissions) {
    std::string path = (dir / "a.dat").string();
    ASSERT_TRUE(writeFileAtomic(path, "first"));
    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(writeFileAtomic(path, std::string("se\0cond", 7)));
    std::string back;
    ASSERT_TRUE(readWholeFile(path, back));
    EXPECT_EQ(back, std::string("se\0cond", 7));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(FileIo, FailedReplaceLeavesTheTargetAndNoTemporaryFile) {
    // A folder is refused before anything is written.
    fs::create_directories(dir / "target" / "inside");
    const WriteResult written = writeFileAtomic((dir / "target").string(), "new");
    EXPECT_EQ(written.status, WriteResult::Status::NotAFile);
    EXPECT_EQ(written.Text(), (dir / "target").string() + ": " + NotARegularFileMessage);
    EXPECT_TRUE(fs::is_directory(dir / "target" / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A file written in pieces is replaced only when every piece was written.
TEST_F(FileIo, PiecesReplaceTheTargetOnlyWhenAllWereWritten) {
    const std::string target = (dir / "out.csv").string();
    ASSERT_TRUE(writeFileAtomic(target, "old"));
    auto pieces = [](bool last) {
        return [last](const PieceSink& sink) { return sink("one,") && sink("two") && last; };
    };
    EXPECT_EQ(writeFileAtomic(target, pieces(false)).status, WriteResult::Status::WriteFailed);
    std::string back;
    ASSERT_TRUE(readWholeFile(target, back).ok());
    EXPECT_EQ(back, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    EXPECT_TRUE(writeFileAtomic(target, pieces(true)));
    ASSERT_TRUE(readWholeFile(target, back).ok());
    EXPECT_EQ(back, "one,two");
}

TEST_F(FileIo, WriteIntoAMissingFolderFailsWithAReason) {
    const WriteResult written = writeFileAtomic((dir / "no" / "c.dat").string(), "x");
    EXPECT_EQ(written.status, WriteResult::Status::CannotOpen);
    EXPECT_EQ(written.Text(), (dir / "no" / "c.dat").string() + ": No such file or directory");
    std::string back;
    const ReadResult read = readWholeFile((dir / "none").string(), back);
    EXPECT_EQ(read.status, ReadResult::Status::Missing);
    EXPECT_EQ(read.Text(), (dir / "none").string() + ": No such file or directory");
}

// A named pipe nobody writes to, a folder and a device that never ends are refused at once, never
// waited on or read; a link to a regular file is followed.
TEST_F(FileIo, OnlyRegularFilesAreRead) {
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(writeFileAtomic((dir / "real.dat").string(), "data"));
    fs::create_symlink(dir / "real.dat", dir / "link.dat");
    for (const std::string& path : {fifo, dir.string(), std::string("/dev/zero")}) {
        std::string data = "kept";
        const ReadResult read = readWholeFile(path, data);
        EXPECT_EQ(read.status, ReadResult::Status::NotAFile) << path;
        EXPECT_EQ(read.file, path);
        EXPECT_EQ(data, "kept") << path;
        EXPECT_EQ(readFileOrEmpty(path, data).status, ReadResult::Status::NotAFile) << path;
        ReadResult opened;
        EXPECT_EQ(openForReading(path, opened), -1) << path;
        EXPECT_EQ(opened.status, ReadResult::Status::NotAFile) << path;
    }
    std::string data;
    ASSERT_TRUE(readWholeFile((dir / "link.dat").string(), data));
    EXPECT_EQ(data, "data");
}

namespace {

// The names in the folder and its sub-folders that a writer's temporary file has.
int countTempFiles(const fs::path& folder) {
    int count = 0;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
        count += e.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

} // namespace

TEST_F(FileIo, WritesRegularFilesAndLinksToThemAndRefusesEverythingElse) {
    for (const WriteTarget& t : MakeWriteTargets(temp)) {
        const WriteResult written = writeFileAtomic(t.path, "new");
        EXPECT_EQ(written.ok(), t.accepted) << t.path << " " << written.Text();
        if (t.accepted) {
            std::string back;
            EXPECT_TRUE(readWholeFile(t.holder, back));
            EXPECT_EQ(back, "new") << t.path;
            if (t.kind == S_IFLNK) {
                EXPECT_EQ(WriteTarget::KindOf(t.path), S_IFLNK) << t.path << " is no longer a link";
            }
        } else {
            EXPECT_EQ(WriteTarget::KindOf(t.path), t.kind) << t.path << " was replaced";
            EXPECT_EQ(written.status, WriteResult::Status::NotAFile) << t.path;
            const bool dangling = t.path.ends_with("dangling");
            EXPECT_EQ(written.Text(),
                      t.path + ": " + (dangling ? DanglingLinkMessage : NotARegularFileMessage));
        }
    }
    EXPECT_EQ(countTempFiles(dir), 0);
}

TEST_F(FileIo, StaleTemporaryFilesGoUnlessYoungLockedOrNotOurs) {
    const std::time_t now = std::time(nullptr);
    const auto make = [&](const fs::path& path, std::time_t age) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "half";
        const timespec times[2] = {{now - age, 0}, {now - age, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    };
    constexpr std::time_t day = 24 * 60 * 60;
    make(dir / "book.ZVN.tmp-a1B2c3", 2 * day);
    make(dir / "zip" / "zip.dat.tmp-Zz9999", 3 * day);
    make(dir / "config.ini.tmp-young1", day - 60);
    make(dir / "held.tmp-HELD00", 2 * day);
    make(dir / "notes.tmp-12345", 2 * day); // five characters: not mkstemp's
    make(dir / "notes.tmp", 2 * day);
    ::mkfifo((dir / "pipe.tmp-PIPE00").c_str(), 0644);
    // A writer still at work holds its lock, however old the file looks.
    const int held = ::open((dir / "held.tmp-HELD00").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(removeStaleTempFiles(dir.string(), false, now), 1);
    EXPECT_FALSE(fs::exists(dir / "book.ZVN.tmp-a1B2c3"));
    EXPECT_TRUE(fs::exists(dir / "zip" / "zip.dat.tmp-Zz9999"));
    EXPECT_EQ(removeStaleTempFiles(dir.string(), true, now), 1);
    EXPECT_FALSE(fs::exists(dir / "zip" / "zip.dat.tmp-Zz9999"));
    for (const char* kept : {"config.ini.tmp-young1", "held.tmp-HELD00", "notes.tmp-12345", "notes.tmp"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_EQ(WriteTarget::KindOf((dir / "pipe.tmp-PIPE00").string()), S_IFIFO);

    ::close(held);
    EXPECT_EQ(removeStaleTempFiles(dir.string(), false, now), 1);
    EXPECT_FALSE(fs::exists(dir / "held.tmp-HELD00"));
}

// A writer in another process, killed half-way: its temporary file stays, and it goes only once
// the writer is gone (and the file a day old); the target never changes.
TEST_F(FileIo, AKilledWritersTemporaryFileGoesOnceNoProcessHoldsIt) {
    const std::string target = (dir / "book.ZVN").string();
    ASSERT_TRUE(writeFileAtomic(target, "old"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        AtomicFileWriter file(target);
        const bool ok = file.Open() && file.Write("half");
        [[maybe_unused]] const ssize_t n = ::write(ready[1], ok ? "1" : "0", 1);
        for (;;)
            ::pause(); // killed here
    }
    ::close(ready[1]);
    char said = 0;
    ASSERT_EQ(::read(ready[0], &said, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(said, '1');
    ASSERT_EQ(countTempFiles(dir), 1);
    const std::time_t twoDaysOn = std::time(nullptr) + 2 * 24 * 60 * 60;
    EXPECT_EQ(removeStaleTempFiles(dir.string(), false, twoDaysOn), 0); // the writer still holds it

    ::kill(writer, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_EQ(countTempFiles(dir), 1);
    EXPECT_EQ(removeStaleTempFiles(dir.string(), false), 0); // not a day old yet
    EXPECT_EQ(removeStaleTempFiles(dir.string(), false, twoDaysOn), 1);
    EXPECT_EQ(countTempFiles(dir), 0);
    std::string back;
    ASSERT_TRUE(readWholeFile(target, back));
    EXPECT_EQ(back, "old");
}

TEST_F(FileIo, AWriterHoldsItsTemporaryFileUntilItIsDone) {
    const std::string path = (dir / "big.dat").string();
    AtomicFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    ASSERT_TRUE(writer.Write("part"));
    // Even a day later it is not taken away from under the writer.
    EXPECT_EQ(removeStaleTempFiles(dir.string(), false, std::time(nullptr) + 2 * 24 * 60 * 60), 0);
    ASSERT_TRUE(writer.Commit());
    std::string back;
    ASSERT_TRUE(readWholeFile(path, back));
    EXPECT_EQ(back, "part");
}
