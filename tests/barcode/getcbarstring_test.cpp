// GetCBarString as the program sees it: libkestrune.so loaded at run time and the export bound by name.
#include "Cp932.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using testcp932::sj;

namespace {

using GetCBarStringFn = int (*)(const char*, const char*, const char*, char*);

GetCBarStringFn loadExport() {
    static GetCBarStringFn fn = [] {
        void* lib = dlopen(KESTRUNE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        if (lib == nullptr)
            return GetCBarStringFn{};
        return reinterpret_cast<GetCBarStringFn>(dlsym(lib, "GetCBarString"));
    }();
    return fn;
}

constexpr const char* DefaultMap = "()ABCDEFGH";

struct Call {
    int result;
    std::string out; // the 24 bytes of the output buffer
};

Call call(const char* zip, const std::string& address, const char* map = DefaultMap) {
    std::array<char, 24> out;
    out.fill('#');
    int r = loadExport()(map, zip, address.c_str(), out.data());
    return {r, std::string(out.data(), out.size())};
}

std::string barcode(const char* zip, const std::string& address, const char* map = DefaultMap) {
    Call c = call(zip, address, map);
    if (c.result != 0)
        return "result " + std::to_string(c.result);
    EXPECT_EQ(c.out[23], '\0');
    return c.out.substr(0, 23);
}

class GetCBarString : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(loadExport(), nullptr) << dlerror(); }
};

// A NUL-terminated copy of a text whose terminating NUL is the last readable byte before an
// inaccessible page, so that reading past it faults.
class GuardedText {
public:
    GuardedText() {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        size_ = page_ * 17;
        void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED)
            throw std::runtime_error("mmap failed");
        base_ = static_cast<char*>(p);
        mprotect(base_ + size_ - page_, page_, PROT_NONE);
    }
    ~GuardedText() { munmap(base_, size_); }
    GuardedText(const GuardedText&) = delete;
    GuardedText& operator=(const GuardedText&) = delete;

    const char* set(const std::string& s) {
        char* end = base_ + size_ - page_; // first inaccessible byte
        char* start = end - s.size() - 1;
        std::memcpy(start, s.data(), s.size());
        start[s.size()] = '\0';
        return start;
    }

private:
    std::size_t page_ = 0, size_ = 0;
    char* base_ = nullptr;
};

int checkValueOf(char c, const char* map) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c == '-')
        return 10;
    for (int i = 0; i < 8; ++i)
        if (map[2 + i] == c)
            return 11 + i;
    return -1;
}

} // namespace

