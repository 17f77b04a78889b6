// The paper table and the default boxes, checked against the rows of the layout table as they
// were first written down (paper name, direction, then eleven boxes left,top,width,height), less
// the boxes moved for Japan Post's code frames and barcode rules (tested where those are).
#include "BarcodeOnPage.h"
#include "LayoutBoxes.h"
#include "PaperKind.h"
#include "PostalCodeFrames.h"
#include "PreviewGeometry.h"
#include "StampMarks.h"
#include "nearest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const kTableRows[] = {
    R"(| 郵政 | 縦 | 177,51,178,25 | 292,162,70,347 | 191,163,98,344 | 27,335,85,178 | 29,525,107,17 | 99,124,275,31 | 157,164,31,142 | 157,314,31,142 | 123,164,31,142 | 123,314,31,142 | 27,237,22,90 |)",
    R"(| 郵政 | 横 | 177,51,178,25 | 37,195,330,69 | 37,267,330,99 | 25,430,177,84 | 31,525,108,18 | 37,156,330,28 | 206,430,75,39 | 283,430,75,39 | 206,474,75,39 | 284,474,75,39 | 13,157,22,90 |)",
    R"(| エコー | 縦 | 177,51,178,25 | 301,138,52,232 | 194,139,104,227 | 25,191,88,136 | 30,337,108,19 | 101,109,278,24 | 162,139,30,95 | 161,236,30,95 | 130,139,30,95 | 129,236,30,95 | 25,141,22,90 |)",
    R"(| エコー | 横 | 177,51,178,25 | 90,158,268,44 | 90,204,270,68 | 26,274,146,54 | 32,334,107,17 | 90,131,270,25 | 174,274,89,26 | 270,274,89,26 | 174,302,89,26 | 270,302,89,26 | 26,140,22,90 |)",
    R"(| 年賀 | 縦 | 177,51,178,25 | 282,148,53,300 | 177,148,102,300 | 27,302,74,154 | 31,469,110,18 | 98,110,284,24 | 144,148,31,142 | 144,302,31,142 | 111,148,31,142 | 111,302,31,142 | 27,225,22,90 |)",
    R"(| 年賀 | 横 | 177,51,178,25 | 28,227,328,60 | 30,291,326,82 | 31,379,164,73 | 29,472,109,18 | 98,110,284,24 | 199,379,73,34 | 275,379,73,34 | 199,417,73,34 | 275,416,73,34 | 98,138,22,90 |)",
    R"(| 暑中 | 縦 | 177,51,178,25 | 289,170,70,287 | 187,170,99,288 | 28,286,89,171 | 28,470,109,21 | 91,127,277,28 | 154,171,31,142 | 154,316,31,142 | 120,171,31,142 | 120,316,31,142 | 28,147,22,90 |)",
    R"(| 暑中 | 横 | 177,51,178,25 | 40,168,321,60 | 40,231,321,98 | 40,375,158,80 | 30,470,111,22 | 40,132,321,25 | 201,375,77,36 | 282,375,77,36 | 201,419,77,36 | 282,419,77,36 | 12,133,22,90 |)",
    R"(| 長形2号 | 縦 | 76,23,100,15 | 126,124,51,226 | 80,124,51,226 | 21,260,54,134 | 21,398,54,15 | 21,85,118,15 | 59,124,19,65 | 59,192,19,65 | 37,124,19,65 | 37,192,19,65 | 12,125,22,90 |)",
    R"(| 長形2号 | 横 | 76,23,100,15 | 21,127,158,35 | 21,167,158,57 | 75,356,105,42 | 126,399,54,15 | 21,85,118,15 | 21,226,157,26 | 21,254,157,26 | 21,282,157,26 | 21,310,157,26 | 21,337,22,90 |)",
    R"(| 長形3号 | 縦 | 123,25,89,15 | 147,116,51,218 | 92,116,49,218 | 20,238,62,153 | 20,392,53,15 | 45,88,142,15 | 71,116,19,54 | 71,176,19,54 | 49,116,19,54 | 49,176,19,54 | 20,148,22,90 |)",
    R"(| 長形3号 | 横 | 123,25,88,15 | 22,111,189,48 | 22,164,189,76 | 98,355,117,40 | 157,396,53,15 | 22,77,141,15 | 22,244,189,21 | 22,268,189,21 | 22,292,189,21 | 22,316,189,21 | 22,341,22,90 |)",
    R"(| 長形4号 | 縦 | 76,27,102,15 | 126,136,51,226 | 80,136,51,226 | 23,269,53,125 | 21,398,65,18 | 21,85,163,17 | 52,136,24,63 | 52,202,24,63 | 25,136,24,63 | 25,202,24,63 | 4,136,22,90 |)",
    R"(| 長形4号 | 横 | 76,27,101,15 | 20,127,158,35 | 20,167,158,57 | 75,356,105,42 | 114,403,66,21 | 20,90,163,15 | 20,230,156,23 | 20,256,156,23 | 20,282,156,23 | 20,308,156,23 | 20,333,22,90 |)",
    R"(| 長形3号(横) | 縦 | 282,17,85,15 | 326,60,51,150 | 274,52,51,160 | 21,65,54,134 | 21,203,55,15 | 93,19,142,15 | 237,52,32,159 | 202,52,32,159 | 167,52,32,159 | 132,52,32,159 | 10,10,22,90 |)",
    R"(| 長形3号(横) | 横 | 16,19,93,15 | 16,66,234,36 | 16,106,234,52 | 272,145,94,46 | 275,196,61,15 | 16,48,142,15 | 16,160,116,23 | 134,160,116,23 | 16,185,116,23 | 134,185,116,23 | 360,57,22,90 |)",
    R"(| 角形2号 | 縦 | 168,32,126,19 | 237,90,51,218 | 175,90,49,318 | 20,238,62,153 | 20,399,57,15 | 71,91,97,15 | 137,90,33,119 | 137,212,33,119 | 100,90,33,119 | 100,212,33,119 | 20,145,22,90 |)",
    R"(| 角形2号 | 横 | 167,32,125,17 | 75,111,189,48 | 35,181,259,76 | 198,375,117,40 | 271,416,43,15 | 122,77,97,15 | 35,261,259,22 | 35,286,259,22 | 35,311,259,22 | 35,336,259,22 | 15,15,22,90 |)",
    R"(| 角形3号 | 縦 | 238,33,147,23 | 347,116,51,218 | 201,105,47,309 | 20,238,62,153 | 20,399,61,15 | 47,107,142,15 | 156,105,29,121 | 156,229,29,121 | 124,105,29,121 | 124,230,29,121 | 20,142,22,90 |)",
    R"(| 角形3号 | 横 | 238,33,147,24 | 125,111,189,48 | 55,204,319,76 | 298,375,117,40 | 354,416,60,15 | 222,77,139,15 | 54,285,153,30 | 220,285,153,30 | 55,319,153,30 | 220,319,153,30 | 15,15,22,90 |)",
    R"(| labels | – | 8,5,110,24 | 8,61,260,31 | 8,95,259,52 | 8,40,115,24 | 21,407,85,21 | 8,32,327,26 | 271,61,63,15 | 271,78,63,15 | 271,96,63,15 | 271,114,63,15 | 15,15,90,90 |)",
};

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, '|')) {
        const auto b = cell.find_first_not_of(' ');
        const auto e = cell.find_last_not_of(' ');
        if (b != std::string::npos)
            out.push_back(cell.substr(b, e - b + 1));
    }
    return out;
}

