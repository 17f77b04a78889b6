#pragma once
// Records for the main window's tests, written in UTF-8 and stored in CP932 as the core keeps them.
#include <memory>
#include <string>

#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

inline std::string cp(const char* utf8) {
    return sjis::fromUtf8(utf8);
}

inline TDateTime makeDate(int year, int month, int day) {
    TDateTime value = 0;
    tryEncodeDate(year, month, day, value);
    return value;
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
