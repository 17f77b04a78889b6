#include "AddressListColumns.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "GreetingSeason.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace AddressListColumns {
namespace {

using Id = RecordItemId;

std::string printMark(const TUserInfo& r) {
    static const std::string mark = sjis::fromUtf8("●");
    return r.CommonPrintCheck ? mark : std::string();
}

// For the season ahead, as the 年賀 print run leaves them out.
std::string mourningMark(const TUserInfo& r) {
    static const std::string mark = sjis::fromUtf8("●");
    return GreetingSeason::InMourning(r, GreetingSeason::GreetedYear(today())) ? mark : std::string();
}

// Left to right; the print mark column stays narrow.
const Column kColumns[] = {
    {Id::CommonPrintCheck, 3, Align::Center, SortKind::Number, nullptr, printMark, false, 40, 60},
    {Id::PersonalFullNameKana, 9},
    {Id::PersonalFullName, 9},
    {Id::PerSonalHonorificTitle, 4},
    {Id::PersonalFullZip, 6},
    {Id::PerSonalAddress_1, 16},
    {Id::PerSonalAddress_2, 12},
    {Id::PerSonalTel_1, 8},
    {Id::PerSonalTel_2, 8},
    {Id::PerSonalTel_3, 8},
    {Id::PerSonalMail_1, 12},
    {Id::PerSonalMail_2, 12},
    {Id::PerSonalHomePage, 12},
    {Id::CommonBirthday, 6, Align::Left, SortKind::DateText},
    {Id::PersonalAge, 4, Align::Right, SortKind::Number},
    {Id::PersonalSex, 4, Align::Left, SortKind::Number},
    {Id::OfficeKana, 9, Align::Left, SortKind::Text, "フリガナ"},
    {Id::OfficeName, 16},
    {Id::OfficeFullZip, 6},
    {Id::OfficeAddress_1, 16},
    {Id::OfficeAddress_2, 12},
    {Id::OfficeTel_1, 8},
    {Id::OfficeTel_2, 8},
    {Id::OfficeTel_3, 8},
    {Id::OfficeMail_1, 12},
    {Id::OfficeMail_2, 12},
    {Id::OfficeHomePage, 12},
    {Id::OfficePost, 7},
    {Id::OfficeOfficialPosition, 7},
    {Id::JointName_1_PrintName, 7},
    {Id::JointName_1_HonorificTitle, 7},
    {Id::JointName_2_PrintName, 7},
    {Id::JointName_2_HonorificTitle, 7},
    {Id::JointName_3_PrintName, 7},
    {Id::JointName_3_HonorificTitle, 7},
    {Id::JointName_4_PrintName, 7},
    {Id::JointName_4_HonorificTitle, 7},
    {Id::CommonCategory_1, 7},
    {Id::CommonCategory_2, 7},
    {Id::CommonInsertStr_1, 7, Align::Left, SortKind::Text, "差込1"},
    {Id::CommonInsertStr_2, 7, Align::Left, SortKind::Text, "差込2"},
    {Id::CommonInsertStr_3, 7, Align::Left, SortKind::Text, "差込3"},
    {Id::CommonInsertStr_4, 7, Align::Left, SortKind::Text, "差込4"},
    {Id::CommonUseTypePersonal, 4, Align::Left, SortKind::Number},
    {Id::CommonRegistDate, 6, Align::Left, SortKind::DateText},
    {Id::CommonMemo, 12, Align::Left, SortKind::Text, nullptr, nullptr, true},
    {Id::CommonHistoryObjectList, 3, Align::Center, SortKind::Text, "喪中", mourningMark, false, 40, 60},
};

const std::vector<std::string>& headers() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const Column& c : kColumns)
            out.push_back(c.header ? sjis::fromUtf8(c.header) : RecordItems::Of(c.item).label);
        return out;
    }();
    return texts;
}

} // namespace

std::span<const Column> Columns() {
    return kColumns;
}

int Count() {
    return static_cast<int>(std::size(kColumns));
}

const Column& At(int column) {
    if (column < 0 || column >= Count())
        throw std::out_of_range("address list column");
    return kColumns[column];
}

int IndexOf(RecordItemId item) {
    for (int i = 0; i < Count(); ++i)
        if (kColumns[i].item == item)
            return i;
    return -1;
}

const std::string& Header(int column) {
    At(column);
    return headers()[static_cast<std::size_t>(column)];
}

std::string Text(const TUserInfo& r, int column) {
    const Column& c = At(column);
    return c.text ? c.text(r) : RecordItems::Of(c.item).shownText(r);
}

std::string SortText(const TUserInfo& r, int column) {
    const Column& c = At(column);
    // A date column sorts by the stored date also where it shows none.
    if (c.sort == SortKind::DateText)
        return RecordItems::Of(c.item).text(r);
    return Text(r, column);
}

SortKind SortKindOf(int column) {
    return At(column).sort;
}

long long NumberKey(const TUserInfo& r, int column, TDate today) {
    const RecordItem& item = RecordItems::Of(At(column).item);
    switch (item.kind) {
    case ItemKind::Boolean:
        return item.flag(r) ? 1 : 0;
    case ItemKind::Age:
        return r.PersonalAgeOn(today);
    case ItemKind::Sex:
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
