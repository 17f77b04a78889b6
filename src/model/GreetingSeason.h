#pragma once
// The new-year card season, kept in the customers' history: 喪中 (a mourning card received, so no
// 年賀状 this time), and the cards sent and received for a year ("年賀状送付" / "年賀状受取", content
// "YYYY年"). Nothing else is stored; every reader of the book keeps history entries.
#include <string>
#include <vector>

#include "datetime.h"

class TUserInfo;
class TUserInfoList;

namespace GreetingSeason {

// The year the next 年賀状 greet: next year from October on, this year before.
int GreetedYear(TDate day);

// Item texts, CP932 as the history holds them.
const std::string& MourningItem(); // 喪中
const std::string& SentItem();     // 年賀状送付
const std::string& ReceivedItem(); // 年賀状受取
// "2026年" (CP932), the content of a sent or received entry.
std::string YearContent(int year);

// A 喪中 entry dated from 1 January of the year before up to 7 January of `year`.
bool InMourning(const TUserInfo& record, int year);
bool SentFor(const TUserInfo& record, int year);
bool ReceivedFor(const TUserInfo& record, int year);

// The list's 年賀状 filter.
enum class CardFilter { All, SentNotReceived, ReceivedNotSent };
bool PassesCardFilter(const TUserInfo& record, CardFilter filter, int year);

// A 喪中 entry dated `day`; the content may be empty.
void AddMourning(TUserInfo& record, TDate day, const std::string& content);
// A sent (received) entry for `year` dated `day`, unless the history holds one already; true when
// one was added, so a second print run or a second click records nothing twice.
bool RecordSent(TUserInfo& record, int year, TDate day);
bool RecordReceived(TUserInfo& record, int year, TDate day);

// RecordSent for those records of `book` that are among `printed` (a print run holds them
// read-only); the number of entries added.
int RecordSentInBook(TUserInfoList& book, const std::vector<const TUserInfo*>& printed, int year, TDate day);

// What a 年賀 print run prints: `records` in their order without those in mourning for `year`.
struct MourningSplit {
    std::vector<const TUserInfo*> printed;
    int excluded = 0;
};
MourningSplit WithoutMourning(const std::vector<const TUserInfo*>& records, int year);

// UTF-8 messages the window and the command line share.
std::string ExcludedMessage(int excluded); // 喪中のため N 件を除きました
std::string RecordSentQuestion(int count, int year); // 印刷した N 件の履歴に『年賀状送付 YYYY年』を…
// N 件の履歴に『年賀状送付 YYYY年』を記録しました, naming those that held it already (`already`), so
// a second run does not claim to have recorded what was there.
std::string RecordedSentMessage(int added, int already, int year);

} // namespace GreetingSeason
