#include "AddressPageData.h"

#include "PrintText.h"
#include "UnitUserInfo.h"
#include "sjis.h"

AddressPageData GatherAddressPageData(const TUserInfo& r, bool vertical) {
    AddressPageData d;
    d.PersonalUse = r.CommonUseTypePersonal;
    d.Zip = d.PersonalUse ? r.PersonalFullZip() : r.OfficeFullZip();
    d.Address1 = ToFullWidth(d.PersonalUse ? r.PerSonalAddress_1 : r.OfficeAddress_1);
    d.Address2 = ToFullWidth(d.PersonalUse ? r.PerSonalAddress_2 : r.OfficeAddress_2);
    d.BarcodeAddress = sjis::trim(d.Address1 + d.Address2);
    d.OfficeName = ToFullWidth(r.OfficeName);
    d.OfficePost = ToFullWidth(r.OfficePost);
    d.OfficePosition = ToFullWidth(r.OfficeOfficialPosition);
    d.FullName = ToFullWidth(r.PersonalFullName());
    d.Honorific = ToFullWidth(r.PerSonalHonorificTitle);
    const std::string* inserts[4] = {&r.CommonInsertStr_1, &r.CommonInsertStr_2, &r.CommonInsertStr_3,
                                     &r.CommonInsertStr_4};
    for (std::size_t i = 0; i < 4; ++i)
        d.InsertStr[i] = ToFullWidth(*inserts[i]);
    if (vertical) {
        d.Address1 = ToKanjiDigits(d.Address1);
        d.Address2 = ToKanjiDigits(d.Address2);
        for (std::string& text : d.InsertStr)
            text = ToKanjiDigits(text);
    }
    // Kept as pairs rather than one "name=title:" text, so that a name holding "=" or ":" prints
    // as typed.
    for (int n = 1; n <= 4; ++n) {
        const TJointNameObject& joint = r.JointName(n);
        if (joint.PrintData)
            d.JointNames.push_back({ToFullWidth(joint.PrintName), ToFullWidth(joint.HonorificTitle)});
    }
    return d;
}
