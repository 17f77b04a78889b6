#include "Cp932Validator.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

#include "QtText.h"

namespace {

bool holdsInCp932(const QString& character) {
    std::string bytes;
    return fromQString(character, bytes);
}

bool typingInto(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return control && focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace

Cp932Validator::Cp932Validator(QObject* parent, int maxLength) : QValidator(parent), FMaxLength(maxLength) {}

QValidator::State Cp932Validator::validate(QString& input, int&) const {
    if (FMaxLength > 0 && input.size() > FMaxLength)
        return Invalid;
    std::string bytes;
    if (fromQString(input, bytes))
        return Acceptable;
    ShowCp932Refusal(qobject_cast<QWidget*>(parent()), FirstNonCp932Character(input));
    return Invalid;
}

QString FirstNonCp932Character(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!holdsInCp932(character))
            return character;
        i += length - 1;
    }
    return {};
}

QString Cp932RefusalText(const QString& character) {
    return QStringLiteral("「%1」は使えない文字のため入力できません").arg(character);
}

void ShowCp932Refusal(QWidget* control, const QString& character) {
    if (!typingInto(control))
        return;
    QToolTip::showText(control->mapToGlobal(QPoint(0, control->height())), Cp932RefusalText(character),
                       control, QRect(), 4000);
}

void RefuseNonCp932(QPlainTextEdit* memo) {
    QObject::connect(
        memo->document(), &QTextDocument::contentsChange, memo, [memo](int position, int, int added) {
            // Whoever put the text in (typing, a paste, a drop), the memo never holds such a
            // character; the message is shown only to the user typing.
            if (added <= 0)
                return;
            QTextDocument* document = memo->document();
            QTextCursor range(document);
            range.setPosition(position);
            range.setPosition(std::min(position + added, document->characterCount() - 1),
                              QTextCursor::KeepAnchor);
            if (holdsInCp932(range.selectedText().remove(QChar::ParagraphSeparator)))
                return;
            QString refused;
            // From the end, so that each removal leaves the positions before it alone.
            for (int at = position + added - 1; at >= position; --at) {
                const QChar c = document->characterAt(at);
                if (c == QChar::ParagraphSeparator || holdsInCp932(QString(c)))
                    continue;
                if (c.isLowSurrogate() && at > position) {
                    refused = document->characterAt(at - 1) + QString(c);
                    --at;
                } else {
                    refused = QString(c);
                }
                QTextCursor cursor(document);
                cursor.setPosition(at);
                cursor.setPosition(at + static_cast<int>(refused.size()), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
            if (!refused.isEmpty())
                ShowCp932Refusal(memo, refused);
        });
}
