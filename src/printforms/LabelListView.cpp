#include "LabelListView.h"

#include <QHeaderView>
#include <algorithm>

LabelListView::LabelListView(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
}

// The header's text or the widest cell's, whichever is wider.
int LabelListView::WantedWidth(int column) const {
    return std::max(sizeHintForColumn(column), header()->sectionSizeHint(column));
}

void LabelListView::FitColumns() {
    const int count = columnCount();
    if (count == 0)
        return;
    for (int c = 1; c < count; ++c)
        header()->resizeSection(c, WantedWidth(c));
    const int room = viewport()->width();
    const int first = WantedWidth(0);
    if (first >= room) {
        header()->resizeSection(0, room);
        return;
    }
    // The first column takes what the whole columns beside it leave, so the view ends on an edge.
    int rest = 0;
    for (int c = 1; c < count && first + rest + WantedWidth(c) <= room; ++c)
        rest += WantedWidth(c);
    header()->resizeSection(0, room - rest);
}

void LabelListView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    FitColumns(); // the viewport narrows when the vertical scroll bar comes
}
