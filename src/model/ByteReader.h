#pragma once
// Reads the primitive encodings of the system's data files, from memory or from an open file in
// blocks. Every read checks what is left first and fails (returns false) rather than running past
// the end, so a damaged length never makes the reader allocate or read more than the data holds.
#include <cstdint>
#include <string>
#include <string_view>

class ByteReader {
public:
    explicit ByteReader(std::string_view data) : FWindow(data), FSize(data.size()) {}
    // The first `size` bytes of an open file, read in blocks of about blockSize bytes, so that only
    // a block is held at a time. The descriptor stays the caller's.
    ByteReader(int fd, std::uint64_t size, std::size_t blockSize = 1 << 20)
        : FSize(size), FFd(fd), FBlockSize(blockSize == 0 ? 1 : blockSize) {}

    std::uint64_t Position() const { return FWindowStart + FPos; }
    std::uint64_t Remaining() const { return FSize - Position(); }

    bool ReadInt32(std::int32_t& value) {
        if (!Have(4))
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(FWindow.data() + FPos);
        value = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
            static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        FPos += 4;
        return true;
    }
    bool ReadByte(std::uint8_t& value) {
        if (!Have(1))
            return false;
        value = static_cast<std::uint8_t>(FWindow[FPos++]);
        return true;
    }
    bool ReadBytes(std::size_t count, std::string& out) {
        std::string_view bytes;
        if (!ReadView(count, bytes))
            return false;
        out.assign(bytes);
        return true;
    }
    // The next `count` bytes where they lie, without a copy; valid until the next read.
    bool ReadView(std::size_t count, std::string_view& out) {
        if (!Have(count))
            return false;
        out = FWindow.substr(FPos, count);
        FPos += count;
        return true;
    }
    bool Skip(std::uint64_t count);

private:
    bool Have(std::size_t count) { return FWindow.size() - FPos >= count || Fill(count); }
    // Reads on from the file until at least `count` bytes are in the window; false when the data
    // does not hold that many or the file cannot be read.
    bool Fill(std::size_t count);

    std::string_view FWindow; // the bytes at hand; FWindow[0] is at FWindowStart
    std::size_t FPos = 0;
    std::uint64_t FWindowStart = 0;
    std::uint64_t FSize = 0;
    int FFd = -1;
    std::size_t FBlockSize = 0;
    std::string FBuffer;
};
