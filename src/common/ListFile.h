#pragma once
// The choice-list files (category_1.dat, category_2.dat, nametitle.dat): plain CP932 text, one item
// per line, used in file order. The reader takes CR LF, a lone CR or a lone LF as a line end; the
// writer ends every line, the last included, with CR LF. An empty line is an empty item.
#include <string>
#include <string_view>
#include <vector>

#include "ReadResult.h"
#include "WriteResult.h"

// Splits text into items. A line end after the last item does not start another one.
std::vector<std::string> splitListText(std::string_view text);

// A missing file gives an empty list and success. A file that exists but cannot be read is a
// failure, and the items are left as they were.
ReadResult readListFile(const std::string& path, std::vector<std::string>& items);

// Replaces the file atomically. An item holding a line break would come back as several items, so
// such a list is refused (Refused, file untouched).
WriteResult writeListFile(const std::string& path, const std::vector<std::string>& items);