BoxPx box(const std::string& text) {
    BoxPx b;
    char comma;
    std::stringstream in(text);
    in >> b.left >> comma >> b.top >> comma >> b.width >> comma >> b.height;
    return b;
}

// Boxes that moved from the table: made room below or under the name for the barcode, or took the
// mark off the sender, the insertion texts or the label's code line (box index: 1 address, 2 name,
// 3 sender, 4 sender code, 6–9 insertion texts, 10 mark).
bool movedFromTheTable(const std::string& paper, const std::string& dir, int box) {
    const struct {
        const char* paper;
        const char* dir;
        std::vector<int> boxes;
    } moved[] = {
        {"郵政", "縦", {1, 2, 3}},
        {"エコー", "横", {3, 4, 6, 7, 8, 9}},
        {"年賀", "横", {3, 6, 7, 8, 9}},
        {"長形2号", "横", {6, 7, 8, 9, 10}},
        {"長形3号", "横", {6, 7, 8, 9, 10}},
        {"長形4号", "横", {6, 7, 8, 9, 10}},
        {"長形3号(横)", "横", {6, 7, 8, 9}},
        {"エコー", "縦", {10}},
        {"年賀", "縦", {10}},
        {"長形2号", "縦", {10}},
        {"長形3号", "縦", {10}},
        {"長形4号", "縦", {10}},
        {"長形3号(横)", "縦", {10}},
        {"角形3号", "縦", {10}},
        {"labels", "–", {10}},
    };
    for (const auto& m : moved)
        if (paper == m.paper && dir == m.dir)
            return std::find(m.boxes.begin(), m.boxes.end(), box) != m.boxes.end();
    return false;
}

