#include "ImportItems.h"

#include "sjis.h"

namespace {

using Id = RecordItemId;
using E = ImportEffect;

ImportItem item(const char* name, const char* listName, E effect, Id first, Id second = Id::PerSonalKana_1) {
    return ImportItem{sjis::fromUtf8(name), sjis::fromUtf8(listName), effect, first, second};
}

std::vector<ImportItem> buildItems() {
    using RecordItems::JointNamePart;
    using RecordItems::JointPart;
    std::vector<ImportItem> t{
        item("フリガナ", "個人フリガナ", E::SplitFullWidth, Id::PerSonalKana_1, Id::PerSonalKana_2),
        item("名前", "個人名前", E::SplitFullWidth, Id::PerSonalName_1, Id::PerSonalName_2),
        item("敬称", "個人敬称", E::Text, Id::PerSonalHonorificTitle),
        item("郵便番号", "個人郵便番号", E::SplitZip, Id::PerSonalZip_1, Id::PerSonalZip_2),
        item("住所１", "個人住所１", E::Text, Id::PerSonalAddress_1),
        item("住所２", "個人住所２", E::Text, Id::PerSonalAddress_2),
        item("電話", "個人電話", E::HalfWidth, Id::PerSonalTel_1),
        item("携帯電話", "個人携帯電話", E::HalfWidth, Id::PerSonalTel_2),
        item("FAX", "個人FAX", E::HalfWidth, Id::PerSonalTel_3),
        item("メール１", "個人メール１", E::HalfWidth, Id::PerSonalMail_1),
        item("メール２", "個人メール２", E::HalfWidth, Id::PerSonalMail_2),
        item("HP", "個人ホームページ", E::HalfWidth, Id::PerSonalHomePage),
        item("性別", "", E::Sex, Id::PersonalSex),
        item("会社フリガナ", "会社フリガナ", E::FullWidth, Id::OfficeKana),
        item("会社名", "会社名", E::FullWidth, Id::OfficeName),
        item("会社郵便番号", "会社郵便番号", E::SplitZip, Id::OfficeZip_1, Id::OfficeZip_2),
        item("会社住所１", "会社住所１", E::Text, Id::OfficeAddress_1),
        item("会社住所２", "会社住所２", E::Text, Id::OfficeAddress_2),
        item("会社電話", "会社電話", E::HalfWidth, Id::OfficeTel_1),
        item("会社携帯電話", "会社携帯電話", E::HalfWidth, Id::OfficeTel_2),
        item("会社FAX", "会社FAX", E::HalfWidth, Id::OfficeTel_3),
        item("会社メール１", "会社メール１", E::HalfWidth, Id::OfficeMail_1),
        item("会社メール２", "会社メール２", E::HalfWidth, Id::OfficeMail_2),
        item("会社HP", "会社ホームページ", E::HalfWidth, Id::OfficeHomePage),
        item("会社部署", "会社部署", E::Text, Id::OfficePost),
        item("会社役職", "会社役職", E::Text, Id::OfficeOfficialPosition),
        item("生年月日", "生年月日", E::Birthday, Id::CommonBirthday),
        item("分類１", "分類１", E::Text, Id::CommonCategory_1),
        item("分類２", "分類２", E::Text, Id::CommonCategory_2),
    };
    const char* names[4][2] = {{"連名１名前", "連名１敬称"},
                               {"連名２名前", "連名２敬称"},
                               {"連名３名前", "連名３敬称"},
                               {"連名４名前", "連名４敬称"}};
    for (int n = 1; n <= 4; ++n)
        t.push_back(item(names[n - 1][0], names[n - 1][0], E::Text, JointNamePart(n, JointPart::PrintName)));
    for (int n = 1; n <= 4; ++n)
        t.push_back(
            item(names[n - 1][1], names[n - 1][1], E::Text, JointNamePart(n, JointPart::HonorificTitle)));
    t.push_back(item("差込１", "", E::Text, Id::CommonInsertStr_1));
    t.push_back(item("差込２", "", E::Text, Id::CommonInsertStr_2));
    t.push_back(item("差込３", "", E::Text, Id::CommonInsertStr_3));
    t.push_back(item("差込４", "", E::Text, Id::CommonInsertStr_4));
    t.push_back(item("備考", "備考", E::Memo, Id::CommonMemo));
    t.push_back(item("履歴", "", E::History, Id::CommonHistoryObjectList));
    t.push_back(item("用途", "", E::UseType, Id::CommonUseTypePersonal));
    return t;
}

const std::vector<ImportItem>& items() {
    static const std::vector<ImportItem> t = buildItems();
    return t;
}

} // namespace

namespace ImportItems {

std::span<const ImportItem> All() {
    return items();
}

const ImportItem* Find(std::string_view name) {
    if (name.empty())
        return nullptr;
    for (const ImportItem& i : items())
        if (i.name == name || i.listName == name)
            return &i;
    return nullptr;
}

const std::vector<std::string>& ListContents() {
    // The list names the personal items with 個人, joint names 1–4 with name and honorific in
    // turn, and the memo last.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> out;
        for (const char* name : {"個人フリガナ", "個人名前",     "個人敬称",         "個人郵便番号",
                                 "個人住所１",   "個人住所２",   "個人電話",         "個人携帯電話",
                                 "個人FAX",      "個人メール１", "個人メール２",     "個人ホームページ",
                                 "会社フリガナ", "会社名",       "会社郵便番号",     "会社住所１",
                                 "会社住所２",   "会社電話",     "会社携帯電話",     "会社FAX",
                                 "会社メール１", "会社メール２", "会社ホームページ", "会社部署",
                                 "会社役職",     "生年月日",     "分類１",           "分類２",
                                 "連名１名前",   "連名１敬称",   "連名２名前",       "連名２敬称",
                                 "連名３名前",   "連名３敬称",   "連名４名前",       "連名４敬称",
                                 "備考"})
            out.push_back(sjis::fromUtf8(name));
        return out;
    }();
    return list;
}

} // namespace ImportItems
