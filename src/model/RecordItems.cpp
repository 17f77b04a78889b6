#include "RecordItems.h"

#include <stdexcept>
#include <vector>

#include "datetime.h"
#include "sjis.h"

namespace {

using Id = RecordItemId;

const std::string& printText(bool on) {
    static const std::string yes = sjis::fromUtf8("印刷する");
    static const std::string no = sjis::fromUtf8("印刷しない");
    return on ? yes : no;
}

const std::string& useTypeText(bool personal) {
    static const std::string yes = sjis::fromUtf8("個人用");
    static const std::string no = sjis::fromUtf8("会社用");
    return personal ? yes : no;
}

RecordItem item(Id id, std::string_view codeName, const char* label, ItemKind kind, int joint = 0) {
    return RecordItem{id, codeName, sjis::fromUtf8(label), kind, joint};
}

template <std::string TUserInfo::*M> RecordItem text(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Text);
    i.text = [](const TUserInfo& r) { return r.*M; };
    i.setText = [](TUserInfo& r, const std::string& v) { r.*M = v; };
    i.storedText = [](const TUserInfo& r) -> const std::string& { return r.*M; };
    return i;
}

template <TDateTime TUserInfo::*M> RecordItem date(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Date);
    i.text = [](const TUserInfo& r) { return formatDate(r.*M); };
    i.date = [](const TUserInfo& r) { return r.*M; };
    i.setDate = [](TUserInfo& r, TDateTime v) { r.*M = v; };
    return i;
}

template <bool TUserInfo::*M, const std::string& (*Texts)(bool)>
RecordItem flag(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Boolean);
    i.text = [](const TUserInfo& r) { return Texts(r.*M); };
    i.flag = [](const TUserInfo& r) { return r.*M; };
    i.setFlag = [](TUserInfo& r, bool v) { r.*M = v; };
    i.trueText = Texts(true);
    i.falseText = Texts(false);
    return i;
}

template <std::string (TUserInfo::*F)() const>
RecordItem derived(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Derived);
    i.text = [](const TUserInfo& r) { return (r.*F)(); };
    return i;
}

template <TPicture TUserInfo::*M> RecordItem picture(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Picture);
    i.picture = [](const TUserInfo& r) -> const TPicture& { return r.*M; };
    i.pictureRef = [](TUserInfo& r) -> TPicture& { return r.*M; };
    return i;
}

template <int N> RecordItem jointPrintData(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Boolean, N);
    i.text = [](const TUserInfo& r) { return printText(r.JointName(N).PrintData); };
    i.flag = [](const TUserInfo& r) { return r.JointName(N).PrintData; };
    i.setFlag = [](TUserInfo& r, bool v) { r.JointName(N).PrintData = v; };
    i.trueText = printText(true);
    i.falseText = printText(false);
    return i;
}

template <int N, std::string TJointNameObject::*M>
RecordItem jointText(Id id, std::string_view codeName, const char* label) {
    RecordItem i = item(id, codeName, label, ItemKind::Text, N);
    i.text = [](const TUserInfo& r) { return r.JointName(N).*M; };
    i.setText = [](TUserInfo& r, const std::string& v) { r.JointName(N).*M = v; };
    i.storedText = [](const TUserInfo& r) -> const std::string& { return r.JointName(N).*M; };
    return i;
}

RecordItem sex() {
    RecordItem i = item(Id::PersonalSex, "PersonalSex", "性別", ItemKind::Sex);
    i.text = [](const TUserInfo& r) { return SexText(r.PersonalSex); };
    i.number = [](const TUserInfo& r) { return static_cast<int>(r.PersonalSex); };
    i.setNumber = [](TUserInfo& r, int v) { r.PersonalSex = static_cast<TThSex>(v); };
    return i;
}

RecordItem age() {
    RecordItem i = item(Id::PersonalAge, "PersonalAge", "年齢", ItemKind::Age);
    i.text = [](const TUserInfo& r) { return std::to_string(r.PersonalAge()); };
    i.shownText = [](const TUserInfo& r) {
        return r.BirthdaySet() ? std::to_string(r.PersonalAge()) : std::string();
    };
    i.number = [](const TUserInfo& r) { return r.PersonalAge(); };
    return i;
}

RecordItem birthday() {
    RecordItem i = date<&TUserInfo::CommonBirthday>(Id::CommonBirthday, "CommonBirthday", "生年月日");
    i.shownText = [](const TUserInfo& r) {
        return r.BirthdaySet() ? formatDate(r.CommonBirthday) : std::string();
    };
    return i;
}

RecordItem history() {
    RecordItem i = item(Id::CommonHistoryObjectList, "CommonHistoryObjectList", "履歴", ItemKind::History);
    i.text = [](const TUserInfo& r) { return r.CommonHistoryOneLine(); };
    return i;
}

