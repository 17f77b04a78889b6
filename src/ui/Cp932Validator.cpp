#include "Cp932Validator.h"

#include "QtText.h"

QValidator::State Cp932Validator::validate(QString& input, int&) const {
    std::string bytes;
    return fromQString(input, bytes) ? Acceptable : Invalid;
}
