#include "CsvExport.h"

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

void appendRecordLine(std::string& out, const TUserInfo& record, const ExportTicks& ticks, TDate today) {
    const std::size_t start = out.size();
    int written = 0;
    for (int i = 0; i < kExportColumnCount; ++i) {
        if (!ticks[i])
            continue;
        if (written++ > 0)
            out += ',';
        const RecordItemId id = ExportColumns::All()[i].item;
        if (id == RecordItemId::PersonalAge)
            out += std::to_string(record.PersonalAgeOn(today));
        else
            AppendCsvCell(out, RecordItems::Of(id).text(record));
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
