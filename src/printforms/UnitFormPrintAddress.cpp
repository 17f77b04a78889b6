#include "UnitFormPrintAddress.h"

#include "AddressPagePicture.h"
#include "AddressSheets.h"
#include "BarcodeOnPage.h"
#include "DialogParts.h"
#include "GreetingSeason.h"
#include "IniFile.h"
#include "LabelListView.h"
#include "LayoutPreview.h"
#include "Messages.h"
#include "PageCompose.h"
#include "PaperKind.h"
#include "PlayPage.h"
#include "PrintFonts.h"
#include "PrintListModel.h"
#include "PrintListView.h"
#include "PrinterChoice.h"
#include "PrinterOutput.h"
#include "QtText.h"
#include "StampMarks.h"
#include "StationeryPictures.h"
#include "UnitFormAddPaper.h"
#include "UnitFormPrintOffset.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "nearest.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const kPaperButtonNames[10] = {
    "SpeedButtonPaper1", "SpeedButtonPaper2", "SpeedButtonPaper3", "SpeedButtonPaper4", "SBTyou2",
    "SBTyou3",           "SBTyou4",           "SBTyou3Y",          "SBKaku2",           "SBKaku3"};
constexpr int kPostcardTab = 0;
constexpr int kLabelTab = 1;

QCheckBox* checkBox(QWidget* parent, const QString& text, const char* name) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QComboBox* comboBox(QWidget* parent, const QStringList& items, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    return box;
}

QGroupBox* group(QWidget* parent, const QString& title, QLayout* inside) {
    auto* box = new QGroupBox(title, parent);
    box->setLayout(inside);
    return box;
}

// A box switched off takes the handles with it; the sender's code box goes when the code moves
// into the sender block.
bool SwitchesOffABox(const AddressPrintOptions& before, const AddressPrintOptions& after) {
    return (before.PrintSender && !after.PrintSender) ||
           (!before.SenderZipInBlock && after.SenderZipInBlock) ||
           (before.CustomerBarcode && !after.CustomerBarcode) || (before.Stamp != 0 && after.Stamp == 0);
}

} // namespace