TEST_F(GetCBarString, BuildsTheBarcodeString) {
    struct Case {
        const char* zip;
        const char* address;
        const char* expected;
    } cases[] = {
        {"100-0001", "千代田区千代田一丁目二番三号", "(10000011-2-3DDDDDDDDB)"},
        {"1000001", "千代田１－２－３", "(10000011-2-3DDDDDDDDB)"},
        {"100-0001", "三丁目五番地ＡＢＣビル３Ｆ", "(10000013-5-3DDDDDDDD7)"},
        {"100-0001", "二十三番地の四十五", "(100000123-45DDDDDDDDD)"},
        {"100-0001", "1-2-3 A棟 101", "(10000011-2-3A0101DDDB)"},
        {"100-0000", "any text 1-2-3", "(1000000DDDDDDDDDDDDD7)"},
        // Japan Post's illustration: 123-4567 with 1-2-3 has the check digit 5.
        {"123-4567", "1-2-3", "(12345671-2-3DDDDDDDD5)"},
        // An empty or numeral-free address fills all 13 places.
        {"100-0001", "", "(1000001DDDDDDDDDDDDD6)"},
        {"100-0001", "　 \t", "(1000001DDDDDDDDDDDDD6)"},
        {"100-0001", "丸の内", "(1000001DDDDDDDDDDDDD6)"},
        // A letter at the 13th place keeps its control code only.
        {"100-0001", "123456789012A", "(1000001123456789012AE)"},
        // Business and post-office-box codes ignore the address.
        {"100-8111", "千代田1-1", "(1008111DDDDDDDDDDDDDE)"},
        {"001-8501", "1-2-3", "(0018501DDDDDDDDDDDDDB)"},
        // A place name with numerals (013-0822 上八丁) gives only the numbers after it.
        {"013-0822", "秋田県横手市上八丁5番6号", "(01308225-6DDDDDDDDDDC)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barcode(c.zip, sj(c.address)), c.expected) << c.zip << " " << c.address;
}

TEST_F(GetCBarString, AcceptsSevenDigitsWithOrWithoutHyphen) {
    // The fourth byte of an eight-byte code is the hyphen's place and is not looked at.
    for (const char* zip : {"1000001", "100-0001", "100x0001"})
        EXPECT_EQ(barcode(zip, "1-2"), "(10000011-2DDDDDDDDDDF)") << zip;
}

TEST_F(GetCBarString, InvalidPostalCodesReturnOneAndLeaveTheBufferAlone) {
    const char* zips[] = {"",        "000-0000", "0000000",  "000x0000", "12-34567", "123456",   "1234-567",
                          "12a4567", "100-00O1", " 1000001", "1000001 ", "100--001", "100-00011"};
    for (const char* zip : zips) {
        Call c = call(zip, sj("千代田1-2-3"));
        EXPECT_EQ(c.result, 1) << "[" << zip << "]";
        EXPECT_EQ(c.out, std::string(24, '#')) << "[" << zip << "]";
    }
    EXPECT_EQ(call(sj("１００００００１").c_str(), "1").result, 1);
    std::array<char, 24> out;
    out.fill('#');
    EXPECT_EQ(loadExport()(DefaultMap, nullptr, "1", out.data()), 1);
    EXPECT_EQ(std::string(out.data(), 24), std::string(24, '#'));
}

TEST_F(GetCBarString, TooLargeNumeralReturnsNineAndLeavesTheBufferAlone) {
    Call c = call("100-0001", sj("一〇〇〇〇〇〇〇兆番地"));
    EXPECT_EQ(c.result, 9);
    EXPECT_EQ(c.out, std::string(24, '#'));
}

TEST_F(GetCBarString, CharacterMap) {
    // Map length other than ten selects every default; a blank selects that position's default.
    EXPECT_EQ(barcode("100-0001", "1A", "<>abcdefgh"), "<10000011a0ddddddddddg>");
    EXPECT_EQ(barcode("100-0001", "1A", "<>abcdefg"), "(10000011A0DDDDDDDDDDG)");
    EXPECT_EQ(barcode("100-0001", "1A", "<>abcdefghi"), "(10000011A0DDDDDDDDDDG)");
    EXPECT_EQ(barcode("100-0001", "1A", ""), "(10000011A0DDDDDDDDDDG)");
    EXPECT_EQ(barcode("100-0001", "1A", nullptr), "(10000011A0DDDDDDDDDDG)");
    EXPECT_EQ(barcode("100-0001", "U", "  ab defgh"), "(1000001C0ddddddddddd2)");
}

TEST_F(GetCBarString, CheckCharacterUsesHyphenAndTheMapsLastFourControlCodes) {
    // With the address part all CC4 the check value is fixed by the digit sum.
    struct Case {
        const char* zip;
        const char* map;
        const char* expected;
    } cases[] = {
        {"170-0000", DefaultMap, "(1700000DDDDDDDDDDDDD0)"},
        {"188-0000", DefaultMap, "(1880000DDDDDDDDDDDDD-)"},
        {"129-0000", DefaultMap, "(1290000DDDDDDDDDDDDDE)"},
        {"290-0000", DefaultMap, "(2900000DDDDDDDDDDDDDF)"},
        {"190-0000", DefaultMap, "(1900000DDDDDDDDDDDDDG)"},
        {"180-0000", DefaultMap, "(1800000DDDDDDDDDDDDDH)"},
        {"129-0000", "()ABCDwxyz", "(1290000DDDDDDDDDDDDDw)"},
        {"290-0000", "()ABCDwxyz", "(2900000DDDDDDDDDDDDDx)"},
        {"190-0000", "()ABCDwxyz", "(1900000DDDDDDDDDDDDDy)"},
        {"180-0000", "()ABCDwxyz", "(1800000DDDDDDDDDDDDDz)"},
        {"180-0000", "()ABCD    ", "(1800000DDDDDDDDDDDDDH)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barcode(c.zip, "", c.map), c.expected) << c.zip << " " << c.map;
}

TEST_F(GetCBarString, CallsMayRunConcurrently) {
    struct Job {
        const char* map;
        std::string address;
        std::string expected;
    };
    std::vector<Job> jobs = {
        {"()ABCDEFGH", sj("1-2-3 A棟 101"), ""},
        {"[]abcdefgh", sj("1-2-3 A棟 101"), ""},
        {"<>PQRSTUVW", sj("三丁目五番地ＡＢＣビル３Ｆ"), ""},
        {"{}12345678", sj("二十三番地の四十五K"), ""},
    };
    for (Job& j : jobs)
        j.expected = barcode("100-0001", j.address, j.map);
    std::vector<int> failures(jobs.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < jobs.size(); ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20000; ++i) {
                std::array<char, 24> out{};
                if (loadExport()(jobs[t].map, "100-0001", jobs[t].address.c_str(), out.data()) != 0 ||
                    std::string(out.data()) != jobs[t].expected)
                    ++failures[t];
            }
        });
    for (std::thread& th : threads)
        th.join();
    for (std::size_t t = 0; t < jobs.size(); ++t)
        EXPECT_EQ(failures[t], 0) << jobs[t].map;
}

TEST_F(GetCBarString, RandomAndOverlongInputsStayInBounds) {
    // Addresses are built from pieces that exercise every step (numerals, separators, letters,
    // full-width forms, kanji whose trail bytes look like signs) and from raw bytes.
    std::vector<std::string> pieces;
    for (const char* u : {"一", "二", "三", "四", "五", "六",     "七", "八", "九", "〇",     "零",      "０",
                          "壱", "弐", "参", "弌", "十", "拾",     "百", "千", "万", "萬",     "億",      "兆",
                          "丁", "目", "番", "地", "号", "地割",   "線", "の", "ノ", "ー",     "－",      "・",
                          "　", "Ａ", "ｆ", "Ｆ", "芦", "伊",     "陰", "挨", "株", "上八丁", "東1線北", "ｶﾞ",
                          "ｰ",  "ﾉ",  "･",  "ガ", "ヴ", "千代田", "区", "棟", "＆", "／",     "．"})
        pieces.push_back(sj(u));
    for (const char* a : {"0", "1", "9", "-", "A", "F", "Z", "a", "f", " ", "&", ".", "/", "\t", "#"})
        pieces.push_back(a);
    const char* zips[] = {"100-0001", "1000001", "013-0822", "069-1317", "100-8111", "100-0000", "0010010"};

    std::mt19937 rng(20250930);
    GuardedText zipText, addressText, mapText;
    std::array<char, 64> out;
    const std::string guard(40, '\x5a');
    int successes = 0;
    for (int i = 0; i < 300000; ++i) {
        std::string address;
        if (rng() % 8 == 0) {
            std::size_t n = rng() % 300;
            for (std::size_t k = 0; k < n; ++k)
                address += static_cast<char>(1 + rng() % 255);
        } else {
            std::size_t n = rng() % 40;
            for (std::size_t k = 0; k < n; ++k)
                address += pieces[rng() % pieces.size()];
        }
        std::string zip = zips[rng() % std::size(zips)];
        if (rng() % 16 == 0)
            zip[rng() % zip.size()] = static_cast<char>(1 + rng() % 255);
        std::string map = rng() % 4 == 0 ? std::string("[]abcdefgh") : std::string(DefaultMap);
        if (rng() % 16 == 0)
            map.resize(rng() % 12, ' ');

        std::memcpy(out.data(), std::string(64, '\x5a').data(), 64);
        int r = loadExport()(mapText.set(map), zipText.set(zip), addressText.set(address), out.data());
        ASSERT_EQ(std::string(out.data() + 24, 40), guard) << "wrote past 24 bytes";
        ASSERT_TRUE(r == 0 || r == 1 || r == 9) << r;
        if (r != 0) {
            ASSERT_EQ(std::string(out.data(), 24), std::string(24, '\x5a'));
            continue;
        }
        ++successes;
        // A well-formed result: start, 20 data characters, check, stop, NUL; the check makes the
        // sum of the 21 values a multiple of 19.
        const char* m = map.size() == 10 ? map.c_str() : DefaultMap;
        char start = m[0] == ' ' ? '(' : m[0], stop = m[1] == ' ' ? ')' : m[1];
        std::string mm = std::string("()ABCDEFGH");
        for (int k = 0; k < 10; ++k)
            if (map.size() == 10 && map[k] != ' ')
                mm[k] = map[k];
        ASSERT_EQ(out[0], start);
        ASSERT_EQ(out[22], stop);
        ASSERT_EQ(out[23], '\0');
        int sum = 0;
        for (int k = 1; k <= 21; ++k) {
            int v = checkValueOf(out[k], mm.c_str());
            ASSERT_GE(v, 0) << std::string(out.data(), 23);
            if (k <= 20) {
                ASSERT_LE(v, 14) << "CC5–CC8 only as the check character: " << std::string(out.data(), 23);
            }
            sum += v;
        }
        ASSERT_EQ(sum % 19, 0) << std::string(out.data(), 23);
    }
    EXPECT_GT(successes, 200000);

    // Overlong texts: a megabyte of address, zip and map.
    std::string huge;
    for (int i = 0; huge.size() < (1u << 20); ++i)
        huge += pieces[static_cast<std::size_t>(i) % pieces.size()];
    std::memcpy(out.data(), std::string(64, '\x5a').data(), 64);
    EXPECT_EQ(loadExport()(DefaultMap, "100-0001", huge.c_str(), out.data()), 0);
    EXPECT_EQ(std::string(out.data() + 24, 40), guard);
    EXPECT_EQ(loadExport()(huge.c_str(), huge.c_str(), huge.c_str(), out.data()), 1);
}
