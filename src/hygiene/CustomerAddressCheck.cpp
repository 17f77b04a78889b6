#include "CustomerAddressCheck.h"

#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

struct BlockFields {
    std::string *zip1, *zip2, *address1;
};

BlockFields fieldsOf(TUserInfo& r, AddressBlock block) {
    if (block == AddressBlock::Personal)
        return {&r.PerSonalZip_1, &r.PerSonalZip_2, &r.PerSonalAddress_1};
    return {&r.OfficeZip_1, &r.OfficeZip_2, &r.OfficeAddress_1};
}

AddressCheckResult checkBlock(const AddressChecker& checker, const TUserInfo& r, AddressBlock block) {
    return block == AddressBlock::Personal
               ? checker.Check(r.PerSonalZip_1, r.PerSonalZip_2, r.PerSonalAddress_1)
               : checker.Check(r.OfficeZip_1, r.OfficeZip_2, r.OfficeAddress_1);
}

} // namespace

std::string BlockZipText(const TUserInfo& record, AddressBlock block) {
    return sjis::trim(block == AddressBlock::Personal ? record.PersonalFullZip() : record.OfficeFullZip());
}

const std::string& BlockAddress1(const TUserInfo& record, AddressBlock block) {
    return block == AddressBlock::Personal ? record.PerSonalAddress_1 : record.OfficeAddress_1;
}

std::vector<CustomerAddressProblem> CheckCustomerAddresses(const AddressChecker& checker,
                                                           const TUserInfoList& records, bool markedOnly) {
    std::vector<CustomerAddressProblem> problems;
    for (int i = 0; i < records.Count(); ++i) {
        TUserInfo& record = *records.Items(i);
        if (markedOnly && !record.CommonPrintCheck)
            continue;
        for (const AddressBlock block : {AddressBlock::Personal, AddressBlock::Office}) {
            AddressCheckResult result = checkBlock(checker, record, block);
            if (result.Disagrees())
                problems.push_back({&record, block, std::move(result)});
        }
    }
    return problems;
}

AddressBlock PrintedBlock(const TUserInfo& record) {
    return record.CommonUseTypePersonal ? AddressBlock::Personal : AddressBlock::Office;
}

int CountPrintedDisagreements(const AddressChecker& checker, const std::vector<const TUserInfo*>& records) {
    int count = 0;
    for (const TUserInfo* record : records)
        if (checkBlock(checker, *record, PrintedBlock(*record)).Disagrees())
            ++count;
    return count;
}

std::vector<CustomerAddressProblem> CheckPrintedAddresses(const AddressChecker& checker,
                                                          const TUserInfoList& records) {
    std::vector<CustomerAddressProblem> problems;
    for (int i = 0; i < records.Count(); ++i) {
        TUserInfo& record = *records.Items(i);
        const AddressBlock block = PrintedBlock(record);
        AddressCheckResult result = checkBlock(checker, record, block);
        if (result.Disagrees())
            problems.push_back({&record, block, std::move(result)});
    }
    return problems;
}

bool ApplyAddressFix(TUserInfo& record, AddressBlock block, AddressFix fix, const ZipRow& candidate) {
    const BlockFields f = fieldsOf(record, block);
    if (fix == AddressFix::WriteCode) {
        std::string zip1, zip2;
        SplitZipCode(candidate.Code, zip1, zip2);
        if (*f.zip1 == zip1 && *f.zip2 == zip2)
            return false;
        *f.zip1 = zip1;
        *f.zip2 = zip2;
        return true;
    }
    if (fix == AddressFix::WriteAddress) {
        std::string fixed = AddressChecker::FixedAddress(*f.address1, candidate);
        if (fixed == *f.address1)
            return false;
        *f.address1 = std::move(fixed);
        return true;
    }
    return false;
}

std::string CandidatesText(const std::vector<ZipRow>& candidates) {
    static const std::string separator = sjis::fromUtf8("、");
    std::string text;
    for (const ZipRow& row : candidates) {
        if (!text.empty())
            text += separator;
        text += row.Code + " " + row.Address;
    }
    return text;
}
