#include "InputMethodReading.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QWidget>

#include "QtText.h"
#include "sjis.h"

InputMethodReading::InputMethodReading(QWidget* field) : QObject(field) {
    field->installEventFilter(this);
}

bool InputMethodReading::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::InputMethod)
        return false;
    const auto* input = static_cast<const QInputMethodEvent*>(event);
    if (!input->commitString().isEmpty()) {
        if (!FLastKana.isEmpty())
            emit reading(FLastKana);
        FLastKana.clear();
    }
    const QString preedit = input->preeditString();
    if (preedit.isEmpty())
        FLastKana.clear(); // committed or abandoned
    else if (IsAllKana(preedit))
        FLastKana = preedit;
    return false;
}

bool IsAllKana(const QString& text) {
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool hiragana = u >= 0x3041 && u <= 0x309F;
        const bool katakana = u >= 0x30A0 && u <= 0x30FF;
        const bool halfWidth = u >= 0xFF65 && u <= 0xFF9F;
        if (!hiragana && !katakana && !halfWidth)
            return false;
    }
    return true;
}

QString FullWidthReading(const QString& kana) {
    QString katakana = kana;
    for (QChar& c : katakana) {
        const char16_t u = c.unicode();
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(static_cast<char16_t>(u + 0x60));
    }
    std::string bytes;
    if (!fromQString(katakana, bytes))
        return katakana; // the widening works on what code page 932 holds
    return toQString(sjis::toFullWidth(bytes));
}

QString AppendReading(const QString& field, const QString& reading) {
    QString out = field + reading;
    out.remove(QLatin1Char('"')).remove(QLatin1Char('\'')).remove(QLatin1Char('`')).remove(QLatin1Char(','));
    return out;
}
