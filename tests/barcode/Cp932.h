#pragma once
// UTF-8 test literals to and from code page 932, through glibc's iconv (independent of the code
// under test).
#include <iconv.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace testcp932 {

// Converts all of `in`; false when a character cannot be converted or the input is malformed.
inline bool convert(const char* from, const char* to, std::string_view in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("iconv_open failed");
    out.assign(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return r != static_cast<std::size_t>(-1) && srcLeft == 0;
}

inline std::string sj(std::string_view utf8) {
    std::string out;
    if (!convert("UTF-8", "CP932", utf8, out))
        throw std::invalid_argument("not convertible to CP932: " + std::string(utf8));
    return out;
}

inline std::string utf8(std::string_view cp932) {
    std::string out;
    if (!convert("CP932", "UTF-8", cp932, out))
        throw std::invalid_argument("not valid CP932");
    return out;
}

// The code point of one CP932 character, or nothing when code page 932 has no such character.
inline bool decodeOne(std::string_view cp932, char32_t& cp) {
    std::string out;
    if (!convert("CP932", "UTF-32LE", cp932, out) || out.size() != 4)
        return false;
    cp = static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
         static_cast<unsigned char>(out[2]) << 16 |
         static_cast<char32_t>(static_cast<unsigned char>(out[3])) << 24;
    return true;
}

} // namespace testcp932
