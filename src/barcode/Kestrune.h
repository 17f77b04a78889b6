#pragma once
// Kestrune: the Japan Post customer-barcode string of a postal code and an address.
// All texts are code page 932, NUL-terminated.

#ifdef __cplusplus
extern "C" {
#endif

// map: ten output bytes (start, stop, CC1 … CC8); a blank, or a map of any other length, selects
//      the defaults "()ABCDEFGH".
// zip: seven digits, with or without a hyphen after the third.
// address: the address the address number is taken from; may be empty.
// out: at least 24 bytes; receives start, 20 data bytes, check, stop and a NUL.
// Returns 0 on success, 1 for a missing or invalid postal code, 9 when the string cannot be built;
// on 1 and 9 out is left untouched.
int GetCBarString(const char* map, const char* zip, const char* address, char* out);

#ifdef __cplusplus
}
#endif
