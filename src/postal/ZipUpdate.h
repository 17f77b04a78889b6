#pragma once
// The update of the postal-code dictionary from the update server: the version check, the
// download of both files, their check and the replacement of the local ones.
#include "HttpClient.h"
#include "ReadResult.h"

#include <cstddef>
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

// base URL for messages: a password in it is replaced by "***".
std::string UrlForDisplay(std::string_view url);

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

// The server's version file says something: line 1 the key, 1 to 32 ASCII digits; line 2 the
// text shown, Shift-JIS text that is not blank. Empty when it does, else what is wrong (UTF-8).
inline constexpr std::size_t MaxVersionKeyLength = 32;
bool IsValidVersionKey(std::string_view key);
std::string CheckServerVersion(const std::vector<std::string>& lines);

// What the server's version file says, when it could be read.
struct UpdateCheck {
    bool Newer = false; // the server has a newer version than the local key
    ZipVersion Server;  // the server's lines 1 and 2
};
// Reads the server's version file (the result's file is its URL as shown to the user): IoError
// with the reason (UTF-8) when asking failed, Damaged when the server answered with a version file
// that is not in order. A local key that is not a valid one (a damaged file) counts as older than
// any: it cannot block the updates that would repair it.
ReadResult CheckForUpdate(HttpClient& http, const std::string& baseUrl, std::string_view localKey,
                          UpdateCheck& check);

// A downloaded dictionary replaces the installed one only when every line is seven digits, a
// comma and an address of Shift-JIS text beginning with one of the 47 prefecture names, and when it
// has at least this share of the installed one's lines: a real update never drops a tenth of the
// country. allowSmaller waives the share (a private dictionary, on purpose).
inline constexpr std::size_t MinimumSharePercent = 90;
struct ZipDictionaryCheck {
    bool Ok = false;
    std::string Error; // what is wrong, with both line counts (UTF-8)
};
ZipDictionaryCheck CheckZipDictionary(const std::vector<std::string>& lines, std::size_t installedLines,
                                      bool allowSmaller = false);
// The lines of a dictionary file; 0 when there is none or it cannot be read.
std::size_t CountZipLines(const std::string& path);

struct ZipDownload {
    bool Ok = false;
    bool BadData = false; // the files came, but are not in order: nothing was written
    std::string Error;    // why not (UTF-8), for the command line and under the window's message
};
// Both files are downloaded and checked before anything is written; then both are written to
// temporary files, the dictionary replaces zip.dat first and the version file replaces
// version.txt last. So a failure at any step leaves both local files as they were, except a
// failure of the very last rename, which leaves the new dictionary with the old version: the next
// check offers the update again.
ZipDownload DownloadZipUpdate(HttpClient& http, const std::string& baseUrl, const std::string& zipFile,
                              const std::string& versionFile, bool allowSmaller = false);
