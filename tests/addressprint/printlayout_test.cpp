// Saved address-print layouts in config.ini, and moving and resizing layout boxes on the preview.
#include "AddressPrintOptions.h"
#include "BoxDrag.h"
#include "IniFile.h"
#include "PrintLayoutConfig.h"
#include "TempDir.h"
#include "UnitSenderInfo.h"
#include "fileio.h"
#include "sjis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

PrintLayout sampleLayout() {
    PrintLayout l;
    l.Vertical = false;
    l.PrintSender = true;
    l.PrintCustomer = true;
    l.InsertStr = {true, false, true, false};
    l.StampNo = 15;
    l.Font = sjis::fromUtf8("ＭＳ Ｐ明朝");
    l.Boxes = DefaultBoxes(6, false);
    l.Boxes.Stamp = {};
    l.Boxes.Name.left += 3; // not a default anywhere
    l.ZipPrintState = true;
    l.LabelMaker = 2;
    l.LabelRow = 4;
    l.AddresseeSize = true;
    l.SenderNo = 3;
    l.SenderUseType = 1;
    l.PrintControlNo = 4;
    return l;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(PrintLayoutTest, LabelLayoutRoundTripsEveryKeyInOrder) {
    TempDir dir("zorvane-layout");
    IniFile ini(dir.File("config.ini"));
    const PrintLayout saved = sampleLayout();
    ASSERT_TRUE(SavePrintLayout(ini, 0, saved));
    EXPECT_EQ(LoadPrintLayout(ini, 0), saved);
    EXPECT_EQ(ini.ReadInteger("PRINT_CONF", "POSTCARD_INDEX", -1), 0);

    const std::string text = fileText(dir.File("config.ini"));
    const char* order[] = {"[PRINT_CONF0]",
                           "VERTICAL=0",
                           "PRINT_SENDER=1",
                           "PRINT_COSTOM=1",
                           "PRINT_INSERT_STR_1=1",
                           "PRINT_INSERT_STR_4=0",
                           "STAMP_NO=15",
                           "FONT=",
                           "ZIP_LEFT=",
                           "INSERT_STR_1_LEFT=",
                           "INSERT_STR_4_HIG=",
                           "ADD_LEFT=",
                           "NAM_LEFT=",
                           "CUS_LEFT=",
                           "SEN_LEFT=",
                           "SZIP_HIG=",
                           "ZIPPRINTSTATE=1",
                           "P_MAKER=2",
                           "P_INDEX=4",
                           "ATE_SIZE=1",
                           "SUSE_NO=3",
                           "SUSE_TYPE=1",
                           "SPRINT_CONTROL=4"};
    std::size_t at = 0;
    for (const char* key : order) {
        const std::size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        at = found;
    }
}

TEST(PrintLayoutTest, PostcardsHaveNoLabelKeysAndKindsStayIndependent) {
    TempDir dir("zorvane-layout");
    IniFile ini(dir.File("config.ini"));
    PrintLayout postcard = sampleLayout();
    ASSERT_TRUE(SavePrintLayout(ini, 1, postcard));
    EXPECT_FALSE(ini.ValueExists("PRINT_CONF1", "P_MAKER"));
    EXPECT_FALSE(ini.ValueExists("PRINT_CONF1", "P_INDEX"));

    PrintLayout envelope;
    envelope.Boxes = DefaultBoxes(6, true);
    ASSERT_TRUE(SavePrintLayout(ini, 6, envelope));
    // Reading a postcard gives the label keys their defaults.
    postcard.LabelMaker = 1;
    postcard.LabelRow = 0;
    EXPECT_EQ(LoadPrintLayout(ini, 1), postcard);
    envelope.Boxes.Stamp = {};
    EXPECT_EQ(LoadPrintLayout(ini, 6), envelope);
    EXPECT_EQ(ini.ReadInteger("PRINT_CONF", "POSTCARD_INDEX", -1), 6);
}

TEST(PrintLayoutTest, AMissingSectionReadsTheDefaults) {
    TempDir dir("zorvane-layout");
    const PrintLayout l = LoadPrintLayout(IniFile(dir.File("none.ini")), 3);
    EXPECT_EQ(l, PrintLayout{});
    EXPECT_TRUE(l.Vertical);
    EXPECT_EQ(l.Font, sjis::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(l.Boxes, LayoutBoxes{});
}

// Coordinates no preview has (a damaged or hand-edited config.ini) read as the key's default and
// are reported with their line; an ordinary value next to them is kept, text that is not a number
// reads as the default quietly, as the INI reader does.
TEST(PrintLayoutTest, BoxValuesBeyondAnyPreviewAreDamageOfTheirKey) {
    TempDir dir("zorvane-layout");
    const std::string path = dir.File("config.ini");
    std::ofstream(path) << "[PRINT_CONF1]\r\nZIP_LEFT=2147483647\r\nZIP_TOP=51\r\nADD_TOP=-2147483648\r\n"
                           "NAM_WID=99999999999\r\nCUS_LEFT=abc\r\nSEN_HIG=10001\r\nSEN_WID=-10000\r\n";
    std::vector<std::string> damage;
    const PrintLayout l = LoadPrintLayout(IniFile(path), 1, &damage);
    ASSERT_EQ(damage.size(), 4u);
    for (const auto& [i, line, key] : {std::tuple{0, "2", "ZIP_LEFT"}, std::tuple{1, "4", "ADD_TOP"},
                                       std::tuple{2, "5", "NAM_WID"}, std::tuple{3, "7", "SEN_HIG"}}) {
        const std::string& d = damage[static_cast<std::size_t>(i)];
        EXPECT_NE(d.find(path), std::string::npos) << d;
        EXPECT_NE(d.find(std::string(line) + " 行目"), std::string::npos) << d;
        EXPECT_NE(d.find(key), std::string::npos) << d;
    }
    EXPECT_EQ(l.Boxes.PostCode, (BoxPx{0, 51, 0, 0}));
    EXPECT_EQ(l.Boxes.Address.top, 0);
    EXPECT_EQ(l.Boxes.Name.width, 0);
    EXPECT_EQ(l.Boxes.Customer.left, 0);
    EXPECT_EQ(l.Boxes.Sender, (BoxPx{0, 0, -10000, 0}));

    // A config.ini that cannot be read: every default, and its reason.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    damage.clear();
    EXPECT_EQ(LoadPrintLayout(IniFile(path), 1, &damage), LoadPrintLayout(IniFile(dir.File("none.ini")), 1));
    EXPECT_EQ(damage, std::vector<std::string>{path + ": " + NotARegularFileMessage});
}

// A 角形3号 layout saved when the envelope was drawn 227 mm high keeps its millimetres on the
// 277 mm envelope; one saved since (with the height) is read as stored.
TEST(PrintLayoutTest, OldKaku3LayoutsKeepTheirMillimetres) {
    TempDir dir("zorvane-layout");
    const std::string path = dir.File("config.ini");
    std::ofstream(path) << "[PRINT_CONF10]\r\nADD_LEFT=347\r\nADD_TOP=116\r\nADD_WID=51\r\nADD_HIG=218\r\n";
    IniFile ini(path);
    PrintLayout old = LoadPrintLayout(ini, 10);
    EXPECT_EQ(old.Boxes.Address, (BoxPx{284, 95, 42, 179})); // × 349 / 426
    ASSERT_TRUE(SavePrintLayout(ini, 10, old));
    EXPECT_EQ(ini.ReadString("PRINT_CONF10", "PAPER_HEIGHT", ""), "277");
    EXPECT_EQ(LoadPrintLayout(ini, 10), old);
    // other papers never get the key
    ASSERT_TRUE(SavePrintLayout(ini, 9, old));
    EXPECT_FALSE(ini.ValueExists("PRINT_CONF9", "PAPER_HEIGHT"));
}

TEST(PrintLayoutTest, OutOfRangeIndexesFallBackToTheFirstEntry) {
    PrintLayout l = sampleLayout();
    l.StampNo = 27;
    l.SenderUseType = 5;
    l.PrintControlNo = -1;
    AddressPrintOptions o = DefaultAddressPrintOptions(1, true, 600);
    const BoxPx stamp = o.Boxes.Stamp;
    ApplyPrintLayout(l, o);
    EXPECT_EQ(o.Stamp, 0);
    EXPECT_FALSE(o.SenderOffice);
    EXPECT_EQ(o.Control, PrintControl::PersonalName);
    EXPECT_EQ(o.Boxes.Name, l.Boxes.Name);
    EXPECT_EQ(o.Boxes.Stamp, stamp); // the mark box is not stored
    EXPECT_FALSE(o.Vertical);
    EXPECT_EQ(o.Face, l.Font);
}

TEST(PrintLayoutTest, ALayoutAppliedAndSavedAgainIsTheSameLayout) {
    // The window saves what it applied, so a postcard layout comes back key for key.
    PrintLayout l = sampleLayout();
    l.Vertical = true;
    AddressPrintOptions o = DefaultAddressPrintOptions(6, true, 600);
    ApplyPrintLayout(l, o);
    EXPECT_TRUE(o.PrintSender);
    EXPECT_EQ(o.SenderNo, 3);
    EXPECT_EQ(o.Sender, nullptr); // the caller picks it from its list
    PrintLayout again = LayoutOfOptions(o, l.LabelMaker, l.LabelRow, l.AddresseeSize);
    again.Boxes.Stamp = l.Boxes.Stamp; // the mark box is not stored
    EXPECT_EQ(again, l);
}

TEST(PrintLayoutTest, LabelsAreHorizontalWithoutASenderWhateverTheLayoutSays) {
    PrintLayout l = sampleLayout();
    l.Vertical = true;
    AddressPrintOptions o = DefaultAddressPrintOptions(1, true, 600);
    o.PaperKind = 0;
    ApplyPrintLayout(l, o);
    EXPECT_FALSE(o.Vertical);
    EXPECT_FALSE(o.PrintSender);
    EXPECT_TRUE(o.CustomerBarcode); // the rest of the layout still applies
    EXPECT_EQ(o.SenderNo, 3);

    // The same rule for options filled by hand.
    AddressPrintOptions hand = DefaultAddressPrintOptions(1, true, 600);
    const TSenderInfo sender;
    const TSenderInfo* someSender = &sender;
    hand.PrintSender = true;
    hand.Sender = someSender;
    NormaliseForPaper(hand);
    EXPECT_TRUE(hand.Vertical);
    EXPECT_EQ(hand.Sender, someSender); // postcards keep both
    hand.PaperKind = 0;
    NormaliseForPaper(hand);
    EXPECT_FALSE(hand.Vertical);
    EXPECT_FALSE(hand.PrintSender);
    EXPECT_EQ(hand.Sender, nullptr);
}

TEST(BoxDragTest, MovingKeepsTheBoxOnThePreviewWithOnePixelSpare) {
    const SizePx preview{384, 567};
    const BoxPx box{100, 200, 50, 60};
    struct Case {
        int dx, dy;
        BoxPx expected;
    };
    const Case cases[] = {
        {10, -20, {110, 180, 50, 60}},
        {-500, -500, {0, 0, 50, 60}},
        {500, 500, {384 - 50 + 1, 567 - 60 + 1, 50, 60}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveBox(box, c.dx, c.dy, preview), c.expected) << c.dx << "," << c.dy;
}

TEST(BoxDragTest, ResizingKeepsTheOppositeCornerAndTheMinimum) {
    const SizePx preview{384, 567};
    const BoxPx box{100, 200, 50, 60}; // right 150, bottom 260
    struct Case {
        BoxHandle handle;
        int x, y;
        BoxPx expected;
    };
    const Case cases[] = {
        {BoxHandle::BottomRight, 170, 300, {100, 200, 70, 100}},
        {BoxHandle::BottomRight, 50, 50, {100, 200, 15, 15}},
        {BoxHandle::TopLeft, 90, 190, {90, 190, 60, 70}},
        {BoxHandle::TopLeft, 149, 259, {135, 245, 15, 15}},
        {BoxHandle::TopRight, 160, 210, {100, 210, 60, 50}},
        {BoxHandle::BottomLeft, 80, 280, {80, 200, 70, 80}},
        {BoxHandle::BottomRight, 999, 999, {100, 200, 284, 367}}, // the mouse is kept on the preview
        {BoxHandle::TopLeft, -40, -40, {0, 0, 150, 260}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResizeBox(box, c.handle, c.x, c.y, preview), c.expected)
            << static_cast<int>(c.handle) << " " << c.x << "," << c.y;
}
