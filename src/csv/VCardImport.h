#pragma once
// The vCard import: contacts from phones, Google Contacts and iCloud (vCard 2.1, 3.0 and 4.0) as new
// records, with the CSV import's defaults and conversions. A file is taken whole or not at all.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CsvImport.h"
#include "datetime.h"

class TUserInfo;

struct VCardImportResult {
    std::vector<std::unique_ptr<TUserInfo>> records; // one per card with anything in it, file order
    // One message per card that cannot be taken (UTF-8, naming the card's number and name), or one for
    // the file. When there is any, records is empty.
    std::vector<std::string> problems;
    bool ok() const { return problems.empty(); }
};

// Reads every card of the file's bytes. Lines end with CR LF, LF or CR; folded lines (a blank or tab
// at the start of the next) and quoted-printable soft line breaks are joined. Values are UTF-8 unless
// a CHARSET parameter says otherwise (2.1's CHARSET=SHIFT_JIS); bytes that are not UTF-8 are read as
// Shift-JIS, as the phones of that time wrote them without saying so.
VCardImportResult ReadVCards(std::string_view bytes, ImportUseType useType, TDateTime now);
