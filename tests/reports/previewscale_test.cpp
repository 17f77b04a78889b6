// The preview's page size: A4 proportions fitted into the area, ties rounded to even.
#include <gtest/gtest.h>

#include "PreviewScale.h"

TEST(PreviewScaleTest, FitsAnA4ProportionIntoTheArea) {
    struct Case {
        int pageW, pageH, areaW, areaH;
        PreviewSize expected;
    } cases[] = {
        {4961, 7016, 640, 439, {310, 439}},  // portrait: the height decides
        {4961, 7016, 200, 439, {200, 283}},  // too wide for the area: the width decides
        {7016, 4961, 640, 439, {621, 439}},  // landscape: 640 wide would be 453 high
        {7016, 4961, 640, 600, {640, 453}},  // landscape with room
        {500, 500, 297, 400, {297, 210}},    // a square page lies like a landscape one
        {4961, 7016, 1000, 297, {210, 297}}, // 210.0 exactly
        {7016, 4961, 640, 105, {148, 105}},  // 148.5 rounds to even
        {4961, 7016, 105, 400, {105, 148}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewImageSize(c.pageW, c.pageH, c.areaW, c.areaH), c.expected)
            << c.pageW << "x" << c.pageH << " in " << c.areaW << "x" << c.areaH;
}
