#include "CommonSettings.h"

#include "IniFile.h"

namespace {
constexpr const char* kSection = "COMMON";
constexpr const char* kUseOpenFile = "USE_OPEN_FILE";
constexpr const char* kOpenFileName = "OPEN_FILE_NAME";
} // namespace

AutoOpenSetting ReadAutoOpen(const std::string& configFileName) {
    const IniFile ini(configFileName);
    AutoOpenSetting setting;
    setting.enabled = ini.ReadBool(kSection, kUseOpenFile, false);
    setting.fileName = ini.ReadString(kSection, kOpenFileName, "");
    return setting;
}

WriteResult WriteAutoOpen(const std::string& configFileName, const std::string& fileName, bool enabled) {
    IniFile ini(configFileName);
    return ini.WriteValues(kSection, {{kOpenFileName, fileName}, {kUseOpenFile, enabled ? "1" : "0"}});
}
