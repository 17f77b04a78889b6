#pragma once
// The CSV reader of the import: CP932 text into records of fields. Each line is one record, read
// with the comma-text rules (see CommaText.h), half-width spaces belonging to the fields; a line
// break inside a quoted field is data, as in RFC 4180, so a memo or history written over several
// lines comes back as one record.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "textencoding.h"

struct CsvRecord {
    std::vector<std::string> fields;
    int line = 1; // the 1-based physical line where the record starts
};

struct CsvTable {
    std::vector<CsvRecord> records; // a blank line is a record without fields
    std::size_t widest = 0;         // the most fields of any record
};

CsvTable ParseCsv(std::string_view text);

// A CSV file's bytes decoded (Shift-JIS or UTF-8, see textencoding.h) and read. On a decoding
// failure `table` is left empty and the result names the line.
ReadResult ReadCsvBytes(std::string_view bytes, TextEncoding encoding, CsvTable& table);
