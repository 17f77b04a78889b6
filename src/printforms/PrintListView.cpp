#include "PrintListView.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace {
constexpr int kReadingColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kHonorificColumn = 2;
} // namespace

PrintListView::PrintListView(QWidget* parent) : QTableView(parent) {
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    QHeaderView* header = horizontalHeader();
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PrintListView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    if (!model)
        return;
    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    connect(model, &QAbstractItemModel::modelReset, this, &PrintListView::FitColumns);
    FitColumns();
}

// The text of the column's header or of its widest cell, whichever is wider (the cells of the
// first thousand rows and of those in view, as Qt measures them).
int PrintListView::WantedWidth(int column) const {
    return std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
}

void PrintListView::FitColumns() {
    if (!model() || model()->columnCount() < kShownColumns)
        return;
    const int honorific = WantedWidth(kHonorificColumn);
    // A long name leaves the reading at least half of what remains.
    const int room = std::max(0, viewport()->width() - honorific);
    const int name = std::min(WantedWidth(kNameColumn), room / 2);
    QHeaderView* header = horizontalHeader();
    header->resizeSection(kHonorificColumn, honorific);
    header->resizeSection(kNameColumn, name);
    header->resizeSection(kReadingColumn, std::max(0, room - name));
}

void PrintListView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitColumns(); // the viewport narrows when the vertical scroll bar comes
}

bool PrintListView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    const int grid = showGrid() ? 1 : 0;
    if (index.isValid() &&
        itemDelegateForIndex(index)->sizeHint(option, index).width() + grid > columnWidth(index.column()))
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), option.rect);
    else
        QToolTip::hideText();
    return true;
}
