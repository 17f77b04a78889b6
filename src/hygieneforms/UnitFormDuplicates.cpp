#include "UnitFormDuplicates.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Messages.h"
#include "RecordItems.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

namespace {

QString text(const std::string& cp932) {
    return QString::fromStdString(sjis::toUtf8(sjis::trim(cp932)));
}

// The items compared side by side.
constexpr RecordItemId kCompared[] = {
    RecordItemId::PersonalFullNameKana, RecordItemId::PersonalFullName,  RecordItemId::PersonalFullZip,
    RecordItemId::PerSonalAddress_1,    RecordItemId::PerSonalAddress_2, RecordItemId::PerSonalTel_1,
    RecordItemId::PerSonalTel_2,        RecordItemId::PerSonalMail_1,    RecordItemId::OfficeName,
    RecordItemId::OfficeFullZip,        RecordItemId::OfficeAddress_1,   RecordItemId::OfficeTel_1,
    RecordItemId::OfficeMail_1,         RecordItemId::CommonBirthday,    RecordItemId::CommonCategory_1,
    RecordItemId::CommonRegistDate,
};

} // namespace

TFormDuplicates::TFormDuplicates(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormDuplicates"));
    setWindowTitle(QStringLiteral("重複チェック"));
    const int em = fontMetrics().horizontalAdvance(QChar(0x3042));
    auto* layout = new QVBoxLayout(this);
    LblSummary = new QLabel(this);
    LblSummary->setObjectName(QStringLiteral("LblSummary"));
    layout->addWidget(LblSummary);

    GridPairs = new QTableWidget(0, 3, this);
    GridPairs->setObjectName(QStringLiteral("GridPairs"));
    GridPairs->setHorizontalHeaderLabels(
        {QStringLiteral("左の顧客"), QStringLiteral("右の顧客"), QStringLiteral("理由")});
    GridPairs->verticalHeader()->setVisible(false);
    GridPairs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPairs->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPairs->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPairs->horizontalHeader()->setStretchLastSection(true);
    GridPairs->setColumnWidth(0, 16 * em);
    GridPairs->setColumnWidth(1, 16 * em);
    layout->addWidget(GridPairs, 1);

    GridCompare = new QTableWidget(static_cast<int>(std::size(kCompared)), 2, this);
    GridCompare->setObjectName(QStringLiteral("GridCompare"));
    GridCompare->setHorizontalHeaderLabels({QStringLiteral("左"), QStringLiteral("右")});
    GridCompare->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCompare->setSelectionMode(QAbstractItemView::NoSelection);
    GridCompare->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows as high as one line, so that the whole comparison fits without scrolling.
    GridCompare->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    GridCompare->setMinimumHeight((GridCompare->rowCount() + 1) * (fontMetrics().height() + 8) + 6);
    QStringList labels;
    for (const RecordItemId id : kCompared)
        labels << QString::fromStdString(sjis::toUtf8(RecordItems::Of(id).label));
    GridCompare->setVerticalHeaderLabels(labels);
    layout->addWidget(GridCompare, 3);

    auto* actions = new QHBoxLayout;
    BtnKeepFirst = new QPushButton(QStringLiteral("左を残す"), this);
    BtnKeepSecond = new QPushButton(QStringLiteral("右を残す"), this);
    BtnMerge = new QPushButton(QStringLiteral("統合する（右を左へ）"), this);
    BtnDifferent = new QPushButton(QStringLiteral("別人として記録"), this);
    BtnKeepFirst->setObjectName(QStringLiteral("BtnKeepFirst"));
    BtnKeepSecond->setObjectName(QStringLiteral("BtnKeepSecond"));
    BtnMerge->setObjectName(QStringLiteral("BtnMerge"));
    BtnDifferent->setObjectName(QStringLiteral("BtnDifferent"));
    BtnMerge->setToolTip(QStringLiteral("両方の履歴を残し、左の空欄を右の内容で埋めて、右を削除します"));
    BtnDifferent->setToolTip(
        QStringLiteral("両方の履歴に「重複ではない」を記録し、この組を今後は表示しません"));
    for (QPushButton* b : {BtnKeepFirst, BtnKeepSecond, BtnMerge, BtnDifferent})
        actions->addWidget(b);
    actions->addStretch(1);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    actions->addWidget(close);
    layout->addLayout(actions);

    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(GridPairs, &QTableWidget::itemSelectionChanged, this, &TFormDuplicates::ShowPair);
    connect(BtnKeepFirst, &QPushButton::clicked, this, [this] { Keep(true); });
    connect(BtnKeepSecond, &QPushButton::clicked, this, [this] { Keep(false); });
    connect(BtnMerge, &QPushButton::clicked, this, &TFormDuplicates::Merge);
    connect(BtnDifferent, &QPushButton::clicked, this, &TFormDuplicates::MarkDifferent);
    resize(60 * em, 44 * em);
}

