#pragma once
// Records for the tests, written in UTF-8 and stored in CP932 as the core keeps them.
#include <memory>
#include <string>
#include <vector>

#include "Cp932Text.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

inline TDateTime makeDate(int year, int month, int day) {
    TDateTime value = 0;
    tryEncodeDate(year, month, day, value);
    return value;
}

// The day `years` years before today: a birthday whose age today is exactly `years` (29 February
// becomes the 28th, which gives the same age).
inline TDateTime bornYearsAgo(int years) {
    DateParts d = decodeDate(today());
    if (d.month == 2 && d.day == 29)
        d.day = 28;
    return makeDate(d.year - years, d.month, d.day);
}

// A record with a reading, a name and categories; other items empty.
inline std::unique_ptr<TUserInfo> makeRecord(const char* kana, const char* name, const char* category1 = "",
                                             const char* category2 = "") {
    auto record = std::make_unique<TUserInfo>();
    record->PerSonalKana_1 = cp(kana);
    record->PerSonalName_1 = cp(name);
    record->CommonCategory_1 = cp(category1);
    record->CommonCategory_2 = cp(category2);
    return record;
}

// The first name parts of a list's records, in list order (UTF-8).
inline std::vector<std::string> namesOf(const TUserInfoList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        names.push_back(sjis::toUtf8(list.Items(i)->PerSonalName_1));
    return names;
}
