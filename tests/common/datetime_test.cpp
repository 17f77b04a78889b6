#include "datetime.h"
#include "nearest.h"

#include <gtest/gtest.h>

TEST(DateTime, DayZeroAndKnownDays) {
    EXPECT_EQ(formatDate(0), "1899/12/30");
    TDateTime d = 0;
    ASSERT_TRUE(tryEncodeDate(2000, 1, 1, d));
    EXPECT_EQ(d, 36526);
    EXPECT_EQ(formatDate(36526.75), "2000/01/01");
    EXPECT_EQ(formatDate(-1), "1899/12/29");
    EXPECT_EQ(formatDate(-1.5), "1899/12/29"); // the day counts towards zero, the fraction is the time
    EXPECT_EQ(formatDate(2958465), "9999/12/31");
}

TEST(DateTime, ParseIsStrict) {
    struct Case {
        const char* text;
        bool ok;
        const char* formatted;
    } cases[] = {
        {"2024/02/29", true, "2024/02/29"},
        {"2023/02/29", false, ""},
        {"1899/12/30", true, "1899/12/30"},
        {"2024/1/5", true, "2024/01/05"},
        {" 2024/01/05 ", true, "2024/01/05"},
        {"2024-01-05", false, ""},
        {"2024/13/01", false, ""},
        {"2024/00/10", false, ""},
        {"", false, ""},
        {"2024/01", false, ""},
        {"2024/01/05/", false, ""},
        {"abcd/01/01", false, ""},
        {"0/01/01", false, ""},
        {"2024//05", false, ""},
        {"12345/01/01", false, ""},
        {"2024/001/01", false, ""},
    };
    for (const auto& c : cases) {
        TDateTime d = 123;
        EXPECT_EQ(parseDate(c.text, d), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(formatDate(d), c.formatted) << c.text;
        else
            EXPECT_EQ(d, 123) << c.text;
    }
}

TEST(DateTime, DecodeMatchesEncodeAcrossCenturies) {
    for (int y : {1, 1600, 1899, 1900, 2000, 2100, 9999})
        for (int m = 1; m <= 12; ++m) {
            TDateTime d = 0;
            ASSERT_TRUE(tryEncodeDate(y, m, 28, d));
            DateParts p = decodeDate(d);
            EXPECT_EQ(p.year, y);
            EXPECT_EQ(p.month, m);
            EXPECT_EQ(p.day, 28);
        }
}

TEST(Nearest, TiesGoToEven) {
    EXPECT_EQ(nearest(0.5), 0);
    EXPECT_EQ(nearest(1.5), 2);
    EXPECT_EQ(nearest(2.5), 2);
    EXPECT_EQ(nearest(-0.5), 0);
    EXPECT_EQ(nearest(-1.5), -2);
    EXPECT_EQ(nearest(2.4999), 2);
    EXPECT_EQ(nearest(2.5001), 3);
}
