#pragma once
// Appends the primitive encodings of the system's data files to a memory buffer.
#include <cstdint>
#include <string>
#include <string_view>

class ByteWriter {
public:
    void Reserve(std::size_t bytes) { FBuffer.reserve(bytes); }

    // Little-endian, as every data file of the system stores integers.
    void WriteInt32(std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                               static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
        FBuffer.append(bytes, 4);
    }
    void WriteByte(std::uint8_t value) { FBuffer.push_back(static_cast<char>(value)); }
    void WriteBytes(std::string_view bytes) { FBuffer.append(bytes); }
    // Room for `count` more bytes at the end, to be filled by the caller.
    char* Extend(std::size_t count) {
        FBuffer.resize(FBuffer.size() + count);
        return FBuffer.data() + FBuffer.size() - count;
    }

    const std::string& Bytes() const { return FBuffer; }
    void Clear() { FBuffer.clear(); }
    std::string Take() { return std::move(FBuffer); }

private:
    std::string FBuffer;
};