TFormPrintAddress::TFormPrintAddress(const DataFolder& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), FFolder(folder) {
    FInitialising = true;
    setObjectName(QStringLiteral("FormPrintAddress"));
    setWindowTitle(QStringLiteral("宛名印刷"));
    setFixedSize(1004, 613);
    InstallFaceSubstitutions();

    // Paper tabs
    PCPrintType = new QTabWidget(this);
    PCPrintType->setObjectName(QStringLiteral("PCPrintType"));
    auto* postcardPage = new QWidget;
    auto* labelPage = new QWidget;
    PCPrintType->addTab(postcardPage, QStringLiteral("ハガキ・封筒"));
    PCPrintType->addTab(labelPage, QStringLiteral("タックシール"));

    auto* paperGrid = new QGridLayout;
    FPaperGroup = new QButtonGroup(this);
    FPaperGroup->setExclusive(true);
    for (int kind = 1; kind <= 10; ++kind) {
        auto* button = new QToolButton(postcardPage);
        button->setObjectName(QString::fromLatin1(kPaperButtonNames[kind - 1]));
        button->setCheckable(true);
        const QString name = QString::fromUtf8(PaperOf(kind).name);
        if (IsPostcard(kind)) {
            button->setToolTip(name);
            button->setIcon(QPixmap::fromImage(
                StationeryPicture(kind).scaled(44, 65, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            button->setIconSize(QSize(44, 65));
            button->setFixedSize(54, 76);
            paperGrid->addWidget(button, 0, kind - 1);
        } else {
            button->setText(name);
            button->setFixedSize(108, 26);
            paperGrid->addWidget(button, 1 + (kind - 5) / 2, ((kind - 5) % 2) * 2, 1, 2);
        }
        FPaperGroup->addButton(button, kind);
        PaperButtons[kind - 1] = button;
    }
    PaperButtons[2]->setChecked(true); // 年賀 is down as loaded
    auto* paperBox = group(postcardPage, QStringLiteral("ハガキ・封筒 選択"), paperGrid);
    paperBox->setObjectName(QStringLiteral("GroupBoxPaper"));

    // Sender
    CheckBoxPrintSender =
        checkBox(postcardPage, QStringLiteral("差出人情報を印刷する"), "CheckBoxPrintSender");
    CBSenderName =
        comboBox(postcardPage,
                 {QStringLiteral("差出人１"), QStringLiteral("差出人２"), QStringLiteral("差出人３"),
                  QStringLiteral("差出人４"), QStringLiteral("差出人５")},
                 "CBSenderName");
    CBSenderConfig =
        comboBox(postcardPage, {QStringLiteral("個人用"), QStringLiteral("会社用")}, "CBSenderConfig");
    CheckBoxPrintSenderZipSenderArea = checkBox(
        postcardPage, QStringLiteral("郵便番号を差出人部分に印刷する"), "CheckBoxPrintSenderZipSenderArea");
    auto* senderGrid = new QGridLayout;
    senderGrid->addWidget(CheckBoxPrintSender, 0, 0, 1, 2);
    senderGrid->addWidget(new QLabel(QStringLiteral("使用する差出人")), 1, 0);
    senderGrid->addWidget(CBSenderName, 1, 1);
    senderGrid->addWidget(new QLabel(QStringLiteral("使用する内容")), 2, 0);
    senderGrid->addWidget(CBSenderConfig, 2, 1);
    senderGrid->addWidget(CheckBoxPrintSenderZipSenderArea, 3, 0, 1, 2);
    auto* postcardLayout = new QVBoxLayout(postcardPage);
    postcardLayout->addWidget(paperBox);
    postcardLayout->addWidget(group(postcardPage, QStringLiteral("差出人印刷"), senderGrid));
    postcardLayout->addStretch();

    // Labels
    TCMaker = new QTabBar(labelPage);
    TCMaker->setObjectName(QStringLiteral("TCMaker"));
    TCMaker->setExpanding(false);
    for (const char* maker : kLabelMakers)
        TCMaker->addTab(QString::fromUtf8(maker));
    TCMaker->setCurrentIndex(1);
    ListViewPaper = new LabelListView(labelPage);
    ListViewPaper->setObjectName(QStringLiteral("ListViewPaper"));
    ListViewPaper->setHeaderLabels({QStringLiteral("型番"), QStringLiteral("横幅"), QStringLiteral("縦幅"),
                                    QStringLiteral("上余白"), QStringLiteral("下余白"),
                                    QStringLiteral("左余白"), QStringLiteral("右余白"),
                                    QStringLiteral("列数"), QStringLiteral("段数"), QStringLiteral("向き")});
    BtnRegistPaper = NamedButton(labelPage, QStringLiteral("登録"), "BtnRegistPaper");
    BtnDeletePaper = NamedButton(labelPage, QStringLiteral("削除"), "BtnDeletePaper");
    auto* labelLayout = new QVBoxLayout(labelPage);
    labelLayout->addWidget(TCMaker);
    labelLayout->addWidget(ListViewPaper, 1);
    labelLayout->addLayout(ButtonRow({BtnRegistPaper, BtnDeletePaper}));

    // Direction
    RadioButtonTate = new QRadioButton(QStringLiteral("縦書き"), this);
    RadioButtonTate->setObjectName(QStringLiteral("RadioButtonTate"));
    RadioButtonYoko = new QRadioButton(QStringLiteral("横書き"), this);
    RadioButtonYoko->setObjectName(QStringLiteral("RadioButtonYoko"));
    RadioButtonTate->setChecked(true);
    auto* directionRow = new QHBoxLayout;
    directionRow->addWidget(RadioButtonTate);
    directionRow->addWidget(RadioButtonYoko);
    directionRow->addStretch();

    // Preview
    FPreview = new LayoutPreview(this);

    // Options
    // Two by two: the column beside the widest preview (長形3号(横)) has no room for four in a row.
    auto* insertGrid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("CBInsertStr_%1").arg(i + 1);
        CBInsertStr[i] =
            checkBox(this, QStringLiteral("差込") + QString(QChar(0xFF11 + i)), name.toLatin1().constData());
        insertGrid->addWidget(CBInsertStr[i], i / 2, i % 2);
    }
    CBCostom = checkBox(this, QStringLiteral("カスタマーコードを印刷する"), "CBCostom");
    auto* barcodeRow = new QHBoxLayout;
    barcodeRow->addWidget(CBCostom);
    QStringList controls;
    for (int c = 0; c < 5; ++c)
        controls << QString::fromUtf8(PrintControlName(static_cast<PrintControl>(c)));
    CBPrintControl = comboBox(this, controls, "CBPrintControl");
    auto* controlRow = new QHBoxLayout;
    controlRow->addWidget(CBPrintControl);
    QStringList stamps;
    for (int s = 0; s <= kStampCount; ++s)
        stamps << QString::fromStdString(StampCaption(s));
    CBStamp = comboBox(this, stamps, "CBStamp");
    CBStamp->setMaxVisibleItems(16);
    // Half the column each; the open lists still show whole names.
    for (QComboBox* box : {CBPrintControl, CBStamp}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(6);
    }
    auto* stampRow = new QHBoxLayout;
    stampRow->addWidget(CBStamp);
    ListBoxFont = new QListWidget(this);
    ListBoxFont->setObjectName(QStringLiteral("ListBoxFont"));
    auto* fontRow = new QVBoxLayout;
    fontRow->addWidget(ListBoxFont);

    FPrintList = new PrintListModel(this);
    ListViewPrint = new PrintListView(this);
    ListViewPrint->setObjectName(QStringLiteral("ListViewPrint"));
    ListViewPrint->setModel(FPrintList);
    ListViewPrint->setShowGrid(true);
    ListViewPrint->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewPrint->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewPrint->verticalHeader()->hide();
    ListViewPrint->verticalHeader()->setDefaultSectionSize(20);
    auto* listRow = new QVBoxLayout;
    listRow->addWidget(ListViewPrint);

    BtnPrinterSetup = NamedButton(this, QStringLiteral("プリンタ設定"), "BtnPrinterSetup");
    BtnPrintOffset = NamedButton(this, QStringLiteral("印刷位置の調整"), "BtnPrintOffset");
    BtnPrint = NamedButton(this, QStringLiteral("印刷"), "BtnPrint");
    BtnClose = NamedButton(this, QStringLiteral("閉じる"), "BtnClose");
    BtnSaveLayout = NamedButton(this, QStringLiteral("レイアウト保存"), "BtnSaveLayout");
    BtnLoadLayout = NamedButton(this, QStringLiteral("レイアウト読込"), "BtnLoadLayout");

    // Left: paper and direction; middle: preview; right: options, print list and buttons.
    auto* left = new QVBoxLayout;
    left->addWidget(PCPrintType, 1);
    left->addWidget(group(this, QStringLiteral("縦書き・横書き"), directionRow));
    auto* leftWidget = new QWidget(this);
    leftWidget->setLayout(left);
    leftWidget->setFixedWidth(264);
    // wide enough for the widest panel (長形3号(横))
    auto* middleWidget = new QWidget(this);
    middleWidget->setFixedWidth(442);
    auto* middle = new QVBoxLayout(middleWidget);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(FPreview, 0, Qt::AlignHCenter | Qt::AlignTop);
    LblBarcodeNote = new QLabel(middleWidget);
    LblBarcodeNote->setObjectName(QStringLiteral("LblBarcodeNote"));
    LblBarcodeNote->setStyleSheet(QStringLiteral("color: #c00000;"));
    LblBarcodeNote->setAlignment(Qt::AlignHCenter);
    LblBarcodeNote->setWordWrap(true);
    LblBarcodeNote->hide();
    middle->addWidget(LblBarcodeNote);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(group(this, QStringLiteral("差込文字列"), insertGrid));
    right->addWidget(group(this, QStringLiteral("カスタマーコード"), barcodeRow));
    auto* choices = new QHBoxLayout;
    choices->addWidget(group(this, QStringLiteral("印刷コントロール"), controlRow));
    choices->addWidget(group(this, QStringLiteral("差込マーク"), stampRow));
    right->addLayout(choices);
    // The font list across the column, so that families that differ only at their end
    // ("Noto Sans CJK JP", "… KR") read whole; the print list below it.
    auto* fontAndList = new QVBoxLayout;
    auto* fontBox = group(this, QStringLiteral("印刷フォント"), fontRow);
    fontAndList->addWidget(fontBox, 2);
    GBPrintList = group(this, QStringLiteral("印刷リスト"), listRow);
    GBPrintList->setObjectName(QStringLiteral("GBPrintList"));
    // The caption grows with 喪中のため N 件を除きました; the column keeps the window's width for it
    // instead of pushing against the preview.
    GBPrintList->setSizePolicy(QSizePolicy::Ignored, GBPrintList->sizePolicy().verticalPolicy());
    fontAndList->addWidget(GBPrintList, 3);
    right->addLayout(fontAndList, 1);
    auto* buttonGrid = new QGridLayout;
    buttonGrid->addWidget(BtnSaveLayout, 0, 0);
    buttonGrid->addWidget(BtnLoadLayout, 0, 1);
    buttonGrid->addWidget(BtnPrintOffset, 1, 0);
    buttonGrid->addWidget(BtnPrinterSetup, 1, 1);
    buttonGrid->addWidget(BtnPrint, 2, 0);
    buttonGrid->addWidget(BtnClose, 2, 1);
    right->addLayout(buttonGrid);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);
    layout->addWidget(leftWidget);
    layout->addWidget(middleWidget);
    auto* rightWidget = new QWidget(this);
    rightWidget->setLayout(right);
    right->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rightWidget, 1);

    FAddPaper = new TFormAddPaper(FFolder.PaperFileName(), this);
    FPrintOffset = new TFormPrintOffset(FFolder.ConfigFileName(), this);

    connect(FPaperGroup, &QButtonGroup::idClicked, this, &TFormPrintAddress::ChoosePaper);
    connect(RadioButtonTate, &QRadioButton::clicked, this, [this] { ChooseDirection(true); });
    connect(RadioButtonYoko, &QRadioButton::clicked, this, [this] { ChooseDirection(false); });
    connect(PCPrintType, &QTabWidget::currentChanged, this, &TFormPrintAddress::TabChanged);
    connect(TCMaker, &QTabBar::currentChanged, this, &TFormPrintAddress::ListLabels);
    connect(ListViewPaper, &QTreeWidget::itemSelectionChanged, this, [this] {
        SelectLabel();
        RefreshPreview();
    });
    connect(BtnRegistPaper, &QPushButton::clicked, this, &TFormPrintAddress::AddLabel);
    connect(BtnDeletePaper, &QPushButton::clicked, this, &TFormPrintAddress::DeleteLabel);
    connect(CheckBoxPrintSender, &QCheckBox::toggled, this,
            [this](bool on) { Change([on](AddressPrintOptions& o) { o.PrintSender = on; }); });
    connect(CheckBoxPrintSenderZipSenderArea, &QCheckBox::toggled, this,
            [this](bool on) { Change([on](AddressPrintOptions& o) { o.SenderZipInBlock = on; }); });
    connect(CBSenderName, &QComboBox::currentIndexChanged, this, [this](int index) {
        Change([index](AddressPrintOptions& o) { o.SenderNo = std::max(0, index); });
    });
    connect(CBSenderConfig, &QComboBox::currentIndexChanged, this,
            [this](int index) { Change([index](AddressPrintOptions& o) { o.SenderOffice = index == 1; }); });
    for (int i = 0; i < 4; ++i)
        connect(CBInsertStr[i], &QCheckBox::toggled, this,
                [this, i](bool on) { Change([i, on](AddressPrintOptions& o) { o.InsertStr[i] = on; }); });
    connect(CBCostom, &QCheckBox::toggled, this,
            [this](bool on) { Change([on](AddressPrintOptions& o) { o.CustomerBarcode = on; }); });
    connect(CBPrintControl, &QComboBox::currentIndexChanged, this, [this](int index) {
        Change(
            [index](AddressPrintOptions& o) { o.Control = static_cast<PrintControl>(std::max(0, index)); });
    });
    connect(CBStamp, &QComboBox::currentIndexChanged, this,
            [this](int index) { Change([index](AddressPrintOptions& o) { o.Stamp = std::max(0, index); }); });
    connect(ListBoxFont, &QListWidget::currentRowChanged, this, [this](int row) {
        const QListWidgetItem* item = ListBoxFont->item(row);
        const std::string face = item ? fromQString(item->text()) : std::string();
        Change([&face](AddressPrintOptions& o) { o.Face = face; });
    });
    connect(ListViewPrint->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFormPrintAddress::RefreshPreview);
    connect(FPreview, &LayoutPreview::BoxesChanged, this,
            [this] { Change([this](AddressPrintOptions& o) { o.Boxes = FPreview->Boxes(); }); });
    connect(BtnPrinterSetup, &QPushButton::clicked, this, &TFormPrintAddress::PrinterSetup);
    connect(BtnPrintOffset, &QPushButton::clicked, this,
            [this] { FPrintOffset->ExecuteFor(QSizeF(FChoices.PaperWidthMm, FChoices.PaperHeightMm)); });
    connect(BtnPrint, &QPushButton::clicked, this, &TFormPrintAddress::PrintStart);
    connect(BtnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnSaveLayout, &QPushButton::clicked, this, [this] {
        if (!Messages::instance().question(this,
                                           QStringLiteral("現在のレイアウトを保存してよろしいですか？")))
            return;
        SaveConfig();
        Messages::instance().information(this, QStringLiteral("保存しました"));
    });
    connect(BtnLoadLayout, &QPushButton::clicked, this, [this] {
        if (!Messages::instance().question(
                this, QStringLiteral("保存されたレイアウトを読み込んでよろしいですか？")))
            return;
        LoadConfig(FChoices.PaperKind);
        RefreshPreview();
        Messages::instance().information(this, QStringLiteral("読み込みました"));
    });

    // Creation: postcard tab, 郵政, vertical writing, nothing optional; the boxes stay while
    // initialising, then 郵政 is chosen again with its default boxes.
    FChoices.Face = fromQString(FillFonts(true, QString()));
    FChoices.Boxes = DefaultBoxes(1, true);
    ChoosePaper(1);
    BtnRegistPaper->setEnabled(false);
    BtnDeletePaper->setEnabled(false);
    FInitialising = false;
    ListLabels();
    ChoosePaper(1);
}

