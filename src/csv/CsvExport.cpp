#include "CsvExport.h"

#include <charconv>

#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

bool needsQuotes(std::string_view cell) {
    // Trail bytes of CP932 are 0x40 and above, so a byte test cannot hit half a character.
    for (const char c : cell) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x20 || b == 0x7F || b == '"' || b == ',')
            return true;
    }
    return false;
}

// The header texts in CP932, converted once.
const std::array<std::string, kExportColumnCount>& headers() {
    static const std::array<std::string, kExportColumnCount> texts = [] {
        std::array<std::string, kExportColumnCount> t;
        for (int i = 0; i < kExportColumnCount; ++i)
            t[i] = sjis::fromUtf8(ExportColumns::All()[i].header);
        return t;
    }();
    return texts;
}

// The record items of the columns, looked up once.
const std::array<const RecordItem*, kExportColumnCount>& columnItems() {
    static const std::array<const RecordItem*, kExportColumnCount> items = [] {
        std::array<const RecordItem*, kExportColumnCount> t{};
        for (int i = 0; i < kExportColumnCount; ++i)
            t[i] = &RecordItems::Of(ExportColumns::All()[i].item);
        return t;
    }();
    return items;
}

void appendCell(std::string& out, const RecordItem& item, const TUserInfo& record, TDate today) {
    if (item.storedText) {
        AppendCsvCell(out, item.storedText(record)); // no copy of the text
    } else if (item.kind == ItemKind::Age) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, record.PersonalAgeOn(today)).ptr;
        out.append(digits, end);
    } else if (item.id == RecordItemId::CommonHistoryOneLine && record.CommonHistoryObjectList.Count() == 0) {
        // most records have no history
    } else {
        AppendCsvCell(out, item.text(record));
    }
}

void appendRecordLine(std::string& out, const TUserInfo& record, const ExportTicks& ticks, TDate today) {
    const std::size_t start = out.size();
    int written = 0;
    for (int i = 0; i < kExportColumnCount; ++i) {
        if (!ticks[i])
            continue;
        if (written++ > 0)
            out += ',';
        appendCell(out, *columnItems()[i], record, today);
    }
    if (written == 1 && out.size() == start)
        out += "\"\"";
}

} // namespace

bool AnyTicked(const ExportTicks& ticks) {
    for (const bool tick : ticks)
        if (tick)
            return true;
    return false;
}

void AppendCsvCell(std::string& out, std::string_view cell) {
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += '"';
    for (const char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

std::string BuildHeaderLine(const ExportTicks& ticks) {
    std::string line;
    for (int i = 0; i < kExportColumnCount; ++i) {
        if (!ticks[i])
            continue;
        if (!line.empty())
            line += ',';
        AppendCsvCell(line, headers()[i]);
    }
    return line;
}

std::string BuildRecordLine(const TUserInfo& record, const ExportTicks& ticks, TDate today) {
    std::string line;
    appendRecordLine(line, record, ticks, today);
    return line;
}

std::string BuildExportText(const TUserInfoList& records, const ExportOptions& options, TDate today,
                            const std::function<void(int)>& progress) {
    std::string text;
    text.reserve(static_cast<std::size_t>(records.Count()) * 192); // about a default line
    if (options.header) {
        text += BuildHeaderLine(options.ticks);
        text += "\r\n";
    }
    for (int i = 0; i < records.Count(); ++i) {
        appendRecordLine(text, *records.Items(i), options.ticks, today);
        text += "\r\n";
        if (progress)
            progress(i);
    }
    return text;
}
