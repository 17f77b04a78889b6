#include "UnitFormSearchZip.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "QtText.h"
#include "ZipLookup.h"
#include "ZipRowModel.h"

TFormSearchZip::TFormSearchZip(std::string dictFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FDictFile(std::move(dictFile)), FShowModal([](TFormSearchZip& form) { return form.exec(); }) {
    setObjectName(QStringLiteral("FormSearchZip"));
    setWindowTitle(QStringLiteral("郵便番号検索"));

    LblSearchWord = new QLabel(this);
    LblSearchWord->setObjectName(QStringLiteral("LblSearchWord"));
    LblSearchWord->setTextInteractionFlags(Qt::TextSelectableByMouse);

    FRows = new ZipRowModel(this);
    LVZipList = new QTreeView(this);
    LVZipList->setObjectName(QStringLiteral("LVZipList"));
    LVZipList->setModel(FRows);
    LVZipList->setRootIsDecorated(false);
    LVZipList->setUniformRowHeights(true); // a key such as "東京" has thousands of hits
    LVZipList->setItemsExpandable(false);
    LVZipList->setAllColumnsShowFocus(true);
    LVZipList->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVZipList->setSelectionMode(QAbstractItemView::SingleSelection);
    LVZipList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVZipList->setSortingEnabled(false); // file order
    LVZipList->header()->setSectionsMovable(false);
    LVZipList->header()->setStretchLastSection(true);
    LVZipList->setColumnWidth(0, 75);
    LVZipList->setColumnWidth(1, 325);
    // Wide enough for the usual address without eliding; the dialog can be made larger.
    LVZipList->setMinimumSize(560, 320);
    LblSearchWord->setBuddy(LVZipList);

    BtnOK = NamedButton(this, QStringLiteral("OK"), "BtnOK");
    BtnOK->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblSearchWord);
    layout->addWidget(LVZipList, 1);
    layout->addLayout(ButtonRow({BtnOK, BtnCancel}));

    connect(BtnOK, &QPushButton::clicked, this, &TFormSearchZip::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormSearchZip::reject);
    connect(LVZipList, &QTreeView::doubleClicked, this, &TFormSearchZip::accept);
}

TFormSearchZip::~TFormSearchZip() = default;

bool TFormSearchZip::SearchZip(ZipFields& fields, bool byAddress) {
    if (!Prepare(fields, byAddress))
        return false;
    if (FShowModal(*this) != QDialog::Accepted)
        return false;
    return Choice(fields);
}

bool TFormSearchZip::SearchZip(QString& zip1, QString& zip2, bool byAddress, QString& address) {
    ZipFields fields{zip1, zip2, address};
    if (!SearchZip(fields, byAddress))
        return false;
    zip1 = fields.Zip1;
    zip2 = fields.Zip2;
    address = fields.Address;
    return true;
}

bool TFormSearchZip::Prepare(const ZipFields& fields, bool byAddress) {
    FRows->SetRows({});
    const bool found = byAddress ? ListByAddress(fields.Address) : ListByZip(fields.Zip1, fields.Zip2);
    if (found) {
        LVZipList->scrollToTop();
        LVZipList->setFocus();
        // The one hit is chosen already: OK and Enter take it.
        if (FRows->rowCount() == 1)
            LVZipList->setCurrentIndex(FRows->index(0, 0));
    }
    return found;
}

namespace {

// Shows what a lookup without rows means; true when it has rows.
bool showResult(QWidget* parent, const ZipLookupResult& result, const char* unknownMessage) {
    switch (result.Status) {
    case ZipLookupStatus::Found:
        return true;
    case ZipLookupStatus::ReadFailed:
        Messages::instance().error(parent, QString::fromLocal8Bit(result.Error.c_str()));
        return false;
    case ZipLookupStatus::BadKey:
    case ZipLookupStatus::NoHit:
        break;
    }
    Messages::instance().information(parent, QString::fromUtf8(unknownMessage));
    return false;
}

} // namespace

bool TFormSearchZip::ListByZip(const QString& zip1, const QString& zip2) {
    std::string key1, key2;
    // The edits refuse what code page 932 cannot hold; such a key could not stand in the file.
    if (!fromQString(zip1, key1) || !fromQString(zip2, key2))
        return showResult(this, {}, MessageTexts::ZipUnknown);
    // A code kept from before, or typed elsewhere, in full-width digits.
    key1 = HalfWidthZipCode(key1);
    key2 = HalfWidthZipCode(key2);
    LblSearchWord->setText(QStringLiteral("検索キー：") + toQString(key1) + QLatin1Char('-') +
                           toQString(key2));
    ZipLookupResult result = ::ListByZip(FDictFile, key1, key2);
    if (!showResult(this, result, MessageTexts::ZipUnknown))
        return false;
    FRows->SetRows(std::move(result.Rows));
    return true;
}

bool TFormSearchZip::ListByAddress(const QString& address) {
    std::string key;
    if (!fromQString(address, key))
        return showResult(this, {}, MessageTexts::AddressUnknown);
    LblSearchWord->setText(QStringLiteral("検索キー：") + address);
    ZipLookupResult result = ::ListByAddress(FDictFile, key);
    if (!showResult(this, result, MessageTexts::AddressUnknown))
        return false;
    FRows->SetRows(std::move(result.Rows));
    return true;
}

bool TFormSearchZip::Choice(ZipFields& fields) const {
    const QModelIndexList selected = LVZipList->selectionModel()->selectedRows();
    if (selected.size() != 1)
        return false;
    const ZipRow& row = FRows->Row(selected.front().row());
    std::string zip1, zip2;
    SplitZipCode(row.Code, zip1, zip2);
    fields.Zip1 = toQString(zip1);
    fields.Zip2 = toQString(zip2);
    fields.Address = toQString(row.Address);
    return true;
}

void TFormSearchZip::accept() {
    ZipFields chosen;
    if (!Choice(chosen)) {
        Messages::instance().information(this, QStringLiteral("郵便番号を選択してください"));
        return;
    }
    QDialog::accept();
}
