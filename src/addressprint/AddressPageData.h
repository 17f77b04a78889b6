#pragma once
// The texts of one record as an address page prints them, converted for the writing direction.
#include <array>
#include <string>
#include <vector>

class TUserInfo;

struct JointNameText {
    std::string Name;      // print name, full width
    std::string Honorific; // full width
};

struct AddressPageData {
    bool PersonalUse = false;       // "個人用": personal postal code and address
    std::string Zip;                // PersonalFullZip or OfficeFullZip, as stored
    std::string Address1, Address2; // full width; kanji digits in vertical writing
    std::string BarcodeAddress;     // trim(line 1 + line 2) full width, the same in both directions
    std::string OfficeName, OfficePost, OfficePosition;
    std::string FullName, Honorific;
    std::array<std::string, 4> InsertStr;
    std::vector<JointNameText> JointNames; // the printed ones, in order
};

AddressPageData GatherAddressPageData(const TUserInfo& record, bool vertical);
