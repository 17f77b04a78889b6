#include "KaruteReport.h"

#include <algorithm>

#include "ListFile.h"
#include "RecordItems.h"
#include "UnitUserInfo.h"
#include "nearest.h"
#include "sjis.h"

namespace {

constexpr double kPen = 5;

using Id = RecordItemId;

struct SheetRow {
    int row;
    const char* label; // null: no label
    Id item;           // the value, unless valueless
    bool valueless = false;
};

const SheetRow kRows[] = {
    {3, "名前", Id::PersonalFullName},
    {4, "フリガナ", Id::PersonalFullNameKana},
    {5, "生年月日", Id::CommonBirthday},
    {6, "年齢", Id::PersonalAge},
    {7, "性別", Id::PersonalSex},
    {8, "郵便番号", Id::PersonalFullZip},
    {9, "住所１", Id::PerSonalAddress_1},
    {10, "住所２", Id::PerSonalAddress_2},
    {11, "電話", Id::PerSonalTel_1},
    {12, "携帯電話", Id::PerSonalTel_2},
    {13, "FAX", Id::PerSonalTel_3},
    {14, "メール１", Id::PerSonalMail_1},
    {15, "メール２", Id::PerSonalMail_2},
    {17, "会社情報", Id::OfficeName, true},
    {18, "会社名", Id::OfficeName},
    {19, "フリガナ", Id::OfficeKana},
    {20, "郵便番号", Id::OfficeFullZip},
    {21, "住所１", Id::OfficeAddress_1},
    {22, "住所２", Id::OfficeAddress_2},
    {23, "電話", Id::OfficeTel_1},
    {24, "携帯電話", Id::OfficeTel_2},
    {25, "FAX", Id::OfficeTel_3},
    {26, "メール１", Id::OfficeMail_1},
    {27, "メール２", Id::OfficeMail_2},
    {28, "部署", Id::OfficePost},
    {29, "役職", Id::OfficeOfficialPosition},
    {31, "共通項目", Id::CommonCategory_1, true},
    {32, "分類１", Id::CommonCategory_1},
    {33, "分類２", Id::CommonCategory_2},
    {34, "登録日", Id::CommonRegistDate},
};
constexpr int kMemoRow = 35;

} // namespace

BoxDev FitPicture(int bw, int bh, const BoxDev& box) {
    const double boxWidth = box.right - box.left;
    const double boxHeight = box.bottom - box.top;
    if (bw > bh) {
        const int h = nearest(static_cast<double>(bh) * boxWidth / bw);
        const int t = nearest(boxHeight / 2 - h / 2.0) + box.top;
        return {box.left, t, box.right, t + h};
    }
    if (bw < bh) {
        const int w = nearest(static_cast<double>(bw) * boxHeight / bh);
        const int l = nearest(boxWidth / 2 - w / 2.0) + box.left;
        return {l, box.top, l + w, box.bottom};
    }
    return box;
}

KaruteGeometry::KaruteGeometry(const ReportDevice& device, int textHeightDev)
    : x0(nearest(device.dpiX * 0.8)), y0(nearest(device.dpiY * 0.8)), w1(nearest(device.dpiX * 1.0)),
      recordTableWidth(nearest(device.dpiY * 4.7)), commonTableWidth(nearest(device.dpiY * 6.4)),
      pictureGap(nearest(device.dpiX * 0.2)), frameInsetX(nearest(device.dpiX * 0.7)),
      frameInsetY(nearest(device.dpiY * 0.7)), rowPitch(textHeightDev + 2) {}

BoxDev KaruteGeometry::PictureBox(int slot, int number) const {
    const int left = x0 + recordTableWidth + pictureGap;
    const int right = x0 + commonTableWidth;
    const int top = Row(slot, number == 1 ? 3 : 18);
    return {left, top, right, top + (right - left)};
}

PrintFont KaruteFont(const ReportDevice& device, int points, bool bold) {
    PrintFont font{sjis::fromUtf8("ＭＳ ゴシック"), std::max(1, nearest(points * device.dpiX / 72.0))};
    font.bold = bold;
    return font;
}

std::vector<std::string> FirstMemoLines(const std::string& memo, int count) {
    std::vector<std::string> lines = splitListText(memo);
    lines.resize(static_cast<std::size_t>(count));
    return lines;
}

