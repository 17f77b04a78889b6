#include "FaxCoverOptions.h"

#include <algorithm>

#include "IniFile.h"
#include "sjis.h"

namespace {

constexpr char kSection[] = "FAX_CONF";
constexpr char kLineBreak[] = "#CRLF#";

std::string flag(bool on) {
    return on ? "1" : "0";
}

} // namespace

const std::array<std::string, 4>& FaxTickLabels() {
    static const std::array<std::string, 4> labels = {sjis::fromUtf8(" 至急"), sjis::fromUtf8(" ご参考まで"),
                                                      sjis::fromUtf8(" ご確認ください"),
                                                      sjis::fromUtf8(" ご返信ください")};
    return labels;
}

void LoadFaxCoverOptions(const IniFile& ini, FaxCoverOptions& options) {
    options.senderIndex = ini.ReadInteger(kSection, "SENDER_INDEX", 0);
    options.title = ini.ReadString(kSection, "TITLE", "");
    options.pages = std::clamp(ini.ReadInteger(kSection, "SEND_NUM", 1), FaxCoverOptions::MinPages,
                               FaxCoverOptions::MaxPages);
    for (int i = 0; i < 4; ++i)
        options.ticks[static_cast<std::size_t>(i)] =
            ini.ReadBool(kSection, "OPTION_" + std::to_string(i + 1), false);
    options.message = sjis::replaceAllIgnoreCase(ini.ReadString(kSection, "CONTENT", ""), kLineBreak, "\r\n");
}

WriteResult SaveFaxCoverOptions(IniFile& ini, const FaxCoverOptions& options) {
    std::string content = sjis::replaceAll(options.message, "\r\n", kLineBreak);
    content = sjis::replaceAll(content, "\r", kLineBreak);
    content = sjis::replaceAll(content, "\n", kLineBreak);
    std::vector<std::pair<std::string, std::string>> values = {
        {"SENDER_INDEX", std::to_string(options.senderIndex)},
        {"TITLE", options.title},
        {"SEND_NUM", std::to_string(options.pages)},
    };
    for (int i = 0; i < 4; ++i)
        values.emplace_back("OPTION_" + std::to_string(i + 1),
                            flag(options.ticks[static_cast<std::size_t>(i)]));
    values.emplace_back("CONTENT", content);
    return ini.WriteValues(kSection, values);
}
