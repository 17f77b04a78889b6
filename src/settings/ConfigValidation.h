#pragma once
// The checks of the settings dialog's "設定", in their order: the first failure is the one
// reported. Qt-free; the dialog fills the input from its controls.
#include <string>
#include <string_view>

struct ConfigInput {
    std::string SMTPPortNo; // CP932 texts as typed
    bool UseSmtpAuth = false;
    std::string SMTPAccount;
    std::string SMTPPassword;
    bool UsePopBeforeSMTP = false;
    std::string POP3ServerAddress;
    std::string POP3PortNo;
    std::string POP3Account;
    std::string Pop3Password;
    bool UseSoftPassword = false;
    bool HasSoftPassword = false; // stored, or entered in this showing
    bool UseFilePassword = false;
    bool HasFilePassword = false;
    bool UseAutoLoadFile = false;
    std::string AutoLoadFile;
    bool AutoLoadFileExists = false;
};

enum class ConfigProblem {
    None,
    SmtpPortNotANumber,
    SmtpAccountMissing,
    SmtpPasswordMissing,
    Pop3ServerMissing,
    Pop3PortNotANumber,
    Pop3AccountMissing,
    Pop3PasswordMissing,
    SoftPasswordMissing,
    FilePasswordMissing,
    AutoLoadFileMissing,
    AutoLoadFileNotFound,
};

ConfigProblem ValidateConfigInput(const ConfigInput& input);
// The message the dialog shows for a problem (UTF-8); empty for None.
std::string_view ConfigProblemMessage(ConfigProblem problem);

// A port field: half-width digits, blanks around them allowed, at most 2147483647. False otherwise.
bool ParsePortNumber(std::string_view text, int& port);
