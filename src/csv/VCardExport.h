#pragma once
// The records as vCard 4.0, so that a customer list moves to a phone or a mail client: UTF-8,
// CR LF line ends, lines folded at 75 octets.
#include <string>

class TUserInfo;
class TUserInfoList;

// One card: names with their readings (N with SORT-AS and the X-PHONETIC-* properties phones
// read), the home and office addresses with their postal codes, telephones, mails and home pages,
// the office as ORG and TITLE, sex, birthday, categories and the memo. Empty items are left out.
std::string BuildVCard(const TUserInfo& record);

// The cards of the records in list order.
std::string BuildVCardText(const TUserInfoList& records);
