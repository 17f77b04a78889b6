#include "SettingsSave.h"

#include "CommonSettings.h"
#include "ListFile.h"
#include "PasswordVerifier.h"
#include "ThMailConfig.h"
#include "UnitUserInfo.h"

#include <filesystem>
#include <system_error>

SettingsSaveResult SaveSettings(const SettingsEntry& entry, TthMailConfig& mail, TUserInfoList& book) {
    SettingsSaveResult result;
    const ConfigInput& in = entry.input;
    result.problem = ValidateConfigInput(in);
    if (result.problem != ConfigProblem::None)
        return result;
    result.POP3PortNo = in.POP3PortNo;
    int port = 110;
    if (!in.UsePopBeforeSMTP && !ParsePortNumber(in.POP3PortNo, port))
        result.POP3PortNo = "110";
    result.AutoLoadFile = in.UseAutoLoadFile ? in.AutoLoadFile : std::string();

    for (const SettingsList& list : entry.lists)
        if (const WriteResult written = writeListFile(list.fileName, list.items); !written)
            result.failures.push_back(written.Text());

    mail.SenderName = entry.SenderName;
    mail.SenderMailAddress = entry.SenderMailAddress;
    mail.SMTPServerAddress = entry.SMTPServerAddress;
    ParsePortNumber(in.SMTPPortNo, mail.SMTPPortNo);
    mail.UseSmtpAuth = in.UseSmtpAuth;
    mail.SMTPAccount = in.SMTPAccount;
    mail.SMTPPassword = in.SMTPPassword;
    mail.UsePopBeforeSMTP = in.UsePopBeforeSMTP;
    mail.POP3ServerAddress = in.POP3ServerAddress;
    ParsePortNumber(result.POP3PortNo, mail.POP3PortNo);
    mail.POP3Account = in.POP3Account;
    mail.Pop3Password = in.Pop3Password;
    if (!in.UseSoftPassword) {
        mail.UseSoftPassword = false;
        mail.SoftPassword.clear();
    } else {
        mail.UseSoftPassword = true;
        if (!entry.NewSoftPassword.empty())
            mail.SoftPassword = MakePasswordVerifier(entry.NewSoftPassword);
    }
    if (const WriteResult written = mail.SaveToFile(entry.mailFileName); !written)
        result.failures.push_back(written.Text());

    if (!in.UseFilePassword)
        book.SetFilePassword({});
    else if (!entry.NewFilePassword.empty())
        book.SetFilePassword(entry.NewFilePassword);

    if (const WriteResult written =
            WriteAutoOpen(entry.configFileName, result.AutoLoadFile, in.UseAutoLoadFile);
        !written)
        result.failures.push_back(written.Text());
    return result;
}

ReadResult OpenSettingsList(const std::string& fileName, std::vector<std::string>& items) {
    const ReadResult read = readListFile(fileName, items);
    std::error_code ignored;
    if (read && !std::filesystem::exists(fileName, ignored))
        writeListFile(fileName, {});
    return read;
}
