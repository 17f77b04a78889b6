#pragma once
// Refuses input that code page 932 cannot hold, so that nothing typed is silently turned into "?"
// when it reaches a file.
#include <QValidator>

class Cp932Validator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
