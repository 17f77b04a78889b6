#pragma once
// The postal-code dictionary zip/zip.dat: code-page-932 text, one entry per line: the code, a comma
// and the address. Lines end with CR LF, a lone LF or a lone CR; there is no header and no quoting.
// Every lookup reads the whole file anew and keeps nothing, so the update may replace the file
// between two lookups.
#include "ReadResult.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One hit as the lookup lists it.
struct ZipRow {
    std::string Code;    // "100-0005": the first three characters of the code, "-", the rest
    std::string Address; // what follows the first comma, at most 512 bytes
};

// The row of one dictionary line. A line without a comma has an empty code: its row is "-" with
// the whole line as the address.
ZipRow ZipRowFromLine(std::string_view line);

// Splits a row's code at its first "-": "100-0005" gives "100" and "0005".
void SplitZipCode(std::string_view code, std::string& zip1, std::string& zip2);

// A search for the lines of the dictionary, prepared once for its key and then run over each
// block of whole lines of the file.
class ZipLineSearch {
public:
    // Lines that begin with key, byte for byte.
    static ZipLineSearch StartingWith(std::string_view key);
    // Lines that contain key without regard to letter case: both upper-cased as the ANSI locale
    // does, a match never starting on a trail byte. The code and the comma are searched too.
    // Every line is scanned once, whatever it holds: the time grows with the file only.
    static ZipLineSearch Containing(std::string_view key);

    // The hits among the lines of text, in order.
    std::vector<std::string_view> FindLines(std::string_view text) const;

private:
    // Byte strings that every hit line holds; each finds a candidate line, which is then judged
    // whole. The candidate is the line of the anchor's byte at LineOffset.
    struct Anchor {
        std::string Bytes;
        std::size_t LineOffset = 0;
    };
    bool Accepts(std::string_view line) const;

    bool FAtStart = false;
    std::string FKey;
    std::vector<Anchor> FAnchors;
    // Containing only: the key upper-cased, whether upper-casing changes anything it could match,
    // and its prefix table for the one-pass search of a line.
    std::string FUpperKey;
    bool FCased = false;
    std::vector<std::size_t> FFailure;
};

// Reads a dictionary file in blocks of whole lines (a line longer than a block makes the block
// grow) and calls onBlock for each, in file order: the scan never holds the whole file. A failure
// with the system's reason when the file cannot be read, or is not a regular file.
constexpr std::size_t ZipReadBlockSize = 64 * 1024;
ReadResult ForEachLineBlock(const std::string& path, const std::function<void(std::string_view)>& onBlock,
                            std::size_t blockSize = ZipReadBlockSize);
