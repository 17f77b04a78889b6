#pragma once
// The one message for a choice-list file (category_1.dat, category_2.dat, nametitle.dat) that
// cannot be read, wherever it is read for a window.
#include <QString>

#include "ReadResult.h"

QString ListFileReadFailedText(const ReadResult& result);
