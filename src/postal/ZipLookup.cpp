#include "ZipLookup.h"

#include "sjis.h"

#include <algorithm>

namespace {

ZipLookupResult lookup(const std::string& dictFile, const ZipLineSearch& search) {
    ZipLookupResult result;
    const ReadResult read = ForEachLineBlock(dictFile, [&](std::string_view block) {
        for (std::string_view line : search.FindLines(block))
            result.Rows.push_back(ZipRowFromLine(line));
    });
    if (!read) {
        result.Error = read.Text();
        result.Rows.clear();
        result.Status = ZipLookupStatus::ReadFailed;
    } else {
        result.Status = result.Rows.empty() ? ZipLookupStatus::NoHit : ZipLookupStatus::Found;
    }
    return result;
}

ZipLookupResult badKey() {
    ZipLookupResult result;
    result.Status = ZipLookupStatus::BadKey;
    return result;
}

} // namespace

std::string HalfWidthZipCode(std::string_view code) {
    std::string out;
    out.reserve(code.size());
    sjis::forEachChar(code, [&](std::string_view ch, std::size_t) {
        const unsigned char lead = static_cast<unsigned char>(ch[0]);
        const unsigned char trail = ch.size() == 2 ? static_cast<unsigned char>(ch[1]) : 0;
        if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) // ０–９
            out += static_cast<char>('0' + (trail - 0x4F));
        else if (lead == 0x81 && (trail == 0x7C || trail == 0x5B || trail == 0x5D || trail == 0x5C)) // －ー‐―
            out += '-';
        else
            out += ch;
    });
    return out;
}

bool SplitWholeZipCode(std::string_view typed, std::string& zip1, std::string& zip2) {
    static const std::string mark = sjis::fromUtf8("〒");
    std::string code = sjis::trim(HalfWidthZipCode(typed));
    if (code.starts_with(mark))
        code = sjis::trim(std::string_view(code).substr(mark.size()));
    if (code.size() == 8 && code[3] == '-')
        code.erase(3, 1);
    if (code.size() != 7 ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    zip1 = code.substr(0, 3);
    zip2 = code.substr(3);
    return true;
}

ZipLookupResult ListByZip(const std::string& dictFile, std::string_view zip1, std::string_view zip2) {
    if (zip1.size() < 3)
        return badKey();
    std::string key(zip1);
    key.append(zip2);
    return lookup(dictFile, ZipLineSearch::StartingWith(key));
}

ZipLookupResult ListByAddress(const std::string& dictFile, std::string_view address) {
    if (sjis::isBlank(address))
        return badKey();
    return lookup(dictFile, ZipLineSearch::Containing(address));
}
