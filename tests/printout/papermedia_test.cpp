// What a job asks a printer for: the PWG name of every paper the program prints on, turned sheets,
// sizes without a name, and whether a queue's sizes take it.
#include "CupsQueues.h"
#include "PaperMedia.h"

#include <gtest/gtest.h>

namespace {

TEST(PaperMediaTest, EveryPaperAsksForItsPwgSizeUprightAndSaysHowItLies) {
    struct Case {
        double w, h;
        const char* name;
        bool landscape;
    };
    const Case cases[] = {
        {100, 148, "jpn_hagaki_100x148mm", false}, // 郵政, エコー, 年賀, 暑中
        {148, 200, "jpn_oufuku_148x200mm", false},
        {120, 235, "jpn_chou3_120x235mm", false},
        {235, 120, "jpn_chou3_120x235mm", true}, // 長形3号(横)
        {90, 205, "jpn_chou4_90x205mm", false},
        {119, 277, "custom_119x277mm", false}, // 長形2号: PWG's jpn_chou2 is another envelope
        {240, 332, "jpn_kaku2_240x332mm", false},
        {216, 277, "jpn_kaku3_216x277mm", false},
        {210, 297, "iso_a4_210x297mm", false},
        {297, 210, "iso_a4_210x297mm", true},      // a turned label sheet, a landscape list
        {210.2, 296.8, "iso_a4_210x297mm", false}, // a label maker's A4 within rounding
        {215.9, 279.4, "na_letter_8.5x11in", false},
        {111.1, 146, "custom_111.1x146mm", false},
        {182, 128.5, "custom_128.5x182mm", true},
    };
    for (const Case& c : cases) {
        const PaperMedia m = MediaForSheet(c.w, c.h);
        EXPECT_EQ(m.name, c.name) << c.w << " x " << c.h;
        EXPECT_EQ(m.landscape, c.landscape) << c.w << " x " << c.h;
        EXPECT_LE(m.widthMm, m.heightMm);
    }
}

TEST(PaperMediaTest, LpIsToldTheMediaTheOrientationAndNoScaling) {
    EXPECT_EQ(LpMediaOptions(MediaForSheet(100, 148)),
              (std::vector<std::string>{"-o", "media=jpn_hagaki_100x148mm", "-o", "orientation-requested=3",
                                        "-o", "print-scaling=none"}));
    EXPECT_EQ(LpMediaOptions(MediaForSheet(235, 120))[3], "orientation-requested=4");
    EXPECT_EQ(MediaText(MediaForSheet(119, 277)), "119 × 277 mm (custom_119x277mm)");
}

TEST(PaperMediaTest, AQueueTakesAListedSizeEitherWayRoundOrACustomSizeInItsRange) {
    CupsQueue queue;
    queue.name = "Office";
    queue.mediaKnown = true;
    queue.media = {
        {"iso_a4_210x297mm", 210, 297}, {"jpn_hagaki_100x148mm", 100, 148}, {"oufuku-r", 200, 148}};
    const PaperMedia hagaki = MediaForSheet(100, 148), oufuku = MediaForSheet(148, 200),
                     chou2 = MediaForSheet(119, 277), kaku2 = MediaForSheet(240, 332);
    EXPECT_TRUE(QueueTakesMedia(queue, hagaki));
    EXPECT_TRUE(QueueTakesMedia(queue, oufuku)); // listed turned
    EXPECT_FALSE(QueueTakesMedia(queue, chou2));
    const std::string missing = MissingMediaText(queue, chou2);
    EXPECT_NE(missing.find("「Office」"), std::string::npos) << missing;
    EXPECT_NE(missing.find("119 × 277 mm"), std::string::npos) << missing;
    EXPECT_EQ(MissingMediaText(queue, hagaki), "");

    queue.customSizes = true;
    queue.customMinWidthMm = 76.2;
    queue.customMinHeightMm = 127;
    queue.customMaxWidthMm = 215.9;
    queue.customMaxHeightMm = 355.6;
    EXPECT_TRUE(QueueTakesMedia(queue, chou2));
    EXPECT_FALSE(QueueTakesMedia(queue, kaku2)); // 240 mm is wider than the widest custom size

    // A queue CUPS could not describe is left to the printer: nothing to warn about.
    CupsQueue unknown;
    unknown.name = "Far";
    EXPECT_TRUE(QueueTakesMedia(unknown, kaku2));
}

} // namespace
