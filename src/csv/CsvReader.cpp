#include "CsvReader.h"

#include "CommaText.h"

CsvTable ParseCsv(std::string_view text) {
    CsvTable table;
    int line = 1;
    std::size_t counted = 0; // line ends are counted up to here
    for (std::size_t pos = 0; pos < text.size();) {
        for (; counted < pos; ++counted) {
            const char c = text[counted];
            if (c == '\n' || (c == '\r' && (counted + 1 >= text.size() || text[counted + 1] != '\n')))
                ++line;
        }
        CsvRecord record;
        record.line = line;
        for (CommaToken& token : ReadCommaText(text, pos, CommaTextRules{false, true}))
            record.fields.push_back(std::move(token.text));
        table.widest = std::max(table.widest, record.fields.size());
        table.records.push_back(std::move(record));
    }
    return table;
}

ReadResult ReadCsvBytes(std::string_view bytes, TextEncoding encoding, CsvTable& table) {
    std::string text;
    const ReadResult result = DecodeTextToCp932(bytes, encoding, text);
    table = result.ok() ? ParseCsv(text) : CsvTable{};
    return result;
}
