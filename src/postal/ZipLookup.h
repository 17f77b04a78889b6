#pragma once
// The two lookups of the postal-code dictionary: by code and by address. Each reads the whole
// dictionary file anew and lists every hit in file order.
#include "ZipDictionary.h"

#include <string>
#include <string_view>
#include <vector>

enum class ZipLookupStatus {
    Found,
    BadKey,    // a code key shorter than three bytes or an address key of blanks: nothing was read
    NoHit,     // the dictionary was read and holds no hit
    ReadFailed // the dictionary could not be read: Error says why
};

struct ZipLookupResult {
    ZipLookupStatus Status = ZipLookupStatus::NoHit;
    std::vector<ZipRow> Rows;
    std::string Error;
};

// A postal code as people type it, with an input method in full-width mode: the full-width digits
// ０–９ become 0–9 and the dashes －, ー, ‐ and ― become "-"; everything else stays.
std::string HalfWidthZipCode(std::string_view code);

// A whole code typed or pasted where only the upper three digits go: "260-0013", "2600013" or
// ２６０－００１３, with blanks around it and a "〒" before it. True, with the upper digits in zip1
// and the lower four in zip2 (half width), for such a text only; zip1 and zip2 are then set.
bool SplitWholeZipCode(std::string_view typed, std::string& zip1, std::string& zip2);

// zip1 (at least three bytes) and zip2 (may be empty or partial) together are the key: a line
// is a hit when it begins with zip1 + zip2, byte for byte.
ZipLookupResult ListByZip(const std::string& dictFile, std::string_view zip1, std::string_view zip2);
// A line is a hit when it contains address (untrimmed), without regard to letter case. The code
// digits and the comma are searched too.
ZipLookupResult ListByAddress(const std::string& dictFile, std::string_view address);