TFormPrintAddress::~TFormPrintAddress() = default;

QString TFormPrintAddress::FillFonts(bool vertical, const QString& wanted) {
    const QSignalBlocker block(ListBoxFont);
    ListBoxFont->clear();
    ListBoxFont->addItems(PrintFaces(vertical));
    for (int i = 0; i < ListBoxFont->count(); ++i)
        ListBoxFont->item(i)->setToolTip(ListBoxFont->item(i)->text());
    QStringList tries;
    // A Windows face of a saved layout is listed under the family that draws it here.
    if (!wanted.isEmpty())
        tries << wanted << (vertical ? QStringLiteral("@") : QString()) + JapaneseFamilyFor(wanted);
    tries << QStringLiteral("@ＭＳ Ｐゴシック") << QStringLiteral("ＭＳ Ｐゴシック")
          << DefaultPrintFace(vertical); // the Japanese face the command line draws it with
    for (const QString& face : tries)
        if (!ListBoxFont->findItems(face, Qt::MatchExactly).isEmpty())
            return face;
    return ListBoxFont->count() > 0 ? ListBoxFont->item(0)->text() : QString();
}

void TFormPrintAddress::ShowChoices() {
    std::vector<QSignalBlocker> blocked;
    for (QObject* control : std::initializer_list<QObject*>{
             RadioButtonTate, RadioButtonYoko, CheckBoxPrintSender, CBSenderName, CBSenderConfig,
             CheckBoxPrintSenderZipSenderArea, CBCostom, CBPrintControl, CBStamp, ListBoxFont, FPreview})
        blocked.emplace_back(control);
    for (QCheckBox* box : CBInsertStr)
        blocked.emplace_back(box);
    for (QToolButton* button : PaperButtons)
        blocked.emplace_back(button);

    if (FChoices.PaperKind > 0)
        PaperButtons[static_cast<std::size_t>(FChoices.PaperKind - 1)]->setChecked(true);
    (FChoices.Vertical ? RadioButtonTate : RadioButtonYoko)->setChecked(true);
    // Faces are compared as they print (CP932), the current row first.
    const QListWidgetItem* current = ListBoxFont->currentItem();
    if (!current || fromQString(current->text()) != FChoices.Face) {
        int row = -1;
        for (int i = 0; i < ListBoxFont->count() && row < 0; ++i)
            if (fromQString(ListBoxFont->item(i)->text()) == FChoices.Face)
                row = i;
        ListBoxFont->setCurrentRow(row);
    }
    FPreview->SetBoxes(FChoices.Boxes);
    CBPrintControl->setCurrentIndex(static_cast<int>(FChoices.Control));
    for (int i = 0; i < 4; ++i)
        CBInsertStr[static_cast<std::size_t>(i)]->setChecked(FChoices.InsertStr[static_cast<std::size_t>(i)]);
    CBCostom->setChecked(FChoices.CustomerBarcode);
    CBStamp->setCurrentIndex(FChoices.Stamp);
    CheckBoxPrintSender->setChecked(FChoices.PrintSender);
    CBSenderName->setCurrentIndex(FChoices.SenderNo);
    CBSenderConfig->setCurrentIndex(FChoices.SenderOffice ? 1 : 0);
    CheckBoxPrintSenderZipSenderArea->setChecked(FChoices.SenderZipInBlock);
}

