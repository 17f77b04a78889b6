#pragma once
// The rows of the main window's list, read on demand from the view list: row i is record i.
#include <QAbstractTableModel>

class TUserInfo;
class TUserInfoList;

class AddressListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit AddressListModel(const TUserInfoList& view, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    TUserInfo* RecordAt(int row) const;

    // Around every change of the view list's membership or order.
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    // After records changed in place (print marks): repaint every row.
    void RefreshRows();

private:
    const TUserInfoList& FView;
};
