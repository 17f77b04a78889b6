#include "ZipCodeEdit.h"

#include <QLineEdit>

#include "Cp932Validator.h"
#include "QtText.h"
#include "ZipLookup.h"

namespace {

constexpr int kUpperLength = 3;

bool splitWholeCode(const QString& text, QString& upper, QString& lower) {
    std::string cp, zip1, zip2;
    if (!fromQString(text, cp) || !SplitWholeZipCode(cp, zip1, zip2))
        return false;
    upper = toQString(zip1);
    lower = toQString(zip2);
    return true;
}

// The upper field's limit, except for a whole code, which is split as soon as it is in.
class UpperZipValidator : public Cp932Validator {
public:
    explicit UpperZipValidator(QObject* parent) : Cp932Validator(parent, kUpperLength) {}
    State validate(QString& input, int& pos) const override {
        QString upper, lower;
        if (splitWholeCode(input, upper, lower))
            return Acceptable;
        return Cp932Validator::validate(input, pos);
    }
};

} // namespace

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

void HalfWidthZipCodeFieldsWhileTyping(QLineEdit* upper, QLineEdit* lower) {
    HalfWidthZipCodeWhileTyping(upper);
    HalfWidthZipCodeWhileTyping(lower);
    const QValidator* limit = upper->validator();
    upper->setValidator(new UpperZipValidator(upper));
    delete limit;
    QObject::connect(upper, &QLineEdit::textEdited, upper, [upper, lower](const QString& text) {
        QString zip1, zip2;
        if (!splitWholeCode(text, zip1, zip2))
            return;
        upper->setText(zip1);
        lower->setText(zip2);
    });
}
