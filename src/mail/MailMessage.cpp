#include "MailMessage.h"

#include "PzConv.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool isAsciiText(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Encoded words folded onto lines of at most 76 characters, the first after "Name: ".
std::string encodedWords(const TPzConv& conv, std::string_view headerName, std::string_view text,
                         MailCharset charset) {
    const std::size_t room = MaxEncodedHeaderLine - headerName.size() - 2;
    return charset == MailCharset::Utf8 ? EncodeUtf8Words(text, room) : conv.EncodeWords(text, room);
}

// A header value after "Name: ": ASCII as it is while its line stays within what SMTP allows,
// anything else encoded words.
std::string headerText(const TPzConv& conv, std::string_view headerName, std::string_view text,
                       MailCharset charset) {
    if (isAsciiText(text) && headerName.size() + 2 + text.size() <= MaxMailLine)
        return std::string(text);
    return encodedWords(conv, headerName, text, charset);
}

// The display name and "<address>" of the From line. In ASCII the name is quoted when it holds
// specials (a comma, a dot, a quote …), or the line would read as something else. Anything else is
// one encoded word: a display name cut into several words reads back with blanks between them
// (Python's email package does that), so it is folded only when its line would pass 998 bytes.
std::string fromValue(const TPzConv& conv, std::string_view name, std::string_view address,
                      MailCharset charset) {
    constexpr std::size_t used = std::string_view("From: ").size();
    std::string shown(name);
    if (!isAsciiText(name)) {
        shown = charset == MailCharset::Utf8 ? EncodeUtf8Word(name) : conv.EncodeWord(name);
    } else if (name.find_first_of("()<>[]:;@\\,.\"") != std::string_view::npos) {
        shown = "\"";
        for (char c : name) {
            if (c == '"' || c == '\\')
                shown += '\\';
            shown += c;
        }
        shown += "\"";
    }
    if (used + shown.size() + address.size() + 2 <= MaxMailLine)
        return shown + "<" + std::string(address) + ">";
    // Folded, with the address on a line of its own when it would push the last word past 76.
    shown = encodedWords(conv, "From", name, charset);
    const std::size_t lastBreak = shown.rfind("\r\n");
    const std::size_t lastLine =
        lastBreak == std::string::npos ? used + shown.size() : shown.size() - lastBreak - 2;
    if (lastLine + address.size() + 2 > MaxEncodedHeaderLine)
        shown += "\r\n ";
    return shown + "<" + std::string(address) + ">";
}

void addHeader(std::string& out, std::string_view name, std::string_view value) {
    out += name;
    out += ": ";
    out += value;
    out += kCrLf;
}

} // namespace

std::span<const MailPlaceholder, MailPlaceholderCount> MailPlaceholders() {
    static constexpr MailPlaceholder placeholders[MailPlaceholderCount] = {
        {"[NAME]", RecordItemId::PersonalFullName},   {"[NAME_TITLE]", RecordItemId::PerSonalHonorificTitle},
        {"[STR_1]", RecordItemId::CommonInsertStr_1}, {"[STR_2]", RecordItemId::CommonInsertStr_2},
        {"[STR_3]", RecordItemId::CommonInsertStr_3}, {"[STR_4]", RecordItemId::CommonInsertStr_4},
    };
    return placeholders;
}

MailRecipient MailRecipientOf(const TUserInfo& record) {
    MailRecipient r;
    r.MailAddress = record.CommonUseTypePersonal ? record.PerSonalMail_1 : record.OfficeMail_1;
    for (std::size_t i = 0; i < MailPlaceholderCount; ++i)
        r.Values[i] = RecordItems::Of(MailPlaceholders()[i].Item).shownText(record);
    return r;
}

std::string ReplacePlaceholders(std::string_view text, const MailRecipient& r) {
    std::string out(text);
    for (std::size_t i = 0; i < MailPlaceholderCount; ++i)
        out = sjis::replaceAllIgnoreCase(out, MailPlaceholders()[i].Text, r.Values[i]);
    return out;
}

std::string StripControlCharacters(std::string_view text) {
    // Control bytes are never the second byte of a CP932 character, so a byte walk is safe.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\t')
            out += ' ';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != '\x7F')
            out += c;
    }
    return out;
}

std::string EscapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsPlausibleMailAddress(std::string_view address) {
    constexpr std::size_t maxLocalPart = 64, maxAddress = 254;
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string_view::npos || at > maxLocalPart ||
        address.size() > maxAddress)
        return false;
    // Printable ASCII without blanks and without the characters that separate or enclose
    // addresses in a header.
    return std::all_of(address.begin(), address.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b > 0x20 && b < 0x7F && std::string_view("<>()[],;:\\\"").find(c) == std::string_view::npos;
    });
}

MailStamp MakeMailStamp(std::time_t now, std::string_view senderAddress) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm local{};
    localtime_r(&now, &local);
    const long offsetMinutes = local.tm_gmtoff / 60;
    const long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char date[64];
    std::snprintf(date, sizeof date, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", kDays[local.tm_wday],
                  local.tm_mday, kMonths[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec, offsetMinutes < 0 ? '-' : '+', absMinutes / 60, absMinutes % 60);

    // The right side names the sender's domain when it is a plain host name.
    std::string domain;
    const std::size_t at = senderAddress.rfind('@');
    if (at != std::string_view::npos)
        domain = senderAddress.substr(at + 1);
    const bool plainHost = !domain.empty() && std::all_of(domain.begin(), domain.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-';
    });
    if (!plainHost)
        domain = "zorvane.invalid";

    static thread_local std::mt19937_64 random{std::random_device{}()};
    char id[96];
    std::snprintf(id, sizeof id, "<%04d%02d%02d%02d%02d%02d.%016llx@", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<unsigned long long>(random()));
    return {date, id + domain + ">"};
}

MailMessage BuildMailMessage(std::string_view senderName, std::string_view senderAddress,
                             const MailRecipient& recipient, std::string_view subject, std::string_view body,
                             const MailStamp& stamp) {
    const TPzConv conv;
    MailMessage m;
    m.EnvelopeFrom = StripControlCharacters(senderAddress);
    m.EnvelopeTo = StripControlCharacters(recipient.MailAddress);

    const std::string name = StripControlCharacters(senderName);
    const std::string subjectText = StripControlCharacters(ReplacePlaceholders(subject, recipient));
    const std::string bodyText = ReplacePlaceholders(body, recipient);
    m.Charset = FitsIso2022Jp(name) && FitsIso2022Jp(subjectText) && FitsIso2022Jp(bodyText)
                    ? MailCharset::Iso2022Jp
                    : MailCharset::Utf8;
    const MailBody encodedBody = EncodeMailBody(bodyText, m.Charset);

    std::string& out = m.Bytes;
    addHeader(out, "From", fromValue(conv, name, m.EnvelopeFrom, m.Charset));
    addHeader(out, "To", m.EnvelopeTo);
    addHeader(out, "Subject", headerText(conv, "Subject", subjectText, m.Charset));
    addHeader(out, "Date", stamp.Date);
    addHeader(out, "Message-ID", stamp.MessageId);
    addHeader(out, "MIME-Version", "1.0");
    addHeader(out, "Content-Type",
              m.Charset == MailCharset::Utf8 ? "text/plain;charset=\"UTF-8\";"
                                             : "text/plain;charset=\"iso-2022-jp\";");
    addHeader(out, "Content-Transfer-Encoding", encodedBody.TransferEncoding);
    addHeader(out, "X-Mailer", "Vantry2");
    out += kCrLf;
    out += encodedBody.Bytes;
    return m;
}
