#pragma once
// Character rules of address printing (CP932 text).
#include <string>
#include <string_view>

// "-" and "－" become "―"; ASCII digits and letters their full-width forms; the rest stays
// (ASCII blanks too).
std::string ToFullWidth(std::string_view s);
// Full-width digits ０–９ become 〇一二三四五六七八九.
std::string ToKanjiDigits(std::string_view s);
// Characters, a double-byte character counting one.
int CountChars(std::string_view s);

// A name split at its first blank ("　" counts as a blank).
struct NameParts {
    std::string family;
    std::string given;
};
// The main name: text before the first blank is the family part; a name that starts with a blank
// has its given part moved to the family part; a name without blank is all family part.
NameParts SplitName(std::string_view name);
// A joint name: as above, except that a name without blank is all given part.
NameParts SplitJointName(std::string_view name);

// Postal codes handed to the code drawers end with this marker; the code is the text before it.
extern const char kEndPostCode[];
std::string CodeBeforeMarker(std::string_view code);
// The code without any dash character (―, ー, -, －, ‐).
std::string WithoutDashes(std::string_view code);
// Every dash character as "-".
std::string DashesAsHyphen(std::string_view code);
