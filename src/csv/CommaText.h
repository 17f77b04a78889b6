#pragma once
// Comma text: the field syntax of CSV lines and of the history field. Fields are separated by
// commas; a field that starts with a double quote runs to its closing quote, a doubled quote
// inside standing for one; an unquoted field ends at a comma or at a separator byte; separator
// bytes between fields are skipped; empty fields count and a comma at the very end adds one.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CommaTextRules {
    // Half-width spaces separate like control characters (the history field); otherwise they
    // belong to the field text (CSV lines).
    bool blanksSeparate = false;
    // An unquoted line end closes the record, while a quoted one is data (CSV); otherwise line
    // ends are separators like any control character.
    bool lineEndsRecord = false;
};

struct CommaToken {
    std::string text;
    std::size_t begin = 0; // where the field starts in the source, an opening quote included
    std::size_t end = 0;   // just after it, a closing quote included
};

// Reads the fields of one record from `pos` and moves `pos` past it (past its line end, with
// lineEndsRecord). A quote that is never closed runs to the end of the text; with lineEndsRecord
// it runs to the end of its own line instead, so one stray quote cannot swallow the file.
std::vector<CommaToken> ReadCommaText(std::string_view text, std::size_t& pos, CommaTextRules rules);
