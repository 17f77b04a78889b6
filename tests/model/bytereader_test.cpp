// The bounded reader, from memory and from a file read in blocks of any size.
#include "ModelTestSupport.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using model_test::int32le;

// A mixed stream: integers, bytes and strings of lengths around small block sizes.
std::string sampleStream() {
    std::string bytes;
    for (int i = 0; i < 40; ++i) {
        bytes += int32le(i * 1000 - 7);
        bytes += static_cast<char>(i);
        bytes += int32le(i % 9);
        bytes += std::string(static_cast<std::size_t>(i % 9), static_cast<char>('a' + i % 26));
    }
    return bytes;
}

// Reads the sample stream back; the text records what was read.
std::string readSample(ByteReader& in) {
    std::string log;
    for (int i = 0; i < 40; ++i) {
        std::int32_t number = 0, length = 0;
        std::uint8_t byte = 0;
        std::string text;
        if (!in.ReadInt32(number) || !in.ReadByte(byte) || !in.ReadInt32(length))
            return log + "!";
        if (i % 3 == 0 ? !in.Skip(static_cast<std::uint64_t>(length))
                       : !in.ReadBytes(static_cast<std::size_t>(length), text))
            return log + "!";
        log += std::to_string(number) + "/" + std::to_string(byte) + "/" + text + ";";
    }
    return log;
}

class ByteReaderFileTest : public testing::Test {
protected:
    model_test::TempDir dir;
    std::string path = dir.File("stream.bin");
    int fd = -1;

    void Open(const std::string& bytes) {
        model_test::writeBytes(path, bytes);
        fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
    }
    void TearDown() override {
        if (fd >= 0)
            ::close(fd);
    }
};

TEST_F(ByteReaderFileTest, EveryBlockSizeReadsWhatMemoryReads) {
    const std::string bytes = sampleStream();
    ByteReader memory(bytes);
    const std::string expected = readSample(memory);
    ASSERT_EQ(expected.find('!'), std::string::npos);
    EXPECT_EQ(memory.Remaining(), 0u);
    for (std::size_t block : {1u, 2u, 3u, 5u, 7u, 16u, 1000u, 1u << 20}) {
        SCOPED_TRACE(block);
        Open(bytes);
        ByteReader file(fd, bytes.size(), block);
        EXPECT_EQ(readSample(file), expected);
        EXPECT_EQ(file.Position(), bytes.size());
        EXPECT_EQ(file.Remaining(), 0u);
        std::uint8_t b = 0;
        EXPECT_FALSE(file.ReadByte(b));
        ::close(fd);
        fd = -1;
    }
}

TEST_F(ByteReaderFileTest, ReadsPastTheEndFailAndLeaveThePositionAlone) {
    Open("abcdefgh");
    ByteReader in(fd, 8, 3);
    std::string s;
    ASSERT_TRUE(in.ReadBytes(5, s));
    EXPECT_FALSE(in.ReadBytes(4, s));
    EXPECT_FALSE(in.ReadBytes(SIZE_MAX, s)); // nothing is allocated for an absurd count
    EXPECT_FALSE(in.Skip(4));
    EXPECT_EQ(in.Position(), 5u);
    ASSERT_TRUE(in.ReadBytes(3, s));
    EXPECT_EQ(s, "fgh");
}

TEST_F(ByteReaderFileTest, AFileShorterThanItsSizeFailsCleanly) {
    Open("abcd");
    ByteReader in(fd, 10, 2); // the file shrank after its size was taken
    std::string s;
    ASSERT_TRUE(in.ReadBytes(4, s));
    EXPECT_FALSE(in.ReadBytes(1, s));
}

TEST(ByteReaderTest, AMemoryReaderNeverGoesPastItsData) {
    const std::string bytes = int32le(7) + "xy";
    ByteReader in(bytes);
    std::int32_t v = 0;
    ASSERT_TRUE(in.ReadInt32(v));
    EXPECT_EQ(v, 7);
    std::string s;
    EXPECT_FALSE(in.ReadBytes(3, s));
    EXPECT_FALSE(in.ReadInt32(v));
    EXPECT_TRUE(in.Skip(2));
    EXPECT_EQ(in.Remaining(), 0u);
}

} // namespace
