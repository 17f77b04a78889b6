#pragma once
// The address check over the customers of a book: each block (personal, office) with a code or an
// address is checked on its own, and a fix writes only the code or the address's dictionary part.
#include <string>
#include <vector>

#include "AddressCheck.h"

class TUserInfo;
class TUserInfoList;

enum class AddressBlock { Personal, Office };

struct CustomerAddressProblem {
    TUserInfo* record = nullptr;
    AddressBlock block = AddressBlock::Personal;
    AddressCheckResult result;
};

// The block's code as one text ("100-0005", or what the record holds) and its address line 1.
std::string BlockZipText(const TUserInfo& record, AddressBlock block);
const std::string& BlockAddress1(const TUserInfo& record, AddressBlock block);

// The disagreements of the records in list order, the personal block before the office block;
// markedOnly checks only the records marked for printing.
std::vector<CustomerAddressProblem> CheckCustomerAddresses(const AddressChecker& checker,
                                                           const TUserInfoList& records, bool markedOnly);

// The block a print run addresses: the personal one for a customer addressed privately, the office
// one otherwise.
AddressBlock PrintedBlock(const TUserInfo& record);
// How many of the records a print run would address with a code or an address line 1 that
// disagrees with the dictionary (only the block that is printed counts).
int CountPrintedDisagreements(const AddressChecker& checker, const std::vector<const TUserInfo*>& records);
// Those disagreements themselves, at most one a record, in list order: what the check opened before
// a print run lists, so that it shows as many as the question named.
std::vector<CustomerAddressProblem> CheckPrintedAddresses(const AddressChecker& checker,
                                                          const TUserInfoList& records);

// Writes the candidate into the block as the fix says; false when nothing changed.
bool ApplyAddressFix(TUserInfo& record, AddressBlock block, AddressFix fix, const ZipRow& candidate);

// The candidates as the check lists them: "100-0005 東京都千代田区丸の内", joined by "、" (CP932).
std::string CandidatesText(const std::vector<ZipRow>& candidates);
