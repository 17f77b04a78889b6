#include "ZipRowModel.h"

#include "QtText.h"

void ZipRowModel::SetRows(std::vector<ZipRow> rows) {
    beginResetModel();
    FRows = std::move(rows);
    endResetModel();
}

int ZipRowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int ZipRowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant ZipRowModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const ZipRow& row = Row(index.row());
    return toQString(index.column() == 0 ? row.Code : row.Address);
}

QVariant ZipRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == 0 ? QStringLiteral("〒") : QStringLiteral("住所");
}
