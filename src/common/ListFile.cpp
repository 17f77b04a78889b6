#include "ListFile.h"

#include "fileio.h"

std::vector<std::string> splitListText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        items.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        items.emplace_back(text.substr(start));
    return items;
}

ReadResult readListFile(const std::string& path, std::vector<std::string>& items) {
    std::string data;
    ReadResult result = readFileOrEmpty(path, data);
    if (result)
        items = splitListText(data);
    return result;
}

WriteResult writeListFile(const std::string& path, const std::vector<std::string>& items) {
    std::string data;
    for (const std::string& item : items) {
        if (item.find_first_of("\r\n") != std::string::npos) {
            return WriteResult::Failure(WriteResult::Status::Refused, path, "an item holds a line break");
        }
        data += item;
        data += "\r\n";
    }
    return writeFileAtomic(path, data);
}