KaruteReport::KaruteReport(const TUserInfoList& records, bool printPageNumber, const ReportDevice& device,
                           PictureSizeReader pictureSize)
    : FSheets(records.Marked()), FPrintPageNumber(printPageNumber), FDevice(device),
      FPictureSize(std::move(pictureSize)), FFont(KaruteFont(device, 8)),
      FHeadingFont(KaruteFont(device, 12, true)), FGeometry(device, FFont.heightDev) {}

void KaruteReport::RenderPage(PageSurface& surface, int pageIndex) {
    surface.FillRect(0, 0, PageWidthDev(), PageHeightDev(), 0xFFFFFF);
    for (int slot = 0; slot < 2; ++slot) {
        const int sheet = 2 * pageIndex + slot;
        if (sheet < SheetCount())
            DrawSlot(surface, slot, *FSheets[static_cast<std::size_t>(sheet)]);
    }
    if (FPrintPageNumber) {
        const std::string text = PageNumberText(pageIndex + 1);
        const int width = nearest(TextWidth(surface, FFont, text));
        const int left = FDevice.sheetWidthDev / 2 - width / 2 + nearest(surface.CharAdvance(FFont, "a"));
        surface.Text(left, FDevice.sheetHeightDev - FGeometry.y0 + 1, FFont, text, false);
    }
}

void KaruteReport::DrawSlot(PageSurface& surface, int slot, const TUserInfo& record) {
    const KaruteGeometry& g = FGeometry;
    auto y = [&](int r) { return g.Row(slot, r); };
    const double wa = surface.CharAdvance(FFont, "a");
    auto label = [&](int r, const std::string& text) {
        surface.Text(g.x0 + wa, y(r) + 1, FFont, text, false);
    };
    auto value = [&](int r, const std::string& text) {
        surface.Text(g.x0 + g.w1 + wa, y(r) + 1, FFont, text, false);
    };

    const std::string name = record.PersonalFullName();
    surface.Text(g.x0 + surface.CharAdvance(FHeadingFont, "a"), y(1) + 1, FHeadingFont, name, false);

    for (const SheetRow& row : kRows) {
        label(row.row, sjis::fromUtf8(row.label));
        if (!row.valueless)
            value(row.row, RecordItems::Of(row.item).shownText(record));
    }
    label(kMemoRow, sjis::fromUtf8("備考"));
    const std::vector<std::string> memo = FirstMemoLines(record.CommonMemo);
    for (int i = 0; i < 3; ++i)
        value(kMemoRow + i, memo[static_cast<std::size_t>(i)]);

    auto table = [&](const std::vector<int>& horizontalRows, int width, int firstRow, int lastRow) {
        for (int r : horizontalRows)
            surface.Line(g.x0, y(r), g.x0 + width, y(r), kPen);
        for (int x : {g.x0, g.x0 + g.w1, g.x0 + width})
            surface.Line(x, y(firstRow), x, y(lastRow), kPen);
    };
    std::vector<int> personal, company;
    for (int r = 3; r <= 16; ++r)
        personal.push_back(r);
    for (int r = 18; r <= 30; ++r)
        company.push_back(r);
    table(personal, g.recordTableWidth, 3, 16);
    table(company, g.recordTableWidth, 18, 30);
    table({32, 33, 34, 35, 38}, g.commonTableWidth, 32, 38);

    const BoxDev box1 = g.PictureBox(slot, 1);
    const BoxDev box2 = g.PictureBox(slot, 2);
    DrawPicture(surface, record.CommonImg_1.data, box1);
    DrawPicture(surface, record.CommonImg_2.data, box2);
    for (const BoxDev& box : {box1, box2})
        surface.Rect(box.left, box.top, box.right - box.left, box.bottom - box.top, kPen);

    const int frameTop = g.SlotOffset(slot) + g.frameInsetY;
    surface.Rect(g.frameInsetX, frameTop, FDevice.sheetWidthDev - 2 * g.frameInsetX, y(40) - frameTop, kPen);
}

void KaruteReport::DrawPicture(PageSurface& surface, const std::string& encoded, const BoxDev& box) {
    if (encoded.empty() || !FPictureSize)
        return;
    const std::optional<PixelSize> size = FPictureSize(encoded);
    if (!size || size->width <= 0 || size->height <= 0)
        return;
    const BoxDev place = FitPicture(size->width, size->height, box);
    surface.Image(place.left, place.top, place.right - place.left, place.bottom - place.top, encoded);
}
