#pragma once
// Standard base64 (RFC 4648, with padding), for binary data inside text formats.
#include <string>
#include <string_view>

std::string Base64Encode(std::string_view bytes);
// Strict: only the standard alphabet, a length that is a multiple of four and correct padding.
bool Base64Decode(std::string_view text, std::string& out);
