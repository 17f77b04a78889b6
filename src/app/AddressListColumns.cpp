#include "AddressListColumns.h"

#include <array>
#include <stdexcept>

#include "UnitUserInfo.h"
#include "sjis.h"

namespace AddressListColumns {
namespace {

const std::array<std::string, Count>& headers() {
    static const std::array<std::string, Count> texts = [] {
        const char* utf8[Count] = {
            "印刷",         "フリガナ",     "名前",       "敬称",     "郵便番号",     "住所１",
            "住所２",       "電話",         "携帯電話",   "FAX",      "メール１",     "メール２",
            "HP",           "生年月日",     "年齢",       "性別",     "フリガナ",     "会社名",
            "会社郵便番号", "会社住所１",   "会社住所２", "会社電話", "会社携帯電話", "会社FAX",
            "会社メール１", "会社メール２", "会社HP",     "部署",     "役職",         "連名１",
            "連名１敬称",   "連名２",       "連名２敬称", "連名３",   "連名３敬称",   "連名４",
            "連名４敬称",   "分類１",       "分類２",     "差込1",    "差込2",        "差込3",
            "差込4",        "用途",         "登録日",     "備考"};
        std::array<std::string, Count> out;
        for (int i = 0; i < Count; ++i)
            out[static_cast<std::size_t>(i)] = sjis::fromUtf8(utf8[i]);
        return out;
    }();
    return texts;
}

} // namespace

const std::string& Header(int column) {
    if (column < 0 || column >= Count)
        throw std::out_of_range("address list column");
    return headers()[static_cast<std::size_t>(column)];
}

std::string Text(const TUserInfo& r, int column) {
    switch (column) {
    case 0: {
        static const std::string mark = sjis::fromUtf8("●");
        return r.CommonPrintCheck ? mark : std::string();
    }
    case 1:
        return r.PersonalFullNameKana();
    case 2:
        return r.PersonalFullName();
    case 3:
        return r.PerSonalHonorificTitle;
    case 4:
        return r.PersonalFullZip();
    case 5:
        return r.PerSonalAddress_1;
    case 6:
        return r.PerSonalAddress_2;
    case 7:
        return r.PerSonalTel_1;
    case 8:
        return r.PerSonalTel_2;
    case 9:
        return r.PerSonalTel_3;
    case 10:
        return r.PerSonalMail_1;
    case 11:
        return r.PerSonalMail_2;
    case 12:
        return r.PerSonalHomePage;
    case 13:
        return formatDate(r.CommonBirthday);
    case 14:
        return std::to_string(r.PersonalAge());
    case 15:
        return SexText(r.PersonalSex);
    case 16:
        return r.OfficeKana;
    case 17:
        return r.OfficeName;
    case 18:
        return r.OfficeFullZip();
    case 19:
        return r.OfficeAddress_1;
    case 20:
        return r.OfficeAddress_2;
    case 21:
        return r.OfficeTel_1;
    case 22:
        return r.OfficeTel_2;
    case 23:
        return r.OfficeTel_3;
    case 24:
        return r.OfficeMail_1;
    case 25:
        return r.OfficeMail_2;
    case 26:
        return r.OfficeHomePage;
    case 27:
        return r.OfficePost;
    case 28:
        return r.OfficeOfficialPosition;
    case 29:
    case 31:
    case 33:
    case 35:
        return r.JointName((column - 29) / 2 + 1).PrintName;
    case 30:
    case 32:
    case 34:
    case 36:
        return r.JointName((column - 30) / 2 + 1).HonorificTitle;
    case 37:
        return r.CommonCategory_1;
    case 38:
        return r.CommonCategory_2;
    case 39:
        return r.CommonInsertStr_1;
    case 40:
        return r.CommonInsertStr_2;
    case 41:
        return r.CommonInsertStr_3;
    case 42:
        return r.CommonInsertStr_4;
    case 43: {
        static const std::string personal = sjis::fromUtf8("個人用");
        static const std::string office = sjis::fromUtf8("会社用");
        return r.CommonUseTypePersonal ? personal : office;
    }
    case 44:
        return formatDate(r.CommonRegistDate);
    case 45:
        return r.CommonMemo;
    default:
        throw std::out_of_range("address list column");
    }
}

SortKind SortKindOf(int column) {
    switch (column) {
    case PrintMark:
    case UseType:
    case Age:
    case Sex:
        return SortKind::Number;
    case Birthday:
    case RegistDate:
        return SortKind::DateText;
    default:
        return SortKind::Text;
    }
}

long long NumberKey(const TUserInfo& r, int column, TDate today) {
    switch (column) {
    case PrintMark:
        return r.CommonPrintCheck ? 1 : 0;
    case UseType:
        return r.CommonUseTypePersonal ? 1 : 0;
    case Age:
        return r.PersonalAgeOn(today);
    case Sex:
        switch (r.PersonalSex) {
        case TThSex::tsFemale:
            return 0;
        case TThSex::tsMale:
            return 1;
        case TThSex::tsNone:
            return 2;
        }
        return 2;
    default:
        return 0;
    }
}

} // namespace AddressListColumns
