#include "ExportColumns.h"

namespace {

using Id = RecordItemId;
constexpr ExportGroup P = ExportGroup::Personal;
constexpr ExportGroup O = ExportGroup::Office;
constexpr ExportGroup C = ExportGroup::Common;

} // namespace

namespace ExportColumns {

const std::array<ExportColumn, kExportColumnCount>& All() {
    static constexpr std::array<ExportColumn, kExportColumnCount> columns = {{
        {Id::PersonalFullName, "CBPersonalName", "名前", "名前", P, true},
        {Id::PersonalFullNameKana, "CBPersonalKana", "フリガナ", "フリガナ", P, true},
        {Id::PerSonalHonorificTitle, "CBPersonalNameTitle", "敬称", "敬称", P, true},
        {Id::PersonalFullZip, "CBPersonalZip", "郵便番号", "郵便番号", P, true},
        {Id::PerSonalAddress_1, "CBPersonalAddress_1", "住所１", "住所１", P, true},
        {Id::PerSonalAddress_2, "CBPersonalAddress_2", "住所２", "住所２", P, true},
        {Id::PerSonalTel_1, "CBPersonalTel_1", "電話", "電話", P, true},
        {Id::PerSonalTel_2, "CBPersonalTel_2", "携帯電話", "携帯電話", P, true},
        {Id::PerSonalTel_3, "CBPersonalTel_3", "FAX", "FAX", P, true},
        {Id::PerSonalMail_1, "CBPersonalMail_1", "メール１", "メール１", P, true},
        {Id::PerSonalMail_2, "CBPersonalMail_2", "メール２", "メール２", P, true},
        {Id::PerSonalHomePage, "CBPersonalHP", "HP", "HP", P, true},
        {Id::PersonalAge, "CBPersonalAge", "年齢", "年齢", P, true},
        {Id::PersonalSex, "CBPersonalSex", "性別", "性別", P, true},
        {Id::OfficeName, "CBOfficeName", "会社名", "会社名", O, true},
        {Id::OfficeKana, "CBOfficeNameKana", "フリガナ", "会社フリガナ", O, true},
        {Id::OfficeFullZip, "CBOfficeNameZip", "郵便番号", "会社郵便番号", O, true},
        {Id::OfficeAddress_1, "CBOfficeAddress_1", "住所１", "会社住所１", O, true},
        {Id::OfficeAddress_2, "CBOfficeAddress_2", "住所２", "会社住所２", O, true},
        {Id::OfficeTel_1, "CBOfficeTel_1", "電話", "会社電話", O, true},
        // The header of the office mobile is shorter than its caption.
        {Id::OfficeTel_2, "CBOfficeTel_2", "携帯電話", "会社携帯", O, true},
        {Id::OfficeTel_3, "CBOfficeTel_3", "FAX", "会社FAX", O, true},
        {Id::OfficeMail_1, "CBOfficeMail_1", "メール１", "会社メール１", O, true},
        {Id::OfficeMail_2, "CBOfficeMail_2", "メール２", "会社メール２", O, true},
        {Id::OfficePost, "CBOfficePost", "部署", "会社部署", O, true},
        {Id::OfficeOfficialPosition, "CBOfficeOfficialPosition", "役職", "会社役職", O, true},
        {Id::OfficeHomePage, "CBOfficeHP", "HP", "会社HP", O, true},
        {Id::CommonRegistDate, "CBEntryDate", "登録日", "登録日", C, true},
        {Id::CommonBirthday, "CBBirthday", "生年月日", "生年月日", C, true},
        {Id::CommonCategory_1, "CBCategory_1", "分類１", "分類１", C, true},
        {Id::CommonCategory_2, "CBCategory_2", "分類２", "分類２", C, true},
        {Id::JointName_1_PrintName, "CBJointName_1_Name", "連名１名前", "連名１名前", C, true},
        {Id::JointName_2_PrintName, "CBJointName_2_Name", "連名２名前", "連名２名前", C, true},
        {Id::JointName_3_PrintName, "CBJointName_3_Name", "連名３名前", "連名３名前", C, true},
        {Id::JointName_4_PrintName, "CBJointName_4_Name", "連名４名前", "連名４名前", C, true},
        {Id::JointName_1_HonorificTitle, "CBJointName_1_Title", "連名１敬称", "連名１敬称", C, true},
        {Id::JointName_2_HonorificTitle, "CBJointName_2_Title", "連名２敬称", "連名２敬称", C, true},
        {Id::JointName_3_HonorificTitle, "CBJointName_3_Title", "連名３敬称", "連名３敬称", C, true},
        {Id::JointName_4_HonorificTitle, "CBJointName_4_Title", "連名４敬称", "連名４敬称", C, true},
        {Id::CommonInsertStr_1, "CBInsertStr_1", "差込１", "差込１", C, true},
        {Id::CommonInsertStr_2, "CBInsertStr_2", "差込２", "差込２", C, true},
        {Id::CommonInsertStr_3, "CBInsertStr_3", "差込３", "差込３", C, true},
        {Id::CommonInsertStr_4, "CBInsertStr_4", "差込４", "差込４", C, true},
        {Id::CommonMemo, "CBMemo", "備考", "備考", C, false},
        {Id::CommonHistoryOneLine, "CBHistory", "履歴", "履歴", C, false},
        {Id::CommonUseTypePersonal, "CBPrintType", "用途", "用途", C, false},
    }};
    return columns;
}

std::array<bool, kExportColumnCount> DefaultTicks() {
    std::array<bool, kExportColumnCount> ticks{};
    for (int i = 0; i < kExportColumnCount; ++i)
        ticks[i] = All()[i].tickedByDefault;
    return ticks;
}

} // namespace ExportColumns
