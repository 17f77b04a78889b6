#pragma once
// The one place where the core's code-page-932 text meets QString.
#include <QString>
#include <string>
#include <string_view>

// CP932 bytes to QString; undecodable bytes become U+FFFD.
QString toQString(std::string_view sjisText);

// QString to CP932 bytes. False when the text holds a character that CP932 cannot hold; out then
// keeps what converted before it.
bool fromQString(const QString& text, std::string& out);

// For text that is known to be CP932 (it came from the core): the converted bytes, or, for a
// character that CP932 cannot hold, everything before it.
std::string fromQString(const QString& text);

// A file-system path for the core's file functions (the local 8-bit encoding, UTF-8 here).
std::string toLocalPath(const QString& path);
