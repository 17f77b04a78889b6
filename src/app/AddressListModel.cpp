#include "AddressListModel.h"

#include "AddressListColumns.h"
#include "QtText.h"
#include "UnitUserInfo.h"

AddressListModel::AddressListModel(const TUserInfoList& view, QObject* parent)
    : QAbstractTableModel(parent), FView(view) {}

int AddressListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FView.Count();
}

int AddressListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : AddressListColumns::Count();
}

TUserInfo* AddressListModel::RecordAt(int row) const {
    return row >= 0 && row < FView.Count() ? FView.Items(row) : nullptr;
}

QVariant AddressListModel::data(const QModelIndex& index, int role) const {
    const TUserInfo* record = RecordAt(index.row());
    if (!record || index.column() < 0 || index.column() >= AddressListColumns::Count())
        return {};
    const AddressListColumns::Column& column = AddressListColumns::At(index.column());
    if (role == Qt::DisplayRole) {
        QString text = toQString(AddressListColumns::Text(*record, index.column()));
        if (column.oneLine)
            text.replace(QLatin1String("\r\n"), QLatin1String(" "))
                .replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }
    if (role == Qt::TextAlignmentRole) {
        switch (column.align) {
        case AddressListColumns::Align::Center:
            return int(Qt::AlignCenter);
        case AddressListColumns::Align::Right:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case AddressListColumns::Align::Left:
            break;
        }
    }
    return {};
}

QVariant AddressListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < AddressListColumns::Count())
        return toQString(AddressListColumns::Header(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

void AddressListModel::RefreshRows() {
    if (FView.Count() > 0)
        emit dataChanged(index(0, 0), index(FView.Count() - 1, AddressListColumns::Count() - 1));
}