void TFormDuplicates::SetTarget(TUserInfoList& book, std::function<void()> changed) {
    FBook = &book;
    FChanged = std::move(changed);
    Refill();
    SelectPair(0);
}

void TFormDuplicates::Refill() {
    FPairs = FBook ? FindDuplicates(*FBook) : std::vector<DuplicatePair>();
    const QSignalBlocker block(GridPairs);
    GridPairs->setRowCount(static_cast<int>(FPairs.size()));
    for (int row = 0; row < GridPairs->rowCount(); ++row) {
        const DuplicatePair& p = FPairs[static_cast<std::size_t>(row)];
        const TUserInfo& a = *FBook->Items(p.first);
        const TUserInfo& b = *FBook->Items(p.second);
        GridPairs->setItem(row, 0,
                           new QTableWidgetItem(text(a.PersonalFullName()) + QStringLiteral("（") +
                                                text(a.PersonalFullNameKana()) + QStringLiteral("）")));
        GridPairs->setItem(row, 1,
                           new QTableWidgetItem(text(b.PersonalFullName()) + QStringLiteral("（") +
                                                text(b.PersonalFullNameKana()) + QStringLiteral("）")));
        GridPairs->setItem(row, 2, new QTableWidgetItem(text(DuplicateReasonText(p.reasons))));
    }
    LblSummary->setText(
        FPairs.empty()
            ? QStringLiteral("重複しているらしい顧客はありません。")
            : QStringLiteral("同じ顧客が二度登録されているらしい組が %1 組あります。").arg(FPairs.size()));
}

void TFormDuplicates::SelectPair(int index) {
    if (index >= 0 && index < GridPairs->rowCount())
        GridPairs->selectRow(index);
    ShowPair();
}

int TFormDuplicates::CurrentPair() const {
    const QList<QTableWidgetItem*> selected = GridPairs->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void TFormDuplicates::ShowPair() {
    const int index = CurrentPair();
    for (QPushButton* b : {BtnKeepFirst, BtnKeepSecond, BtnMerge, BtnDifferent})
        b->setEnabled(index >= 0);
    for (int row = 0; row < GridCompare->rowCount(); ++row)
        for (int side = 0; side < 2; ++side) {
            QString value;
            if (index >= 0) {
                const DuplicatePair& p = FPairs[static_cast<std::size_t>(index)];
                const TUserInfo& r = *FBook->Items(side == 0 ? p.first : p.second);
                value = text(RecordItems::Of(kCompared[row]).shownText(r));
            }
            GridCompare->setItem(row, side, new QTableWidgetItem(value));
        }
    // Where the two differ, the row stands out.
    for (int row = 0; row < GridCompare->rowCount(); ++row) {
        const bool differ = GridCompare->item(row, 0)->text() != GridCompare->item(row, 1)->text();
        for (int side = 0; side < 2; ++side) {
            QFont font = GridCompare->item(row, side)->font();
            font.setBold(differ);
            GridCompare->item(row, side)->setFont(font);
        }
    }
}

void TFormDuplicates::Done(int selectAfter) {
    if (FChanged)
        FChanged();
    Refill();
    SelectPair(std::min(selectAfter, PairCount() - 1));
}

void TFormDuplicates::Keep(bool first) {
    const int index = CurrentPair();
    if (index < 0)
        return;
    const DuplicatePair& p = FPairs[static_cast<std::size_t>(index)];
    FBook->Delete(first ? p.second : p.first);
    Done(index);
}

void TFormDuplicates::Merge() {
    const int index = CurrentPair();
    if (index < 0)
        return;
    const DuplicatePair p = FPairs[static_cast<std::size_t>(index)];
    MergeInto(*FBook->Items(p.first), *FBook->Items(p.second));
    FBook->Delete(p.second);
    Done(index);
}

void TFormDuplicates::MarkDifferent() {
    const int index = CurrentPair();
    if (index < 0)
        return;
    const DuplicatePair p = FPairs[static_cast<std::size_t>(index)];
    MarkAsDifferent(*FBook->Items(p.first), *FBook->Items(p.second), today());
    Done(index);
}
