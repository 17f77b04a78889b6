#pragma once
// Records for the report tests, written in UTF-8 and stored as CP932 like the program keeps them.
#include <memory>
#include <string>

#include "Cp932Text.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace report_test {

using ::cp;

// A marked private customer "姓 名".
inline TUserInfo* addCustomer(TUserInfoList& list, const std::string& family,
                              const std::string& given = "太郎", bool marked = true) {
    auto record = std::make_unique<TUserInfo>();
    record->PerSonalName_1 = cp(family);
    record->PerSonalName_2 = cp(given);
    record->CommonPrintCheck = marked;
    record->CommonUseTypePersonal = true;
    return list.Add(std::move(record));
}

} // namespace report_test
