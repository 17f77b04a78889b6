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

TEST_F(FileIo, WriteIntoAMissingFolderFailsWithAReason) {
    std::string error;
    EXPECT_FALSE(writeFileAtomic((dir / "no" / "c.dat").string(), "x", &error));
    EXPECT_FALSE(error.empty());
    std::string back;
    const ReadResult read = readWholeFile((dir / "none").string(), back);
    EXPECT_EQ(read.status, ReadResult::Status::Missing);
    EXPECT_EQ(read.Text(), (dir / "none").string() + ": No such file or directory");
}
