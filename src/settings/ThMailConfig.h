#pragma once
// The mail settings and the start-up password, stored in mail.dat: fourteen fields one after the
// other, no header. Strings go through the data-file codec (Int32 length, scrambled bytes); ports
// are Int32 little-endian; switches one byte (non-zero = true).
//
// In memory the SMTP and POP3 passwords are plain text (the login needs them); in the file they
// are protected with the user's key (SecretProtector). A file password without the protection
// marker is the legacy plain form: it is taken as it is and protected at the next save.
// SoftPassword holds only a verifier of the start-up password; a legacy plain one is replaced by
// its verifier when loaded.
#include <cstdint>
#include <string>

#include "ReadResult.h"
#include "SecretProtector.h"
#include "WriteResult.h"

class TthMailConfig {
public:
    // Protected passwords use the user's key in the default folder, or in keyFolder.
    TthMailConfig() = default;
    explicit TthMailConfig(std::string keyFolder) : FProtector(std::move(keyFolder)) {}

    std::string SenderName;
    std::string SenderMailAddress;
    std::string SMTPServerAddress;
    std::int32_t SMTPPortNo = 25;
    bool UseSmtpAuth = false;
    std::string SMTPAccount;
    std::string SMTPPassword;
    bool UsePopBeforeSMTP = false;
    std::string POP3ServerAddress;
    std::int32_t POP3PortNo = 110;
    std::string POP3Account;
    std::string Pop3Password;
    bool UseSoftPassword = false;
    std::string SoftPassword; // verifier of the start-up password, empty when there is none

    // A missing file is no error, and the fields stay as they are. Otherwise reads all fourteen
    // fields; a failure when the file cannot be read, is empty, or ends early (Damaged, at the
    // field that broke off). Fields read before the failure keep their new values; callers start
    // over with a fresh object. A protected SMTP or POP3 password that this user's key does not open (the key
    // lost, the folder copied from another machine) is loaded as empty, and PasswordsUnreadable() tells the
    // caller to say so; everything else is kept. The file is never changed.
    ReadResult LoadFromFile(const std::string& path);
    bool PasswordsUnreadable() const { return FPasswordsUnreadable; }
    // Writes all fourteen fields atomically: on failure the old file is as it was. Passwords are
    // protected first (creating the user's key on first use); a password that cannot be is Refused.
    WriteResult SaveToFile(const std::string& path);

    // Sender name, sender address and SMTP server are not blank, and the SMTP port is not 0.
    bool IsConfigured() const;

    const SecretProtector& Protector() const { return FProtector; }

private:
    SecretProtector FProtector;
    bool FPasswordsUnreadable = false;
};
