#include "TempDir.h"
#include "fileio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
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
    // Renaming over a folder fails even for root: the write happened, the replace did not.
    fs::create_directories(dir / "target" / "inside");
    std::string error;
    EXPECT_FALSE(writeFileAtomic((dir / "target").string(), "new", &error));
    EXPECT_NE(error.find("target"), std::string::npos);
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
    EXPECT_FALSE(writeFileAtomic(target, pieces(false)));
    std::string back;
    ASSERT_TRUE(readWholeFile(target, back).ok());
    EXPECT_EQ(back, "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    EXPECT_TRUE(writeFileAtomic(target, pieces(true)));
    ASSERT_TRUE(readWholeFile(target, back).ok());
    EXPECT_EQ(back, "one,two");
}

TEST_F(FileIo, WriteIntoAMissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(writeFileAtomic((dir / "no" / "c.dat").string(), "x", &error));
    EXPECT_FALSE(error.empty());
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
