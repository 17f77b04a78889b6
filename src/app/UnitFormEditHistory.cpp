#include "UnitFormEditHistory.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "Messages.h"
#include "QtDate.h"
#include "QtText.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    QLineEdit* edit = Cp932LineEdit(parent, QLatin1String(name));
    edit->setMinimumWidth(320);
    return edit;
}

// A text that is there as the program tests it: more than blanks and control characters.
bool filled(const QLineEdit* edit) {
    return !sjis::isBlank(fromQString(edit->text()));
}

} // namespace

TFormEditHistory::TFormEditHistory(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormEditHistory"));

    DTPHistoryDate = new QDateEdit(this);
    DTPHistoryDate->setObjectName(QStringLiteral("DTPHistoryDate"));
    DTPHistoryDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DTPHistoryDate->setCalendarPopup(true);
    EditTitle = makeEdit(this, "EditTitle");
    EditContent = makeEdit(this, "EditContent");
    LblHistoryDate = BuddyLabel(this, QStringLiteral("日付"), DTPHistoryDate, "LblHistoryDate");
    LblTitle = BuddyLabel(this, QStringLiteral("項目"), EditTitle, "LblTitle");
    LblContent = BuddyLabel(this, QStringLiteral("内容"), EditContent, "LblContent");
    BtnSave = NamedButton(this, QStringLiteral("保存して閉じる"), "BtnSave");
    BtnSave->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");

    auto* grid = new QGridLayout;
    grid->addWidget(LblHistoryDate, 0, 0);
    grid->addWidget(DTPHistoryDate, 0, 1, Qt::AlignLeft);
    grid->addWidget(LblTitle, 1, 0);
    grid->addWidget(EditTitle, 1, 1);
    grid->addWidget(LblContent, 2, 0);
    grid->addWidget(EditContent, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(ButtonRow({BtnSave, BtnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnSave, &QPushButton::clicked, this, &TFormEditHistory::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormEditHistory::Execute(THistoryObject& entry, const QString& caption) {
    Prepare(entry, caption);
    const bool accepted = exec() == QDialog::Accepted;
    FEntry = nullptr;
    return accepted;
}

void TFormEditHistory::Prepare(THistoryObject& entry, const QString& caption) {
    FEntry = &entry;
    setWindowTitle(caption);
    DTPHistoryDate->setDate(toQDate(entry.HistoryDate));
    EditTitle->setText(toQString(entry.HistoryTitle));
    EditContent->setText(toQString(entry.HistoryContent));
    DTPHistoryDate->setFocus();
}

void TFormEditHistory::accept() {
    if (!filled(EditTitle) || !filled(EditContent)) {
        Messages::instance().error(this, QStringLiteral("項目、又は内容が未入力です"));
        return;
    }
    if (FEntry) {
        FEntry->HistoryDate = fromQDate(DTPHistoryDate->date());
        FEntry->HistoryTitle = fromQString(EditTitle->text());
        FEntry->HistoryContent = fromQString(EditContent->text());
    }
    QDialog::accept();
}
