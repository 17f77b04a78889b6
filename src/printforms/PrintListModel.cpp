#include "PrintListModel.h"

#include "QtText.h"
#include "RecordItems.h"
#include "UnitUserInfo.h"

#include <iterator>

namespace {

struct PrintColumn {
    const char* header;
    RecordItemId item;
};

using Id = RecordItemId;
const PrintColumn kColumns[] = {
    {"フリガナ", Id::PersonalFullNameKana},
    {"名前", Id::PersonalFullName},
    {"敬称", Id::PerSonalHonorificTitle},
    {"郵便番号", Id::PersonalFullZip},
    {"住所１", Id::PerSonalAddress_1},
    {"住所２", Id::PerSonalAddress_2},
    {"電話", Id::PerSonalTel_1},
    {"電話/FAX", Id::PerSonalTel_2},
    {"メール１", Id::PerSonalMail_1},
    {"メール２", Id::PerSonalMail_2},
    {"HP", Id::PerSonalHomePage},
    {"生年月日", Id::CommonBirthday},
    {"年齢", Id::PersonalAge},
    {"性別", Id::PersonalSex},
    {"フリガナ", Id::OfficeKana},
    {"会社名", Id::OfficeName},
    {"会社郵便番号", Id::OfficeFullZip},
    {"会社住所１", Id::OfficeAddress_1},
    {"会社住所２", Id::OfficeAddress_2},
    {"会社電話", Id::OfficeTel_1},
    {"会社電話/FAX", Id::OfficeTel_2},
    {"会社メール１", Id::OfficeMail_1},
    {"会社メール２", Id::OfficeMail_2},
    {"会社HP", Id::OfficeHomePage},
    {"部署", Id::OfficePost},
    {"役職", Id::OfficeOfficialPosition},
    {"連名１", Id::JointName_1_PrintName},
    {"連名１敬称", Id::JointName_1_HonorificTitle},
    {"連名２", Id::JointName_2_PrintName},
    {"連名２敬称", Id::JointName_2_HonorificTitle},
    {"連名３", Id::JointName_3_PrintName},
    {"連名３敬称", Id::JointName_3_HonorificTitle},
    {"連名４", Id::JointName_4_PrintName},
    {"連名４敬称", Id::JointName_4_HonorificTitle},
    {"分類１", Id::CommonCategory_1},
    {"分類２", Id::CommonCategory_2},
    {"差込1", Id::CommonInsertStr_1},
    {"差込2", Id::CommonInsertStr_2},
    {"差込3", Id::CommonInsertStr_3},
    {"差込4", Id::CommonInsertStr_4},
    {"印刷住所", Id::CommonUseTypePersonal},
    {"登録日", Id::CommonRegistDate},
    {"備考", Id::CommonMemo},
};

} // namespace

void PrintListModel::SetRecords(std::vector<const TUserInfo*> records) {
    beginResetModel();
    FRecords = std::move(records);
    endResetModel();
}

int PrintListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(FRecords.size());
}

int PrintListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(std::size(kColumns));
}

QVariant PrintListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const TUserInfo& record = *FRecords[static_cast<std::size_t>(index.row())];
    const RecordItem& item = RecordItems::Of(kColumns[index.column()].item);
    QString text = toQString(item.shownText(record));
    if (item.id == Id::CommonMemo)
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    return text;
}

QVariant PrintListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return QString::fromUtf8(kColumns[section].header);
}
