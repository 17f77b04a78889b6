#pragma once
// The update of the postal-code dictionary from the update server: the version check, the
// download of both files, their check and the replacement of the local ones.
#include "HttpClient.h"
#include "ReadResult.h"

#include <string>
#include <string_view>
#include <vector>

// The update server's files below its base URL.
inline constexpr char ZipVersionPath[] = "/liveupdate/zipcode/version.txt";
inline constexpr char ZipDictionaryPath[] = "/liveupdate/zipcode/zip.dat";

// The base URL is a setting of the installation: config.ini, section UPDATE, key UPDATE_URL.
inline constexpr char UpdateSection[] = "UPDATE";
inline constexpr char UpdateUrlKey[] = "UPDATE_URL";
inline constexpr char DefaultUpdateUrl[] = "http://localhost:8080";
std::string ReadUpdateUrl(const std::string& configFile);
// base + path, without a doubled "/" between them.
std::string UpdateFileUrl(std::string_view baseUrl, std::string_view path);

// A text file from the server split into lines: CR LF, and every other byte below 0x20 (a lone CR
// or LF included), ends a line. A file with CR LF line ends gives the same lines as one with LF.
std::vector<std::string> NormaliseLineBreaks(std::string_view text);

// True when the server's version key is newer: local < server byte for byte, a prefix being
// smaller.
bool IsNewerVersion(std::string_view localKey, std::string_view serverKey);

// zip/version.txt: line 1 the key that is compared, line 2 the text shown to the user.
struct ZipVersion {
    std::string Key;
    std::string Text;
};
// A missing file, or missing lines, read as empty; a failure only when the file is there and
// cannot be read.
ReadResult ReadZipVersionFile(const std::string& path, ZipVersion& version);

struct UpdateCheck {
    int Result = -1;   // 1: the server has a newer version; 0: it has not; -1: asking failed
    ZipVersion Server; // the server's lines 1 and 2 when asking worked
    std::string Error; // why asking failed
};
UpdateCheck CheckForUpdate(HttpClient& http, const std::string& baseUrl, std::string_view localKey);

// The downloaded dictionary must be "seven digits, comma, text" on every line, with at least one
// line. False, with the first bad line named in *error, otherwise.
bool IsValidZipDictionary(const std::vector<std::string>& lines, std::string* error = nullptr);

struct ZipDownload {
    bool Ok = false;
    std::string Error; // why not, for the command line (the window shows its fixed message)
};
// Both files are downloaded and checked before anything is written; then both are written to
// temporary files, the dictionary replaces zip.dat first and the version file replaces
// version.txt last. So a failure at any step leaves both local files as they were, except a
// failure of the very last rename, which leaves the new dictionary with the old version: the next
// check offers the update again.
ZipDownload DownloadZipUpdate(HttpClient& http, const std::string& baseUrl, const std::string& zipFile,
                              const std::string& versionFile);
