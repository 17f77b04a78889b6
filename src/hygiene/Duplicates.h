#pragma once
// Customers entered twice. Two records are likely one customer when their names agree (width
// folded, blanks left out) and they share a telephone number, a mail address, or a postal code with
// address line 1; or when their readings agree and they share a telephone number. The keys are
// hashed, so a book is searched in one pass and not pair by pair.
#include <string>
#include <vector>

#include "datetime.h"

class TUserInfo;
class TUserInfoList;

// Why two records look alike, any of these together.
enum DuplicateReason : unsigned {
    NameAndTelephone = 1,
    NameAndMail = 2,
    NameAndAddress = 4,
    ReadingAndTelephone = 8,
};

struct DuplicatePair {
    int first = 0, second = 0; // positions in the list searched, first < second
    unsigned reasons = 0;
};

// "名前と電話" etc., several joined by "、" (CP932).
std::string DuplicateReasonText(unsigned reasons);

// The pairs of the list, by first then second position, without the pairs marked as different.
std::vector<DuplicatePair> FindDuplicates(const TUserInfoList& records);

// For each record of `incoming`: the first record of `book` it duplicates (-1 for none) and why.
struct IncomingDuplicate {
    int existing = -1;
    unsigned reasons = 0;
};
std::vector<IncomingDuplicate> FindIncomingDuplicates(const TUserInfoList& book,
                                                      const TUserInfoList& incoming);

// The history item that marks a pair as two customers, and its content for the other record: its
// reading and its first telephone number.
std::string NotDuplicateItem();
std::string NotDuplicateContent(const TUserInfo& other);
// True when either record's history marks the other as a different customer.
bool MarkedAsDifferent(const TUserInfo& a, const TUserInfo& b);
// Adds the entry to both records, dated `day`, each naming the other.
void MarkAsDifferent(TUserInfo& a, TUserInfo& b, TDate day);

// `keep` takes the history of `other` (after its own) and every item of `other` that is set where
// its own is empty: texts, the birthday, the pictures, the joint names. `other` is left as it was.
void MergeInto(TUserInfo& keep, const TUserInfo& other);