using U = TUserInfo;
using J = TJointNameObject;

std::vector<RecordItem> buildTable() {
    std::vector<RecordItem> t{
        text<&U::PerSonalKana_1>(Id::PerSonalKana_1, "PerSonalKana_1", "フリガナ"),
        text<&U::PerSonalKana_2>(Id::PerSonalKana_2, "PerSonalKana_2", "フリガナ"),
        text<&U::PerSonalName_1>(Id::PerSonalName_1, "PerSonalName_1", "名前"),
        text<&U::PerSonalName_2>(Id::PerSonalName_2, "PerSonalName_2", "名前"),
        text<&U::PerSonalHonorificTitle>(Id::PerSonalHonorificTitle, "PerSonalHonorificTitle", "敬称"),
        text<&U::PerSonalZip_1>(Id::PerSonalZip_1, "PerSonalZip_1", "郵便番号"),
        text<&U::PerSonalZip_2>(Id::PerSonalZip_2, "PerSonalZip_2", "郵便番号"),
        text<&U::PerSonalAddress_1>(Id::PerSonalAddress_1, "PerSonalAddress_1", "住所１"),
        text<&U::PerSonalAddress_2>(Id::PerSonalAddress_2, "PerSonalAddress_2", "住所２"),
        text<&U::PerSonalTel_1>(Id::PerSonalTel_1, "PerSonalTel_1", "電話"),
        text<&U::PerSonalTel_2>(Id::PerSonalTel_2, "PerSonalTel_2", "携帯電話"),
        text<&U::PerSonalTel_3>(Id::PerSonalTel_3, "PerSonalTel_3", "FAX"),
        text<&U::PerSonalMail_1>(Id::PerSonalMail_1, "PerSonalMail_1", "メール１"),
        text<&U::PerSonalMail_2>(Id::PerSonalMail_2, "PerSonalMail_2", "メール２"),
        text<&U::PerSonalHomePage>(Id::PerSonalHomePage, "PerSonalHomePage", "HP"),
        sex(),
        age(),
        text<&U::OfficeKana>(Id::OfficeKana, "OfficeKana", "会社フリガナ"),
        text<&U::OfficeName>(Id::OfficeName, "OfficeName", "会社名"),
        text<&U::OfficeZip_1>(Id::OfficeZip_1, "OfficeZip_1", "会社郵便番号"),
        text<&U::OfficeZip_2>(Id::OfficeZip_2, "OfficeZip_2", "会社郵便番号"),
        text<&U::OfficeAddress_1>(Id::OfficeAddress_1, "OfficeAddress_1", "会社住所１"),
        text<&U::OfficeAddress_2>(Id::OfficeAddress_2, "OfficeAddress_2", "会社住所２"),
        text<&U::OfficeTel_1>(Id::OfficeTel_1, "OfficeTel_1", "会社電話"),
        text<&U::OfficeTel_2>(Id::OfficeTel_2, "OfficeTel_2", "会社携帯電話"),
        text<&U::OfficeTel_3>(Id::OfficeTel_3, "OfficeTel_3", "会社FAX"),
        text<&U::OfficeMail_1>(Id::OfficeMail_1, "OfficeMail_1", "会社メール１"),
        text<&U::OfficeMail_2>(Id::OfficeMail_2, "OfficeMail_2", "会社メール２"),
        text<&U::OfficeHomePage>(Id::OfficeHomePage, "OfficeHomePage", "会社HP"),
        text<&U::OfficePost>(Id::OfficePost, "OfficePost", "部署"),
        text<&U::OfficeOfficialPosition>(Id::OfficeOfficialPosition, "OfficeOfficialPosition", "役職"),
        item(Id::CommonJointNameObj_1, "CommonJointNameObj_1", "連名１", ItemKind::JointName, 1),
        item(Id::CommonJointNameObj_2, "CommonJointNameObj_2", "連名２", ItemKind::JointName, 2),
        item(Id::CommonJointNameObj_3, "CommonJointNameObj_3", "連名３", ItemKind::JointName, 3),
        item(Id::CommonJointNameObj_4, "CommonJointNameObj_4", "連名４", ItemKind::JointName, 4),
        text<&U::CommonMemo>(Id::CommonMemo, "CommonMemo", "備考"),
        history(),
        flag<&U::CommonPrintCheck, printText>(Id::CommonPrintCheck, "CommonPrintCheck", "印刷"),
        flag<&U::CommonUseTypePersonal, useTypeText>(Id::CommonUseTypePersonal, "CommonUseTypePersonal",
                                                     "用途"),
        date<&U::CommonRegistDate>(Id::CommonRegistDate, "CommonRegistDate", "登録日"),
        birthday(),
        text<&U::CommonCategory_1>(Id::CommonCategory_1, "CommonCategory_1", "分類１"),
        text<&U::CommonCategory_2>(Id::CommonCategory_2, "CommonCategory_2", "分類２"),
        text<&U::CommonInsertStr_1>(Id::CommonInsertStr_1, "CommonInsertStr_1", "差込１"),
        text<&U::CommonInsertStr_2>(Id::CommonInsertStr_2, "CommonInsertStr_2", "差込２"),
        text<&U::CommonInsertStr_3>(Id::CommonInsertStr_3, "CommonInsertStr_3", "差込３"),
        text<&U::CommonInsertStr_4>(Id::CommonInsertStr_4, "CommonInsertStr_4", "差込４"),
        picture<&U::CommonImg_1>(Id::CommonImg_1, "CommonImg_1", "画像1"),
        picture<&U::CommonImg_2>(Id::CommonImg_2, "CommonImg_2", "画像2"),
        derived<&U::PersonalFullName>(Id::PersonalFullName, "PersonalFullName", "名前"),
        derived<&U::PersonalFullNameKana>(Id::PersonalFullNameKana, "PersonalFullNameKana", "フリガナ"),
        derived<&U::PersonalFullZip>(Id::PersonalFullZip, "PersonalFullZip", "郵便番号"),
        derived<&U::OfficeFullZip>(Id::OfficeFullZip, "OfficeFullZip", "会社郵便番号"),
        derived<&U::CommonHistoryOneLine>(Id::CommonHistoryOneLine, "CommonHistoryOneLine", "履歴"),
        jointPrintData<1>(Id::JointName_1_PrintData, "CommonJointNameObj_1.PrintData", "連名１"),
        jointText<1, &J::PrintName>(Id::JointName_1_PrintName, "CommonJointNameObj_1.PrintName", "連名１"),
        jointText<1, &J::HonorificTitle>(Id::JointName_1_HonorificTitle,
                                         "CommonJointNameObj_1.HonorificTitle", "連名１敬称"),
        jointPrintData<2>(Id::JointName_2_PrintData, "CommonJointNameObj_2.PrintData", "連名２"),
        jointText<2, &J::PrintName>(Id::JointName_2_PrintName, "CommonJointNameObj_2.PrintName", "連名２"),
        jointText<2, &J::HonorificTitle>(Id::JointName_2_HonorificTitle,
                                         "CommonJointNameObj_2.HonorificTitle", "連名２敬称"),
        jointPrintData<3>(Id::JointName_3_PrintData, "CommonJointNameObj_3.PrintData", "連名３"),
        jointText<3, &J::PrintName>(Id::JointName_3_PrintName, "CommonJointNameObj_3.PrintName", "連名３"),
        jointText<3, &J::HonorificTitle>(Id::JointName_3_HonorificTitle,
                                         "CommonJointNameObj_3.HonorificTitle", "連名３敬称"),
        jointPrintData<4>(Id::JointName_4_PrintData, "CommonJointNameObj_4.PrintData", "連名４"),
        jointText<4, &J::PrintName>(Id::JointName_4_PrintName, "CommonJointNameObj_4.PrintName", "連名４"),
        jointText<4, &J::HonorificTitle>(Id::JointName_4_HonorificTitle,
                                         "CommonJointNameObj_4.HonorificTitle", "連名４敬称"),
    };
    for (RecordItem& i : t)
        if (!i.shownText)
            i.shownText = i.text;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (static_cast<std::size_t>(t[i].id) != i)
            throw std::logic_error("record item table out of order at " + std::string(t[i].codeName));
    return t;
}

