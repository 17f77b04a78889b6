#pragma once
// The rows of the mail window's recipient list: name, honorific, mail address and the four
// insertion texts of each record, read when a row is shown.
#include <QAbstractTableModel>
#include <vector>

#include "MailMessage.h"

class RecipientListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetRecipients(std::vector<MailRecipient> recipients);
    const std::vector<MailRecipient>& Recipients() const { return FRecipients; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<MailRecipient> FRecipients;
};
