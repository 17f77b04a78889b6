#include "QtDate.h"

QDate toQDate(TDateTime value) {
    const DateParts parts = decodeDate(value);
    return QDate(parts.year, parts.month, parts.day);
}

TDateTime fromQDate(const QDate& date) {
    TDateTime value = 0;
    if (date.isValid())
        tryEncodeDate(date.year(), date.month(), date.day(), value);
    return value;
}

QDate zeroQDate() {
    return QDate(1899, 12, 30);
}