void TFormPrintAddress::Change(const std::function<void(AddressPrintOptions&)>& change) {
    const AddressPrintOptions before = FChoices;
    change(FChoices);
    NormaliseForPaper(FChoices);
    ShowChoices();
    if (SwitchesOffABox(before, FChoices))
        FPreview->HideHandles();
    RefreshPreview();
}

void TFormPrintAddress::ChoosePaper(int kind) {
    if (PCPrintType->currentIndex() == kLabelTab) {
        FPreview->SetBackground(
            StationeryPicture(0, QSize(FPreview->PictureSize().width, FPreview->PictureSize().height)));
        return;
    }
    const PaperInfo& paper = PaperOf(kind);
    FPostcardKind = kind;
    FChoices.PaperKind = kind;
    FChoices.PaperWidthMm = paper.widthMm;
    FChoices.PaperHeightMm = paper.heightMm;
    ShowPrintList();
    FPreview->SetPanelSize(PreviewPanelSize(kind, paper.widthMm, paper.heightMm));
    const SizePx picture = FPreview->PictureSize();
    FPreview->SetBackground(StationeryPicture(kind, QSize(picture.width, picture.height)));
    if (!FInitialising || !IsPostcard(kind))
        FChoices.Boxes = DefaultBoxes(kind, FChoices.Vertical);
    ShowChoices();
    FPreview->HideHandles();
    RefreshPreview();
}

