#include "PrintCatalogue.h"

#include <stdexcept>
#include <vector>

#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

using Id = RecordItemId;

struct Row {
    const char* name;
    const char* header; // null: the name
    Id id;
};

const Row kRows[PrintCatalogue::Count] = {
    {"名前", nullptr, Id::PersonalFullName},
    {"フリガナ", nullptr, Id::PersonalFullNameKana},
    {"郵便番号", "〒", Id::PersonalFullZip},
    {"住所１", nullptr, Id::PerSonalAddress_1},
    {"住所２", nullptr, Id::PerSonalAddress_2},
    {"電話", nullptr, Id::PerSonalTel_1},
    {"携帯電話", nullptr, Id::PerSonalTel_2},
    {"FAX", nullptr, Id::PerSonalTel_3},
    {"メール１", nullptr, Id::PerSonalMail_1},
    {"メール２", nullptr, Id::PerSonalMail_2},
    {"HP", nullptr, Id::PerSonalHomePage},
    {"生年月日", nullptr, Id::CommonBirthday},
    {"年齢", nullptr, Id::PersonalAge},
    {"性別", nullptr, Id::PersonalSex},
    {"会社名フリガナ", nullptr, Id::OfficeKana},
    {"会社名", nullptr, Id::OfficeName},
    {"会社郵便番号", "会社〒", Id::OfficeFullZip},
    {"会社住所１", nullptr, Id::OfficeAddress_1},
    {"会社住所２", nullptr, Id::OfficeAddress_2},
    {"会社電話", nullptr, Id::OfficeTel_1},
    {"会社携帯番号", nullptr, Id::OfficeTel_2},
    {"会社FAX", nullptr, Id::OfficeTel_3},
    {"会社メール１", nullptr, Id::OfficeMail_1},
    {"会社メール２", nullptr, Id::OfficeMail_2},
    {"会社HP", nullptr, Id::OfficeHomePage},
    {"部署", nullptr, Id::OfficePost},
    {"役職", nullptr, Id::OfficeOfficialPosition},
    {"連名１", nullptr, Id::JointName_1_PrintName},
    {"連名２", nullptr, Id::JointName_2_PrintName},
    {"連名３", nullptr, Id::JointName_3_PrintName},
    {"連名４", nullptr, Id::JointName_4_PrintName},
    {"分類１", nullptr, Id::CommonCategory_1},
    {"分類２", nullptr, Id::CommonCategory_2},
    {"差込１", nullptr, Id::CommonInsertStr_1},
    {"差込２", nullptr, Id::CommonInsertStr_2},
    {"差込３", nullptr, Id::CommonInsertStr_3},
    {"差込４", nullptr, Id::CommonInsertStr_4},
    {"用途", nullptr, Id::CommonUseTypePersonal},
    {"登録日", nullptr, Id::CommonRegistDate},
    {"備考", nullptr, Id::CommonMemo},
};

const std::vector<PrintItem>& items() {
    static const std::vector<PrintItem> all = [] {
        std::vector<PrintItem> out;
        const std::string space = sjis::fromUtf8("　");
        for (const Row& row : kRows) {
            PrintItem item;
            item.name = sjis::fromUtf8(row.name);
            item.header = row.header ? sjis::fromUtf8(row.header) : item.name;
            item.seed = item.name + space;
            item.id = row.id;
            out.push_back(std::move(item));
        }
        return out;
    }();
    return all;
}

} // namespace

namespace PrintCatalogue {

std::span<const PrintItem> All() {
    return items();
}

const PrintItem& At(int index) {
    return items().at(static_cast<std::size_t>(index));
}

int IndexOf(std::string_view name) {
    const std::vector<PrintItem>& all = items();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string Value(int index, const TUserInfo& record) {
    const PrintItem& item = At(index);
    if (item.id == Id::CommonMemo)
        return sjis::replaceAll(record.CommonMemo, "\r\n", "");
    return RecordItems::Of(item.id).shownText(record);
}

std::string MeasuredValue(int index, const TUserInfo& record) {
    const PrintItem& item = At(index);
    if (item.id == Id::CommonUseTypePersonal)
        return RecordItems::Of(item.id).falseText;
    return Value(index, record);
}

} // namespace PrintCatalogue
