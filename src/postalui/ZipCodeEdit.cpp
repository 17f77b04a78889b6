#include "ZipCodeEdit.h"

#include <QLineEdit>

#include "QtText.h"
#include "ZipLookup.h"

void HalfWidthZipCodeWhileTyping(QLineEdit* edit) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        std::string cp;
        if (!fromQString(text, cp))
            return;
        const QString half = toQString(HalfWidthZipCode(cp));
        if (half == text)
            return;
        // Each character stays one character, so the cursor stays where it was.
        const int cursor = edit->cursorPosition();
        edit->setText(half);
        edit->setCursorPosition(cursor);
    });
}