void TFormPrintAddress::ChooseDirection(bool vertical) {
    AddressPrintOptions chosen = FChoices;
    chosen.Vertical = vertical;
    NormaliseForPaper(chosen); // a label stays horizontal
    vertical = chosen.Vertical;
    QString face = toQString(FChoices.Face);
    face.remove(u'@');
    FChoices.Vertical = vertical;
    FChoices.Face = fromQString(
        FillFonts(vertical, face.isEmpty() ? QString() : (vertical ? QStringLiteral("@") + face : face)));
    ShowChoices();
    if (PCPrintType->currentIndex() == kPostcardTab)
        ChoosePaper(FPostcardKind);
    else
        RefreshPreview();
}

void TFormPrintAddress::TabChanged(int index) {
    if (index == kLabelTab) {
        FChoices.PaperKind = 0;
        FPreview->SetBoxVisible(BoxId::Sender, false);
        FPreview->SetBoxVisible(BoxId::SenderPostCode, false);
        FRememberedVertical = FChoices.Vertical;
        if (FRememberedVertical)
            ChooseDirection(false);
        NormaliseForPaper(FChoices);
        ShowChoices();
        FPreview->HideHandles();
        if (ListViewPaper->selectedItems().isEmpty()) {
            if (ListViewPaper->topLevelItemCount() == 0 && TCMaker->currentIndex() != 1) {
                TCMaker->setCurrentIndex(1); // lists the labels
            }
            if (ListViewPaper->topLevelItemCount() > 0) {
                const QSignalBlocker block(ListViewPaper);
                ListViewPaper->setCurrentItem(ListViewPaper->topLevelItem(0));
            }
        }
        SelectLabel();
        FChoices.Boxes = DefaultBoxes(0, false);
        ShowChoices();
        ShowPrintList();
    } else {
        FChoices.PaperKind = FPostcardKind;
        if (FRememberedVertical != FChoices.Vertical)
            ChooseDirection(FRememberedVertical);
        ChoosePaper(FPostcardKind);
    }
    RefreshPreview();
}

