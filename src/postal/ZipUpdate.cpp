#include "ZipUpdate.h"

#include "IniFile.h"
#include "ListFile.h"
#include "fileio.h"
#include "sjis.h"

#include <filesystem>
#include <system_error>

namespace {

// Line 1 the key, line 2 the text; missing lines are empty.
ZipVersion versionOf(const std::vector<std::string>& lines) {
    ZipVersion version;
    if (!lines.empty())
        version.Key = lines[0];
    if (lines.size() > 1)
        version.Text = lines[1];
    return version;
}

} // namespace

std::string ReadUpdateUrl(const std::string& configFile) {
    const std::string url = sjis::trim(IniFile(configFile).ReadString(UpdateSection, UpdateUrlKey, ""));
    return url.empty() ? std::string(DefaultUpdateUrl) : url;
}

std::string UpdateFileUrl(std::string_view baseUrl, std::string_view path) {
    while (baseUrl.ends_with('/'))
        baseUrl.remove_suffix(1);
    return std::string(baseUrl).append(path);
}

std::vector<std::string> NormaliseLineBreaks(std::string_view text) {
    std::string normalised;
    normalised.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x20) {
            normalised += text[i];
            continue;
        }
        // CR LF is one line end, as in the installed file: two would make an empty line after
        // every line and so an empty version text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        normalised += "\r\n";
    }
    // Only CR LF pairs are left as line ends, so the list splitter cuts exactly at them.
    return splitListText(normalised);
}

bool IsNewerVersion(std::string_view localKey, std::string_view serverKey) {
    // std::string_view compares as unsigned bytes, as an ordinal comparison does.
    return localKey < serverKey;
}

ReadResult ReadZipVersionFile(const std::string& path, ZipVersion& version) {
    std::vector<std::string> lines;
    version = {};
    ReadResult result = readListFile(path, lines);
    if (result)
        version = versionOf(lines);
    return result;
}

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

UpdateCheck CheckForUpdate(HttpClient& http, const std::string& baseUrl, std::string_view localKey) {
    UpdateCheck check;
    const HttpResponse response = http.Get(UpdateFileUrl(baseUrl, ZipVersionPath));
    if (!response.Ok) {
        check.Error = response.Error;
        return check;
    }
    check.Server = versionOf(NormaliseLineBreaks(response.Body));
    check.Result = IsNewerVersion(localKey, check.Server.Key) ? 1 : 0;
    return check;
}

bool IsValidZipDictionary(const std::vector<std::string>& lines, std::string* error) {
    if (lines.empty()) {
        if (error)
            *error = "the dictionary is empty";
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        bool ok = line.size() > 8 && line[7] == ',';
        for (std::size_t k = 0; ok && k < 7; ++k)
            ok = isDigit(line[k]);
        if (!ok) {
            if (error)
                *error =
                    "line " + std::to_string(i + 1) + " of the dictionary is not \"seven digits,address\"";
            return false;
        }
    }
    return true;
}

ZipDownload DownloadZipUpdate(HttpClient& http, const std::string& baseUrl, const std::string& zipFile,
                              const std::string& versionFile) {
    ZipDownload download;
    const HttpResponse versionResponse = http.Get(UpdateFileUrl(baseUrl, ZipVersionPath));
    if (!versionResponse.Ok) {
        download.Error = "version.txt: " + versionResponse.Error;
        return download;
    }
    const std::vector<std::string> versionLines = NormaliseLineBreaks(versionResponse.Body);
    if (versionLines.empty() || versionLines[0].empty()) {
        download.Error = "version.txt: the server's version file has no version";
        return download;
    }
    const HttpResponse dictionaryResponse = http.Get(UpdateFileUrl(baseUrl, ZipDictionaryPath));
    if (!dictionaryResponse.Ok) {
        download.Error = "zip.dat: " + dictionaryResponse.Error;
        return download;
    }
    const std::vector<std::string> dictionaryLines = splitListText(dictionaryResponse.Body);
    if (!IsValidZipDictionary(dictionaryLines, &download.Error)) {
        download.Error = "zip.dat: " + download.Error;
        return download;
    }

    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(zipFile).parent_path(), ec);
    std::filesystem::create_directories(std::filesystem::path(versionFile).parent_path(), ec);
    AtomicFileWriter dictionary(zipFile);
    AtomicFileWriter version(versionFile);
    if (!dictionary.Open() || !dictionary.Write(joinLines(dictionaryLines))) {
        download.Error = dictionary.Error();
        return download;
    }
    if (!version.Open() || !version.Write(joinLines(versionLines))) {
        download.Error = version.Error();
        return download;
    }
    if (!dictionary.Commit()) {
        download.Error = dictionary.Error();
        return download;
    }
    if (!version.Commit()) {
        download.Error = version.Error();
        return download;
    }
    download.Ok = true;
    return download;
}
