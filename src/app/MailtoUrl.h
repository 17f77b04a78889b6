#pragma once
// mailto: URLs for the user's mail program. Every value is percent-encoded as UTF-8, so that a
// "&", "?" or "#" in a record's data stays part of its value and cannot add or cut parameters.
#include <QString>
#include <QUrl>

class TUserInfo;

// A new mail to the address (none for an empty one).
QUrl MailtoUrl(const QString& address);
// A mail to `to` with the record's name as subject and its office data as body, one labelled line
// per item.
QUrl CompanyInfoMailUrl(const QString& to, const TUserInfo& record);
