#include "PrintLayoutConfig.h"

#include "AddressPrintOptions.h"
#include "IniFile.h"
#include "StampMarks.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSection = "PRINT_CONF";

// The stored boxes in the order they are written, with their key prefixes.
std::vector<std::pair<const char*, BoxPx*>> storedBoxes(LayoutBoxes& b) {
    return {{"ZIP", &b.PostCode},
            {"INSERT_STR_1", &b.InsertStr[0]},
            {"INSERT_STR_2", &b.InsertStr[1]},
            {"INSERT_STR_3", &b.InsertStr[2]},
            {"INSERT_STR_4", &b.InsertStr[3]},
            {"ADD", &b.Address},
            {"NAM", &b.Name},
            {"CUS", &b.Customer},
            {"SEN", &b.Sender},
            {"SZIP", &b.SenderPostCode}};
}

constexpr int kMaxBoxPx = 10000;

// 角形3号 was once laid out as 216 × 227 mm, its preview 426 pixels wide; on the true 216 × 277 mm
// envelope the preview is 349 wide. Layouts saved since carry the height they were saved for.
constexpr int kKaku3 = 10;
constexpr const char* kKaku3HeightKey = "PAPER_HEIGHT";
constexpr double kKaku3OldToNew = 349.0 / 426.0;

BoxPx scaledBox(const BoxPx& b, double by) {
    auto s = [by](int v) { return static_cast<int>(std::lround(v * by)); };
    return {s(b.left), s(b.top), s(b.width), s(b.height)};
}

