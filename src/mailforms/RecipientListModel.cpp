#include "RecipientListModel.h"

#include "QtText.h"

namespace {

// The columns in their order: the placeholder values with the address after the honorific.
constexpr int kAddressColumn = 2;
const char* const kHeaders[] = {"名前", "敬称", "ﾒｰﾙｱﾄﾞﾚｽ", "差込１", "差込２", "差込３", "差込４"};
constexpr int kColumns = static_cast<int>(std::size(kHeaders));
static_assert(kColumns == MailPlaceholderCount + 1);

} // namespace

void RecipientListModel::SetRecipients(std::vector<MailRecipient> recipients) {
    beginResetModel();
    FRecipients = std::move(recipients);
    endResetModel();
}

int RecipientListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRecipients.size());
}

int RecipientListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant RecipientListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const MailRecipient& r = FRecipients[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (column == kAddressColumn)
        return toQString(r.MailAddress);
    return toQString(r.Values[static_cast<std::size_t>(column < kAddressColumn ? column : column - 1)]);
}

QVariant RecipientListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kColumns)
        return {};
    return QString::fromUtf8(kHeaders[section]);
}
