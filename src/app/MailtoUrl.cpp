#include "MailtoUrl.h"

#include "QtText.h"
#include "UnitUserInfo.h"

namespace {

// The address keeps its "@"; everything else outside the unreserved characters is encoded.
QByteArray encodedAddress(const QString& address) {
    return QUrl::toPercentEncoding(address, "@");
}

QUrl fromEncoded(const QByteArray& url) {
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

} // namespace

QUrl MailtoUrl(const QString& address) {
    return fromEncoded("mailto:" + encodedAddress(address));
}

QUrl CompanyInfoMailUrl(const QString& to, const TUserInfo& r) {
    const QString crlf = QStringLiteral("\r\n");
    auto line = [&](const char* label, const std::string& value) {
        return QString::fromUtf8(label) + toQString(value) + crlf;
    };
    const QString subject = toQString(r.PersonalFullName()) + QLatin1Char(' ') +
                            toQString(r.PerSonalHonorificTitle) + QStringLiteral("の情報");
    const QString body = line("名前：", r.PersonalFullName()) + crlf + line("会社名：", r.OfficeName) +
                         line("部署：", r.OfficePost) + line("役職：", r.OfficeOfficialPosition) + crlf +
                         line("〒：", r.OfficeFullZip()) +
                         line("住所：", r.OfficeAddress_1 + r.OfficeAddress_2) +
                         line("電話：", r.OfficeTel_1) + line("携帯電話：", r.OfficeTel_2) +
                         line("FAX：", r.OfficeTel_3) + line("メール１：", r.OfficeMail_1) +
                         line("メール２：", r.OfficeMail_2) + line("HP：", r.OfficeHomePage);
    return fromEncoded("mailto:" + encodedAddress(to) + "?Subject=" + QUrl::toPercentEncoding(subject) +
                       "&Body=" + QUrl::toPercentEncoding(body));
}
