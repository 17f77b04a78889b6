#include "UnitFormAddressCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

QString text(const std::string& cp932) {
    return QString::fromStdString(sjis::toUtf8(sjis::trim(cp932)));
}

QString verdictText(const AddressCheckResult& r) {
    switch (r.verdict) {
    case AddressVerdict::NoCode:
        return QStringLiteral("郵便番号がありません");
    case AddressVerdict::CodeUnknown:
        return QStringLiteral("辞書にない郵便番号です");
    case AddressVerdict::AddressDisagrees:
        return r.fix == AddressFix::WriteCode ? QStringLiteral("住所は別の郵便番号のものです")
                                              : QStringLiteral("住所が郵便番号の地域と違います");
    default:
        return {};
    }
}

enum Column { ColReading, ColName, ColBlock, ColZip, ColAddress, ColVerdict, ColCandidate, ColFix, ColCount };
// The columns' usual widths in full-width characters (the verdict's is measured, the address's stretched).
constexpr int kColumnEms[ColCount] = {8, 6, 3, 6, 16, 0, 21, 5};

// The width of the widest text the verdict column can show, on one line, as the grid draws cells.
int verdictColumnWidth(const QTableView* grid) {
    QStyleOptionViewItem option;
    option.initFrom(grid);
    option.font = grid->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    int widest = 0;
    for (AddressVerdict verdict :
         {AddressVerdict::NoCode, AddressVerdict::CodeUnknown, AddressVerdict::AddressDisagrees})
        for (AddressFix fix : {AddressFix::None, AddressFix::WriteCode, AddressFix::WriteAddress}) {
            option.text = verdictText({verdict, fix, {}});
            widest = std::max(
                widest,
                grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), grid).width());
        }
    return widest + 1; // the grid line
}

} // namespace

