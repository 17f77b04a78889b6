#include "ZipUpdate.h"

#include "IniFile.h"
#include "ListFile.h"
#include "ZipDictionary.h"
#include "fileio.h"
#include "sjis.h"

#include <algorithm>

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

namespace {

// Text as the dictionary and the version file hold it: every character one that code page 932
// defines, none of them a control character or from the user-defined area.
bool isCp932Text(std::string_view text) {
    std::u16string units(text.size(), u'\0');
    units.resize(sjis::toUtf16(text, units.data()));
    for (char16_t u : units) {
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == u'\uFFFD' || (u >= 0xE000 && u <= 0xF8FF))
            return false;
    }
    return true;
}

const std::vector<std::string>& prefectureNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> cp;
        for (const char* name :
             {"北海道", "青森県", "岩手県", "宮城県", "秋田県", "山形県",   "福島県", "茨城県",
              "栃木県", "群馬県", "埼玉県", "千葉県", "東京都", "神奈川県", "新潟県", "富山県",
              "石川県", "福井県", "山梨県", "長野県", "岐阜県", "静岡県",   "愛知県", "三重県",
              "滋賀県", "京都府", "大阪府", "兵庫県", "奈良県", "和歌山県", "鳥取県", "島根県",
              "岡山県", "広島県", "山口県", "徳島県", "香川県", "愛媛県",   "高知県", "福岡県",
              "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"})
            cp.push_back(sjis::fromUtf8(name));
        return cp;
    }();
    return names;
}

bool beginsWithPrefecture(std::string_view address) {
    for (const std::string& name : prefectureNames())
        if (address.starts_with(name))
            return true;
    return false;
}

// What is wrong with one dictionary line; empty when nothing is.
std::string lineFault(std::string_view line) {
    bool shape = line.size() > 8 && line[7] == ',';
    for (std::size_t k = 0; shape && k < 7; ++k)
        shape = isDigit(line[k]);
    if (!shape)
        return "「7桁の数字,住所」の形ではありません";
    const std::string_view address = line.substr(8);
    if (!isCp932Text(address))
        return "住所が Shift-JIS の文字列ではありません";
    if (!beginsWithPrefecture(address))
        return "住所が都道府県名で始まっていません";
    return {};
}

std::string countsText(std::size_t serverLines, std::size_t installedLines) {
    return "（サーバの辞書 " + std::to_string(serverLines) + " 行、使用中の辞書 " +
           std::to_string(installedLines) + " 行）";
}

} // namespace

std::string UrlForDisplay(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t hostEnd = std::min(url.find_first_of("/?#", hostStart), url.size());
    const std::size_t at = url.substr(0, hostEnd).rfind('@');
    if (at == std::string_view::npos || at < hostStart)
        return std::string(url);
    const std::size_t colon = url.substr(0, at).find(':', hostStart);
    if (colon == std::string_view::npos)
        return std::string(url);
    return std::string(url.substr(0, colon + 1)) + "***" + std::string(url.substr(at));
}

bool IsValidVersionKey(std::string_view key) {
    return !key.empty() && key.size() <= MaxVersionKeyLength && std::all_of(key.begin(), key.end(), isDigit);
}

std::string CheckServerVersion(const std::vector<std::string>& lines) {
    if (lines.empty() || lines[0].empty())
        return "版情報の1行目（版の番号）が空です";
    if (!IsValidVersionKey(lines[0]))
        return "版情報の1行目（版の番号）が " + std::to_string(MaxVersionKeyLength) +
               " 桁までの数字ではありません";
    if (lines.size() < 2 || sjis::isBlank(lines[1]))
        return "版情報の2行目（版の説明）がありません";
    if (!isCp932Text(lines[1]))
        return "版情報の2行目（版の説明）が Shift-JIS の文字列ではありません";
    return {};
}

ReadResult CheckForUpdate(HttpClient& http, const std::string& baseUrl, std::string_view localKey,
                          UpdateCheck& check) {
    check = {};
    const std::string url = UpdateFileUrl(baseUrl, ZipVersionPath);
    const HttpResponse response = http.Get(url);
    if (!response.Ok)
        return ReadResult::Failure(ReadResult::Status::IoError, UrlForDisplay(url), response.Error);
    const std::vector<std::string> lines = NormaliseLineBreaks(response.Body);
    if (std::string wrong = CheckServerVersion(lines); !wrong.empty())
        return ReadResult::Failure(ReadResult::Status::Damaged, UrlForDisplay(url), std::move(wrong));
    check.Server = versionOf(lines);
    check.Newer = !IsValidVersionKey(localKey) || IsNewerVersion(localKey, check.Server.Key);
    return ReadResult::Success(UrlForDisplay(url));
}

ZipDictionaryCheck CheckZipDictionary(const std::vector<std::string>& lines, std::size_t installedLines,
                                      bool allowSmaller) {
    ZipDictionaryCheck check;
    const std::string counts = countsText(lines.size(), installedLines);
    if (lines.empty()) {
        check.Error = "サーバの辞書に行がありません" + counts;
        return check;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string fault = lineFault(lines[i]);
        if (!fault.empty()) {
            check.Error = "サーバの辞書の " + std::to_string(i + 1) + " 行目: " + fault + counts;
            return check;
        }
    }
    // In whole numbers: lines / installed >= 90 %.
    if (!allowSmaller && lines.size() * 100 < installedLines * MinimumSharePercent) {
        check.Error = "サーバの辞書の行数が使用中の辞書の " + std::to_string(MinimumSharePercent) +
                      "% に足りません" + counts;
        return check;
    }
    check.Ok = true;
    return check;
}

std::size_t CountZipLines(const std::string& path) {
    std::size_t lines = 0;
    ForEachLineBlock(path, [&](std::string_view block) {
        // Each block ends at a line end, or is the file's last line without one.
        for (std::size_t i = 0; i < block.size(); ++i) {
            if (block[i] == '\r' && i + 1 < block.size() && block[i + 1] == '\n')
                ++i;
            if (block[i] == '\r' || block[i] == '\n' || i + 1 == block.size())
                ++lines;
        }
    });
    return lines;
}

ZipDownload DownloadZipUpdate(HttpClient& http, const std::string& baseUrl, const std::string& zipFile,
                              const std::string& versionFile, bool allowSmaller) {
    ZipDownload download;
    const HttpResponse versionResponse = http.Get(UpdateFileUrl(baseUrl, ZipVersionPath));
    if (!versionResponse.Ok) {
        download.Error = "version.txt: " + versionResponse.Error;
        return download;
    }
    std::vector<std::string> versionLines = NormaliseLineBreaks(versionResponse.Body);
    if (std::string fault = CheckServerVersion(versionLines); !fault.empty()) {
        download.BadData = true;
        download.Error = "version.txt: " + fault;
        return download;
    }
    versionLines.resize(2);
    const HttpResponse dictionaryResponse = http.Get(UpdateFileUrl(baseUrl, ZipDictionaryPath));
    if (!dictionaryResponse.Ok) {
        download.Error = "zip.dat: " + dictionaryResponse.Error;
        return download;
    }
    const std::vector<std::string> dictionaryLines = splitListText(dictionaryResponse.Body);
    const ZipDictionaryCheck check =
        CheckZipDictionary(dictionaryLines, CountZipLines(zipFile), allowSmaller);
    if (!check.Ok) {
        download.BadData = true;
        download.Error = "zip.dat: " + check.Error;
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