void TFormPrintAddress::ListLabels() {
    {
        const QSignalBlocker block(ListViewPaper);
        ListViewPaper->clear();
    }
    FListedLabels.clear();
    const bool original = TCMaker->currentIndex() == 0;
    BtnRegistPaper->setEnabled(original);
    BtnDeletePaper->setEnabled(original);
    std::vector<std::string> lines;
    if (const ReadResult read = ReadPaperFile(FFolder.PaperFileName(), lines); !read) {
        if (!FInitialising && isVisible())
            Messages::instance().error(this, QString::fromStdString(read.Text()));
        return;
    }
    FListedLabels =
        LabelsOfMaker(ParseLabelPapers(lines), fromQString(TCMaker->tabText(TCMaker->currentIndex())));
    const QSignalBlocker block(ListViewPaper);
    for (const LabelPaper& l : FListedLabels) {
        auto* item = new QTreeWidgetItem(ListViewPaper,
                                         {toQString(l.Title), toQString(l.Width), toQString(l.Height),
                                          toQString(l.TopMargin), toQString(l.BottomMargin),
                                          toQString(l.LeftMargin), toQString(l.RightMargin),
                                          toQString(l.Columns), toQString(l.Rows), toQString(l.Orientation)});
        item->setToolTip(0, item->text(0));
    }
    ListViewPaper->FitColumns();
    ListViewPaper->horizontalScrollBar()->setValue(0); // another maker's list starts at its first view
}

std::optional<LabelSheet> TFormPrintAddress::SelectedLabel() const {
    const QTreeWidgetItem* item = ListViewPaper->currentItem();
    if (!item || !item->isSelected())
        return std::nullopt;
    const int row = ListViewPaper->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item));
    if (row < 0 || row >= static_cast<int>(FListedLabels.size()))
        return std::nullopt;
    return ToLabelSheet(FListedLabels[static_cast<std::size_t>(row)]);
}

void TFormPrintAddress::SelectLabel() {
    if (PCPrintType->currentIndex() != kLabelTab || !ListViewPaper->currentItem())
        return;
    const std::optional<LabelSheet> label = SelectedLabel();
    if (!label) {
        const int row = ListViewPaper->indexOfTopLevelItem(ListViewPaper->currentItem());
        std::string why;
        if (ListViewPaper->currentItem()->isSelected() && row >= 0 &&
            row < static_cast<int>(FListedLabels.size()) &&
            !ToLabelSheet(FListedLabels[static_cast<std::size_t>(row)], &why))
            Messages::instance().error(
                this, QStringLiteral("ラベルの定義が壊れています: ") + ListViewPaper->currentItem()->text(0) +
                          QStringLiteral("\n") + QString::fromStdString(FFolder.PaperFileName()) +
                          QStringLiteral(" ") + toQString(why));
        return;
    }
    FChoices.PaperWidthMm = label->WidthMm;
    FChoices.PaperHeightMm = label->HeightMm;
    FPreview->SetPanelSize(PreviewPanelSize(0, label->WidthMm, label->HeightMm));
    const SizePx picture = FPreview->PictureSize();
    FPreview->SetBackground(StationeryPicture(0, QSize(picture.width, picture.height)));
}

void TFormPrintAddress::AddLabel() {
    if (FAddPaper->Execute() == QDialog::Accepted)
        ListLabels();
}

void TFormPrintAddress::DeleteLabel() {
    QTreeWidgetItem* item = ListViewPaper->currentItem();
    if (!item || !item->isSelected()) {
        Messages::instance().error(this, QStringLiteral("削除するラベルを選択して下さい"));
        return;
    }
    const QString title = item->text(0);
    if (!Messages::instance().question(this, title + QStringLiteral("を削除しますか？")))
        return;
    if (TCMaker->currentIndex() != 0) {
        Messages::instance().error(this, QStringLiteral("オリジナル欄以外のラベルは削除できません"));
        return;
    }
    std::vector<std::string> lines;
    if (const ReadResult read = ReadPaperFile(FFolder.PaperFileName(), lines); !read) {
        Messages::instance().error(this, QString::fromStdString(read.Text()));
        return;
    }
    if (!DeleteUserLabel(lines, fromQString(title))) {
        Messages::instance().error(this, title + QStringLiteral(" が見つかりません"));
        return;
    }
    if (const WriteResult written = WritePaperFile(FFolder.PaperFileName(), lines); !written) {
        Messages::instance().error(this, QString::fromStdString(written.Text()));
        return;
    }
    ListLabels();
}

void TFormPrintAddress::Prepare(const TUserInfoList& records, const TSenderInfoList& senders) {
    FMarked = records.Marked();
    FSenders = &senders;
    ShowPrintList();
    if (PCPrintType->currentIndex() == kPostcardTab)
        ChoosePaper(FPostcardKind);
    else
        ChoosePaper(0);
    FPreview->HideHandles();
    RefreshPreview();
}

void TFormPrintAddress::ShowFor(const TUserInfoList& records, const TSenderInfoList& senders) {
    Prepare(records, senders);
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    exec();
}

void TFormPrintAddress::done(int result) {
    if (result == QDialog::Accepted) // "閉じる" keeps the layout without asking
        SaveConfig();
    FMarked.clear();
    FPrintList->SetRecords({});
    FSenders = nullptr;
    QDialog::done(result);
}

const std::vector<const TUserInfo*>& TFormPrintAddress::PrintRecords() const {
    return FPrintList->Records();
}

int TFormPrintAddress::GreetedYear() const {
    return GreetingSeason::GreetedYear(today());
}