int readBoxValue(const IniFile& ini, const std::string& section, const std::string& key,
                 std::vector<std::string>* damage) {
    const int value = ini.ReadInteger(section, key, 0);
    bool damaged = value > kMaxBoxPx || value < -kMaxBoxPx;
    if (!damaged && value == 0 && ini.ReadInteger(section, key, 1) == 1) {
        // the default came back: not a number (read as the default, as the INI reader does), or a
        // number beyond the integers
        const std::string text = ini.ReadString(section, key, "");
        const std::size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
        damaged = text.size() > digits && text[digits] >= '0' && text[digits] <= '9';
    }
    if (!damaged)
        return value;
    if (damage)
        damage->push_back(ini.FileName() + " の " + std::to_string(ini.LineOf(section, key)) + " 行目: [" +
                          section + "] " + key + " の値は使えないため、既定の値で読み込みます");
    return 0;
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

std::string PrintLayoutSection(int paperKind) {
    return kSection + std::to_string(paperKind);
}

PrintLayout LoadPrintLayout(const IniFile& ini, int paperKind, std::vector<std::string>* damage) {
    const std::string s = PrintLayoutSection(paperKind);
    PrintLayout l;
    if (const ReadResult read = ini.Read(); !read && damage) // every key then reads as its default
        damage->push_back(read.Text());
    l.Vertical = ini.ReadBool(s, "VERTICAL", true);
    l.PrintSender = ini.ReadBool(s, "PRINT_SENDER", false);
    l.PrintCustomer = ini.ReadBool(s, "PRINT_COSTOM", false);
    for (int i = 0; i < 4; ++i)
        l.InsertStr[i] = ini.ReadBool(s, "PRINT_INSERT_STR_" + std::to_string(i + 1), false);
    l.StampNo = ini.ReadInteger(s, "STAMP_NO", 0);
    l.Font = ini.ReadString(s, "FONT", l.Font);
    for (auto& [prefix, box] : storedBoxes(l.Boxes)) {
        const std::string p = prefix;
        *box = {readBoxValue(ini, s, p + "_LEFT", damage), readBoxValue(ini, s, p + "_TOP", damage),
                readBoxValue(ini, s, p + "_WID", damage), readBoxValue(ini, s, p + "_HIG", damage)};
    }
    if (paperKind == kKaku3 && ini.SectionExists(s) && !ini.ValueExists(s, kKaku3HeightKey))
        for (auto& [prefix, box] : storedBoxes(l.Boxes))
            *box = scaledBox(*box, kKaku3OldToNew); // the same millimetres on the true envelope
    l.ZipPrintState = ini.ReadBool(s, "ZIPPRINTSTATE", false);
    if (paperKind == 0) {
        l.LabelMaker = ini.ReadInteger(s, "P_MAKER", 1);
        l.LabelRow = ini.ReadInteger(s, "P_INDEX", 0);
    }
    l.AddresseeSize = ini.ReadBool(s, "ATE_SIZE", false);
    l.SenderNo = ini.ReadInteger(s, "SUSE_NO", 0);
    l.SenderUseType = ini.ReadInteger(s, "SUSE_TYPE", 0);
    l.PrintControlNo = ini.ReadInteger(s, "SPRINT_CONTROL", 0);
    return l;
}

WriteResult SavePrintLayout(IniFile& ini, int paperKind, const PrintLayout& layout) {
    PrintLayout l = layout;
    std::vector<std::pair<std::string, std::string>> keys{{"VERTICAL", flag(l.Vertical)},
                                                          {"PRINT_SENDER", flag(l.PrintSender)},
                                                          {"PRINT_COSTOM", flag(l.PrintCustomer)}};
    for (int i = 0; i < 4; ++i)
        keys.emplace_back("PRINT_INSERT_STR_" + std::to_string(i + 1), flag(l.InsertStr[i]));
    keys.emplace_back("STAMP_NO", std::to_string(l.StampNo));
    keys.emplace_back("FONT", l.Font);
    for (auto& [prefix, box] : storedBoxes(l.Boxes)) {
        const std::string p = prefix;
        keys.emplace_back(p + "_LEFT", std::to_string(box->left));
        keys.emplace_back(p + "_TOP", std::to_string(box->top));
        keys.emplace_back(p + "_WID", std::to_string(box->width));
        keys.emplace_back(p + "_HIG", std::to_string(box->height));
    }
    keys.emplace_back("ZIPPRINTSTATE", flag(l.ZipPrintState));
    if (paperKind == 0) {
        keys.emplace_back("P_MAKER", std::to_string(l.LabelMaker));
        keys.emplace_back("P_INDEX", std::to_string(l.LabelRow));
    }
    if (paperKind == kKaku3)
        keys.emplace_back(kKaku3HeightKey, "277");
    keys.emplace_back("ATE_SIZE", flag(l.AddresseeSize));
    keys.emplace_back("SUSE_NO", std::to_string(l.SenderNo));
    keys.emplace_back("SUSE_TYPE", std::to_string(l.SenderUseType));
    keys.emplace_back("SPRINT_CONTROL", std::to_string(l.PrintControlNo));
    if (WriteResult written = ini.WriteString(kSection, "POSTCARD_INDEX", std::to_string(paperKind));
        !written)
        return written;
    return ini.WriteValues(PrintLayoutSection(paperKind), keys);
}

int IndexOrFirst(int index, int count) {
    return index >= 0 && index < count ? index : 0;
}

void ApplyPrintLayout(const PrintLayout& layout, AddressPrintOptions& options) {
    options.Vertical = layout.Vertical;
    options.PrintSender = layout.PrintSender;
    options.SenderNo = IndexOrFirst(layout.SenderNo, 5);
    options.CustomerBarcode = layout.PrintCustomer;
    options.InsertStr = layout.InsertStr;
    options.Stamp = IndexOrFirst(layout.StampNo, kStampCount + 1);
    options.Face = layout.Font;
    const BoxPx stamp = options.Boxes.Stamp;
    options.Boxes = layout.Boxes;
    options.Boxes.Stamp = stamp;
    options.SenderZipInBlock = layout.ZipPrintState;
    options.SenderOffice = IndexOrFirst(layout.SenderUseType, 2) == 1;
    options.Control = static_cast<PrintControl>(IndexOrFirst(layout.PrintControlNo, 5));
    NormaliseForPaper(options);
}

PrintLayout LayoutOfOptions(const AddressPrintOptions& options, int labelMaker, int labelRow,
                            bool addresseeSize) {
    PrintLayout l;
    l.Vertical = options.Vertical;
    l.PrintSender = options.PrintSender;
    l.PrintCustomer = options.CustomerBarcode;
    l.InsertStr = options.InsertStr;
    l.StampNo = options.Stamp;
    if (!options.Face.empty())
        l.Font = options.Face;
    l.Boxes = options.Boxes;
    l.ZipPrintState = options.SenderZipInBlock;
    l.LabelMaker = labelMaker;
    l.LabelRow = labelRow;
    l.AddresseeSize = addresseeSize;
    l.SenderNo = options.SenderNo;
    l.SenderUseType = options.SenderOffice ? 1 : 0;
    l.PrintControlNo = static_cast<int>(options.Control);
    return l;
}
