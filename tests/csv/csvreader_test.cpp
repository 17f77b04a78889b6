#include "CsvReader.h"
#include "sjis.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

std::vector<Fields> fieldsOf(const CsvTable& table) {
    std::vector<Fields> out;
    for (const CsvRecord& r : table.records)
        out.push_back(r.fields);
    return out;
}

} // namespace

TEST(CsvReader, OneLineWithTheCommaTextRules) {
    struct Case {
        const char* line;
        Fields fields;
    };
    const Case cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {" a b ,c", {" a b ", "c"}}, // half-width spaces belong to the field
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"a,,b", {"a", "", "b"}},
        {"a,\t", {"a"}},             // after the comma only a control character: no empty field
        {"a\tb,c", {"a", "b", "c"}}, // a control character ends an unquoted field
        {"\ta,\t\tb", {"a", "b"}},   // and is skipped between fields
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"\"\",x", {"", "x"}},
        {"\"a b\" ,c", {"a b", " ", "c"}},
        {"", {}},
        {"\t", {}},
    };
    for (const Case& c : cases) {
        const CsvTable table = ParseCsv(c.line);
        if (c.fields.empty() && std::string_view(c.line).empty()) {
            EXPECT_TRUE(table.records.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(table.records.size(), 1u) << c.line;
        EXPECT_EQ(table.records[0].fields, c.fields) << c.line;
    }
    // CP932 text passes through; no trail byte is ever taken for a comma or a quote.
    const std::string kanji = sjis::fromUtf8("表示,\"ソース\",能");
    EXPECT_EQ(ParseCsv(kanji).records[0].fields,
              (Fields{sjis::fromUtf8("表示"), sjis::fromUtf8("ソース"), sjis::fromUtf8("能")}));
}

TEST(CsvReader, LinesAndQuotedLineBreaks) {
    const CsvTable table = ParseCsv("a\rb\nc\r\n\r\n\"memo 1\r\nmemo 2\",x\r\ny\r\n");
    EXPECT_EQ(fieldsOf(table),
              (std::vector<Fields>{{"a"}, {"b"}, {"c"}, {}, {"memo 1\r\nmemo 2", "x"}, {"y"}}));
    std::vector<int> lines;
    for (const CsvRecord& r : table.records)
        lines.push_back(r.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(table.widest, 2u);
    // A line end after the last line starts no further record.
    EXPECT_EQ(ParseCsv("a\r\nb").records.size(), 2u);
    EXPECT_EQ(ParseCsv("a\r\nb\r\n").records.size(), 2u);
}

TEST(CsvReader, UnclosedQuoteRunsToTheEndOfItsLineOnly) {
    const CsvTable table = ParseCsv("x,\"open, \"\"q\"\" \r\nb,c\r\n");
    EXPECT_EQ(fieldsOf(table), (std::vector<Fields>{{"x", "open, \"q\" "}, {"b", "c"}}));
    EXPECT_EQ(table.records[1].line, 2);
    // A quote opened on the last line.
    EXPECT_EQ(fieldsOf(ParseCsv("a\r\n\"b,c")), (std::vector<Fields>{{"a"}, {"b,c"}}));
}

TEST(CsvReader, BytesAreDecodedFirst) {
    CsvTable table;
    ReadResult r = ReadCsvBytes("\xEF\xBB\xBF名前,\"東京, 本館\"\r\n", TextEncoding::Auto, table);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(table.records[0].fields, (Fields{sjis::fromUtf8("名前"), sjis::fromUtf8("東京, 本館")}));

    table = ParseCsv("left,over");
    r = ReadCsvBytes("a\r\n\"b\r\nc\xF0\x9F\x98\x80\"\r\n", TextEncoding::Auto, table);
    EXPECT_EQ(r.status, ReadResult::Status::Damaged);
    EXPECT_EQ(r.message, TextNotInCp932Reason);
    EXPECT_EQ(r.line, 3);
    EXPECT_TRUE(table.records.empty());
}
