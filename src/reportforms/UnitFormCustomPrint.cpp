#include "UnitFormCustomPrint.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "CustomPrintItems.h"
#include "DialogParts.h"
#include "Messages.h"
#include "PrintCatalogue.h"
#include "QtText.h"

TFormCustomPrint::TFormCustomPrint(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormCustomPrint"));
    setWindowTitle(QStringLiteral("自由印刷設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(405, 595);

    auto* label1 = new QLabel(QStringLiteral("項目一覧"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("印刷する項目"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    LBKoumoku_1 = new QListWidget(this);
    LBKoumoku_1->setObjectName(QStringLiteral("LBKoumoku_1"));
    LBKoumoku_2 = new QListWidget(this);
    LBKoumoku_2->setObjectName(QStringLiteral("LBKoumoku_2"));
    SBAddContent = new QToolButton(this);
    SBAddContent->setObjectName(QStringLiteral("SBAddContent"));
    SBAddContent->setArrowType(Qt::RightArrow);
    SBAddContent->setToolTip(QStringLiteral("選んだ項目を印刷する項目に加えます"));
    SBDelContent = new QToolButton(this);
    SBDelContent->setObjectName(QStringLiteral("SBDelContent"));
    SBDelContent->setArrowType(Qt::LeftArrow);
    SBDelContent->setToolTip(QStringLiteral("選んだ項目を印刷する項目から外します"));
    BtnOK = NamedButton(this, QStringLiteral("印刷項目を設定する"), "BtnOK");
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    BtnCancel->hide(); // the only way out is to confirm

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(SBAddContent);
    arrows->addWidget(SBDelContent);
    arrows->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(label2, 0, 2);
    grid->addWidget(LBKoumoku_1, 1, 0);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(LBKoumoku_2, 1, 2);
    grid->addLayout(ButtonRow({BtnOK}), 2, 0, 1, 3);

    connect(SBAddContent, &QToolButton::clicked, this, &TFormCustomPrint::SBAddContentClick);
    connect(SBDelContent, &QToolButton::clicked, this, &TFormCustomPrint::SBDelContentClick);
    connect(LBKoumoku_1, &QListWidget::itemDoubleClicked, this, &TFormCustomPrint::SBAddContentClick);
    connect(LBKoumoku_2, &QListWidget::itemDoubleClicked, this, &TFormCustomPrint::SBDelContentClick);
    connect(BtnOK, &QPushButton::clicked, this, &TFormCustomPrint::BtnOKClick);
}

void TFormCustomPrint::Prepare(int number, const std::string& path) {
    FNumber = number;
    FPath = path;
    FCaption.clear();
    LBKoumoku_1->clear();
    for (const PrintItem& item : PrintCatalogue::All())
        LBKoumoku_1->addItem(toQString(item.name));
    LBKoumoku_2->clear();
    std::string line;
    if (const ReadResult read = ReadPrintItemFile(path, line); read.status == ReadResult::Status::Missing)
        CreatePrintItemFile(path); // one that cannot be made is said when the items are saved
    else if (!read)
        Messages::instance().error(this, toQString(read.Text()));
    for (const std::string& name : ParsePrintItemLine(line))
        LBKoumoku_2->addItem(toQString(name));
    UpdateButtons();
}

void TFormCustomPrint::UpdateButtons() {
    SBAddContent->setEnabled(LBKoumoku_2->count() < kMaxPrintItems);
}

void TFormCustomPrint::SBAddContentClick() {
    QListWidgetItem* item = LBKoumoku_1->currentItem();
    if (!item || !item->isSelected() || LBKoumoku_2->count() >= kMaxPrintItems)
        return;
    LBKoumoku_2->addItem(item->text());
    UpdateButtons();
}

void TFormCustomPrint::SBDelContentClick() {
    QListWidgetItem* item = LBKoumoku_2->currentItem();
    if (!item || !item->isSelected())
        return;
    delete LBKoumoku_2->takeItem(LBKoumoku_2->row(item));
    UpdateButtons();
}

void TFormCustomPrint::BtnOKClick() {
    if (LBKoumoku_2->count() == 0) {
        Messages::instance().information(this, QStringLiteral("印刷する項目が設定されていません"));
        accept();
        return;
    }
    std::vector<std::string> items;
    for (int i = 0; i < LBKoumoku_2->count(); ++i)
        items.push_back(fromQString(LBKoumoku_2->item(i)->text()));
    FPrintItems = items;
    const std::string line = PrintItemLine(items);
    if (const WriteResult written = WritePrintItemFile(FPath, line); !written)
        Messages::instance().error(this, toQString(written.Text()));
    FCaption = toQString(line);
    accept();
}
