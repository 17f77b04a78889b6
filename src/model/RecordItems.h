#pragma once
// The items of a customer record, once. Every list of items in the program (the main list's
// columns, the JSON keys, the search items, the CSV columns, the list-print catalogue, the mail
// placeholders) is a list of these ids plus what is its own: a width, a header where it differs.
// Texts are CP932 like the record.
#include <span>
#include <string>
#include <string_view>

#include "UnitUserInfo.h"

enum class RecordItemId : int {
    // The record's properties in their published order.
    PerSonalKana_1,
    PerSonalKana_2,
    PerSonalName_1,
    PerSonalName_2,
    PerSonalHonorificTitle,
    PerSonalZip_1,
    PerSonalZip_2,
    PerSonalAddress_1,
    PerSonalAddress_2,
    PerSonalTel_1,
    PerSonalTel_2,
    PerSonalTel_3,
    PerSonalMail_1,
    PerSonalMail_2,
    PerSonalHomePage,
    PersonalSex,
    PersonalAge,
    OfficeKana,
    OfficeName,
    OfficeZip_1,
    OfficeZip_2,
    OfficeAddress_1,
    OfficeAddress_2,
    OfficeTel_1,
    OfficeTel_2,
    OfficeTel_3,
    OfficeMail_1,
    OfficeMail_2,
    OfficeHomePage,
    OfficePost,
    OfficeOfficialPosition,
    CommonJointNameObj_1,
    CommonJointNameObj_2,
    CommonJointNameObj_3,
    CommonJointNameObj_4,
    CommonMemo,
    CommonHistoryObjectList,
    CommonPrintCheck,
    CommonUseTypePersonal,
    CommonRegistDate,
    CommonBirthday,
    CommonCategory_1,
    CommonCategory_2,
    CommonInsertStr_1,
    CommonInsertStr_2,
    CommonInsertStr_3,
    CommonInsertStr_4,
    CommonImg_1,
    CommonImg_2,
    PersonalFullName,
    PersonalFullNameKana,
    PersonalFullZip,
    OfficeFullZip,
    CommonHistoryOneLine,
    // The parts of each joint name: print switch, name, honorific.
    JointName_1_PrintData,
    JointName_1_PrintName,
    JointName_1_HonorificTitle,
    JointName_2_PrintData,
    JointName_2_PrintName,
    JointName_2_HonorificTitle,
    JointName_3_PrintData,
    JointName_3_PrintName,
    JointName_3_HonorificTitle,
    JointName_4_PrintData,
    JointName_4_PrintName,
    JointName_4_HonorificTitle,
};

enum class ItemKind {
    Text,      // a stored text
    Date,      // a stored date
    Boolean,   // a stored switch
    Sex,       // TThSex
    Age,       // the age in whole years, derived from the birthday
    JointName, // a joint name as a whole (its parts are items of their own)
    History,   // the history list
    Picture,   // one of the two pictures
    Derived,   // a text computed from other items
};

struct RecordItem {
    RecordItemId id;
    // The property name; a joint name's part is named "CommonJointNameObj_1.PrintName".
    std::string_view codeName;
    std::string label; // as the windows label the item
    ItemKind kind;
    int jointNumber = 0; // 1–4 for a joint name and its parts

    // The item as one text, as the lists show it: stored texts as they are, dates "yyyy/mm/dd", the
    // age in decimal, the sex "未設定" / "男性" / "女性", a switch its trueText or falseText, the
    // history as CommonHistoryOneLine. Null for a picture and for a joint name as a whole.
    std::string (*text)(const TUserInfo&) = nullptr;
    // The item as shown to people and written for them (lists, sheets, exports, mail): text, but
    // empty for a birthday never set and the age derived from it. Search and sort keep text.
    std::string (*shownText)(const TUserInfo&) = nullptr;
    // The typed value, and its setter where the item is stored; null where the kind has no such value.
    void (*setText)(TUserInfo&, const std::string&) = nullptr;
    // The stored text itself, for readers that need no copy; null for every kind but a stored text.
    const std::string& (*storedText)(const TUserInfo&) = nullptr;
    bool (*flag)(const TUserInfo&) = nullptr;
    void (*setFlag)(TUserInfo&, bool) = nullptr;
    TDateTime (*date)(const TUserInfo&) = nullptr;
    void (*setDate)(TUserInfo&, TDateTime) = nullptr;
    int (*number)(const TUserInfo&) = nullptr; // the sex's enumeration value, the age
    void (*setNumber)(TUserInfo&, int) = nullptr;
    const TPicture& (*picture)(const TUserInfo&) = nullptr;
    TPicture& (*pictureRef)(TUserInfo&) = nullptr;
    std::string trueText{}, falseText{}; // a switch's two texts

    bool IsStored() const;
    // For a joint name's part: "PrintData", "PrintName" or "HonorificTitle"; else empty.
    std::string_view PartName() const;
};

namespace RecordItems {

const RecordItem& Of(RecordItemId id);
// Every item, in the order of the ids.
std::span<const RecordItem> All();
// The record's properties in published order, derived ones included, joint-name parts not.
std::span<const RecordItem> Published();
// The item of a code name ("PerSonalName_1", "CommonJointNameObj_2.HonorificTitle"); null if none.
const RecordItem* Find(std::string_view codeName);

enum class JointPart { PrintData, PrintName, HonorificTitle };
// The part of joint name 1–4; std::out_of_range for any other number.
RecordItemId JointNamePart(int number, JointPart part);

} // namespace RecordItems
