#include "AddressCheck.h"

#include <algorithm>
#include <array>

#include "ZipLookup.h"
#include "sjis.h"

namespace {

// Each group's spellings, the first standing for all of them.
struct KanaVariants {
    std::vector<std::pair<std::string, std::string>> to; // spelling → the group's first
    KanaVariants() {
        const std::array<std::vector<const char*>, 3> groups = {{
            {"ケ", "ヶ", "ヵ", "が", "ガ"},
            {"ノ", "の"},
            {"ツ", "ッ", "つ", "っ"},
        }};
        for (const auto& group : groups)
            for (const char* spelling : group)
                to.emplace_back(sjis::fromUtf8(spelling), sjis::fromUtf8(group.front()));
    }
};

const KanaVariants& variants() {
    static const KanaVariants v;
    return v;
}

// The seven digits of a code as a record holds it; empty when it is not seven digits.
std::string codeDigits(std::string_view zip1, std::string_view zip2) {
    const std::string half = HalfWidthZipCode(sjis::trim(zip1) + sjis::trim(zip2));
    std::string digits;
    for (const char c : half) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '-')
            return {};
    }
    return digits.size() == 7 ? digits : std::string();
}

} // namespace

std::string FoldAddress(std::string_view address) {
    const std::string folded = sjis::foldWidthAndBlanks(address);
    std::string out;
    out.reserve(folded.size());
    sjis::forEachChar(folded, [&](std::string_view c, std::size_t) {
        if (c.size() == 2)
            for (const auto& [spelling, first] : variants().to)
                if (c == spelling) {
                    out += first;
                    return;
                }
        out.append(c);
    });
    return out;
}

std::size_t DictionaryPartLength(std::string_view address) {
    static const std::string fullDigits = sjis::fromUtf8("０１２３４５６７８９");
    std::size_t found = address.size();
    sjis::forEachChar(address, [&](std::string_view c, std::size_t at) {
        if (found != address.size())
            return;
        if ((c.size() == 1 && c[0] >= '0' && c[0] <= '9') ||
            (c.size() == 2 && sjis::find(fullDigits, c) != std::string::npos))
            found = at;
    });
    return found;
}

ReadResult AddressChecker::Load(const std::string& dictFile) {
    *this = AddressChecker();
    const ReadResult read = ForEachLineBlock(dictFile, [&](std::string_view block) { LoadText(block); });
    if (!read)
        *this = AddressChecker();
    return read;
}

void AddressChecker::LoadText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        AddLine(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

void AddressChecker::AddLine(std::string_view line) {
    if (line.empty())
        return;
    Row row{ZipRowFromLine(line), {}};
    std::string digits;
    for (const char c : row.row.Code)
        if (c != '-')
            digits += c;
    if (digits.size() != 7)
        return;
    row.folded = FoldAddress(row.row.Address);
    const std::size_t index = FRows.size();
    FByCode[digits].push_back(index);
    FByAddress[row.folded].push_back(index);
    FRows.push_back(std::move(row));
}

const std::vector<std::size_t>* AddressChecker::LongestPrefix(const std::string& folded,
                                                              std::size_t& length) const {
    std::vector<std::size_t> ends;
    sjis::forEachChar(folded, [&](std::string_view c, std::size_t at) { ends.push_back(at + c.size()); });
    for (auto end = ends.rbegin(); end != ends.rend(); ++end)
        if (const auto hit = FByAddress.find(std::string_view(folded).substr(0, *end));
            hit != FByAddress.end()) {
            length = *end;
            return &hit->second;
        }
    length = 0;
    return nullptr;
}

AddressCheckResult AddressChecker::Check(std::string_view zip1, std::string_view zip2,
                                         std::string_view address1) const {
    AddressCheckResult result;
    const bool noCode = sjis::isBlank(zip1) && sjis::isBlank(zip2);
    if (noCode && sjis::isBlank(address1))
        return result;

    const std::string folded = FoldAddress(address1);
    const std::string digits = codeDigits(zip1, zip2);
    const auto byCode = digits.empty() ? FByCode.end() : FByCode.find(digits);
    if (byCode != FByCode.end())
        for (const std::size_t row : byCode->second)
            if (folded.starts_with(FRows[row].folded)) {
                result.verdict = AddressVerdict::Agrees;
                return result;
            }

    // A code is suggested only from a dictionary address that covers the address's whole dictionary
    // part: from "東京都千代田区" alone, for "東京都千代田区丸之内1-1", it would be a guess.
    std::size_t matched = 0;
    const std::vector<std::size_t>* byAddress = LongestPrefix(folded, matched);
    const std::size_t partLength = FoldAddress(address1.substr(0, DictionaryPartLength(address1))).size();
    if (byAddress && (matched < partLength || partLength == 0))
        byAddress = nullptr;

    result.verdict = byCode != FByCode.end() ? AddressVerdict::AddressDisagrees
                     : noCode                ? AddressVerdict::NoCode
                                             : AddressVerdict::CodeUnknown;
    if (byAddress) {
        result.fix = AddressFix::WriteCode;
        for (const std::size_t row : *byAddress)
            result.candidates.push_back(FRows[row].row);
    } else if (byCode != FByCode.end()) {
        result.fix = AddressFix::WriteAddress;
        for (const std::size_t row : byCode->second)
            result.candidates.push_back(FRows[row].row);
    }
    return result;
}

std::string AddressChecker::FixedAddress(std::string_view address1, const ZipRow& candidate) {
    // The candidate replaces the beginning of the address that spells it most nearly (fewest
    // characters added, left out or changed), never more than the part before the first digit. A
    // code's dictionary address may be a whole city ("東京都多摩市"), and the town after it, written
    // before the house number, must stay: "東京都多磨市落合1-1" becomes "東京都多摩市落合1-1".
    std::vector<std::string> wanted;
    sjis::forEachChar(FoldAddress(candidate.Address),
                      [&](std::string_view c, std::size_t) { wanted.emplace_back(c); });
    std::vector<std::string> given;  // folded, empty for a blank
    std::vector<std::size_t> starts; // byte offset of each character of the address
    const std::string_view part = address1.substr(0, DictionaryPartLength(address1));
    sjis::forEachChar(part, [&](std::string_view c, std::size_t at) {
        given.push_back(FoldAddress(c));
        starts.push_back(at);
    });
    starts.push_back(part.size());

    // distance[j]: from the candidate's first i characters to the address's first j (row by row).
    const std::size_t n = given.size();
    std::vector<std::size_t> distance(n + 1), next(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        distance[j] = j == 0 ? 0 : distance[j - 1] + (given[j - 1].empty() ? 0 : 1);
    for (const std::string& c : wanted) {
        next[0] = distance[0] + 1;
        for (std::size_t j = 1; j <= n; ++j) {
            const std::size_t skip = next[j - 1] + (given[j - 1].empty() ? 0 : 1);
            const std::size_t add = distance[j] + 1;
            const std::size_t change = distance[j - 1] + (given[j - 1] == c ? 0 : 1);
            next[j] = std::min({skip, add, change});
        }
        std::swap(distance, next);
    }
    // Of equally near beginnings the shortest, so that more of what the user wrote stays.
    std::size_t best = 0;
    for (std::size_t j = 1; j <= n; ++j)
        if (distance[j] < distance[best])
            best = j;
    return candidate.Address + std::string(address1.substr(starts[best]));
}
