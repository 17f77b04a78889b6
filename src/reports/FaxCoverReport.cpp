#include "FaxCoverReport.h"

#include "ListFile.h"
#include "UnitUserInfo.h"
#include "nearest.h"
#include "sjis.h"

namespace {

constexpr double kPen = 5;
constexpr double kTickPen = 15;

} // namespace

FaxAddressee FaxAddresseeOf(const TUserInfo& record) {
    if (record.CommonUseTypePersonal)
        return {record.PersonalFullZip(), record.PerSonalAddress_1, record.PerSonalAddress_2,
                record.PersonalFullName() + " " + record.PerSonalHonorificTitle};
    return {record.OfficeFullZip(), record.OfficeAddress_1, record.OfficeAddress_2,
            record.OfficeName + sjis::fromUtf8(" 御中")};
}

std::string FaxTelLine(const TSenderInfo& sender) {
    std::string line;
    const std::string tel = sjis::trim(sender.SenderTel_1.Content);
    const std::string fax = sjis::trim(sender.SenderFax_1.Content);
    if (!tel.empty())
        line = "TEL:" + tel;
    if (!fax.empty())
        line += (line.empty() ? "FAX:" : " / FAX:") + fax;
    return line;
}

const TSenderInfo* FaxSenderAt(const TSenderInfoList& senders, int index) {
    if (index >= 0 && index < senders.Count())
        return senders.Items(index);
    return senders.Count() > 0 ? senders.Items(0) : nullptr;
}

PrintFont FaxFont(const ReportDevice& device, int points, bool bold, bool underline) {
    PrintFont font{sjis::fromUtf8("ＭＳ ゴシック"), std::max(1, nearest(points * device.dpiX / 72.0))};
    font.bold = bold;
    font.underline = underline;
    return font;
}

FaxCoverReport::FaxCoverReport(const TUserInfoList& records, const TSenderInfo* sender,
                               FaxCoverOptions options, const ReportDevice& device)
    : FSheets(records.Marked()), FSender(sender ? *sender : TSenderInfo()), FOptions(std::move(options)),
      FDevice(device) {}

void FaxCoverReport::RenderPage(PageSurface& surface, int pageIndex) {
    const ReportDevice& d = FDevice;
    const TUserInfo& record = *FSheets.at(static_cast<std::size_t>(pageIndex));
    auto text = [&](double xMm, double yMm, const PrintFont& font, const std::string& s) {
        surface.Text(d.MmX(xMm), d.MmY(yMm), font, s, false);
    };
    auto u8 = [](const char* s) { return sjis::fromUtf8(s); };
    surface.FillRect(0, 0, PageWidthDev(), PageHeightDev(), 0xFFFFFF);

    const PrintFont title = FaxFont(d, 24, false, true);
    const std::string titleText = u8("FAX送付状");
    const int titleWidth = nearest(TextWidth(surface, title, titleText));
    surface.Text(nearest(d.MmX(210) / 2.0) - nearest(titleWidth / 2.0) - d.MmX(5), d.MmY(60), title,
                 titleText, false);

    const PrintFont f10 = FaxFont(d, 10), f12 = FaxFont(d, 12);
    const FaxAddressee to = FaxAddresseeOf(record);
    if (!sjis::isBlank(to.zip))
        text(20, 30, f12, u8("〒") + to.zip);
    text(20, 35, f12, to.address1);
    text(20, 40, f12, to.address2);
    text(20, 45, FaxFont(d, 16, true, true), to.name);

    if (sjis::trim(FSender.FullZip()) != "-")
        text(115, 85, f10, u8("〒") + FSender.FullZip());
    text(115, 89, f10, FSender.SenderAddress_1);
    text(115, 93, f10, FSender.SenderAddress_2);
    text(115, 97, f12, FSender.OfficeName.Content);
    text(115, 101.5, f10, FSender.FullName());
    text(115, 105, f10, FaxTelLine(FSender));

    for (double y : {125.0, 133.0, 141.0, 149.0, 260.0})
        surface.Line(d.MmX(25), d.MmY(y), d.MmX(25) + d.MmX(150), d.MmY(y), kPen);
    text(25, 127.5, f10, u8("要件：") + FOptions.title);
    text(25, 135.5, f10,
         u8("日付：") + formatDate(FOptions.date) + u8("　　送付枚数：") + std::to_string(FOptions.pages) +
             u8("枚"));

    const double lefts[4] = {30, 65, 100, 135};
    for (std::size_t i = 0; i < 4; ++i) {
        const double x0 = lefts[i];
        const int left = d.MmX(x0), top = d.MmY(142.5);
        surface.Line(left, top, left, top + d.MmY(5), kPen);
        surface.Line(left, top, left + d.MmX(5), top, kPen);
        surface.Line(left, d.MmY(147.5), left + d.MmX(5), d.MmY(147.5), kPen);
        surface.Line(d.MmX(x0 + 5), top, d.MmX(x0 + 5), top + d.MmY(5), kPen);
        if (FOptions.ticks[i]) {
            surface.Line(left, d.MmY(144.5), d.MmX(x0 + 2), d.MmY(147.5), kTickPen);
            surface.Line(d.MmX(x0 + 2), d.MmY(147.5), d.MmX(x0 + 5), d.MmY(142.5), kTickPen);
        }
        text(x0 + 5, 143.5, f10, FaxTickLabels()[i]);
    }

    text(25, 154, f10, u8("連絡事項："));
    const std::vector<std::string> lines = splitListText(FOptions.message);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = d.MmY(160 + 3.0 * static_cast<double>(i)) + static_cast<int>(i) * f10.heightDev;
        surface.Text(d.MmX(35), y, f10, lines[i], false);
    }
}
