#include "Kestrune.h"

#include "AddressNumber.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int Success = 0;
constexpr int InvalidZip = 1;
constexpr int BuildError = 9;

constexpr std::size_t DataLength = 20;

// strlen that stops looking after `limit` bytes.
std::size_t boundedLength(const char* s, std::size_t limit) {
    std::size_t n = 0;
    while (n < limit && s[n] != '\0')
        ++n;
    return n;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of an internal barcode character for the check character: digits 0–9, "-" 10,
// control codes a … h 11 … 18.
int checkValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c == '-')
        return 10;
    return 11 + (c - 'a');
}

struct CharMap {
    char start = '(';
    char stop = ')';
    char control[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
};

CharMap readMap(const char* map) {
    CharMap m;
    if (map == nullptr || boundedLength(map, 11) != 10)
        return m;
    if (map[0] != ' ')
        m.start = map[0];
    if (map[1] != ' ')
        m.stop = map[1];
    for (int i = 0; i < 8; ++i)
        if (map[2 + i] != ' ')
            m.control[i] = map[2 + i];
    return m;
}

char outputByte(char c, const CharMap& m) {
    return c >= 'a' && c <= 'h' ? m.control[c - 'a'] : c;
}

int build(const char* map, const char* zip, const char* address, char* out) {
    // The map lives in this call only, so calls may run concurrently.
    const CharMap m = readMap(map);

    if (zip == nullptr || zip[0] == '\0')
        return InvalidZip;
    char z[9] = {};
    std::size_t zipLength = boundedLength(zip, 9);
    std::memcpy(z, zip, zipLength);
    if (zipLength == 7 && std::memchr(z, '-', 7) == nullptr) {
        std::memmove(z + 4, z + 3, 4);
        z[3] = '-';
        zipLength = 8;
    }
    if (zipLength != 8 || std::memcmp(z, "000-0000", 8) == 0)
        return InvalidZip;
    // The fourth byte is the hyphen's place and is not looked at.
    char digits[7];
    std::memcpy(digits, z, 3);
    std::memcpy(digits + 3, z + 4, 4);
    std::int32_t code = 0;
    for (char c : digits) {
        if (!isDigit(c))
            return InvalidZip;
        code = code * 10 + (c - '0');
    }
    if (code == 0)
        return InvalidZip;

    std::string part;
    bool noAddress = (z[6] == '0' && z[7] == '0') || kestrune::IsNoAddressCode(code);
    if (!noAddress && address != nullptr) {
        std::size_t first = 0;
        while (address[first] != '\0' && static_cast<unsigned char>(address[first]) <= 0x20)
            ++first;
        if (address[first] != '\0') {
            std::optional<std::string> extracted = kestrune::ExtractAddressPart(address, code);
            if (!extracted)
                return BuildError;
            part = std::move(*extracted);
        }
    }
    std::string_view trimmed = part;
    while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= 0x20)
        trimmed.remove_suffix(1);
    while (!trimmed.empty() && static_cast<unsigned char>(trimmed.front()) <= 0x20)
        trimmed.remove_prefix(1);

    // The seven digits, the address part, CC4 to fill; twenty characters in all.
    char data[DataLength];
    std::memcpy(data, digits, 7);
    std::size_t n = std::min(trimmed.size(), DataLength - 7);
    std::memcpy(data + 7, trimmed.data(), n);
    std::memset(data + 7 + n, 'd', DataLength - 7 - n);

    int sum = 0;
    for (char c : data) {
        if (!isDigit(c) && c != '-' && !(c >= 'a' && c <= 'h'))
            return BuildError;
        sum += checkValue(c);
    }
    int check = (19 - sum % 19) % 19;

    char result[24];
    result[0] = m.start;
    for (std::size_t i = 0; i < DataLength; ++i)
        result[1 + i] = outputByte(data[i], m);
    result[21] = check < 10 ? static_cast<char>('0' + check) : check == 10 ? '-' : m.control[check - 11];
    result[22] = m.stop;
    result[23] = '\0';
    if (out == nullptr)
        return BuildError;
    std::memcpy(out, result, sizeof result);
    return Success;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int GetCBarString(const char* map, const char* zip,
                                                                    const char* address, char* out) {
    try {
        return build(map, zip, address, out);
    } catch (...) {
        return BuildError;
    }
}
