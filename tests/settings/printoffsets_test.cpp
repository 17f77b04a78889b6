// Per-printer print offsets in config.ini, and the command line's "X,Y" in millimetres.
#include "PrintOffsets.h"

#include "IniFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintOffsets, KeptPerPrinterBesideOtherSectionsAndClampedWhenHandEdited) {
    TempDir dir;
    const std::string config = dir.File("config.ini");
    IniFile(config).WriteString("COMMON", "USE_OPEN_FILE", "1");
    EXPECT_EQ(ReadPrintOffset(config, "Canon_TS8330"), PrintOffset{});

    ASSERT_TRUE(WritePrintOffset(config, "Canon_TS8330", {15, -20}));
    ASSERT_TRUE(WritePrintOffset(config, "PDF", {-3, 0}));
    EXPECT_EQ(ReadPrintOffset(config, "Canon_TS8330"), (PrintOffset{15, -20}));
    EXPECT_EQ(ReadPrintOffset(config, "PDF"), (PrintOffset{-3, 0}));
    EXPECT_EQ(IniFile(config).ReadString("PRINT_OFFSET", "Canon_TS8330_Y", ""), "-20");
    EXPECT_EQ(IniFile(config).ReadString("COMMON", "USE_OPEN_FILE", ""), "1");

    IniFile(config).WriteString("PRINT_OFFSET", "Canon_TS8330_X", "250");
    IniFile(config).WriteString("PRINT_OFFSET", "Canon_TS8330_Y", "abc");
    EXPECT_EQ(ReadPrintOffset(config, "Canon_TS8330"), (PrintOffset{100, 0}));

    EXPECT_FALSE(WritePrintOffset(config, "bad=name", {1, 1})); // cannot be a key
}

TEST(PrintOffsets, CommandLineMillimetres) {
    const struct {
        const char* text;
        std::optional<PrintOffset> offset;
    } cases[] = {
        {"1.5,-2.0", PrintOffset{15, -20}},
        {"0,0", PrintOffset{0, 0}},
        {"-10,10", PrintOffset{-100, 100}},
        {"+.5,3", PrintOffset{5, 30}},
        {"1.25,0", std::nullopt},
        {"10.1,0", std::nullopt},
        {"1", std::nullopt},
        {"a,b", std::nullopt},
        {",", std::nullopt},
        {"1.5, 2", std::nullopt},
        {"-,1", std::nullopt},
        {"1,2,3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParsePrintOffsetMm(c.text), c.offset) << c.text;
}

} // namespace
