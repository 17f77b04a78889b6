#include "PageCompose.h"

namespace {

void shift(PageOp& op, QPointF by) {
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TextRunOp>) {
                o.x += by.x();
                o.y += by.y();
            } else if constexpr (std::is_same_v<T, LineOp>) {
                o.from += by;
                o.to += by;
            } else {
                o.rect.translate(by);
            }
        },
        op);
}

} // namespace

void ShiftPage(PagePicture& page, QPointF byDev) {
    for (PageOp& op : page.ops)
        shift(op, byDev);
}

void PlacePage(PagePicture& sheet, const PagePicture& page, QPointF atDev) {
    sheet.ops.reserve(sheet.ops.size() + page.ops.size());
    for (const PageOp& op : page.ops) {
        sheet.ops.push_back(op);
        shift(sheet.ops.back(), atDev);
    }
}

void DropPageFill(PagePicture& page) {
    const QRectF whole(0, 0, page.widthDev, page.heightDev);
    std::erase_if(page.ops, [&](const PageOp& op) {
        const auto* fill = std::get_if<FillRectOp>(&op);
        return fill && fill->color == 0xFFFFFFFF && fill->rect.contains(whole);
    });
}
