#include "BarcodePlacement.h"

#include <algorithm>

namespace {

// Edges that meet within this are taken as meeting: the rectangles come from whole millimetres
// and pixel scales.
constexpr double kSlackMm = 1e-6;

bool overlapsAcross(const RectMm& a, const RectMm& b) {
    return a.left < b.right() - kSlackMm && b.left < a.right() - kSlackMm;
}

bool overlapsDown(const RectMm& a, const RectMm& b) {
    return a.top < b.bottom() - kSlackMm && b.top < a.bottom() - kSlackMm;
}

} // namespace

bool RectMm::Intersects(const RectMm& other) const {
    return !Empty() && !other.Empty() && overlapsAcross(*this, other) && overlapsDown(*this, other);
}

RectMm PostmarkArea(double pageWidthMm, double pageHeightMm) {
    if (pageWidthMm > pageHeightMm)
        return {0, 0, 70, 35};
    return {0, 0, 35, 70};
}

std::vector<BarcodeRule> BarcodePlacement::Broken() const {
    std::vector<BarcodeRule> broken;
    const RectMm& b = Barcode;
    const double edge = Label ? kBarcodeBlankMm : kBarcodeEdgeMm;
    if (b.left < edge - kSlackMm || b.top < edge - kSlackMm || b.right() > PageWidthMm - edge + kSlackMm ||
        b.bottom() > PageHeightMm - edge + kSlackMm)
        broken.push_back(BarcodeRule::EdgeDistance);
    if (!Label && b.Intersects(PostmarkArea(PageWidthMm, PageHeightMm)))
        broken.push_back(BarcodeRule::PostmarkArea);

    std::vector<RectMm> content = Others;
    content.push_back(Address);
    content.push_back(Name);
    const RectMm blank = b.Grown(kBarcodeBlankMm);
    if (std::any_of(content.begin(), content.end(), [&](const RectMm& r) { return blank.Intersects(r); }))
        broken.push_back(BarcodeRule::BlankAround);

    bool placed = true;
    if (Vertical && !Address.Empty()) {
        const bool left = b.right() <= Address.left + kSlackMm;
        const bool right = b.left >= Address.right() - kSlackMm;
        const bool below = b.top >= Address.bottom() - kSlackMm;
        placed = left || right || below;
    } else if (!Vertical && !Name.Empty()) {
        // Under the name, across some of it, with nothing else in between.
        placed = b.top >= Name.bottom() - kSlackMm && overlapsAcross(b, Name);
        const RectMm between{b.left, Name.bottom(), b.width, b.top - Name.bottom()};
        if (placed && between.height > kSlackMm)
            placed = std::none_of(content.begin(), content.end(),
                                  [&](const RectMm& r) { return between.Intersects(r); });
    }
    if (!placed)
        broken.push_back(BarcodeRule::AddressPosition);
    return broken;
}

std::string BarcodePlacementNote(const std::vector<BarcodeRule>& broken, bool vertical) {
    if (broken.empty())
        return {};
    switch (broken.front()) {
    case BarcodeRule::EdgeDistance:
        return "バーコードが用紙の端に近すぎます（10mm、ラベルは 2mm 以上）";
    case BarcodeRule::PostmarkArea:
        return "バーコードが消印の範囲（切手側 70×35mm）にかかっています";
    case BarcodeRule::BlankAround:
        return "バーコードの周りに 2mm の余白がありません";
    case BarcodeRule::AddressPosition:
        break;
    }
    return vertical ? "バーコードは住所の横か下に置いてください"
                    : "バーコードはあて名のすぐ下に置いてください";
}
