#pragma once
// What a fax cover sheet says besides the addressee, and its section "FAX_CONF" of config.ini.
// Texts are CP932.
#include <array>
#include <string>

#include "WriteResult.h"
#include "datetime.h"

class IniFile;

struct FaxCoverOptions {
    static constexpr int MinPages = 1;
    static constexpr int MaxPages = 1000;

    int senderIndex = 0; // 0–4, as the sender list holds them
    std::string title;   // 要件
    int pages = 1;       // 送付枚数
    // 至急, ご参考まで, ご確認ください, ご返信ください
    std::array<bool, 4> ticks{};
    std::string message; // lines separated by CR LF
    TDateTime date = 0;  // printed as "yyyy/mm/dd"; never saved
};

// The four tick labels as printed, in order (" 至急", …).
const std::array<std::string, 4>& FaxTickLabels();

// Reads the section; a missing key gives its default (sender 0, pages 1, no ticks, empty texts).
// "#CRLF#" in the message, in any letter case, becomes a line break. The date is left as it is.
void LoadFaxCoverOptions(const IniFile& ini, FaxCoverOptions& options);
// Writes all eight keys in one rewrite; every line break of the message (CR LF, CR or LF) is
// stored as "#CRLF#". On failure the file is untouched.
WriteResult SaveFaxCoverOptions(IniFile& ini, const FaxCoverOptions& options);
