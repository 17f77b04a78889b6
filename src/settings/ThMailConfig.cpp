#include "ThMailConfig.h"

#include "ByteReader.h"
#include "ByteWriter.h"
#include "PasswordVerifier.h"
#include "ThCommonUtils.h"
#include "fileio.h"
#include "sjis.h"

#include <stdexcept>

namespace {

class FieldReader {
public:
    explicit FieldReader(std::string_view data) : FIn(data) {}

    bool String(std::string& out) {
        std::string scrambled;
        if (!TthCommonUtils::ReadString(FIn, scrambled))
            return false;
        out = TthCommonUtils::Scramble(scrambled);
        return true;
    }
    bool Int32(std::int32_t& out) { return FIn.ReadInt32(out); }
    std::uint64_t Position() const { return FIn.Position(); }
    bool Switch(bool& out) {
        std::uint8_t b;
        if (!FIn.ReadByte(b))
            return false;
        out = b != 0;
        return true;
    }

private:
    ByteReader FIn;
};

void writeString(ByteWriter& out, std::string_view text) {
    TthCommonUtils::WriteString(TthCommonUtils::Scramble(text), out);
}

} // namespace

ReadResult TthMailConfig::LoadFromFile(const std::string& path) {
    FPasswordsUnreadable = false;
    std::string data;
    if (ReadResult read = readWholeFile(path, data); !read)
        return read.status == ReadResult::Status::Missing ? ReadResult::Success(path) : read;
    if (data.empty())
        return ReadResult::Failure(ReadResult::Status::Empty, path, "ファイルが空です");

    FieldReader in(data);
    std::string smtpStored, pop3Stored;
    int field = 0;
    std::uint64_t fieldStart = 0;
    auto step = [&](bool ok) {
        if (ok) {
            ++field;
            fieldStart = in.Position();
        }
        return ok;
    };
    bool complete =
        step(in.String(SenderName)) && step(in.String(SenderMailAddress)) &&
        step(in.String(SMTPServerAddress)) && step(in.Int32(SMTPPortNo)) && step(in.Switch(UseSmtpAuth)) &&
        step(in.String(SMTPAccount)) && step(in.String(smtpStored)) && step(in.Switch(UsePopBeforeSMTP)) &&
        step(in.String(POP3ServerAddress)) && step(in.Int32(POP3PortNo)) && step(in.String(POP3Account)) &&
        step(in.String(pop3Stored)) && step(in.Switch(UseSoftPassword)) && step(in.String(SoftPassword));
    if (!complete)
        return ReadResult::DamagedAt(path, static_cast<std::int64_t>(fieldStart),
                                     "14 項目のうち " + std::to_string(field + 1) +
                                         " 番目の項目の途中でファイルが終わっています");

    // A protected password this user's key does not open (the key lost, the folder copied from
    // another machine) is blanked on its own; every other setting stays.
    auto openPassword = [&](const std::string& stored, std::string& out) {
        out.clear();
        if (!SecretProtector::IsProtected(stored)) {
            out = stored; // legacy plain form
            return;
        }
        if (!FProtector.Unprotect(stored, out))
            FPasswordsUnreadable = true;
    };
    openPassword(smtpStored, SMTPPassword);
    openPassword(pop3Stored, Pop3Password);

    if (!SoftPassword.empty() && !IsPasswordVerifier(SoftPassword)) {
        try {
            SoftPassword = MakePasswordVerifier(SoftPassword);
        } catch (const std::exception& e) {
            SoftPassword.clear();
            return ReadResult::Failure(ReadResult::Status::IoError, path,
                                       std::string("起動パスワードの照合値を作れません (") + e.what() + ")");
        }
    }
    return ReadResult::Success(path);
}

WriteResult TthMailConfig::SaveToFile(const std::string& path) {
    std::string error;
    auto protect = [&](const std::string& plain, std::string& out) {
        if (plain.empty()) {
            out.clear();
            return true;
        }
        return FProtector.Protect(plain, out, &error);
    };
    std::string smtpStored, pop3Stored;
    if (!protect(SMTPPassword, smtpStored) || !protect(Pop3Password, pop3Stored))
        return WriteResult::Failure(WriteResult::Status::Refused, path, error);
    // Only a verifier of the start-up password ever reaches the file.
    std::string softStored = SoftPassword;
    try {
        if (!softStored.empty() && !IsPasswordVerifier(softStored))
            softStored = MakePasswordVerifier(softStored);

        ByteWriter out;
        writeString(out, SenderName);
        writeString(out, SenderMailAddress);
        writeString(out, SMTPServerAddress);
        out.WriteInt32(SMTPPortNo);
        out.WriteByte(UseSmtpAuth ? 1 : 0);
        writeString(out, SMTPAccount);
        writeString(out, smtpStored);
        out.WriteByte(UsePopBeforeSMTP ? 1 : 0);
        writeString(out, POP3ServerAddress);
        out.WriteInt32(POP3PortNo);
        writeString(out, POP3Account);
        writeString(out, pop3Stored);
        out.WriteByte(UseSoftPassword ? 1 : 0);
        writeString(out, softStored);
        return writeFileAtomic(path, out.Bytes());
    } catch (const std::exception& e) { // no random salt, or a text too long for its length field
        return WriteResult::Failure(WriteResult::Status::Refused, path, e.what());
    }
}

bool TthMailConfig::IsConfigured() const {
    return !sjis::isBlank(SenderName) && !sjis::isBlank(SenderMailAddress) &&
           !sjis::isBlank(SMTPServerAddress) && SMTPPortNo != 0;
}
