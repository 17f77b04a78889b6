#include "LabelPaper.h"

#include "ListFile.h"
#include "fileio.h"
#include "sjis.h"

#include <algorithm>
#include <charconv>

const char* const kLabelMakers[5] = {"オリジナル", "ヒサゴ", "エーワン", "マクセル", "サンワサプライ"};

namespace {

constexpr std::size_t kBlockLines = 10;

std::string valueOf(const std::string& line) {
    return line.substr(0, line.find('\''));
}

const std::string& userPrefix() {
    static const std::string prefix = sjis::fromUtf8("*オリジナル,");
    return prefix;
}

bool readNumber(const std::string& text, double& out) {
    const std::string t = sjis::trim(text);
    if (t.empty())
        return false;
    // Not strtod: the locale of a running window could expect a decimal comma.
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

bool readInteger(const std::string& text, int& out) {
    const std::string t = sjis::trim(text);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
}

} // namespace

std::vector<LabelPaper> ParseLabelPapers(const std::vector<std::string>& lines) {
    std::vector<LabelPaper> labels;
    for (std::size_t i = 0; i + 1 < lines.size() && i + kBlockLines <= lines.size(); i += kBlockLines) {
        const std::string& head = lines[i];
        const std::size_t comma = head.find(',');
        LabelPaper label;
        label.Line = i + 1;
        label.Maker =
            head.substr(head.empty() ? 0 : 1, comma == std::string::npos ? std::string::npos : comma - 1);
        label.Title = comma == std::string::npos ? std::string() : head.substr(comma + 1);
        std::string* values[] = {&label.Orientation, &label.Width,        &label.Height,
                                 &label.TopMargin,   &label.BottomMargin, &label.LeftMargin,
                                 &label.RightMargin, &label.Columns,      &label.Rows};
        for (std::size_t k = 0; k < 9; ++k)
            *values[k] = valueOf(lines[i + 1 + k]);
        labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<LabelPaper> LabelsOfMaker(const std::vector<LabelPaper>& labels, const std::string& maker) {
    std::vector<LabelPaper> out;
    for (const LabelPaper& label : labels)
        if (label.Maker == maker)
            out.push_back(label);
    return out;
}

ReadResult ReadPaperFile(const std::string& path, std::vector<std::string>& lines) {
    std::string data;
    const ReadResult read = readWholeFile(path, data);
    if (read)
        lines = splitListText(data);
    return read;
}

WriteResult WritePaperFile(const std::string& path, const std::vector<std::string>& lines) {
    return writeListFile(path, lines);
}

std::string MissingLabelField(const NewLabel& label) {
    const std::pair<const std::string*, const char*> fields[] = {
        {&label.Title, "ラベルのタイトルを入力して下さい"},
        {&label.Width, "ラベル幅を入力して下さい"},
        {&label.Height, "ラベル高さを入力して下さい"},
        {&label.TopMargin, "上余白を入力して下さい"},
        {&label.BottomMargin, "下余白を入力して下さい"},
        {&label.LeftMargin, "左余白を入力して下さい"},
        {&label.RightMargin, "右余白を入力して下さい"},
        {&label.Columns, "列数を入力して下さい"},
        {&label.Rows, "段数を入力して下さい"},
    };
    for (const auto& [text, message] : fields)
        if (sjis::isBlank(*text))
            return sjis::fromUtf8(message);
    return {};
}

std::optional<std::size_t> FindUserLabel(const std::vector<std::string>& lines, const std::string& title) {
    const std::string wanted = sjis::upperAnsi(userPrefix() + title);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (sjis::upperAnsi(lines[i]) == wanted)
            return i;
    return std::nullopt;
}

bool AppendUserLabel(std::vector<std::string>& lines, const NewLabel& label) {
    if (FindUserLabel(lines, label.Title))
        return false;
    lines.push_back(userPrefix() + label.Title);
    lines.push_back(label.Landscape ? "1'" : "0'");
    for (const std::string* value : {&label.Width, &label.Height, &label.TopMargin, &label.BottomMargin,
                                     &label.LeftMargin, &label.RightMargin, &label.Columns, &label.Rows})
        lines.push_back(*value + "'");
    return true;
}

bool DeleteUserLabel(std::vector<std::string>& lines, const std::string& title) {
    const auto at = FindUserLabel(lines, title);
    if (!at)
        return false;
    const std::size_t end = std::min(lines.size(), *at + kBlockLines);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
}

double LabelSheet::HorizontalPitchMm() const {
    return Columns > 1 ? (SheetWidthMm - LeftMm - RightMm - WidthMm) / (Columns - 1) : 0;
}

double LabelSheet::VerticalPitchMm() const {
    return Rows > 1 ? (SheetHeightMm - TopMm - BottomMm - HeightMm) / (Rows - 1) : 0;
}

double LabelSheet::LabelLeftMm(int column) const {
    return LeftMm + column * HorizontalPitchMm();
}

double LabelSheet::LabelTopMm(int row) const {
    return TopMm + row * VerticalPitchMm();
}

int LabelSheet::SheetCount(int records) const {
    return CanPlace() && records > 0 ? (records + PerSheet() - 1) / PerSheet() : 0;
}

std::vector<PlacedLabel> LabelsOnSheet(const LabelSheet& labels, int sheet, int records) {
    std::vector<PlacedLabel> placed;
    for (int r = 0; r < labels.Rows; ++r)
        for (int c = 0; c < labels.Columns; ++c) {
            const int index = sheet * labels.PerSheet() + r * labels.Columns + c;
            if (index < records)
                placed.push_back({index, c, r});
        }
    return placed;
}

std::optional<LabelSheet> ToLabelSheet(const LabelPaper& label, std::string* why) {
    LabelSheet sheet;
    if (sjis::trim(label.Orientation) != "0") {
        sheet.SheetWidthMm = 297;
        sheet.SheetHeightMm = 210;
    }
    // line within the block, caption, text, whether it is read
    auto refuse = [&](std::size_t lineInBlock, const char* caption, const std::string& text) {
        if (why)
            *why = std::to_string(label.Line + lineInBlock) + sjis::fromUtf8("行目: ") +
                   sjis::fromUtf8(caption) + " \"" + sjis::trim(text) + sjis::fromUtf8("\" は使えない値です");
        return std::nullopt;
    };
    const struct {
        const std::string* text;
        int* value;
        std::size_t line;
        const char* caption;
    } counts[] = {{&label.Columns, &sheet.Columns, 8, "列数"}, {&label.Rows, &sheet.Rows, 9, "段数"}};
    for (const auto& c : counts)
        if (!readInteger(*c.text, *c.value) || *c.value < 0 || *c.value > 300)
            return refuse(c.line, c.caption, *c.text);
    const struct {
        const std::string* text;
        double* value;
        std::size_t line;
        const char* caption;
        double most; // the sheet's side
        bool positive;
    } sizes[] = {
        {&label.Width, &sheet.WidthMm, 2, "ラベル幅", sheet.SheetWidthMm, true},
        {&label.Height, &sheet.HeightMm, 3, "ラベル高さ", sheet.SheetHeightMm, true},
        {&label.TopMargin, &sheet.TopMm, 4, "上余白", sheet.SheetHeightMm, false},
        {&label.BottomMargin, &sheet.BottomMm, 5, "下余白", sheet.SheetHeightMm, false},
        {&label.LeftMargin, &sheet.LeftMm, 6, "左余白", sheet.SheetWidthMm, false},
        {&label.RightMargin, &sheet.RightMm, 7, "右余白", sheet.SheetWidthMm, false},
    };
    for (const auto& s : sizes) {
        // also false for NaN
        const bool read = readNumber(*s.text, *s.value);
        if (!read || !(*s.value >= 0 && *s.value <= s.most) || (s.positive && *s.value == 0))
            return refuse(s.line, s.caption, *s.text);
    }
    return sheet;
}
