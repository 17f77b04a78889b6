#include "GreetingSeason.h"

#include <charconv>

#include "UnitUserInfo.h"
#include "sjis.h"

namespace GreetingSeason {
namespace {

// Half width, without blanks: an entry typed by hand as "年賀状送付 " or "２０２６ 年" still counts.
std::string folded(std::string_view text) {
    std::string out;
    for (const char c : sjis::toHalfWidth(text))
        if (!sjis::isBlankOrControl(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

bool sameItem(const THistoryObject& entry, const std::string& item) {
    return folded(entry.HistoryTitle) == folded(item);
}

// "2026年" or "2026" names the year 2026.
bool namesYear(const std::string& content, int year) {
    const std::string text = folded(content);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end == text.data() || value != year)
        return false;
    const std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
    static const std::string nen = sjis::fromUtf8("年");
    return rest.empty() || rest == nen;
}

bool hasYearEntry(const TUserInfo& record, const std::string& item, int year) {
    const THistoryObjectList& history = record.CommonHistoryObjectList;
    for (int i = 0; i < history.Count(); ++i) {
        const THistoryObject& entry = *history.Items(i);
        if (sameItem(entry, item) && namesYear(entry.HistoryContent, year))
            return true;
    }
    return false;
}

bool addYearEntry(TUserInfo& record, const std::string& item, int year, TDate day) {
    if (hasYearEntry(record, item, year))
        return false;
    THistoryObject* entry = record.CommonHistoryObjectList.Add();
    entry->HistoryDate = dateOf(day);
    entry->HistoryTitle = item;
    entry->HistoryContent = YearContent(year);
    return true;
}

std::string withCount(const char* utf8, int count) {
    std::string text = utf8;
    text.replace(text.find("%1"), 2, std::to_string(count));
    return text;
}

} // namespace

int GreetedYear(TDate day) {
    const DateParts parts = decodeDate(day);
    return parts.month >= 10 ? parts.year + 1 : parts.year;
}

const std::string& MourningItem() {
    static const std::string text = sjis::fromUtf8("喪中");
    return text;
}

const std::string& SentItem() {
    static const std::string text = sjis::fromUtf8("年賀状送付");
    return text;
}

const std::string& ReceivedItem() {
    static const std::string text = sjis::fromUtf8("年賀状受取");
    return text;
}

std::string YearContent(int year) {
    return std::to_string(year) + sjis::fromUtf8("年");
}

bool InMourning(const TUserInfo& record, int year) {
    TDate from = 0, to = 0;
    if (!tryEncodeDate(year - 1, 1, 1, from) || !tryEncodeDate(year, 1, 7, to))
        return false;
    const THistoryObjectList& history = record.CommonHistoryObjectList;
    for (int i = 0; i < history.Count(); ++i) {
        const THistoryObject& entry = *history.Items(i);
        const TDate day = dateOf(entry.HistoryDate);
        if (sameItem(entry, MourningItem()) && day >= from && day <= to)
            return true;
    }
    return false;
}

bool SentFor(const TUserInfo& record, int year) {
    return hasYearEntry(record, SentItem(), year);
}

bool ReceivedFor(const TUserInfo& record, int year) {
    return hasYearEntry(record, ReceivedItem(), year);
}

bool PassesCardFilter(const TUserInfo& record, CardFilter filter, int year) {
    switch (filter) {
    case CardFilter::All:
        return true;
    case CardFilter::SentNotReceived:
        return SentFor(record, year) && !ReceivedFor(record, year);
    case CardFilter::ReceivedNotSent:
        return ReceivedFor(record, year) && !SentFor(record, year);
    }
    return true;
}

void AddMourning(TUserInfo& record, TDate day, const std::string& content) {
    THistoryObject* entry = record.CommonHistoryObjectList.Add();
    entry->HistoryDate = dateOf(day);
    entry->HistoryTitle = MourningItem();
    entry->HistoryContent = content;
}

bool RecordSent(TUserInfo& record, int year, TDate day) {
    return addYearEntry(record, SentItem(), year, day);
}

bool RecordReceived(TUserInfo& record, int year, TDate day) {
    return addYearEntry(record, ReceivedItem(), year, day);
}

int RecordSentInBook(TUserInfoList& book, const std::vector<const TUserInfo*>& printed, int year, TDate day) {
    int added = 0;
    for (TUserInfo* record : book.Own(printed))
        if (RecordSent(*record, year, day))
            ++added;
    return added;
}

MourningSplit WithoutMourning(const std::vector<const TUserInfo*>& records, int year) {
    MourningSplit split;
    for (const TUserInfo* record : records) {
        if (InMourning(*record, year))
            ++split.excluded;
        else
            split.printed.push_back(record);
    }
    return split;
}

std::string ExcludedMessage(int excluded) {
    return withCount("喪中のため %1 件を除きました", excluded);
}

std::string RecordSentQuestion(int count, int year) {
    return withCount("印刷した %1 件の履歴に『年賀状送付 ", count) + std::to_string(year) +
           "年』を記録しますか？";
}

std::string RecordedSentMessage(int added, int already, int year) {
    const std::string entry = "『年賀状送付 " + std::to_string(year) + "年』";
    if (added == 0)
        return withCount("印刷した %1 件の履歴には", already) + entry + "が記録済みです";
    std::string text = withCount("%1 件の履歴に", added) + entry + "を記録しました";
    if (already > 0)
        text += withCount("（%1 件は記録済みでした）", already);
    return text;
}

} // namespace GreetingSeason
