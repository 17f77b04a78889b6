#pragma once
// The rows of a postal-code lookup as the lookup dialog lists them: "〒" (the code with its hyphen)
// and "住所". The texts are converted when the view asks, so a lookup with many hits shows at once.
#include <QAbstractTableModel>
#include <vector>

#include "ZipDictionary.h"

class ZipRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<ZipRow> rows);
    const ZipRow& Row(int row) const { return FRows.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<ZipRow> FRows;
};
