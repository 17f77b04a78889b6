#include "SearchItems.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "sjis.h"

namespace {

using Id = RecordItemId;
using Op = SearchOperator;

const std::vector<Op> kTextSet{Op::Contains, Op::StartsWith, Op::EndsWith,
                               Op::Equal,    Op::NotEqual,   Op::NotContains};
const std::vector<Op> kChoice{Op::Equal, Op::NotEqual};
const std::vector<Op> kOrder{Op::Greater, Op::Equal, Op::Less};
const std::vector<Op> kDate{Op::Greater, Op::Equal, Op::Less, Op::MonthOf};
const std::vector<Op> kContaining{Op::Contains, Op::NotContains};

std::vector<std::string> texts(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* t : utf8)
        out.push_back(sjis::fromUtf8(t));
    return out;
}

SearchItem item(const char* caption, Id id, const std::vector<Op>& ops, InputMode mode,
                ValueListKind list = ValueListKind::OneEmptyEntry, std::vector<std::string> values = {}) {
    return SearchItem{sjis::fromUtf8(caption), id, ops, list, std::move(values), mode};
}

std::vector<SearchItem> buildItems() {
    constexpr InputMode kata = InputMode::FullWidthKatakana;
    constexpr InputMode hira = InputMode::Hiragana;
    constexpr InputMode off = InputMode::Off;
    using L = ValueListKind;
    using RecordItems::JointNamePart;
    using RecordItems::JointPart;
    std::vector<SearchItem> t{
        item("印刷チェック", Id::CommonPrintCheck, kChoice, hira, L::Fixed,
             texts({"印刷する", "印刷しない"})),
        item("個人フリガナ", Id::PersonalFullNameKana, kTextSet, kata),
        item("個人名前", Id::PersonalFullName, kTextSet, hira),
        item("個人敬称", Id::PerSonalHonorificTitle, kTextSet, hira),
        item("個人郵便番号", Id::PersonalFullZip, kTextSet, off),
        item("個人住所１", Id::PerSonalAddress_1, kTextSet, hira),
        item("個人住所２", Id::PerSonalAddress_2, kTextSet, hira),
        item("個人電話", Id::PerSonalTel_1, kTextSet, off),
        item("個人携帯電話", Id::PerSonalTel_2, kTextSet, off),
        item("個人FAX", Id::PerSonalTel_3, kTextSet, off),
        item("個人メール１", Id::PerSonalMail_1, kTextSet, off),
        item("個人メール２", Id::PerSonalMail_2, kTextSet, off),
        item("個人HP", Id::PerSonalHomePage, kTextSet, off),
        item("生年月日", Id::CommonBirthday, kDate, off),
        item("年齢", Id::PersonalAge, kOrder, off, L::Empty),
        item("性別", Id::PersonalSex, kChoice, InputMode::Unchanged, L::Fixed,
             texts({"未設定", "男性", "女性"})),
        item("会社フリガナ", Id::OfficeKana, kTextSet, kata),
        item("会社名", Id::OfficeName, kTextSet, hira),
        item("会社郵便番号", Id::OfficeFullZip, kTextSet, off),
        item("会社住所１", Id::OfficeAddress_1, kTextSet, hira),
        item("会社住所２", Id::OfficeAddress_2, kTextSet, hira),
        item("会社電話", Id::OfficeTel_1, kTextSet, off),
        item("会社携帯電話", Id::OfficeTel_2, kTextSet, off),
        item("会社FAX", Id::OfficeTel_3, kTextSet, off),
        item("会社メール１", Id::OfficeMail_1, kTextSet, off),
        item("会社メール２", Id::OfficeMail_2, kTextSet, off),
        item("会社HP", Id::OfficeHomePage, kTextSet, off),
        item("部署", Id::OfficePost, kTextSet, hira),
        item("役職", Id::OfficeOfficialPosition, kTextSet, hira),
    };
    const char* joint[4][2] = {{"連名１", "連名１敬称"},
                               {"連名２", "連名２敬称"},
                               {"連名３", "連名３敬称"},
                               {"連名４", "連名４敬称"}};
    for (int n = 1; n <= 4; ++n) {
        t.push_back(item(joint[n - 1][0], JointNamePart(n, JointPart::PrintName), kTextSet, hira));
        t.push_back(item(joint[n - 1][1], JointNamePart(n, JointPart::HonorificTitle), kTextSet, hira));
    }
    t.push_back(item("分類１", Id::CommonCategory_1, kChoice, hira, L::Category1));
    t.push_back(item("分類２", Id::CommonCategory_2, kChoice, hira, L::Category2));
    t.push_back(item("差込１", Id::CommonInsertStr_1, kTextSet, hira));
    t.push_back(item("差込２", Id::CommonInsertStr_2, kTextSet, hira));
    t.push_back(item("差込３", Id::CommonInsertStr_3, kTextSet, hira));
    t.push_back(item("差込４", Id::CommonInsertStr_4, kTextSet, hira));
    t.push_back(item("登録日", Id::CommonRegistDate, kOrder, off, L::Empty));
    t.push_back(item("備考", Id::CommonMemo, kContaining, hira));
    t.push_back(item("履歴", Id::CommonHistoryOneLine, kContaining, hira, L::Empty));
    t.push_back(
        item("用途", Id::CommonUseTypePersonal, kChoice, hira, L::Fixed, texts({"個人用", "会社用"})));
    return t;
}

const std::vector<SearchItem>& items() {
    static const std::vector<SearchItem> t = buildItems();
    return t;
}

const std::array<std::string, 9>& operatorTexts() {
    static const std::array<std::string, 9> t{
        sjis::fromUtf8("を含むﾃﾞｰﾀ"),       sjis::fromUtf8("で始まるﾃﾞｰﾀ"),
        sjis::fromUtf8("で終わるﾃﾞｰﾀ"),     sjis::fromUtf8("と同じﾃﾞｰﾀ"),
        sjis::fromUtf8("でないﾃﾞｰﾀ"),       sjis::fromUtf8("を含まないﾃﾞｰﾀ"),
        sjis::fromUtf8("よりも大きいﾃﾞｰﾀ"), sjis::fromUtf8("よりも小さいﾃﾞｰﾀ"),
        sjis::fromUtf8("月のﾃﾞｰﾀ"),
    };
    return t;
}

} // namespace

const std::string& OperatorText(SearchOperator op) {
    return operatorTexts().at(static_cast<std::size_t>(op));
}

std::optional<SearchOperator> OperatorFromText(std::string_view text) {
    const auto& t = operatorTexts();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i] == text)
            return static_cast<SearchOperator>(i);
    return std::nullopt;
}

bool SearchItem::Offers(SearchOperator op) const {
    for (SearchOperator o : operators)
        if (o == op)
            return true;
    return false;
}

namespace SearchItems {

std::span<const SearchItem> All() {
    return items();
}

const SearchItem& At(int index) {
    return items().at(static_cast<std::size_t>(index));
}

int IndexOf(std::string_view caption) {
    const auto& t = items();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].caption == caption)
            return static_cast<int>(i);
    return -1;
}

std::string ItemText(int index, const TUserInfo& record) {
    const SearchItem& item = At(index);
    if (item.id == RecordItemId::PersonalAge) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.3d", record.PersonalAge());
        return buf;
    }
    return RecordItems::Of(item.id).text(record);
}

} // namespace SearchItems
