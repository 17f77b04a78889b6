#pragma once
// Recognises the four graphic formats a record's picture may hold, by their file headers.
#include <string_view>

// True when the bytes start like a file of the given kind (1 BMP, 2 EMF or placeable WMF,
// 3 JPEG, 4 PNG). A light check: enough to refuse bytes that cannot be that graphic at all.
bool PictureDataMatchesKind(int kind, std::string_view data);

// The kind (1–4) whose header the bytes carry, or 0 when none matches.
int PictureKindOfData(std::string_view data);
