#include "Base64.h"

#include <gtest/gtest.h>

namespace {

TEST(Base64Test, KnownVectorsAndRoundTrips) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xFF\xFE", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64Encode(bytes), text);
        std::string decoded;
        ASSERT_TRUE(Base64Decode(text, decoded)) << text;
        EXPECT_EQ(decoded, bytes);
    }
}

TEST(Base64Test, DecodingIsStrict) {
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zm 9v", "Zh==", "Zm9=", "=Zm9", "Zg==Zg=="}) {
        std::string out = "kept";
        EXPECT_FALSE(Base64Decode(text, out)) << text;
        EXPECT_EQ(out, "kept");
    }
}

} // namespace
