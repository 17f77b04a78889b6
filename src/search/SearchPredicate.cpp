#include "SearchPredicate.h"

#include <charconv>
#include <cstdio>

#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

namespace {

// A whole decimal integer, blanks around it allowed, as the age and the month are typed.
std::optional<int> parseInteger(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && sjis::isBlankOrControl(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && sjis::isBlankOrControl(static_cast<unsigned char>(text[e - 1])))
        --e;
    if (b < e && text[b] == '+')
        ++b;
    int value = 0;
    const char* first = text.data() + b;
    const char* last = text.data() + e;
    if (first == last)
        return std::nullopt;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::string zeroFilled(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.3d", value);
    return buf;
}

} // namespace

int CompareTextAsciiCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z')
            x = static_cast<unsigned char>(x - 0x20);
        if (y >= 'a' && y <= 'z')
            y = static_cast<unsigned char>(y - 0x20);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

void RemoveSpaces(std::string& text) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sjis::charLength(text, i);
        const bool space =
            (n == 1 && text[i] == ' ') || (n == 2 && text[i] == '\x81' && text[i + 1] == '\x40');
        if (!space) {
            for (std::size_t k = 0; k < n; ++k)
                text[out++] = text[i + k];
        }
        i += n;
    }
    text.resize(out);
}

SearchPredicate::SearchPredicate(const SearchConditions& conditions) : FRange(conditions.range) {
    for (const SearchCondition& c : conditions.conditions) {
        Prepared p{c.item, OperatorFromText(c.op), c.value, {}, -1};
        if (c.item == SearchItems::Age) {
            if (const std::optional<int> age = parseInteger(c.value))
                p.value = zeroFilled(*age);
        }
        RemoveSpaces(p.value);
        p.upperValue = sjis::upperAnsi(p.value);
        if (const std::optional<int> month = parseInteger(p.value))
            p.month = *month;
        FConditions.push_back(std::move(p));
    }
}

bool SearchPredicate::Matches(const TUserInfo& record, int kanaRow) const {
    if (FRange != 0 && kanaRow != FRange)
        return false;
    for (const Prepared& c : FConditions) {
        if (!c.op)
            return false;
        std::string field = SearchItems::ItemText(c.item, record);
        RemoveSpaces(field);
        bool pass = false;
        switch (*c.op) {
        case SearchOperator::Contains:
        case SearchOperator::NotContains: {
            const bool contains = !c.value.empty() && !field.empty() &&
                                  sjis::find(sjis::upperAnsi(field), c.upperValue) != std::string::npos;
            pass = (*c.op == SearchOperator::Contains) == contains;
            break;
        }
        case SearchOperator::StartsWith:
            pass = sjis::startsWith(field, c.value);
            break;
        case SearchOperator::EndsWith:
            pass = !c.value.empty() && sjis::endsWithText(field, c.value);
            break;
        case SearchOperator::Equal:
            pass = CompareTextAsciiCase(field, c.value) == 0;
            break;
        case SearchOperator::NotEqual:
            pass = CompareTextAsciiCase(field, c.value) != 0;
            break;
        case SearchOperator::Greater:
            pass = CompareTextAsciiCase(field, c.value) > 0;
            break;
        case SearchOperator::Less:
            pass = CompareTextAsciiCase(field, c.value) < 0;
            break;
        case SearchOperator::MonthOf: {
            TDateTime date = 0;
            pass = c.month > 0 && parseDate(field, date) && decodeDate(date).month == c.month;
            break;
        }
        }
        if (!pass)
            return false;
    }
    return true;
}

bool Matches(const SearchConditions& conditions, const TUserInfo& record, int kanaRow) {
    return SearchPredicate(conditions).Matches(record, kanaRow);
}
