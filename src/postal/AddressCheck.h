#pragma once
// A postal code and address line 1 against the dictionary: the code must be in it, and the address
// must begin with one of the code's dictionary addresses. The dictionary is read once into an index,
// so that a whole book is checked without reading the file again for every customer.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ReadResult.h"
#include "ZipDictionary.h"

// An address as a comparison key: width folded, blanks left out, and the spellings one town is
// written with taken as one (ケ, ヶ, ヵ, が, ガ; の, ノ; ツ, ッ, つ, っ).
std::string FoldAddress(std::string_view address);

// The part of an address line that the dictionary holds: everything before its first digit (half or
// full width), the whole line when it has none. "東京都千代田区丸の内1-1" → "東京都千代田区丸の内".
std::size_t DictionaryPartLength(std::string_view address);

enum class AddressVerdict {
    Agrees,
    NothingToCheck,   // neither a code nor an address
    NoCode,           // an address without a code
    CodeUnknown,      // a code the dictionary does not have (or not seven digits)
    AddressDisagrees, // a known code whose addresses the address does not begin with
};

// What a fix with one of the candidates writes.
enum class AddressFix {
    None,         // the dictionary has nothing to suggest
    WriteCode,    // the candidate's code; the address stays
    WriteAddress, // the candidate's address in place of the address's dictionary part
};

struct AddressCheckResult {
    AddressVerdict verdict = AddressVerdict::NothingToCheck;
    AddressFix fix = AddressFix::None;
    std::vector<ZipRow> candidates; // as the dictionary has them, in its order
    bool Disagrees() const {
        return verdict != AddressVerdict::Agrees && verdict != AddressVerdict::NothingToCheck;
    }
};

class AddressChecker {
public:
    // Reads the dictionary file; a failure with the system's reason leaves the checker empty.
    ReadResult Load(const std::string& dictFile);
    // The dictionary's text itself (tests, and a dictionary already in memory).
    void LoadText(std::string_view text);
    std::size_t RowCount() const { return FRows.size(); }

    // The code in its two parts as a record holds them (half- or full-width digits, a "-" allowed).
    AddressCheckResult Check(std::string_view zip1, std::string_view zip2, std::string_view address1) const;

    // The address with the fix of a WriteAddress candidate: the beginning that spells the
    // candidate's address most nearly replaced by it (within the part before the first digit), the
    // rest (a town the dictionary does not list, the house number and what follows) as it was.
    static std::string FixedAddress(std::string_view address1, const ZipRow& candidate);

private:
    void AddLine(std::string_view line);
    // The rows of the longest dictionary address that the folded address begins with, and its length.
    const std::vector<std::size_t>* LongestPrefix(const std::string& folded, std::size_t& length) const;

    struct Row {
        ZipRow row;
        std::string folded; // the address as a key
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Index = std::unordered_map<std::string, std::vector<std::size_t>, KeyHash, std::equal_to<>>;
    std::vector<Row> FRows;
    Index FByCode;    // "1000005" → rows
    Index FByAddress; // folded address → rows
};
