#pragma once
// The core's dates (day counts from 1899-12-30) as the date pickers hold them.
#include <QDate>

#include "datetime.h"

// The date part of a value; day zero is 1899-12-30.
QDate toQDate(TDateTime value);
// The day count of a date (no time of day); 0 for an invalid date.
TDateTime fromQDate(const QDate& date);
// Day zero, which marks a date that was never set.
QDate zeroQDate();
