#include "UnitFormSender.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "QtText.h"

namespace {

QCheckBox* makePrintBox(QWidget* parent, const QString& name) {
    auto* box = new QCheckBox(QStringLiteral("印刷"), parent);
    box->setObjectName(name);
    return box;
}

// A row of the grid: label, edit over the given columns, print box in the last column.
void addItemRow(QGridLayout* grid, int row, const QString& caption, QLineEdit* edit, QCheckBox* print) {
    grid->addWidget(BuddyLabel(edit->parentWidget(), caption, edit), row, 0);
    grid->addWidget(edit, row, 1, 1, 3);
    if (print)
        grid->addWidget(print, row, 4);
}

} // namespace

TFormSender::TFormSender(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormSender"));
    setWindowTitle(QStringLiteral("差出人"));

    TCSender = new QTabBar(this);
    TCSender->setObjectName(QStringLiteral("TCSender"));
    TCSender->setExpanding(false);
    for (int i = 1; i <= TSenderInfoList::DefaultCount; ++i)
        TCSender->addTab(QStringLiteral("差出人") + QChar(0xFF10 + i)); // full-width digit

    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    EditName_1 = Cp932LineEdit(page, QStringLiteral("EditName_1"));
    EditName_2 = Cp932LineEdit(page, QStringLiteral("EditName_2"));
    EditZip_1 = Cp932LineEdit(page, QStringLiteral("EditZip_1"), 3);
    EditZip_2 = Cp932LineEdit(page, QStringLiteral("EditZip_2"), 4);
    EditZip_1->setFixedWidth(EditZip_1->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    EditZip_2->setFixedWidth(EditZip_2->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    EditAddress_1 = Cp932LineEdit(page, QStringLiteral("EditAddress_1"));
    EditAddress_2 = Cp932LineEdit(page, QStringLiteral("EditAddress_2"));
    EditTel_1 = Cp932LineEdit(page, QStringLiteral("EditTel_1"));
    EditFax_1 = Cp932LineEdit(page, QStringLiteral("EditFax_1"));
    EditMail_1 = Cp932LineEdit(page, QStringLiteral("EditMail_1"));
    EditHomePage = Cp932LineEdit(page, QStringLiteral("EditHomePage"));
    CBPrintTel_1 = makePrintBox(page, QStringLiteral("CBPrintTel_1"));
    CBPrintFax_1 = makePrintBox(page, QStringLiteral("CBPrintFax_1"));
    CBPrintMail_1 = makePrintBox(page, QStringLiteral("CBPrintMail_1"));
    CBPrintHomepage = makePrintBox(page, QStringLiteral("CBPrintHomepage"));

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->addWidget(BuddyLabel(page, QStringLiteral("名前"), EditName_1), 0, 0);
    grid->addWidget(EditName_1, 0, 1);
    grid->addWidget(EditName_2, 0, 2, 1, 2);
    auto* zip = new QHBoxLayout;
    zip->addWidget(EditZip_1);
    zip->addWidget(new QLabel(QStringLiteral("-"), page));
    zip->addWidget(EditZip_2);
    zip->addStretch();
    grid->addWidget(BuddyLabel(page, QStringLiteral("〒"), EditZip_1), 1, 0);
    grid->addLayout(zip, 1, 1, 1, 3);
    addItemRow(grid, 2, QStringLiteral("住所１"), EditAddress_1, nullptr);
    addItemRow(grid, 3, QStringLiteral("住所２"), EditAddress_2, nullptr);
    addItemRow(grid, 4, QStringLiteral("電話"), EditTel_1, CBPrintTel_1);
    addItemRow(grid, 5, QStringLiteral("FAX"), EditFax_1, CBPrintFax_1);
    addItemRow(grid, 6, QStringLiteral("メール"), EditMail_1, CBPrintMail_1);
    addItemRow(grid, 7, QStringLiteral("HP"), EditHomePage, CBPrintHomepage);

    TCSenderType = new QTabWidget(page);
    TCSenderType->setObjectName(QStringLiteral("TCSenderType"));
    auto* personal = new QWidget;
    personal->setObjectName(QStringLiteral("TSPersonal"));
    auto* personalGrid = new QGridLayout(personal);
    personalGrid->setColumnStretch(1, 1);
    for (int i = 0; i < 4; ++i) {
        const QString number = QString::number(i + 1);
        EditRen[i] = Cp932LineEdit(personal, QStringLiteral("EditRen_") + number);
        CBPrintRen[i] = makePrintBox(personal, QStringLiteral("CBPrintRen_") + number);
        personalGrid->addWidget(BuddyLabel(personal, QStringLiteral("連名者") + number, EditRen[i]), i, 0);
        personalGrid->addWidget(EditRen[i], i, 1);
        personalGrid->addWidget(CBPrintRen[i], i, 2);
    }
    auto* office = new QWidget;
    office->setObjectName(QStringLiteral("TSOffice"));
    auto* officeGrid = new QGridLayout(office);
    officeGrid->setColumnStretch(1, 1);
    EditOfficeName = Cp932LineEdit(office, QStringLiteral("EditOfficeName"));
    EditOfficePost = Cp932LineEdit(office, QStringLiteral("EditOfficePost"));
    EditOfficialPosition = Cp932LineEdit(office, QStringLiteral("EditOfficialPosition"));
    CBPrintOfficeName = makePrintBox(office, QStringLiteral("CBPrintOfficeName"));
    CBPrintOfficePost = makePrintBox(office, QStringLiteral("CBPrintOfficePost"));
    CBPrintOfficialPosition = makePrintBox(office, QStringLiteral("CBPrintOfficialPosition"));
    const std::pair<QLineEdit*, QCheckBox*> officeRows[] = {{EditOfficeName, CBPrintOfficeName},
                                                            {EditOfficePost, CBPrintOfficePost},
                                                            {EditOfficialPosition, CBPrintOfficialPosition}};
    const QString officeCaptions[] = {QStringLiteral("会社名"), QStringLiteral("部署名"),
                                      QStringLiteral("役職名")};
    for (int i = 0; i < 3; ++i) {
        officeGrid->addWidget(BuddyLabel(office, officeCaptions[i], officeRows[i].first), i, 0);
        officeGrid->addWidget(officeRows[i].first, i, 1);
        officeGrid->addWidget(officeRows[i].second, i, 2);
    }
    officeGrid->setRowStretch(3, 1);
    TCSenderType->addTab(personal, QStringLiteral("個人用"));
    TCSenderType->addTab(office, QStringLiteral("会社用"));

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(grid);
    pageLayout->addWidget(TCSenderType);

    BtnOK = NamedButton(this, QStringLiteral("保存して閉じる"), "BtnOK");
    BtnOK->setDefault(true);
    BtnClose = NamedButton(this, QStringLiteral("キャンセル"), "BtnClose");
    auto* buttons = ButtonRow({BtnOK, BtnClose});

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(TCSender);
    layout->addWidget(page);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(520);

    connect(TCSender, &QTabBar::currentChanged, this, &TFormSender::OnTabChanged);
    connect(BtnOK, &QPushButton::clicked, this, &TFormSender::accept);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormSender::Execute(TSenderInfoList& list) {
    Prepare(list);
    const bool accepted = exec() == QDialog::Accepted;
    FTarget = nullptr;
    return accepted;
}

void TFormSender::Prepare(TSenderInfoList& list) {
    FTarget = &list;
    FWork.Assign(list);
    FWork.FillToDefaultCount();
    {
        const QSignalBlocker blocker(TCSender);
        TCSender->setCurrentIndex(0);
    }
    TCSenderType->setCurrentIndex(0);
    FShownIndex = 0;
    ShowSender(*FWork.Items(0));
    EditName_1->setFocus();
}

void TFormSender::accept() {
    StoreSender(*FWork.Items(FShownIndex));
    if (FTarget)
        FTarget->Assign(FWork);
    QDialog::accept();
}

void TFormSender::OnTabChanged(int index) {
    if (index < 0 || index >= FWork.Count())
        return;
    StoreSender(*FWork.Items(FShownIndex));
    FShownIndex = index;
    ShowSender(*FWork.Items(index));
}

// Which control shows which item of a sender: the one list that showing and storing both walk.
template <class Sender, class Text, class Item>
void TFormSender::ForEachField(Sender& s, Text text, Item item) const {
    text(EditName_1, s.SenderName_1);
    text(EditName_2, s.SenderName_2);
    text(EditZip_1, s.SenderZip_1);
    text(EditZip_2, s.SenderZip_2);
    text(EditAddress_1, s.SenderAddress_1);
    text(EditAddress_2, s.SenderAddress_2);
    item(EditTel_1, CBPrintTel_1, s.SenderTel_1);
    item(EditFax_1, CBPrintFax_1, s.SenderFax_1);
    item(EditMail_1, CBPrintMail_1, s.SenderMail_1);
    item(EditHomePage, CBPrintHomepage, s.SenderHomePage);
    for (int i = 0; i < 4; ++i)
        item(EditRen[i], CBPrintRen[i], s.JointName(i + 1));
    item(EditOfficeName, CBPrintOfficeName, s.OfficeName);
    item(EditOfficePost, CBPrintOfficePost, s.OfficePost);
    item(EditOfficialPosition, CBPrintOfficialPosition, s.OfficeOfficialPosition);
}

void TFormSender::ShowSender(const TSenderInfo& s) {
    auto text = [](QLineEdit* edit, const std::string& value) { edit->setText(toQString(value)); };
    auto item = [&](QLineEdit* edit, QCheckBox* box, const TInputSetObject& value) {
        text(edit, value.Content);
        box->setChecked(value.PrintData);
    };
    ForEachField(s, text, item);
}

void TFormSender::StoreSender(TSenderInfo& s) const {
    // A text shown unchanged keeps its stored bytes, even bytes that are no CP932 text.
    auto text = [](const QLineEdit* edit, std::string& value) {
        if (edit->text() != toQString(value))
            value = fromQString(edit->text());
    };
    auto item = [&](const QLineEdit* edit, const QCheckBox* box, TInputSetObject& value) {
        text(edit, value.Content);
        value.PrintData = box->isChecked();
    };
    ForEachField(s, text, item);
}
