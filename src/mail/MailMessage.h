#pragma once
// One broadcast mail as it goes to the server: the recipient's values, the placeholders replaced,
// the headers and the body in ISO-2022-JP (or UTF-8 when it holds characters ISO-2022-JP cannot
// carry), every line ended by CR LF. Texts are CP932 until they are converted here.
#include <array>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "MailEncoding.h"
#include "RecordItems.h"

// The placeholders in the order they are replaced, and the record item each one stands for:
// [NAME] the personal full name (also for office records), [NAME_TITLE] the honorific,
// [STR_1] … [STR_4] the insertion texts.
struct MailPlaceholder {
    std::string_view Text;
    RecordItemId Item;
};
inline constexpr std::size_t MailPlaceholderCount = 6;
std::span<const MailPlaceholder, MailPlaceholderCount> MailPlaceholders();

// What a mail takes from one record.
struct MailRecipient {
    std::string MailAddress; // personal or office mail 1, by the record's use type
    std::array<std::string, MailPlaceholderCount> Values; // one per placeholder, in their order

    const std::string& Name() const { return Values[0]; }
};
MailRecipient MailRecipientOf(const TUserInfo& record);

// Every placeholder, in their order, every occurrence, letter case ignored.
std::string ReplacePlaceholders(std::string_view text, const MailRecipient& recipient);

// Header values hold no control characters: a tab becomes a blank, every other byte below 0x20
// (CR and LF, ESC, NUL, BEL …) and DEL are taken out.
std::string StripControlCharacters(std::string_view text);
// The text for a message or a terminal: every control character shown as \xHH.
std::string EscapeControlCharacters(std::string_view text);
// One bare address local@domain in ASCII, nothing around it, within the lengths SMTP allows (64
// bytes before the at sign, 254 in all): what can go to RCPT TO and To.
bool IsPlausibleMailAddress(std::string_view address);

// The Date and Message-ID values of one mail.
struct MailStamp {
    std::string Date;      // "Tue, 07 May 2024 10:00:00 +0900"
    std::string MessageId; // "<...@domain of the sender>"
};
// Local time with its offset, and a random message id.
MailStamp MakeMailStamp(std::time_t now, std::string_view senderAddress);

struct MailMessage {
    std::string EnvelopeFrom; // the sender's address
    std::string EnvelopeTo;   // the recipient's address
    std::string Bytes;        // headers, a blank line and the body, lines ended by CR LF
    MailCharset Charset = MailCharset::Iso2022Jp;
};

// The mail for one recipient. Subject and body are the texts as typed; the placeholders are
// replaced here, control characters are taken out of every header value, and the body's line ends become
// CR LF. When the sender name, the subject or the body holds a character that ISO-2022-JP cannot
// carry, the whole message goes as UTF-8 (encoded words and a base64 body). The recipient's address is used
// as it is (after taking out line breaks): check it with IsPlausibleMailAddress first.
MailMessage BuildMailMessage(std::string_view senderName, std::string_view senderAddress,
                             const MailRecipient& recipient, std::string_view subject, std::string_view body,
                             const MailStamp& stamp);
