#include "ConfigValidation.h"

#include "sjis.h"

#include <limits>

bool ParsePortNumber(std::string_view text, int& port) {
    const std::string digits = sjis::trim(text);
    if (digits.empty())
        return false;
    long long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max())
            return false;
    }
    port = static_cast<int>(value);
    return true;
}

ConfigProblem ValidateConfigInput(const ConfigInput& in) {
    int port = 0;
    if (!ParsePortNumber(in.SMTPPortNo, port))
        return ConfigProblem::SmtpPortNotANumber;
    if (in.UseSmtpAuth) {
        if (sjis::isBlank(in.SMTPAccount))
            return ConfigProblem::SmtpAccountMissing;
        if (sjis::isBlank(in.SMTPPassword))
            return ConfigProblem::SmtpPasswordMissing;
    }
    if (in.UsePopBeforeSMTP) {
        if (sjis::isBlank(in.POP3ServerAddress))
            return ConfigProblem::Pop3ServerMissing;
        if (!ParsePortNumber(in.POP3PortNo, port))
            return ConfigProblem::Pop3PortNotANumber;
        if (sjis::isBlank(in.POP3Account))
            return ConfigProblem::Pop3AccountMissing;
        if (sjis::isBlank(in.Pop3Password))
            return ConfigProblem::Pop3PasswordMissing;
    }
    if (in.UseSoftPassword && !in.HasSoftPassword)
        return ConfigProblem::SoftPasswordMissing;
    if (in.UseFilePassword && !in.HasFilePassword)
        return ConfigProblem::FilePasswordMissing;
    if (in.UseAutoLoadFile) {
        if (sjis::isBlank(in.AutoLoadFile))
            return ConfigProblem::AutoLoadFileMissing;
        if (!in.AutoLoadFileExists)
            return ConfigProblem::AutoLoadFileNotFound;
    }
    return ConfigProblem::None;
}

std::string_view ConfigProblemMessage(ConfigProblem problem) {
    switch (problem) {
    case ConfigProblem::None:
        return {};
    case ConfigProblem::SmtpPortNotANumber:
        return "SMTP接続に使うポート番号は半角数字で入力してください";
    case ConfigProblem::SmtpAccountMissing:
        return "SMTP認証を使用する場合は、SMTPアカウントを入力してください";
    case ConfigProblem::SmtpPasswordMissing:
        return "SMTP認証を使用する場合は、パスワードを入力してください";
    case ConfigProblem::Pop3ServerMissing:
        return "Pop Before SMTPによる認証を使用する場合は、POP3サーバーのアドレスを入力してください";
    case ConfigProblem::Pop3PortNotANumber:
        return "POP接続に使うポート番号は半角数字で入力してください";
    case ConfigProblem::Pop3AccountMissing:
        return "Pop Before SMTPによる認証を使用する場合は、POP3アカウントを入力してください";
    case ConfigProblem::Pop3PasswordMissing:
        return "Pop Before SMTPによる認証を使用する場合は、パスワードを入力してください";
    case ConfigProblem::SoftPasswordMissing:
        return "ソフト起動時のパスワードを設定する場合は、パスワードを入力してください";
    case ConfigProblem::FilePasswordMissing:
        return "ファイルにパスワードを設定する場合は、パスワードを入力してください";
    case ConfigProblem::AutoLoadFileMissing:
        return "ソフト起動時に自動的に下記ファイルを読み込む機能を使用する場合は、ファイルの場所を指定してく"
               "ださい";
    case ConfigProblem::AutoLoadFileNotFound:
        return "ソフト起動時に自動的に下記ファイルを読み込む機能で指定したファイルが存在しません";
    }
    return {};
}