void TFormPrintAddress::ShowPrintList() {
    GreetingSeason::MourningSplit split{FMarked, 0};
    if (FChoices.PaperKind == PaperKindByName("年賀"))
        split = GreetingSeason::WithoutMourning(FMarked, GreetedYear());
    GBPrintList->setTitle(split.excluded == 0
                              ? QStringLiteral("印刷リスト")
                              : QStringLiteral("印刷リスト（") +
                                    QString::fromStdString(GreetingSeason::ExcludedMessage(split.excluded)) +
                                    QStringLiteral("）"));
    if (split.printed == PrintRecords())
        return; // the selection stays while the paper changes
    FPrintList->SetRecords(std::move(split.printed));
    if (FPrintList->rowCount() > 0)
        ListViewPrint->selectRow(0);
}

const TUserInfo* TFormPrintAddress::SelectedRecord() const {
    const QModelIndex current = ListViewPrint->currentIndex();
    if (!current.isValid() || current.row() >= static_cast<int>(PrintRecords().size()))
        return nullptr;
    return PrintRecords()[static_cast<std::size_t>(current.row())];
}

AddressPrintOptions TFormPrintAddress::Options(int dpiX, int dpiY) const {
    AddressPrintOptions o = FChoices;
    NormaliseForPaper(o);
    if (o.PrintSender && FSenders && o.SenderNo < FSenders->Count())
        o.Sender = FSenders->Items(o.SenderNo);
    else
        o.PrintSender = false;
    o.DpiX = dpiX;
    o.DpiY = dpiY;
    o.Margin = PrintMarginDev(dpiY);
    return o;
}

void TFormPrintAddress::UpdateFrames() {
    AddressPrintOptions shown = FChoices;
    NormaliseForPaper(shown);
    FPreview->SetBoxVisible(BoxId::Sender, shown.PrintSender);
    FPreview->SetBoxVisible(BoxId::SenderPostCode, shown.PrintSender && !shown.SenderZipInBlock);
    FPreview->SetBoxVisible(BoxId::Customer, shown.CustomerBarcode);
    for (int i = 0; i < 4; ++i)
        FPreview->SetBoxVisible(static_cast<BoxId>(static_cast<int>(BoxId::Insert1) + i),
                                shown.InsertStr[static_cast<std::size_t>(i)]);
    FPreview->SetBoxVisible(BoxId::Stamp, shown.Stamp > 0);
    if (shown.Stamp > 0) {
        const BoxPx fitted = FitStampBox(FChoices.Boxes.Stamp, shown.Stamp);
        if (!(fitted == FChoices.Boxes.Stamp)) {
            FChoices.Boxes.Stamp = fitted;
            FPreview->SetBox(BoxId::Stamp, fitted);
        }
    }
}

void TFormPrintAddress::UpdateBarcodeNote() {
    QString note;
    if (FChoices.CustomerBarcode) {
        const AddressPrintOptions o = Options();
        if (o.PaperKind == kPaperLabel && !BarcodeOnPage(o))
            note = QString::fromStdString(LabelWithoutBarcodeNote(o.PaperWidthMm));
        else
            note = QString::fromStdString(BarcodePlacementNote(BarcodePlacementOf(o).Broken(), o.Vertical));
    }
    FPreview->SetBoxWarning(BoxId::Customer, !note.isEmpty());
    LblBarcodeNote->setText(note);
    LblBarcodeNote->setVisible(!note.isEmpty());
}