TEST(DefaultBoxes, EveryRowOfTheTableBesidesTheMovedBoxes) {
    int checked = 0;
    for (const char* row : kTableRows) {
        const std::vector<std::string> c = cells(row);
        ASSERT_EQ(c.size(), 13u) << row;
        const int kind = c[0] == "labels" ? kPaperLabel : PaperKindByName(c[0]);
        ASSERT_GE(kind, 0) << c[0];
        const LayoutBoxes boxes = DefaultBoxes(kind, c[1] != "横");
        const BoxPx expected[11] = {box(c[2]), box(c[3]), box(c[4]),  box(c[5]),  box(c[6]), box(c[7]),
                                    box(c[8]), box(c[9]), box(c[10]), box(c[11]), box(c[12])};
        const BoxPx actual[11] = {boxes.PostCode,     boxes.Address,        boxes.Name,
                                  boxes.Sender,       boxes.SenderPostCode, boxes.Customer,
                                  boxes.InsertStr[0], boxes.InsertStr[1],   boxes.InsertStr[2],
                                  boxes.InsertStr[3], boxes.Stamp};
        for (int i = 0; i < 11; ++i) {
            if ((i == 0 && kind != kPaperLabel) || i == 5 || movedFromTheTable(c[0], c[1], i))
                continue;
            if (c[0] == "角形3号") {
                // The table's boxes were drawn on a 216 × 227 preview (426 px wide); on the true
                // 216 × 277 envelope every box keeps its millimetres, within a pixel.
                if (i == 10)
                    continue; // the mark keeps its picture's shape
                const double oldScale = 426 / 216.0, newScale = PreviewScale(10, 216, 277);
                EXPECT_NEAR(actual[i].left / newScale, expected[i].left / oldScale, 1 / newScale)
                    << c[1] << i;
                EXPECT_NEAR(actual[i].top / newScale, expected[i].top / oldScale, 1 / newScale) << c[1] << i;
                EXPECT_NEAR(actual[i].width / newScale, expected[i].width / oldScale, 1 / newScale)
                    << c[1] << i;
                EXPECT_NEAR(actual[i].height / newScale, expected[i].height / oldScale, 1 / newScale)
                    << c[1] << i;
                continue;
            }
            EXPECT_EQ(actual[i], expected[i]) << c[0] << " " << c[1] << " box " << i;
        }
        ++checked;
    }
    EXPECT_EQ(checked, 21);
    EXPECT_EQ(DefaultBoxes(kPaperLabel, true), DefaultBoxes(kPaperLabel, false));
    EXPECT_THROW(DefaultBoxes(11, true), std::out_of_range);
}

