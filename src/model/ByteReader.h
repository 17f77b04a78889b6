#pragma once
// Reads the primitive encodings of the system's data files from memory. Every read checks what is
// left first and fails (returns false, position unchanged) rather than running past the end, so a
// damaged length never makes the reader allocate or touch more than the data holds.
#include <cstdint>
#include <string>
#include <string_view>

class ByteReader {
public:
    explicit ByteReader(std::string_view data) : FData(data) {}

    std::size_t Position() const { return FPos; }
    std::size_t Remaining() const { return FData.size() - FPos; }

    bool ReadInt32(std::int32_t& value) {
        if (Remaining() < 4)
            return false;
        const auto* p = reinterpret_cast<const unsigned char*>(FData.data() + FPos);
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                          static_cast<std::uint32_t>(p[2]) << 16 |
                                          static_cast<std::uint32_t>(p[3]) << 24);
        FPos += 4;
        return true;
    }
    bool ReadByte(std::uint8_t& value) {
        if (Remaining() < 1)
            return false;
        value = static_cast<std::uint8_t>(FData[FPos++]);
        return true;
    }
    bool ReadBytes(std::size_t count, std::string& out) {
        if (Remaining() < count)
            return false;
        out.assign(FData.data() + FPos, count);
        FPos += count;
        return true;
    }
    bool Skip(std::size_t count) {
        if (Remaining() < count)
            return false;
        FPos += count;
        return true;
    }

private:
    std::string_view FData;
    std::size_t FPos = 0;
};
