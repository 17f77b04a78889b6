#pragma once
// Refuses input that code page 932 cannot hold, so that nothing typed is silently turned into "?"
// when it reaches a file. The refusal is shown at the control the user is typing into.
#include <QString>
#include <QValidator>

class QPlainTextEdit;
class QWidget;

class Cp932Validator : public QValidator {
    Q_OBJECT
public:
    // maxLength > 0 also refuses typing beyond that many characters. Unlike a line edit's own
    // limit it does not cut a longer text that the program puts in, so a stored value is shown
    // whole and kept.
    explicit Cp932Validator(QObject* parent = nullptr, int maxLength = 0);
    // Invalid for a text with a character CP932 cannot hold. When the parent control is the one
    // being typed into, the refused character is named in a tool tip beside it.
    State validate(QString& input, int& pos) const override;

private:
    int FMaxLength;
};

// The first character (a surrogate pair counts as one) that CP932 cannot hold; empty if none.
QString FirstNonCp932Character(const QString& text);
// The short message for a refused character.
QString Cp932RefusalText(const QString& character);
// Shows that message in a tool tip under the control, when the control (or a part of it) has the
// keyboard focus: text put in by the program is not the user's typing.
void ShowCp932Refusal(QWidget* control, const QString& character);

// A memo has no validator: characters CP932 cannot hold are taken out again as soon as they are
// typed, pasted or dropped in, with the same message while the user is typing there.
void RefuseNonCp932(QPlainTextEdit* memo);