// Japan Post's frames: 12 mm from the top and 8 mm from the right on standard-size mail, 18 and 18
// on the larger envelopes; the default code box lies on them (within half a preview pixel).
TEST(DefaultBoxes, TheCodeBoxLiesOnTheFramesAsJapanPostPrintsThem) {
    const struct {
        const char* paper;
        double top, right;
    } cases[] = {
        {"郵政", 12, 8},     {"エコー", 12, 8},   {"年賀", 12, 8},        {"暑中", 12, 8},
        {"長形3号", 12, 8},  {"長形4号", 12, 8},  {"長形3号(横)", 12, 8}, {"長形2号", 18, 18},
        {"角形2号", 18, 18}, {"角形3号", 18, 18},
    };
    EXPECT_DOUBLE_EQ(RecipientZipFrames().RowWidthMm(), 47.7);
    for (const auto& c : cases) {
        const int kind = PaperKindByName(c.paper);
        const PaperInfo& paper = PaperOf(kind);
        const double scale = PreviewScale(kind, paper.widthMm, paper.heightMm);
        for (bool vertical : {true, false}) {
            const BoxPx code = DefaultBoxes(kind, vertical).PostCode;
            EXPECT_NEAR(ZipBoxMm(code.top, scale), c.top, 0.5 / scale) << c.paper;
            EXPECT_NEAR(paper.widthMm - ZipBoxMm(code.left, scale) - 47.7, c.right, 0.5 / scale) << c.paper;
        }
    }
    // a 100 × 148 card: the frames' left edges as Japan Post gives them
    const double lefts[7] = {44.3, 51.3, 58.3, 65.9, 72.7, 79.5, 86.3};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(RecipientZipRowMm(1).x + RecipientZipFrames().leftMm[static_cast<std::size_t>(i)],
                    lefts[i], 1e-9);
}

// The default barcode box keeps every placement rule on every paper and direction, with every
// other element of the page switched on (sender with its code frames, four insertion texts, a mark).
TEST(DefaultBoxes, TheBarcodeKeepsJapanPostsRulesOnEveryPaperAndDirection) {
    for (int kind = 1; kind <= 10; ++kind)
        for (bool vertical : {true, false})
            for (bool everything : {false, true}) {
                AddressPrintOptions o = DefaultAddressPrintOptions(kind, vertical, 600);
                o.CustomerBarcode = true;
                if (everything) {
                    o.PrintSender = true;
                    o.InsertStr = {true, true, true, true};
                    o.Stamp = vertical ? 3 : 16;
                    o.Boxes.Stamp = FitStampBox(o.Boxes.Stamp, o.Stamp);
                }
                const BarcodePlacement placement = BarcodePlacementOf(o);
                EXPECT_TRUE(placement.Broken().empty())
                    << PaperOf(kind).name << (vertical ? " 縦" : " 横") << ": "
                    << BarcodePlacementNote(placement.Broken(), vertical);
                const std::optional<PlacedBarcode> placed = BarcodeOnPage(o);
                ASSERT_TRUE(placed);
                EXPECT_GE(placed->sizePt, kBarcodeMinPt) << PaperOf(kind).name;
                EXPECT_LE(placed->sizePt, kBarcodePt) << PaperOf(kind).name;
            }
}

TEST(PaperKind, SizesAndFramePlaces) {
    struct Case {
        const char* name;
        double w, h, top, right;
    } cases[] = {
        {"郵政", 100, 148, 12, 8},     {"年賀", 100, 148, 12, 8},        {"長形2号", 119, 277, 18, 18},
        {"長形3号", 120, 235, 12, 8},  {"長形3号(横)", 235, 120, 12, 8}, {"角形2号", 240, 332, 18, 18},
        {"角形3号", 216, 277, 18, 18},
    };
    for (const Case& c : cases) {
        const PaperInfo& p = PaperOf(PaperKindByName(c.name));
        EXPECT_EQ(p.widthMm, c.w) << c.name;
        EXPECT_EQ(p.heightMm, c.h) << c.name;
        EXPECT_EQ(p.zipRowTopMm, c.top) << c.name;
        EXPECT_EQ(p.zipRowRightMm, c.right) << c.name;
    }
    EXPECT_EQ(PaperKindByName("タックシール"), -1); // labels are chosen on their own tab
}

