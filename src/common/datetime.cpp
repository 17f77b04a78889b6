#include "datetime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr long long daysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

DateParts civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Constant-initialised, so dates made by other files' static initialisers see it.
constexpr long long kEpochOffset = daysFromCivil(1899, 12, 30); // day 0 of TDateTime, relative to 1970

int daysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

} // namespace

bool tryEncodeDate(int year, int month, int day, TDateTime& out) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    out = static_cast<double>(daysFromCivil(year, month, day) - kEpochOffset);
    return true;
}

TDate dateOf(TDateTime value) {
    // The day is the integral part, counted towards zero (times before 1899 keep their negative day).
    return std::trunc(value);
}

DateParts decodeDate(TDateTime value) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    return civilFromDays(static_cast<long long>(dateOf(value)) + kEpochOffset);
}

char* formatDateTo(TDateTime value, char* out) {
    DateParts p = decodeDate(value);
    if (p.year < 0 || p.year > 9999)
        return out + std::snprintf(out, kDateTextRoom, "%04d/%02d/%02d", p.year, p.month, p.day);
    // Digit by digit: lists and exports format a date for every record.
    for (int i = 3, y = p.year; i >= 0; --i, y /= 10)
        out[i] = static_cast<char>('0' + y % 10);
    out[4] = '/';
    out[5] = static_cast<char>('0' + p.month / 10);
    out[6] = static_cast<char>('0' + p.month % 10);
    out[7] = '/';
    out[8] = static_cast<char>('0' + p.day / 10);
    out[9] = static_cast<char>('0' + p.day % 10);
    return out + 10;
}

std::string formatDate(TDateTime value) {
    char text[kDateTextRoom];
    return std::string(text, formatDateTo(value, text));
}

bool parseDate(std::string_view text, TDateTime& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    text = text.substr(b, e - b);
    int parts[3] = {0, 0, 0};
    int part = 0, digits = 0;
    for (char c : text) {
        if (c == '/') {
            if (digits == 0 || part == 2)
                return false;
            ++part;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > 4 || (part > 0 && digits > 2))
                return false;
            parts[part] = parts[part] * 10 + (c - '0');
        } else {
            return false;
        }
    }
    if (part != 2 || digits == 0)
        return false;
    return tryEncodeDate(parts[0], parts[1], parts[2], out);
}

TDateTime nowDateTime() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    TDateTime day = 0;
    tryEncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, day);
    return day + (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
}

TDate today() {
    return dateOf(nowDateTime());
}