TFormAddressCheck::TFormAddressCheck(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAddressCheck"));
    setWindowTitle(QStringLiteral("住所チェック"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    LblSummary = new QLabel(this);
    LblSummary->setObjectName(QStringLiteral("LblSummary"));
    CBMarkedOnly = new QCheckBox(QStringLiteral("印刷チェックの付いた顧客だけ"), this);
    CBMarkedOnly->setObjectName(QStringLiteral("CBMarkedOnly"));
    top->addWidget(LblSummary, 1);
    top->addWidget(CBMarkedOnly);
    layout->addLayout(top);

    GridProblems = new QTableWidget(0, ColCount, this);
    GridProblems->setObjectName(QStringLiteral("GridProblems"));
    GridProblems->setHorizontalHeaderLabels({QStringLiteral("フリガナ"), QStringLiteral("名前"),
                                             QStringLiteral("区分"), QStringLiteral("郵便番号"),
                                             QStringLiteral("住所１"), QStringLiteral("食い違い"),
                                             QStringLiteral("辞書の候補"), QStringLiteral("修正")});
    GridProblems->verticalHeader()->setVisible(false);
    GridProblems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridProblems->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridProblems->setAlternatingRowColors(true);
    GridProblems->horizontalHeader()->setStretchLastSection(false);
    const int em = fontMetrics().horizontalAdvance(QChar(0x3042));
    for (int c = 0; c < ColCount; ++c)
        GridProblems->setColumnWidth(c, kColumnEms[c] * em);
    GridProblems->setColumnWidth(ColVerdict, verdictColumnWidth(GridProblems));
    // The address takes what the window has left, so the fix buttons stay in sight.
    GridProblems->horizontalHeader()->setSectionResizeMode(ColAddress, QHeaderView::Stretch);
    layout->addWidget(GridProblems, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(CBMarkedOnly, &QCheckBox::toggled, this, [this] { Refill(); });
    resize(84 * em, 30 * em);
}

void TFormAddressCheck::SetTarget(const TUserInfoList& records, const AddressChecker& checker,
                                  bool markedOnly, std::function<void()> changed) {
    FRecords = &records;
    FChecker = &checker;
    FChanged = std::move(changed);
    FPrintedBlocks = false;
    CBMarkedOnly->show();
    {
        const QSignalBlocker block(CBMarkedOnly);
        CBMarkedOnly->setChecked(markedOnly);
    }
    Refill();
}

void TFormAddressCheck::SetPrintTarget(const TUserInfoList& records, const AddressChecker& checker,
                                       std::function<void()> changed) {
    FRecords = &records;
    FChecker = &checker;
    FChanged = std::move(changed);
    FPrintedBlocks = true;
    CBMarkedOnly->hide(); // the records are those to print already
    Refill();
}

int TFormAddressCheck::RowCount() const {
    return GridProblems->rowCount();
}

void TFormAddressCheck::Refill() {
    FProblems.clear();
    if (FRecords && FChecker)
        FProblems = FPrintedBlocks ? CheckPrintedAddresses(*FChecker, *FRecords)
                                   : CheckCustomerAddresses(*FChecker, *FRecords, CBMarkedOnly->isChecked());
    GridProblems->setRowCount(0);
    GridProblems->setRowCount(static_cast<int>(FProblems.size()));
    for (int row = 0; row < GridProblems->rowCount(); ++row) {
        const CustomerAddressProblem& p = FProblems[static_cast<std::size_t>(row)];
        const TUserInfo& r = *p.record;
        const QString cells[] = {text(r.PersonalFullNameKana()),
                                 text(r.PersonalFullName()),
                                 p.block == AddressBlock::Personal ? QStringLiteral("個人")
                                                                   : QStringLiteral("会社"),
                                 text(BlockZipText(r, p.block)),
                                 text(BlockAddress1(r, p.block)),
                                 verdictText(p.result)};
        for (int c = 0; c <= ColVerdict; ++c)
            GridProblems->setItem(row, c, new QTableWidgetItem(cells[c]));
        if (p.result.candidates.empty()) {
            GridProblems->setItem(row, ColCandidate, new QTableWidgetItem(QStringLiteral("（候補なし）")));
            continue;
        }
        auto* choice = new QComboBox(GridProblems);
        for (const ZipRow& candidate : p.result.candidates)
            choice->addItem(QString::fromStdString(sjis::toUtf8(candidate.Code + " " + candidate.Address)));
        GridProblems->setCellWidget(row, ColCandidate, choice);
        auto* fix = new QPushButton(p.result.fix == AddressFix::WriteCode ? QStringLiteral("番号を修正")
                                                                          : QStringLiteral("住所を修正"),
                                    GridProblems);
        fix->setObjectName(QStringLiteral("BtnFix%1").arg(row));
        // Queued: the fix rebuilds the grid, and with it this button.
        connect(
            fix, &QPushButton::clicked, this, [this, row] { FixRow(row); }, Qt::QueuedConnection);
        GridProblems->setCellWidget(row, ColFix, fix);
    }
    GridProblems->resizeColumnToContents(ColFix);
    // The short columns shrink to their texts, never past their usual width: the address gets the rest.
    const int em = fontMetrics().horizontalAdvance(QChar(0x3042));
    for (int c : {ColReading, ColName, ColBlock, ColZip}) {
        GridProblems->setColumnWidth(c, kColumnEms[c] * em);
        GridProblems->resizeColumnToContents(c);
        GridProblems->setColumnWidth(c, std::min(GridProblems->columnWidth(c), kColumnEms[c] * em));
    }
    if (FPrintedBlocks)
        LblSummary->setText(
            FProblems.empty()
                ? QStringLiteral("印刷する宛名はすべて郵便番号辞書と一致しています。")
                : QStringLiteral(
                      "印刷する宛名のうち %1 件が郵便番号辞書と一致しません。候補を選んで修正できます。")
                      .arg(FProblems.size()));
    else
        LblSummary->setText(
            FProblems.empty()
                ? QStringLiteral("すべての郵便番号と住所が郵便番号辞書と一致しています。")
                : QStringLiteral("郵便番号辞書と一致しない住所が %1 件あります。候補を選んで修正できます。")
                      .arg(FProblems.size()));
}

void TFormAddressCheck::FixRow(int row) {
    if (row < 0 || row >= static_cast<int>(FProblems.size()))
        return;
    const CustomerAddressProblem& p = FProblems[static_cast<std::size_t>(row)];
    const auto* choice = qobject_cast<QComboBox*>(GridProblems->cellWidget(row, ColCandidate));
    if (!choice || choice->currentIndex() < 0)
        return;
    if (ApplyAddressFix(*p.record, p.block, p.result.fix,
                        p.result.candidates[static_cast<std::size_t>(choice->currentIndex())]) &&
        FChanged)
        FChanged();
    Refill();
}
