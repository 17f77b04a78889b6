#include "NewRecord.h"

#include "UnitUserInfo.h"
#include "sjis.h"

void ApplyNewRecordDefaults(TUserInfo& record, TDateTime now) {
    static const std::string honorific = sjis::fromUtf8("様");
    record.PerSonalHonorificTitle = honorific;
    record.PerSonalHomePage = "http://";
    record.OfficeHomePage = "http://";
    record.CommonPrintCheck = true;
    record.CommonUseTypePersonal = true;
    record.CommonRegistDate = now;
    for (int n = 1; n <= 4; ++n)
        record.JointName(n).HonorificTitle = honorific;
}
