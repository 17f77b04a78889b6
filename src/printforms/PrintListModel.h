#pragma once
// The print list of the address print window: the marked records, each cell read from its record
// only when the view asks for it.
#include <QAbstractTableModel>
#include <vector>

class TUserInfo;

class PrintListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRecords(std::vector<const TUserInfo*> records);
    const std::vector<const TUserInfo*>& Records() const { return FRecords; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<const TUserInfo*> FRecords;
};
