#pragma once
// Dates are day counts from 1899-12-30 held in a double; the fraction is the time of day.
#include <cstddef>
#include <string>
#include <string_view>

using TDateTime = double;
using TDate = double;

struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
};

// False (and out untouched) for a day that does not exist or a year outside 1..9999.
bool tryEncodeDate(int year, int month, int day, TDateTime& out);
DateParts decodeDate(TDateTime value);
// The date part of a value (time of day dropped), as the program's date type stores it.
TDate dateOf(TDateTime value);
// "yyyy/mm/dd" of the date part.
std::string formatDate(TDateTime value);
// Room for any text formatDate gives.
inline constexpr std::size_t kDateTextRoom = 16;
// The same written at `out`, which has kDateTextRoom bytes; returns the end. For writers that
// format a date per record and keep no text.
char* formatDateTo(TDateTime value, char* out);
// Strict: year, month and day as digits separated by "/", surrounding blanks allowed, and a real day.
bool parseDate(std::string_view text, TDateTime& out);
// Local time now, and today's date without time.
TDateTime nowDateTime();
TDate today();
