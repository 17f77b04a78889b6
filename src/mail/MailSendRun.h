#pragma once
// A broadcast run: one SMTP connection (after a POP3 login when that is switched on), one
// personalised mail per recipient in list order, progress and cancel through SendMailProgress.
// The run reads nothing but what it was given, so it can run on a thread of its own.
#include <string>
#include <vector>

#include "MailMessage.h"
#include "MailTransport.h"
#include "SendMailProgress.h"

class TthMailConfig;

struct SendMailResult {
    bool Cancelled = false;
    std::string ErrorText;                 // CP932; empty when the run met no error
    int Sent = 0;                          // mails the server accepted
    int WithoutAddress = 0;                // recipients skipped for want of an address
    std::vector<std::string> NotPlausible; // "name <address>" of recipients whose address was
                                           // refused, control characters shown as \xHH

    // Every recipient that has an address got its mail.
    bool AllSent() const { return !Cancelled && ErrorText.empty() && NotPlausible.empty(); }
};

// The closing message of a run (CP932): the error, the cancel or the normal end, then what was
// left out.
std::string CompletionMessage(const SendMailResult& result);

// "<address> に送信中････n/N", the status after mail n was handed over.
std::string SendingStatusText(std::string_view address, int number, int count);

// The sender and server settings a run needs, copied from the mail settings.
struct SendMailSettings {
    std::string SenderName;
    std::string SenderMailAddress;
    MailServerLogin Smtp;
    bool UsePopBeforeSMTP = false;
    MailServerLogin Pop3;
};
SendMailSettings SendMailSettingsOf(const TthMailConfig& config);

class MailSendRun {
public:
    MailSendRun(SendMailSettings settings, std::vector<MailRecipient> recipients, std::string subject,
                std::string body);

    SendMailResult Execute(MailTransport& transport, SendMailProgress& progress) const;

    int RecipientCount() const { return static_cast<int>(FRecipients.size()); }

private:
    bool Connect(MailTransport& transport, std::string& error) const;

    SendMailSettings FSettings;
    std::vector<MailRecipient> FRecipients;
    std::string FSubject;
    std::string FBody;
};
