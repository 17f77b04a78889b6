// The shipped dictionary data/zip/zip.dat and data/zip/version.txt.
#include "AddressNumber.h"

#include "Cp932.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lines ended by CR LF; false when any line end is something else.
bool splitCrLf(const std::string& text, std::vector<std::string>& lines) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t cr = text.find('\r', start);
        std::size_t lf = text.find('\n', start);
        if (cr == std::string::npos || lf != cr + 1)
            return false;
        lines.push_back(text.substr(start, cr - start));
        start = lf + 1;
    }
    return true;
}

bool isSevenDigits(std::string_view s) {
    if (s.size() != 7)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

TEST(PostalDictionary, OneCodeCommaAddressLinePerDistinctPairInCodeOrder) {
    std::string text = readFile(ZORVANE_SOURCE_DATA_DIR "/zip/zip.dat");
    ASSERT_FALSE(text.empty());
    std::vector<std::string> lines;
    ASSERT_TRUE(splitCrLf(text, lines)) << "every line ends with CR LF";
    EXPECT_EQ(lines.size(), 124128u);

    std::set<std::pair<std::string, std::string>> pairs;
    std::string previous;
    std::size_t noAddressCodes = 0;
    for (const std::string& line : lines) {
        std::size_t comma = line.find(',');
        ASSERT_NE(comma, std::string::npos) << line;
        std::string code = line.substr(0, comma), address = line.substr(comma + 1);
        ASSERT_TRUE(isSevenDigits(code)) << line;
        ASSERT_FALSE(address.empty()) << line;
        std::string decoded;
        ASSERT_TRUE(testcp932::convert("CP932", "UTF-8", address, decoded)) << code;
        ASSERT_GE(code, previous) << "code order";
        ASSERT_TRUE(pairs.emplace(code, address).second) << "duplicate " << code;
        noAddressCodes += kestrune::IsNoAddressCode(std::stoi(code));
        previous = code;
    }
    // General codes and business / box codes are different sets.
    EXPECT_EQ(noAddressCodes, 0u);
    EXPECT_EQ(lines.front(), "0010000," + testcp932::sj("北海道札幌市北区"));
    EXPECT_TRUE(pairs.count({"1000001", testcp932::sj("東京都千代田区千代田")}));
    EXPECT_TRUE(pairs.count({"1000000", testcp932::sj("東京都千代田区")}));
}

TEST(PostalDictionary, VersionFileHasASortableKeyAndAText) {
    std::vector<std::string> lines;
    ASSERT_TRUE(splitCrLf(readFile(ZORVANE_SOURCE_DATA_DIR "/zip/version.txt"), lines));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "20250930");
    EXPECT_EQ(testcp932::utf8(lines[1]), "2025年9月30日版 郵便番号データ");
}
