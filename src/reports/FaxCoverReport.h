#pragma once
// Fax cover sheets (FAX送付状): one A4 portrait sheet per customer marked for printing, from one
// of the user's senders, with subject, date, pages sent, four request ticks and a message.
#include <string>
#include <vector>

#include "FaxCoverOptions.h"
#include "Report.h"
#include "UnitSenderInfo.h"

class TUserInfo;
class TUserInfoList;

// The addressee block: private customers by their home address and name with honorific, office
// customers by the company address and the company name with "御中".
struct FaxAddressee {
    std::string zip; // drawn as "〒" + zip unless blank
    std::string address1, address2;
    std::string name;
};
FaxAddressee FaxAddresseeOf(const TUserInfo& record);

// "TEL:t / FAX:f", "TEL:t", "FAX:f" or empty, by which of the sender's numbers are not blank.
std::string FaxTelLine(const TSenderInfo& sender);

// The sender at `index`, or sender 1 when the index lies outside the list; null for an empty list.
const TSenderInfo* FaxSenderAt(const TSenderInfoList& senders, int index);

// Fonts: "ＭＳ ゴシック", nearest(points × dpiX ÷ 72) high.
PrintFont FaxFont(const ReportDevice& device, int points, bool bold = false, bool underline = false);

class FaxCoverReport : public Report {
public:
    // records: the list as shown; one sheet per marked record, in that order. The sender is
    // copied; an empty one when the list has none.
    FaxCoverReport(const TUserInfoList& records, const TSenderInfo* sender, FaxCoverOptions options,
                   const ReportDevice& device);

    int PageCount() const override { return static_cast<int>(FSheets.size()); }
    int PageWidthDev() const override { return FDevice.MmX(210); }
    int PageHeightDev() const override { return FDevice.MmY(297); }
    void RenderPage(PageSurface& surface, int pageIndex) override;

private:
    std::vector<const TUserInfo*> FSheets;
    TSenderInfo FSender;
    FaxCoverOptions FOptions;
    ReportDevice FDevice;
};
