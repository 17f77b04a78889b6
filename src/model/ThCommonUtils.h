#pragma once
// The codec of the system's data files (address books, mail settings): length-prefixed strings
// scrambled with one fixed byte, and picture blocks.
#include <string>
#include <string_view>

#include "ByteReader.h"
#include "ByteWriter.h"

struct TPicture;

class TthCommonUtils {
public:
    // XOR-ed into every byte of every stored string, in every file of the system. Changing it makes
    // every existing file unreadable.
    static constexpr unsigned char ScrambleKey = 0x5A;

    // Every byte XOR the key; the same length. Its own inverse.
    static std::string Scramble(std::string_view text);

    // Int32 length, then the bytes when the length is above 0. The caller scrambles first.
    // Throws std::length_error for a text the Int32 length cannot count.
    static void WriteString(std::string_view scrambled, ByteWriter& out);
    // A length of 0 or below is the empty string. False when fewer bytes are left than the length
    // says. The caller unscrambles.
    static bool ReadString(ByteReader& in, std::string& out);

    // The two steps in one, as every field of a file is stored: scramble and write, read and
    // unscramble. Spares the scrambled copy of each text.
    static void WriteText(std::string_view text, ByteWriter& out);
    static bool ReadText(ByteReader& in, std::string& out);
    // Unscrambles `count` bytes from `from` into `to` (which may be `from`); one pass.
    static void ScrambleTo(const char* from, std::size_t count, char* to) {
        // Over unsigned chars, so that the compiler makes wide XORs of it; inline, as most texts
        // of a record are a few bytes long.
        const auto* in = reinterpret_cast<const unsigned char*>(from);
        auto* out = reinterpret_cast<unsigned char*>(to);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<unsigned char>(in[i] ^ ScrambleKey);
    }

    // Int32 size S, then, when S > 0, Int32 kind and S bytes of the graphic. A picture of a kind the
    // file does not keep, or whose bytes are not a graphic of its kind, is written as S = 0.
    static void WritePicture(const TPicture& picture, ByteWriter& out);
    // S = 0 empties the picture; a kind other than 1–4 is skipped and leaves it empty. False for a
    // negative S, a block that runs past the end, or bytes that are not a graphic of their kind.
    static bool ReadPicture(TPicture& picture, ByteReader& in);
};