TEST(PreviewGeometry, PanelTakesThePapersAspect) {
    EXPECT_EQ(PreviewPanelSize(1, 100, 148), (SizePx{383, 567}));
    EXPECT_EQ(PreviewPanelSize(6, 120, 235), (SizePx{230, 450}));
    EXPECT_EQ(PreviewPanelSize(8, 235, 120), (SizePx{441, 225}));
    EXPECT_EQ(PreviewPanelSize(kPaperLabel, 86.4, 42.3), (SizePx{384, 188}));
    EXPECT_DOUBLE_EQ(PreviewScale(1, 100, 148), 3.81);
}

// Sizes from a damaged file saturate instead of overflowing.
TEST(PreviewGeometry, HugeAndBrokenValuesStayDefined) {
    EXPECT_EQ(nearest(1e308), INT_MAX);
    EXPECT_EQ(nearest(-std::numeric_limits<double>::infinity()), INT_MIN);
    EXPECT_EQ(nearest(std::nan("")), 0);
    EXPECT_EQ(PreviewPictureSize({INT_MIN, 1}), (SizePx{0, 0}));
    EXPECT_EQ(PreviewPanelSize(kPaperLabel, 1, 297), (SizePx{384, 1134})); // at most twice a postcard
    EXPECT_EQ(PreviewPanelSize(kPaperLabel, 50, -5).height, 0);
    const RectDev huge = MapBox({INT_MAX, INT_MIN, INT_MAX, INT_MIN}, 3.81, true, 600, 600);
    EXPECT_EQ(huge.left, INT_MAX);
    EXPECT_EQ(huge.top, INT_MIN);
}

TEST(PreviewGeometry, BoxesSnapToWholeMillimetres) {
    const double scale = 3.81;
    // 郵政 vertical address box 292,162,70,347: inset to 296,166,62,339 → 78,44,16,89 mm.
    EXPECT_EQ(MapBox({292, 162, 70, 347}, scale, true, 600, 600), (RectDev{1843, 1039, 378, 2102}));
    // The barcode box is used as it is: 99,124,275,31 → 26,33,72,8 mm, x and y at their own dpi.
    EXPECT_EQ(MapBox({99, 124, 275, 31}, scale, false, 300, 600), (RectDev{307, 780, 850, 189}));
    EXPECT_EQ(PrintMarginDev(600), 5);
    EXPECT_EQ(PrintMarginDev(300), 2);
}

} // namespace

#include "PrintableArea.h"

namespace {

TEST(PrintableArea, FrameOnThePreview) {
    // A 600 dpi printer with 4.23 mm (100 units) margins on a 100 mm wide preview of 3.81 px/mm.
    const double p = 3.81 * 25.4; // preview pixels per inch
    PrinterMetrics printer{100, 50, 600, 600, 91.5, 139.5};
    EXPECT_EQ(PrintableAreaFrame(printer, p), (PreviewFrame{16, 8, 16 + 349, 8 + 531}));
    // A borderless printer: the frame keeps one pixel off the preview's edge on the left and top.
    PrinterMetrics borderless{0, 0, 600, 600, 100, 148};
    EXPECT_EQ(PrintableAreaFrame(borderless, p), (PreviewFrame{1, 1, 381, 564}));
}

} // namespace

#include "StampMarks.h"

