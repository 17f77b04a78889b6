#include "RecordHistoryBox.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "GreetingSeason.h"
#include "Messages.h"
#include "MourningNotePrompt.h"
#include "QtText.h"
#include "UnitUserInfo.h"
#include "WidgetColors.h"
#include "datetime.h"

RecordHistoryBox::RecordHistoryBox(QWidget* parent) : QGroupBox(QStringLiteral("履歴"), parent) {
    setObjectName(QStringLiteral("GBHistory"));
    LVHistory = new QTableWidget(0, 3, this);
    LVHistory->setObjectName(QStringLiteral("LVHistory"));
    LVHistory->setHorizontalHeaderLabels(
        {QStringLiteral("日付"), QStringLiteral("項目"), QStringLiteral("内容")});
    LVHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    LVHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVHistory->setShowGrid(true);
    LVHistory->setWordWrap(false);
    LVHistory->setTabKeyNavigation(false);
    LVHistory->verticalHeader()->setVisible(false);
    LVHistory->setMinimumHeight(80);
    LVHistory->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    LVHistory->verticalHeader()->setDefaultSectionSize(LVHistory->fontMetrics().height() + 6);
    QHeaderView* header = LVHistory->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The box is narrow beside the pictures: the date and the item take what their texts need (the
    // longest item the program writes is 年賀状送付), the content the rest, never a sideways scroll
    // on a 1366 × 768 screen.
    const QFontMetrics metrics = LVHistory->fontMetrics();
    header->setMinimumSectionSize(metrics.horizontalAdvance(QStringLiteral("内容")) + 12);
    header->setDefaultSectionSize(header->minimumSectionSize());
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->resizeSection(0, metrics.horizontalAdvance(QStringLiteral("0000/00/00")) + 12);
    header->resizeSection(1, metrics.horizontalAdvance(QStringLiteral("年賀状送付")) + 14);
    header->setStretchLastSection(true);
    header->setSectionsClickable(false);

    // First in the tab order, as it stands first in the row.
    BtnMourning = NamedButton(this, QStringLiteral("喪中はがきを受け取った"), "BtnMourning");
    BtnHistoryAdd = NamedButton(this, QStringLiteral("登録"), "BtnHistoryAdd");
    BtnHistoryEdit = NamedButton(this, QStringLiteral("編集"), "BtnHistoryEdit");
    BtnHistoryDel = NamedButton(this, QStringLiteral("削除"), "BtnHistoryDel");
    // The long one on a line of its own: the box is narrow beside the pictures.
    auto* mourningRow = new QHBoxLayout;
    mourningRow->addStretch();
    mourningRow->addWidget(BtnMourning);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addStretch();
    for (QPushButton* button : {BtnHistoryAdd, BtnHistoryEdit, BtnHistoryDel})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(LVHistory, 1);
    layout->addLayout(mourningRow);
    layout->addLayout(buttons);

    connect(BtnHistoryAdd, &QPushButton::clicked, this, &RecordHistoryBox::AddEntry);
    connect(BtnHistoryEdit, &QPushButton::clicked, this, &RecordHistoryBox::EditEntry);
    connect(BtnHistoryDel, &QPushButton::clicked, this, &RecordHistoryBox::DeleteEntry);
    connect(BtnMourning, &QPushButton::clicked, this, &RecordHistoryBox::AddMourningEntry);
    auto* notePrompt = new MourningNotePrompt(this);
    FNotePrompt = [notePrompt] { return notePrompt->Execute(); };
    connect(LVHistory, &QTableWidget::itemSelectionChanged, this, &RecordHistoryBox::RefreshButtons);
    SetBoxEnabled(false);
}

void RecordHistoryBox::SetRecord(TUserInfo* record) {
    FRecord = record;
    LVHistory->clearSelection();
    LVHistory->setRowCount(0);
    if (FRecord)
        Fill();
    RefreshButtons();
}

void RecordHistoryBox::Fill() {
    const int selected = SelectedRow();
    LVHistory->clearSelection();
    LVHistory->setRowCount(0);
    if (!FRecord)
        return;
    THistoryObjectList& history = FRecord->CommonHistoryObjectList;
    // By the date text, newest first; entries of one day keep their order.
    history.Sort([](const THistoryObject& a, const THistoryObject& b) {
        return formatDate(b.HistoryDate).compare(formatDate(a.HistoryDate));
    });
    LVHistory->setRowCount(history.Count());
    for (int row = 0; row < history.Count(); ++row) {
        const THistoryObject& entry = *history.Items(row);
        LVHistory->setItem(row, 0, new QTableWidgetItem(toQString(formatDate(entry.HistoryDate))));
        LVHistory->setItem(row, 1, new QTableWidgetItem(toQString(entry.HistoryTitle)));
        LVHistory->setItem(row, 2, new QTableWidgetItem(toQString(entry.HistoryContent)));
    }
    if (selected >= 0 && selected < history.Count())
        LVHistory->selectRow(selected);
    RefreshButtons();
}

void RecordHistoryBox::SetBoxEnabled(bool enabled) {
    FEnabled = enabled;
    LVHistory->setEnabled(enabled);
    PaintInputColor(LVHistory, enabled);
    BtnHistoryAdd->setEnabled(enabled);
    BtnMourning->setEnabled(enabled);
    RefreshButtons();
}

int RecordHistoryBox::SelectedRow() const {
    const QList<QTableWidgetSelectionRange> ranges = LVHistory->selectedRanges();
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

void RecordHistoryBox::RefreshButtons() {
    const bool selected = FEnabled && SelectedRow() >= 0;
    BtnHistoryEdit->setEnabled(selected);
    BtnHistoryDel->setEnabled(selected);
}

void RecordHistoryBox::AddEntry() {
    if (!FRecord || !FEditor)
        return;
    auto entry = std::make_unique<THistoryObject>(); // today, empty texts
    if (!FEditor(*entry, QStringLiteral("履歴追加")))
        return;
    FRecord->CommonHistoryObjectList.Add(std::move(entry));
    Fill();
    emit historyChanged();
}

void RecordHistoryBox::AddMourningEntry() {
    if (!FRecord || !FEnabled || !FNotePrompt)
        return;
    const std::optional<std::string> note = FNotePrompt();
    if (!note)
        return;
    GreetingSeason::AddMourning(*FRecord, today(), *note);
    Fill();
    emit historyChanged();
}

void RecordHistoryBox::EditEntry() {
    const int row = SelectedRow();
    if (!FRecord || !FEditor || row < 0 || row >= FRecord->CommonHistoryObjectList.Count())
        return;
    THistoryObjectList& history = FRecord->CommonHistoryObjectList;
    auto copy = std::make_unique<THistoryObject>(*history.Items(row));
    if (!FEditor(*copy, QStringLiteral("履歴編集")))
        return;
    // The edited copy takes the place of the entry at the end of the list; the fill sorts again.
    history.Delete(row);
    history.Add(std::move(copy));
    Fill();
    emit historyChanged();
}

void RecordHistoryBox::DeleteEntry() {
    const int row = SelectedRow();
    if (!FRecord || row < 0 || row >= FRecord->CommonHistoryObjectList.Count())
        return;
    if (!Messages::instance().question(this, QStringLiteral("選択中の履歴を削除しますか？")))
        return;
    FRecord->CommonHistoryObjectList.Delete(row);
    LVHistory->clearSelection();
    Fill();
    emit historyChanged();
}