void TFormPrintAddress::RefreshPreview() {
    if (FInitialising)
        return;
    UpdateFrames();
    UpdateBarcodeNote();
    const TUserInfo* record = SelectedRecord();
    if (record)
        CBPrintControl->setEnabled(!record->CommonUseTypePersonal);
    const SizePx picture = FPreview->PictureSize();
    QImage layer(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PrinterChoice& printer = PrinterChoice::instance();
    if (PCPrintType->currentIndex() == kPostcardTab)
        printer.SetPaper(QSizeF(FChoices.PaperWidthMm, FChoices.PaperHeightMm), false);
    const PrinterMetrics metrics = printer.Metrics();
    if (record) {
        // The page as the printer gets it, at its resolution, shown smaller: fitted text and
        // rounding are the printer's, so the preview is what prints.
        const int dpiX = metrics.dpiX > 0 ? metrics.dpiX : 600;
        const int dpiY = metrics.dpiY > 0 ? metrics.dpiY : 600;
        const AddressPrintOptions o = Options(dpiX, dpiY);
        PagePicture page = RenderAddressPagePicture(*record, o);
        DropPageFill(page);
        PlayPageScaled(page, painter, o.PreviewScale(), dpiX, dpiY);
    }
    if (PCPrintType->currentIndex() == kPostcardTab) // at the boxes' scale, as the page is played
        DrawPrintableArea(painter, metrics, FChoices.PreviewScale() * 25.4);
    painter.end();
    FPreview->SetLayer(layer);
}

void TFormPrintAddress::PrinterSetup() {
    PrinterChoice::instance().Setup(this);
    RefreshPreview();
}

void TFormPrintAddress::PrintStart() {
    if (PrintRecords().empty()) { // everybody marked is in mourning
        Messages::instance().error(this, QStringLiteral("印刷対象がありません"));
        return;
    }
    if (FBeforePrint && !FBeforePrint(this, PrintRecords())) {
        ListViewPrint->viewport()->update(); // the check may have corrected what the list shows
        RefreshPreview();
        return;
    }
    std::optional<LabelSheet> label;
    if (FChoices.PaperKind == 0) {
        label = SelectedLabel();
        if (!label) {
            Messages::instance().error(this, QStringLiteral("印刷用紙が選択されていません。"));
            return;
        }
        if (!label->CanPlace()) {
            Messages::instance().error(
                this, QStringLiteral("このラベルは列数か段数が 0 のため、用紙に配置できません。"
                                     "ラベルの定義を確かめてください。"));
            return;
        }
    }
    const AddressPrintOptions options = Options();
    if (label && options.CustomerBarcode && !BarcodeOnPage(options))
        Messages::instance().information(
            this, QString::fromStdString(LabelWithoutBarcodeNote(options.PaperWidthMm)));
    const AddressSheets sheets(PrintRecords(), options, label);
    PrinterChoice& printer = PrinterChoice::instance();
    const QSizeF sheet = sheets.SheetSizeMm();
    const bool landscape = sheets.Landscape();
    printer.SetPaper(landscape ? sheet.transposed() : sheet, landscape);
    if (!printer.Setup(this))
        return;
    printer.SetPaper(landscape ? sheet.transposed() : sheet, landscape);
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PrinterChoice::Outcome outcome = PrintSheets(
        printer, this, QStringLiteral("印刷"), sheets.Count(),
        [&sheets](int i, const PrinterMetrics& m) { return sheets.Sheet(i, m.dpiX, m.dpiY); }, &error);
    QApplication::restoreOverrideCursor();
    if (outcome == PrinterChoice::Outcome::Failed)
        Messages::instance().error(this, error);
    // Asked only while some printed customer lacks the entry: a reprint of recorded cards asks nothing.
    const auto unrecorded = [this] {
        for (const TUserInfo* record : PrintRecords())
            if (!GreetingSeason::SentFor(*record, GreetedYear()))
                return true;
        return false;
    };
    if (outcome == PrinterChoice::Outcome::Printed && FChoices.PaperKind == PaperKindByName("年賀") &&
        FSentRecorder && unrecorded()) {
        const int count = static_cast<int>(PrintRecords().size());
        if (Messages::instance().question(
                this, QString::fromStdString(GreetingSeason::RecordSentQuestion(count, GreetedYear()))))
            FSentRecorder(PrintRecords(), GreetedYear());
    }
    RefreshPreview();
}

PrintLayout TFormPrintAddress::CurrentLayout() const {
    const QTreeWidgetItem* item = ListViewPaper->currentItem();
    const int labelRow = item && item->isSelected()
                             ? ListViewPaper->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item))
                             : -1;
    return LayoutOfOptions(FChoices, TCMaker->currentIndex(), labelRow, FAddresseeSize);
}

void TFormPrintAddress::SaveConfig() {
    IniFile ini(FFolder.ConfigFileName());
    if (const WriteResult written = SavePrintLayout(ini, FChoices.PaperKind, CurrentLayout()); !written)
        Messages::instance().error(this, QStringLiteral("レイアウトを保存できませんでした: ") +
                                             QString::fromStdString(written.Text()));
}

void TFormPrintAddress::LoadConfig(int paperKind) {
    std::vector<std::string> damage;
    const PrintLayout l = LoadPrintLayout(IniFile(FFolder.ConfigFileName()), paperKind, &damage);
    if (!damage.empty()) {
        QStringList lines;
        for (const std::string& d : damage)
            lines << QString::fromStdString(d);
        Messages::instance().error(this, lines.join(u'\n'));
    }
    const AddressPrintOptions before = FChoices;
    AddressPrintOptions o = FChoices;
    o.PaperKind = paperKind;
    ApplyPrintLayout(l, o);
    if (paperKind != 0)
        ChooseDirection(o.Vertical); // the direction's faces and boxes
    o.PaperKind = FChoices.PaperKind;
    o.PaperWidthMm = FChoices.PaperWidthMm;
    o.PaperHeightMm = FChoices.PaperHeightMm;
    o.Vertical = FChoices.Vertical;
    o.Boxes.Stamp = FChoices.Boxes.Stamp; // the direction may have moved it
    // The saved face as listed, or else the list's first.
    std::string listed;
    for (const std::string& face : {o.Face, "@" + o.Face})
        for (int i = 0; i < ListBoxFont->count() && listed.empty(); ++i)
            if (fromQString(ListBoxFont->item(i)->text()) == face)
                listed = face;
    if (listed.empty() && ListBoxFont->count() > 0)
        listed = fromQString(ListBoxFont->item(0)->text());
    o.Face = listed;
    FChoices = o;
    ShowChoices();
    if (SwitchesOffABox(before, FChoices))
        FPreview->HideHandles();
    if (paperKind == 0) {
        const int maker = IndexOrFirst(l.LabelMaker, TCMaker->count());
        if (TCMaker->currentIndex() != maker)
            TCMaker->setCurrentIndex(maker);
        else
            ListLabels();
        if (l.LabelRow >= 0 && ListViewPaper->topLevelItemCount() > 0) {
            const int row = IndexOrFirst(l.LabelRow, ListViewPaper->topLevelItemCount());
            ListViewPaper->setCurrentItem(ListViewPaper->topLevelItem(row));
        }
    }
    FAddresseeSize = l.AddresseeSize;
    RefreshPreview();
}
