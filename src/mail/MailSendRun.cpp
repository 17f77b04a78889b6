#include "MailSendRun.h"

#include "ThMailConfig.h"
#include "sjis.h"

#include <ctime>

namespace {

std::string text(std::string_view utf8) {
    return sjis::fromUtf8(utf8);
}

std::string withServerAnswer(std::string message, const std::string& answer) {
    if (!answer.empty())
        message += "\n" + text("サーバーの応答：") + EscapeControlCharacters(answer);
    return message;
}

} // namespace

std::string CompletionMessage(const SendMailResult& result) {
    std::string message = result.ErrorText;
    if (message.empty())
        message = text(result.Cancelled ? "送信処理をキャンセルしました" : "送信処理が完了しました");
    if (result.WithoutAddress > 0)
        message += "\n" + text("メールアドレスが登録されていない ") + std::to_string(result.WithoutAddress) +
                   text(" 件には送信しませんでした");
    if (!result.NotPlausible.empty()) {
        message += "\n" + text("メールアドレスが正しくないため、次の宛先には送信しませんでした：");
        for (const std::string& who : result.NotPlausible)
            message += "\n" + who;
    }
    return message;
}

std::string SendingStatusText(std::string_view address, int number, int count) {
    return "<" + std::string(address) + text("> に送信中････") + std::to_string(number) + "/" +
           std::to_string(count);
}

SendMailSettings SendMailSettingsOf(const TthMailConfig& config) {
    SendMailSettings s;
    s.SenderName = config.SenderName;
    s.SenderMailAddress = config.SenderMailAddress;
    s.Smtp = {config.SMTPServerAddress, config.SMTPPortNo, config.UseSmtpAuth, config.SMTPAccount,
              config.SMTPPassword};
    s.UsePopBeforeSMTP = config.UsePopBeforeSMTP;
    s.Pop3 = {config.POP3ServerAddress, config.POP3PortNo, true, config.POP3Account, config.Pop3Password};
    return s;
}

MailSendRun::MailSendRun(SendMailSettings settings, std::vector<MailRecipient> recipients,
                         std::string subject, std::string body)
    : FSettings(std::move(settings)), FRecipients(std::move(recipients)), FSubject(std::move(subject)),
      FBody(std::move(body)) {}

bool MailSendRun::Connect(MailTransport& transport, std::string& error) const {
    if (FSettings.UsePopBeforeSMTP && !transport.PopBeforeSmtp(FSettings.Pop3, error))
        return false;
    return transport.Connect(FSettings.Smtp, error);
}

SendMailResult MailSendRun::Execute(MailTransport& transport, SendMailProgress& progress) const {
    SendMailResult result;
    const int count = RecipientCount();

    progress.SetStatusText(text("初期化中････"));
    if (progress.CancelRequested()) {
        result.Cancelled = true;
        return result;
    }
    // The gauge counts recipients done, so it is full when the last one is.
    progress.SetRange(0, count);
    progress.SetPosition(0);
    if (progress.CancelRequested()) {
        result.Cancelled = true;
        return result;
    }

    progress.SetStatusText(text("接続中････"));
    std::string answer;
    if (!Connect(transport, answer)) {
        result.ErrorText = withServerAnswer(text("接続中にエラーが発生しました"), answer);
        if (transport.Connected())
            transport.Disconnect();
        return result;
    }

    if (progress.CancelRequested()) {
        result.Cancelled = true;
    } else {
        for (int i = 0; i < count; ++i) {
            if (progress.CancelRequested()) {
                result.Cancelled = true;
                break;
            }
            const MailRecipient& r = FRecipients[static_cast<std::size_t>(i)];
            // Trimmed only: an address with a control character inside is refused, not mended.
            const std::string address = sjis::trim(r.MailAddress);
            if (address.empty()) {
                ++result.WithoutAddress;
            } else if (!IsPlausibleMailAddress(address)) {
                result.NotPlausible.push_back(EscapeControlCharacters(r.Name() + " <" + address + ">"));
            } else {
                MailRecipient to = r;
                to.MailAddress = address;
                const MailMessage message =
                    BuildMailMessage(FSettings.SenderName, FSettings.SenderMailAddress, to, FSubject, FBody,
                                     MakeMailStamp(std::time(nullptr), FSettings.SenderMailAddress));
                if (!transport.Send(message, answer)) {
                    result.ErrorText =
                        withServerAnswer(EscapeControlCharacters(r.Name()) + " <" + address +
                                             text("> への送信でエラーが発生したため、送信を中止しました"),
                                         answer) +
                        "\n" + text("この宛先から後の ") + std::to_string(count - i) +
                        text(" 件には送信していません");
                    break;
                }
                ++result.Sent;
                progress.SetPosition(i + 1);
                progress.SetStatusText(SendingStatusText(address, i + 1, count));
                continue;
            }
            progress.SetPosition(i + 1);
        }
    }

    progress.SetStatusText(text("切断中････"));
    if (transport.Connected())
        transport.Disconnect();
    return result;
}
