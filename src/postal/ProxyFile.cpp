#include "ProxyFile.h"

#include "ListFile.h"
#include "sjis.h"

#include <vector>

ReadResult ReadProxyFile(const std::string& path, ProxySetting& proxy) {
    std::vector<std::string> lines;
    proxy = {};
    ReadResult result = readListFile(path, lines);
    if (!lines.empty())
        proxy.Host = lines[0];
    if (lines.size() > 1)
        proxy.Port = lines[1];
    return result;
}

WriteResult WriteProxyFile(const std::string& path, const ProxySetting& proxy) {
    return writeListFile(path, {proxy.Host, proxy.Port});
}

bool ParseProxyPort(std::string_view text, int& port) {
    const std::string digits = sjis::trim(text);
    port = 0;
    if (digits.empty() || digits.size() > 5)
        return false;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > 65535)
        return false;
    port = value;
    return true;
}
