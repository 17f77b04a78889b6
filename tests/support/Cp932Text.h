#pragma once
// Test texts are written in UTF-8; the core keeps them in CP932.
#include <string>
#include <string_view>

#include "sjis.h"

inline std::string cp(std::string_view utf8) {
    return sjis::fromUtf8(utf8);
}
