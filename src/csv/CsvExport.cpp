#include "CsvExport.h"

#include <charconv>
#include <vector>

#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

// The bytes that put a cell in quotes: controls (line breaks included), the blank, DEL, the double
// quote and the comma. Trail bytes of CP932 are 0x40 and above, so a byte test cannot hit half a
// character.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b <= 0x20; ++b)
        t[b] = true;
    t[0x7F] = t['"'] = t[','] = true;
    return t;
}();

// At most what a cell of n bytes becomes: every byte a doubled quote, and the enclosing pair.
constexpr std::size_t cellRoom(std::size_t n) {
    return 2 * n + 2;
}

// Writes the cell at p, which has cellRoom(cell.size()) bytes; returns the end. Copies and checks
// in one pass, and starts again quoted at the first byte that asks for it.
char* putCell(std::string_view cell, char* p) {
    char* const start = p;
    for (const char c : cell) {
        if (kQuotedBytes[static_cast<unsigned char>(c)]) {
            p = start;
            *p++ = '"';
            for (const char q : cell) {
                if (q == '"')
                    *p++ = '"';
                *p++ = q;
            }
            *p++ = '"';
            return p;
        }
        *p++ = c;
    }
    return p;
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

// Where a ticked column's cell comes from, decided once per export rather than per record.
enum class CellSource { Stored, Date, Age, History, Text };

struct ExportCell {
    CellSource source;
    const RecordItem* item;
};

std::vector<ExportCell> tickedCells(const ExportTicks& ticks) {
    std::vector<ExportCell> cells;
    for (int i = 0; i < kExportColumnCount; ++i) {
        if (!ticks[i])
            continue;
        const RecordItem& item = RecordItems::Of(ExportColumns::All()[i].item);
        CellSource source = CellSource::Text;
        if (item.storedText)
            source = CellSource::Stored;
        else if (item.kind == ItemKind::Date)
            source = CellSource::Date;
        else if (item.kind == ItemKind::Age)
            source = CellSource::Age;
        else if (item.id == RecordItemId::CommonHistoryOneLine)
            source = CellSource::History;
        cells.push_back({source, &item});
    }
    return cells;
}

// The output in pieces: bytes are written into one reused buffer, which goes to the sink whenever
// it fills, so a large export neither builds the whole file in memory nor leaves the cache. Writers
// keep the position in a local and ask for room before each piece.
class PieceWriter {
public:
    static constexpr std::size_t kPieceSize = 64 * 1024;

    explicit PieceWriter(const PieceSink& sink) : FSink(sink), FBuffer(kPieceSize) {}

    char* Start() { return FBuffer.data(); }
    // A position with at least n bytes of room from p on; what was written before p may have gone
    // to the sink.
    char* Reserve(char* p, std::size_t n) {
        if (static_cast<std::size_t>(FBuffer.data() + FBuffer.size() - p) >= n)
            return p;
        Flush(p);
        if (n > FBuffer.size())
            FBuffer.resize(n);
        return FBuffer.data();
    }
    // Hands the bytes up to p to the sink; false once the sink has refused any.
    bool Flush(const char* p) {
        const auto used = static_cast<std::size_t>(p - FBuffer.data());
        if (FOk && used > 0)
            FOk = FSink(std::string_view(FBuffer.data(), used));
        return FOk;
    }
    bool Ok() const { return FOk; }

private:
    const PieceSink& FSink;
    std::vector<char> FBuffer;
    bool FOk = true;
};

char* writeBytes(PieceWriter& out, char* p, std::string_view bytes) {
    p = out.Reserve(p, bytes.size());
    return std::copy(bytes.begin(), bytes.end(), p);
}

// One record's ticked cells, each after a comma but the first, and the line end. A line whose only
// cell is empty is written as "" so that it is not a blank line. Stored texts are written without a
// copy; dates and the age need no quotes. A birthday never set and its age are empty cells.
char* writeRecordLine(PieceWriter& out, char* p, const std::vector<ExportCell>& cells,
                      const TUserInfo& record, const DateParts& today, std::string_view lineEnd) {
    char* cellStart = p;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const ExportCell& cell = cells[i];
        // Room for the comma and the cell, the comma written; the cell starts at the position.
        auto beginCell = [&](std::size_t room) {
            p = out.Reserve(p, room + 1);
            if (i > 0)
                *p++ = ',';
            cellStart = p;
        };
        switch (cell.source) {
        case CellSource::Stored: {
            const std::string& text = cell.item->storedText(record);
            beginCell(cellRoom(text.size()));
            p = putCell(text, p);
            continue;
        }
        case CellSource::Date:
            beginCell(kDateTextRoom);
            if (cell.item->id != RecordItemId::CommonBirthday || record.BirthdaySet())
                p = formatDateTo(cell.item->date(record), p);
            continue;
        case CellSource::Age:
            beginCell(16);
            if (record.BirthdaySet())
                p = std::to_chars(p, p + 16, record.PersonalAgeOn(today)).ptr;
            continue;
        case CellSource::History:
            if (record.CommonHistoryObjectList.Count() == 0) { // most records have none
                beginCell(0);
                continue;
            }
            break;
        case CellSource::Text:
            break;
        }
        const std::string text = cell.item->text(record);
        beginCell(cellRoom(text.size()));
        p = putCell(text, p);
    }
    if (cells.size() == 1 && p == cellStart)
        p = writeBytes(out, p, "\"\"");
    return writeBytes(out, p, lineEnd);
}

PieceSink appendTo(std::string& text) {
    return [&text](std::string_view piece) {
        text += piece;
        return true;
    };
}

} // namespace

bool AnyTicked(const ExportTicks& ticks) {
    for (const bool tick : ticks)
        if (tick)
            return true;
    return false;
}

void AppendCsvCell(std::string& out, std::string_view cell) {
    const std::size_t start = out.size();
    out.resize(start + cellRoom(cell.size()));
    out.resize(static_cast<std::size_t>(putCell(cell, out.data() + start) - out.data()));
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
    const PieceSink append = appendTo(line);
    PieceWriter out(append);
    out.Flush(writeRecordLine(out, out.Start(), tickedCells(ticks), record, decodeDate(today), {}));
    return line;
}

bool WriteExport(const TUserInfoList& records, const ExportOptions& options, TDate today,
                 const PieceSink& sink, const std::function<void(int)>& progress) {
    PieceWriter out(sink);
    char* p = out.Start();
    if (options.header) {
        p = writeBytes(out, p, BuildHeaderLine(options.ticks));
        p = writeBytes(out, p, "\r\n");
    }
    const std::vector<ExportCell> cells = tickedCells(options.ticks);
    const DateParts day = decodeDate(today);
    for (int i = 0; i < records.Count() && out.Ok(); ++i) {
        p = writeRecordLine(out, p, cells, *records.Items(i), day, "\r\n");
        if (progress)
            progress(i);
    }
    return out.Flush(p);
}

std::string BuildExportText(const TUserInfoList& records, const ExportOptions& options, TDate today,
                            const std::function<void(int)>& progress) {
    std::string text;
    WriteExport(records, options, today, appendTo(text), progress);
    return text;
}
