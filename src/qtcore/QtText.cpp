#include "QtText.h"

#include <QFile>

#include "sjis.h"

QString toQString(std::string_view sjisText) {
    QString text(static_cast<qsizetype>(sjisText.size()), Qt::Uninitialized);
    const std::size_t units = sjis::toUtf16(sjisText, reinterpret_cast<char16_t*>(text.data()));
    text.truncate(static_cast<qsizetype>(units));
    return text;
}

bool fromQString(const QString& text, std::string& out) {
    return sjis::fromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                               static_cast<std::size_t>(text.size())),
                           out);
}

std::string fromQString(const QString& text) {
    std::string out;
    fromQString(text, out);
    return out;
}

std::string toLocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