const std::vector<RecordItem>& table() {
    static const std::vector<RecordItem> t = buildTable();
    return t;
}

constexpr std::size_t kPublishedCount = static_cast<std::size_t>(Id::CommonHistoryOneLine) + 1;

} // namespace

bool RecordItem::IsStored() const {
    return kind != ItemKind::Age && kind != ItemKind::Derived;
}

std::string_view RecordItem::PartName() const {
    const std::size_t dot = codeName.find('.');
    return dot == std::string_view::npos ? std::string_view() : codeName.substr(dot + 1);
}

namespace RecordItems {

const RecordItem& Of(RecordItemId id) {
    return table().at(static_cast<std::size_t>(id));
}

std::span<const RecordItem> All() {
    return table();
}

std::span<const RecordItem> Published() {
    return All().first(kPublishedCount);
}

const RecordItem* Find(std::string_view codeName) {
    for (const RecordItem& i : table())
        if (i.codeName == codeName)
            return &i;
    return nullptr;
}

RecordItemId JointNamePart(int number, JointPart part) {
    if (number < 1 || number > 4)
        throw std::out_of_range("joint name number");
    return static_cast<RecordItemId>(static_cast<int>(Id::JointName_1_PrintData) + 3 * (number - 1) +
                                     static_cast<int>(part));
}

} // namespace RecordItems