namespace {

TEST(StampMarks, ListAndPictureAspect) {
    EXPECT_EQ(StampCaption(3), "請求書在中(縦)");
    EXPECT_EQ(StampCaption(12), "親展（縦）");
    EXPECT_EQ(StampCaption(26), "極秘（横）");
    EXPECT_EQ(StampByName("請求書在中", false), 16);
    EXPECT_EQ(StampByName("親展（縦）", false), 12);
    EXPECT_EQ(StampByName("至急", true), 0);
    // The default 22 × 90 box takes the picture's aspect, no side below 20 pixels.
    EXPECT_EQ(FitStampBox({27, 237, 22, 90}, 3), (BoxPx{27, 237, 27, 90}));     // 150 × 504
    EXPECT_EQ(FitStampBox({27, 237, 22, 90}, 16), (BoxPx{27, 237, 67, 20}));    // 504 × 150
    EXPECT_EQ(FitStampBox({27, 237, 60, 300}, 12), (BoxPx{27, 237, 158, 300})); // 親展 150 × 285
}

} // namespace

// A chosen mark lands on blank paper: on every paper and direction, with every other element of
// the page switched on, the default mark box shaped for each mark of the page's direction (labels
// are written horizontally) lies inside the page and over no other element as it is printed.
TEST(DefaultBoxes, TheMarkCoversNoOtherElementOnEveryPaperAndDirection) {
    struct Page {
        int kind;
        bool vertical;
        double labelWidthMm = 0, labelHeightMm = 0;
    };
    std::vector<Page> pages;
    for (int kind = 1; kind <= 10; ++kind)
        for (bool vertical : {true, false})
            pages.push_back({kind, vertical});
    // the delivered labels' widest, lowest, narrowest and a sheet-sized one
    for (const auto& [w, h] :
         {std::pair{86.4, 42.3}, {60.0, 20.0}, {38.1, 21.2}, {42.0, 74.25}, {210.0, 297.0}})
        pages.push_back({kPaperLabel, false, w, h});
    for (const Page& page : pages) {
        AddressPrintOptions o =
            DefaultAddressPrintOptions(page.kind == kPaperLabel ? 1 : page.kind, page.vertical, 600);
        if (page.kind == kPaperLabel) {
            o.PaperKind = kPaperLabel;
            o.PaperWidthMm = page.labelWidthMm;
            o.PaperHeightMm = page.labelHeightMm;
            o.Boxes = DefaultBoxes(kPaperLabel, false);
        }
        o.PrintSender = true;
        o.CustomerBarcode = true;
        o.InsertStr = {true, true, true, true};
        NormaliseForPaper(o);
        // every element but the mark, where it is printed
        const BarcodePlacement printed = BarcodePlacementOf(o);
        std::vector<RectMm> others = printed.Others;
        others.insert(others.end(), {printed.Address, printed.Name, printed.Barcode});
        const std::string where =
            (page.kind == kPaperLabel
                 ? std::to_string(page.labelWidthMm) + " × " + std::to_string(page.labelHeightMm) + " label"
                 : std::string(PaperOf(page.kind).name)) +
            (o.Vertical ? " 縦" : " 横");
        for (int stamp = 1; stamp <= kStampCount; ++stamp) {
            if (StampIsVertical(stamp) != o.Vertical)
                continue;
            const RectDev d = BoxMm(FitStampBox(o.Boxes.Stamp, stamp), o.PreviewScale(), false);
            const RectMm mark{double(d.left), double(d.top), double(d.width), double(d.height)};
            EXPECT_TRUE(mark.left >= 0 && mark.top >= 0 && mark.right() <= o.PaperWidthMm &&
                        mark.bottom() <= o.PaperHeightMm)
                << where << ", " << StampCaption(stamp);
            for (std::size_t i = 0; i < others.size(); ++i)
                EXPECT_FALSE(mark.Intersects(others[i]))
                    << where << ", " << StampCaption(stamp) << ": element " << i << " at " << others[i].left
                    << "," << others[i].top << " " << others[i].width << " × " << others[i].height;
        }
    }
}
