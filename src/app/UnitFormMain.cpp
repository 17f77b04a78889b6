#include "UnitFormMain.h"

#include "AddressCheckBeforePrint.h"
#include "ImportedRecords.h"
#include "UnitFormAddressCheck.h"
#include "UnitFormDuplicates.h"
#include "VCardImport.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <vector>

#include "AddressListColumns.h"
#include "AddressListModel.h"
#include "AddressListSorter.h"
#include "BookAccess.h"
#include "CommonSettings.h"
#include "DialogFolders.h"
#include "FileFilters.h"
#include "GreetingSeason.h"
#include "KanaTabBar.h"
#include "ListFile.h"
#include "ListFileMessage.h"
#include "MailtoUrl.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "NewRecord.h"
#include "PictureImage.h"
#include "QtText.h"
#include "RecordHistoryBox.h"
#include "RecordInputArea.h"
#include "RecordPictureBox.h"
#include "SaveFileName.h"
#include "SenderFile.h"
#include "ThMailConfig.h"
#include "ToolbarTips.h"
#include "UnitFormAddData.h"
#include "UnitFormConfig.h"
#include "UnitFormCustomPrint.h"
#include "UnitFormDirectMail.h"
#include "UnitFormEditHistory.h"
#include "UnitFormEditPassword.h"
#include "UnitFormExport.h"
#include "UnitFormImgPreview.h"
#include "UnitFormImport.h"
#include "UnitFormPasswordAuth.h"
#include "UnitFormPrintAddress.h"
#include "UnitFormPrintAllAddressList.h"
#include "UnitFormPrintFaxSender.h"
#include "UnitFormPrintKarute.h"
#include "UnitFormPrintPreview.h"
#include "UnitFormSearch.h"
#include "UnitFormSearchZip.h"
#include "UnitFormSelectPrintType.h"
#include "UnitFormSender.h"
#include "UnitZipUpdate.h"
#include "WindowPlacement.h"
#include "ZipCodeEdit.h"
#include "fileio.h"
#include "kanarow.h"
#include "sjis.h"

static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace {

// The busy cursor while a book is read and its list built: a large book takes a noticeable moment.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

const QString kTitle = QStringLiteral("Hakumo");
const QString kPictureFilter = QStringLiteral("画像ファイル (*.png *.jpg *.jpeg *.bmp);;"
                                              "JPEG イメージファイル (*.jpg *.jpeg);;PNG Format (*.png);;"
                                              "ビットマップ (*.bmp)");

// A toolbar button; with a key, the key clicks it anywhere in the window and the tip names it.
QToolButton* makeButton(QWidget* parent, const char* name, const QString& icon, const QString& caption,
                        const QString& tip, const QKeySequence& key = {}) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(icon)));
    button->setIconSize(QSize(32, 32));
    button->setText(caption);
    if (key.isEmpty()) {
        SetToolbarTip(button, tip);
    } else {
        SetToolbarTip(button, tip + QStringLiteral("（") + key.toString(QKeySequence::NativeText) +
                                  QStringLiteral("）"));
        auto* shortcut = new QShortcut(key, button);
        shortcut->setObjectName(QLatin1String(name) + QStringLiteral("Shortcut"));
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isEnabled())
                button->click();
        });
    }
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setMinimumWidth(68);
    return button;
}

// The items of a display filter: "指定なし", then the list's items (their bytes kept as data).
void fillDisplayFilter(QComboBox* box, const std::vector<std::string>& items) {
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(QStringLiteral("指定なし"));
    for (const std::string& item : items)
        box->addItem(toQString(item), QByteArray(item.data(), static_cast<qsizetype>(item.size())));
    box->setCurrentIndex(0);
}

std::optional<std::string> selectedCategory(const QComboBox* box) {
    if (box->currentIndex() <= 0)
        return std::nullopt;
    return box->currentData().toByteArray().toStdString();
}

} // namespace

TFormMain::TFormMain(const DataFolder& dataFolder, QWidget* parent)
    : QMainWindow(parent), FDataFolder(dataFolder) {
    initIconResources();
    setObjectName(QStringLiteral("FormMain"));
    BuildWindow();
    CreateDialogs();
    LoadSenders();
    LoadMailConfig();
    LoadChoiceLists();
    ClearInputArea();
    ShowCount();
    SetSaved(true);
    ShowTitle();
}

TFormMain::~TFormMain() {
    // Neither the list view nor the input area may read the records while they go away.
    LVAddressList->setModel(nullptr);
    FCurrentUser = nullptr;
    GBHistory->SetRecord(nullptr);
}

void TFormMain::BuildWindow() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(BuildToolbar());

    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("SplitterMain"));
    splitter->setChildrenCollapsible(false);
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(4);
    leftLayout->addWidget(BuildListArea(), 1);
    leftLayout->addWidget(BuildRecordBoxes());
    splitter->addWidget(left);

    // The record input area; it starts empty and disabled.
    FInputArea = new RecordInputArea(splitter);
    splitter->addWidget(FInputArea);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // The input area as narrow as its controls allow; the list takes the rest.
    splitter->setSizes({width(), FInputArea->minimumSizeHint().width()});
    layout->addWidget(splitter, 1);
    connect(FInputArea, &RecordInputArea::edited, this, &TFormMain::StoreInputArea);
    connect(FInputArea, &RecordInputArea::mailRequested, this, &TFormMain::OpenMailTo);
    connect(FInputArea, &RecordInputArea::zipSearchRequested, this, &TFormMain::SearchZipFor);
    connect(FInputArea, &RecordInputArea::sendMailRequested, this, &TFormMain::SendCompanyInfoMail);
    connect(FInputArea, &RecordInputArea::deleteRequested, this, &TFormMain::DeleteSelectedRecords);

    // Tab goes from the toolbar to the filters, the kana tabs and the list, the history and pictures
    // under it, and then the record.
    setTabOrder(PngBtnZipUpdate, PngBtnTidy);
    setTabOrder(PngBtnTidy, CBDisplayCategory_1);
    setTabOrder(CBDisplayCategory_1, CBDisplayCategory_2);
    setTabOrder(CBDisplayCategory_2, CBGreetingCards);
    setTabOrder(CBGreetingCards, TCAddressList);
    setTabOrder(TCAddressList, LVAddressList);

    setCentralWidget(central);
    setMinimumSize(990, 680);
    if (const QScreen* screen = this->screen())
        setGeometry(FittedWindowGeometry(QSize(1180, 760), minimumSize(), screen->availableGeometry(),
                                         EstimatedFrameMargins()));
    else
        resize(1180, 760);
}

// Under the list: the record's history and its two pictures.
QWidget* TFormMain::BuildRecordBoxes() {
    auto* boxes = new QWidget(this);
    boxes->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(boxes);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    GBHistory = new RecordHistoryBox(boxes);
    row->addWidget(GBHistory, 1);
    for (int i = 0; i < 2; ++i) {
        GBImage[i] = new RecordPictureBox(i + 1, boxes);
        row->addWidget(GBImage[i]);
        connect(GBImage[i], &RecordPictureBox::loadClicked, this, &TFormMain::LoadPicture);
        connect(GBImage[i], &RecordPictureBox::clearClicked, this, &TFormMain::ClearPicture);
        connect(GBImage[i], &RecordPictureBox::imageClicked, this, &TFormMain::PreviewPicture);
    }
    // History changes are changes of the book, and closing must not lose them.
    connect(GBHistory, &RecordHistoryBox::historyChanged, this, [this] {
        SetSaved(false);
        FListModel->RefreshRows(); // the 喪中 column
    });
    return boxes;
}

// The dialogs of this window, created once and reused.
void TFormMain::CreateDialogs() {
    FFormSender = new TFormSender(this);
    // The sender's code fields take full-width digits and a whole code as the record's do.
    auto* senderZip1 = FFormSender->findChild<QLineEdit*>(QStringLiteral("EditZip_1"));
    auto* senderZip2 = FFormSender->findChild<QLineEdit*>(QStringLiteral("EditZip_2"));
    if (senderZip1 && senderZip2)
        HalfWidthZipCodeFieldsWhileTyping(senderZip1, senderZip2);
    FFormPasswordAuth = new TFormPasswordAuth(this);
    FFormEditPassword = new TFormEditPassword(this);
    FFormAddData = new TFormAddData(this);
    FFormEditHistory = new TFormEditHistory(this);
    FFormImgPreview = new TFormImgPreview(this);
    FPasswordPrompt = PromptWith(*FFormPasswordAuth);
    FSenderEditor = [this](TSenderInfoList& senders) { return FFormSender->Execute(senders); };
    FFormSearch = new TFormSearch(FDataFolder.Category1FileName(), FDataFolder.Category2FileName(), this);
    FFormImport = new TFormImport(this);
    FFormExport = new TFormExport(this);
    FModalRunner = [](QDialog& dialog) { return dialog.exec(); };
    FFormDirectMail = new TFormDirectMail(this);
    FDirectMailOpener = [this](const TUserInfoList& list, const TthMailConfig& config) {
        FFormDirectMail->ShowFor(list, config);
    };
    FFormConfig = new TFormConfig(FDataFolder, this);
    FConfigEditor = [this](TUserInfoList& book, TthMailConfig& config) {
        return FFormConfig->Execute(book, config) == QDialog::Accepted;
    };
    FFormSelectPrintType = new TFormSelectPrintType(this);
    FFormPrintPreview = new TFormPrintPreview(this);
    FFormCustomPrint = new TFormCustomPrint(this);
    FFormPrintAllAddressList =
        new TFormPrintAllAddressList(FDataFolder, FFormPrintPreview, FFormCustomPrint, this);
    FFormPrintKarute = new TFormPrintKarute(FFormPrintPreview, this);
    FFormPrintFaxSender = new TFormPrintFaxSender(FDataFolder.ConfigFileName(), FFormPrintPreview, this);
    // "宛名印刷" is offered once the address print window is set in FPrintWindows.address; asked at
    // every showing, so the order in which the windows are set here does not matter.
    FPrintWindows.chooseKind = [this] {
        FFormSelectPrintType->SetAddressPrintAvailable(static_cast<bool>(FPrintWindows.address));
        return FFormSelectPrintType->exec();
    };
    FPrintWindows.list = [this] { FFormPrintAllAddressList->ShowFor(FViewList); };
    FPrintWindows.karute = [this] { FFormPrintKarute->ShowFor(FViewList); };
    FPrintWindows.fax = [this] { FFormPrintFaxSender->ShowFor(FViewList, FSenderInfoList); };
    FFormPrintAddress = new TFormPrintAddress(FDataFolder, this);
    FPrintWindows.address = [this] { FFormPrintAddress->ShowFor(FViewList, FSenderInfoList); };
    FFormPrintAddress->SetSentRecorder([this](const std::vector<const TUserInfo*>& printed, int year) {
        if (GreetingSeason::RecordSentInBook(FUserInfoList, printed, year, today()) == 0)
            return;
        SetSaved(false);
        GBHistory->Fill();
        FListModel->RefreshRows();
    });
    FFormPrintAddress->SetBeforePrint([this](QWidget* parent, const std::vector<const TUserInfo*>& records) {
        return CheckBeforePrint(parent, records);
    });
    FAddDataPrompt = [this]() -> std::optional<NewRecordNames> {
        if (!FFormAddData->Execute())
            return std::nullopt;
        return NewRecordNames{FFormAddData->Name1(), FFormAddData->Name2(), FFormAddData->Kana1(),
                              FFormAddData->Kana2()};
    };
    SetHistoryEditor([this](THistoryObject& entry, const QString& caption) {
        return FFormEditHistory->Execute(entry, caption);
    });
    FPicturePreview = [this](const TPicture& picture) { FFormImgPreview->Execute(picture); };
    FUrlOpener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    FFormSearchZip = new TFormSearchZip(FDataFolder.ZipFileName(), this);
    FFormSearchZip->SetShowModal([this](TFormSearchZip& form) { return FModalRunner(form); });
    FFormZipUpdate = new Tzip_update(FDataFolder, this);
}

void TFormMain::SetHistoryEditor(HistoryEditor editor) {
    GBHistory->SetEditor(std::move(editor));
}

QWidget* TFormMain::BuildToolbar() {
    PanelMenu = new QFrame(this);
    PanelMenu->setObjectName(QStringLiteral("PanelMenu"));
    static_cast<QFrame*>(PanelMenu)->setFrameShape(QFrame::StyledPanel);
    auto* bar = new QHBoxLayout(PanelMenu);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->setSpacing(2);

    pngBtnAddAddress = makeButton(PanelMenu, "pngBtnAddAddress", "add", QStringLiteral("顧客追加"),
                                  QStringLiteral("顧客データを追加します"));
    pngBtnOpen = makeButton(PanelMenu, "pngBtnOpen", "open", QStringLiteral("開く"),
                            QStringLiteral("住所録ファイルを開きます"), QKeySequence(QKeySequence::Open));
    pngBtnSave = makeButton(PanelMenu, "pngBtnSave", "save", QStringLiteral("保存"),
                            QStringLiteral("住所録ファイルを保存します"), QKeySequence(QKeySequence::Save));
    pngBtnAddSender = makeButton(PanelMenu, "pngBtnAddSender", "sender", QStringLiteral("差出人"),
                                 QStringLiteral("差出人を登録します"));
    pngBtnPrint =
        makeButton(PanelMenu, "pngBtnPrint", "print", QStringLiteral("印刷"),
                   QStringLiteral("印刷チェックの付いた顧客を印刷します"), QKeySequence(QKeySequence::Print));
    pngBtnConfig = makeButton(PanelMenu, "pngBtnConfig", "config", QStringLiteral("設定"),
                              QStringLiteral("分類・敬称・メール・パスワードを設定します"));
    PngBtnDirectMail = makeButton(PanelMenu, "PngBtnDirectMail", "mail", QStringLiteral("一斉メール"),
                                  QStringLiteral("表示中の顧客にメールを送信します"));
    pngBtnImport = makeButton(PanelMenu, "pngBtnImport", "import", QStringLiteral("CSV取込"),
                              QStringLiteral("CSVファイルまたはvCard (.vcf) から顧客データを取り込みます"));
    pngBtnExport = makeButton(PanelMenu, "pngBtnExport", "export", QStringLiteral("CSV出力"),
                              QStringLiteral("顧客データをCSVファイルまたはvCardに書き出します"));
    pngBtnNew = makeButton(PanelMenu, "pngBtnNew", "new", QStringLiteral("新規作成"),
                           QStringLiteral("新しい住所録を作成します"), QKeySequence(QKeySequence::New));
    PngBtnZipUpdate = makeButton(PanelMenu, "PngBtnZipUpdate", "zipupdate", QStringLiteral("郵便番号更新"),
                                 QStringLiteral("郵便番号辞書を更新します"));

    // The yearly clean-up before the cards: both checks under one button, beside the dictionary's.
    PngBtnTidy = makeButton(PanelMenu, "PngBtnTidy", "tidy", QStringLiteral("データ整理"),
                            QStringLiteral("住所を郵便番号辞書と照らし合わせ、重複した顧客を探します"));
    PngBtnTidy->setPopupMode(QToolButton::InstantPopup);
    auto* tidyMenu = new QMenu(PngBtnTidy);
    tidyMenu->setObjectName(QStringLiteral("TidyMenu"));
    QAction* checkAddresses = tidyMenu->addAction(QStringLiteral("住所チェック..."));
    checkAddresses->setObjectName(QStringLiteral("ActionCheckAddresses"));
    QAction* duplicates = tidyMenu->addAction(QStringLiteral("重複チェック..."));
    duplicates->setObjectName(QStringLiteral("ActionDuplicates"));
    PngBtnTidy->setMenu(tidyMenu);
    connect(checkAddresses, &QAction::triggered, this, &TFormMain::CheckAddresses);
    connect(duplicates, &QAction::triggered, this, &TFormMain::CheckDuplicates);

    for (QToolButton* button :
         {pngBtnAddAddress, pngBtnOpen, pngBtnSave, pngBtnAddSender, pngBtnPrint, pngBtnConfig,
          PngBtnDirectMail, pngBtnImport, pngBtnExport, pngBtnNew, PngBtnZipUpdate, PngBtnTidy})
        bar->addWidget(button);
    bar->addStretch(1);

    connect(pngBtnAddAddress, &QToolButton::clicked, this, &TFormMain::AddRecord);
    connect(pngBtnOpen, &QToolButton::clicked, this, &TFormMain::OpenFile);
    connect(pngBtnSave, &QToolButton::clicked, this, &TFormMain::SaveFile);
    connect(pngBtnNew, &QToolButton::clicked, this, &TFormMain::NewFile);
    connect(pngBtnAddSender, &QToolButton::clicked, this, &TFormMain::EditSenders);
    connect(PngBtnDirectMail, &QToolButton::clicked, this, &TFormMain::SendDirectMail);
    connect(PngBtnZipUpdate, &QToolButton::clicked, this, [this] { FModalRunner(*FFormZipUpdate); });
    connect(pngBtnConfig, &QToolButton::clicked, this, &TFormMain::EditSettings);
    connect(pngBtnPrint, &QToolButton::clicked, this, &TFormMain::PrintButtonClick);
    connect(pngBtnImport, &QToolButton::clicked, this, &TFormMain::ImportCsv);
    connect(pngBtnExport, &QToolButton::clicked, this, &TFormMain::ExportCsv);
    return PanelMenu;
}

QWidget* TFormMain::BuildListArea() {
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* filterRow = new QHBoxLayout;
    GBDisplayCategory = new QGroupBox(QStringLiteral("表示種別"), area);
    GBDisplayCategory->setObjectName(QStringLiteral("GBDisplayCategory"));
    // Two lines: the categories, and the 年賀状 filter with the year it looks at.
    auto* filters = new QGridLayout(GBDisplayCategory);
    filters->setContentsMargins(8, 2, 8, 4);
    filters->setHorizontalSpacing(6);
    filters->setVerticalSpacing(3);
    CBDisplayCategory_1 = new QComboBox(GBDisplayCategory);
    CBDisplayCategory_1->setObjectName(QStringLiteral("CBDisplayCategory_1"));
    CBDisplayCategory_2 = new QComboBox(GBDisplayCategory);
    CBDisplayCategory_2->setObjectName(QStringLiteral("CBDisplayCategory_2"));
    for (QComboBox* box : {CBDisplayCategory_1, CBDisplayCategory_2}) {
        box->setMinimumWidth(140);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(10);
    }
    auto* label1 = new QLabel(QStringLiteral("分類1"), GBDisplayCategory);
    label1->setBuddy(CBDisplayCategory_1);
    auto* label2 = new QLabel(QStringLiteral("分類2"), GBDisplayCategory);
    label2->setBuddy(CBDisplayCategory_2);
    const int greetedYear = GreetingSeason::GreetedYear(today());
    CBGreetingCards = new QComboBox(GBDisplayCategory);
    CBGreetingCards->setObjectName(QStringLiteral("CBGreetingCards"));
    CBGreetingCards->addItems({QStringLiteral("すべて"), QStringLiteral("送ったが届いていない"),
                               QStringLiteral("届いたが送っていない")});
    CBGreetingCards->setToolTip(
        QStringLiteral("%1年の年賀状の履歴（年賀状送付・年賀状受取）で絞り込みます").arg(greetedYear));
    auto* label3 = new QLabel(QStringLiteral("年賀状"), GBDisplayCategory);
    label3->setBuddy(CBGreetingCards);
    auto* yearLabel = new QLabel(QStringLiteral("（%1年）").arg(greetedYear), GBDisplayCategory);
    yearLabel->setObjectName(QStringLiteral("LblGreetedYear"));
    filters->addWidget(label1, 0, 0);
    filters->addWidget(CBDisplayCategory_1, 0, 1);
    filters->setColumnMinimumWidth(2, 6);
    filters->addWidget(label2, 0, 3);
    filters->addWidget(CBDisplayCategory_2, 0, 4);
    filters->addWidget(label3, 1, 0);
    filters->addWidget(CBGreetingCards, 1, 1);
    filters->addWidget(yearLabel, 1, 3, 1, 2);
    filterRow->addWidget(GBDisplayCategory);
    filterRow->addStretch(1);

    LblPrintCount = new QLabel(area);
    LblPrintCount->setObjectName(QStringLiteral("LblPrintCount"));
    LblPrintCount->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QFont countFont = LblPrintCount->font();
    countFont.setPointSizeF(countFont.pointSizeF() * 1.15);
    countFont.setBold(true);
    LblPrintCount->setFont(countFont);
    filterRow->addWidget(LblPrintCount, 0, Qt::AlignBottom);
    layout->addLayout(filterRow);

    TCAddressList = new KanaTabBar(area);
    TCAddressList->setObjectName(QStringLiteral("TCAddressList"));
    for (const char* tab :
         {"全", "ア", "カ", "サ", "タ", "ナ", "ハ", "マ", "ヤ", "ラ", "ワ", "AB", "他", "検索"})
        TCAddressList->addTab(QString::fromUtf8(tab));
    layout->addWidget(TCAddressList);

    FListModel = new AddressListModel(FViewList, this);
    LVAddressList = new QTableView(area);
    LVAddressList->setObjectName(QStringLiteral("LVAddressList"));
    LVAddressList->setModel(FListModel);
    LVAddressList->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVAddressList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVAddressList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVAddressList->setShowGrid(true);
    LVAddressList->setWordWrap(false);
    LVAddressList->setAlternatingRowColors(true);
    LVAddressList->setTextElideMode(Qt::ElideRight);
    LVAddressList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    LVAddressList->setContextMenuPolicy(Qt::CustomContextMenu);
    LVAddressList->setTabKeyNavigation(false); // Tab leaves the list instead of walking its cells
    QHeaderView* rows = LVAddressList->verticalHeader();
    rows->setVisible(false);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(LVAddressList->fontMetrics().height() + 8);
    QHeaderView* header = LVAddressList->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(24);
    header->setStretchLastSection(false);
    // Widths by what the columns hold, within the bounds a column sets.
    const int em = LVAddressList->fontMetrics().horizontalAdvance(QChar(0x3042));
    for (int column = 0; column < AddressListColumns::Count(); ++column) {
        const AddressListColumns::Column& c = AddressListColumns::At(column);
        int width = c.widthEm * em;
        if (c.minWidthPx > 0)
            width = std::max(width, c.minWidthPx);
        if (c.maxWidthPx > 0)
            width = std::min(width, c.maxWidthPx);
        LVAddressList->setColumnWidth(column, width);
    }
    connect(header, &QHeaderView::sectionResized, this, [header](int section, int, int newSize) {
        const int maxWidth = AddressListColumns::At(section).maxWidthPx;
        if (maxWidth > 0 && newSize > maxWidth)
            header->resizeSection(section, maxWidth);
    });
    layout->addWidget(LVAddressList, 1);

    PopupMenuMain = new QMenu(this);
    PopupMenuMain->setObjectName(QStringLiteral("PopupMenuMain"));
    FActionPrintCheckOn = PopupMenuMain->addAction(QStringLiteral("印刷チェックを付ける"));
    FActionPrintCheckOn->setObjectName(QStringLiteral("PopupPrintCheckOn"));
    FActionPrintCheckOff = PopupMenuMain->addAction(QStringLiteral("印刷チェックを外す"));
    FActionPrintCheckOff->setObjectName(QStringLiteral("PopupPrintCheckOff"));
    PopupMenuMain->addSeparator();
    FActionCardReceived = PopupMenuMain->addAction(QStringLiteral("年賀状を受け取った"));
    FActionCardReceived->setObjectName(QStringLiteral("PopupCardReceived"));
    PopupMenuMain->addSeparator();
    FActionDelete = PopupMenuMain->addAction(QStringLiteral("選択中の顧客データを削除する"));
    FActionDelete->setObjectName(QStringLiteral("PopupDelete"));

    connect(PopupMenuMain, &QMenu::aboutToShow, this, &TFormMain::UpdatePopupMenu);
    connect(FActionPrintCheckOn, &QAction::triggered, this, [this] { SetPrintCheckOfSelection(true); });
    connect(FActionPrintCheckOff, &QAction::triggered, this, [this] { SetPrintCheckOfSelection(false); });
    connect(FActionDelete, &QAction::triggered, this, &TFormMain::DeleteSelectedRecords);
    connect(FActionCardReceived, &QAction::triggered, this, &TFormMain::RecordCardsReceivedOfSelection);
    // Delete on the list is the popup's delete, question included.
    auto* deleteKey = new QShortcut(QKeySequence(QKeySequence::Delete), LVAddressList);
    deleteKey->setObjectName(QStringLiteral("ListDeleteShortcut"));
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &TFormMain::DeleteSelectedRecords);
    // Ctrl+F is the 検索 tab: the search dialog, and the list of what it finds.
    auto* findKey = new QShortcut(QKeySequence(QKeySequence::Find), this);
    findKey->setObjectName(QStringLiteral("FindShortcut"));
    connect(findKey, &QShortcut::activated, this, [this] {
        {
            const QSignalBlocker tabs(TCAddressList);
            TCAddressList->setCurrentIndex(AddressListFilter::TabSearch);
        }
        RefreshView();
    });
    connect(LVAddressList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenuMain->popup(LVAddressList->viewport()->mapToGlobal(pos)); });
    connect(header, &QHeaderView::sectionClicked, this, &TFormMain::SortByColumn);
    connect(TCAddressList, &KanaTabBar::tabActivated, this, &TFormMain::RefreshView);
    connect(CBDisplayCategory_1, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshView);
    connect(CBDisplayCategory_2, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshView);
    connect(CBGreetingCards, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshView);
    connect(LVAddressList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormMain::OnSelectionChanged);
    // A reset drops the selection without telling: the record shown may have left the view, and the
    // input area must never write into a record that is no longer there.
    connect(FListModel, &QAbstractItemModel::modelReset, this, [this] {
        if (FCurrentUser)
            ClearInputArea();
    });
    return area;
}

void TFormMain::LoadSenders() {
    const ReadResult result = LoadSendersAtStart(FDataFolder.SenderFileName(), FSenderInfoList);
    QString text;
    switch (result.status) {
    case ReadResult::Status::Ok:
    case ReadResult::Status::Missing: // five empty senders were written
        return;
    case ReadResult::Status::Empty:
    case ReadResult::Status::Damaged:
        text = QStringLiteral("差出人ファイル（sender.dat）が破損しているため差出人を読み込めません。\r\n"
                              "空の差出人で起動します。ファイルは差出人を保存するまで変更されません。");
        break;
    case ReadResult::Status::NotAFile:
    case ReadResult::Status::IoError:
        text =
            QStringLiteral("差出人ファイル（sender.dat）を読み書きできません。\r\n空の差出人で起動します。");
        break;
    }
    Messages::instance().error(this, text + QStringLiteral("\r\n") + QString::fromUtf8(result.Text()));
}

void TFormMain::LoadMailConfig() {
    FMailConfig = std::make_unique<TthMailConfig>();
    if (const ReadResult loaded = FMailConfig->LoadFromFile(FDataFolder.MailFileName()); !loaded) {
        // Damage gets the program's own message; a file it cannot read at all gets the reason.
        if (loaded.status == ReadResult::Status::Damaged || loaded.status == ReadResult::Status::Empty)
            Messages::instance().error(this, QString::fromUtf8(MessageTexts::MailSettingsDamaged));
        else
            Messages::instance().error(this, QString::fromUtf8(MessageTexts::MailSettingsUnreadable) +
                                                 QStringLiteral("\r\n") + QString::fromUtf8(loaded.Text()));
        FMailConfig = std::make_unique<TthMailConfig>();
    } else if (FMailConfig->PasswordsUnreadable()) {
        Messages::instance().information(
            this,
            QStringLiteral("保存されたパスワードを読み出せませんでした。設定画面で入力し直してください"));
    }
}

void TFormMain::LoadChoiceLists() {
    // Each file read once for the input area and the display filters; one that cannot be read is
    // said once and gives an empty list (a missing one is an empty list).
    ChoiceLists lists;
    const std::pair<std::string, std::vector<std::string>*> files[] = {
        {FDataFolder.NameTitleFileName(), &lists.nameTitles},
        {FDataFolder.Category1FileName(), &lists.category1},
        {FDataFolder.Category2FileName(), &lists.category2},
    };
    for (const auto& [file, items] : files)
        if (const ReadResult read = readListFile(file, *items); !read)
            Messages::instance().error(this, ListFileReadFailedText(read));
    FInputArea->LoadChoiceLists(lists);
    fillDisplayFilter(CBDisplayCategory_1, lists.category1);
    fillDisplayFilter(CBDisplayCategory_2, lists.category2);
}

AddressListFilter TFormMain::CurrentFilter() const {
    AddressListFilter filter;
    filter.tab = TCAddressList->currentIndex();
    filter.category1 = selectedCategory(CBDisplayCategory_1);
    filter.category2 = selectedCategory(CBDisplayCategory_2);
    filter.cards = static_cast<GreetingSeason::CardFilter>(std::max(0, CBGreetingCards->currentIndex()));
    filter.greetedYear = GreetingSeason::GreetedYear(today());
    if (filter.tab == AddressListFilter::TabSearch)
        filter.search = FFormSearch->Predicate();
    return filter;
}

void TFormMain::RebuildView() {
    FListModel->BeginReset();
    RebuildViewList(FUserInfoList, FViewList, CurrentFilter());
    FListModel->EndReset();
    LVAddressList->horizontalHeader()->setSortIndicatorShown(false);
    ShowCount();
}

void TFormMain::RefreshView() {
    // On the search tab the list changes only when the search dialog is closed with "検索開始".
    if (TCAddressList->currentIndex() == AddressListFilter::TabSearch &&
        FModalRunner(*FFormSearch) != QDialog::Accepted)
        return;
    RebuildView();
    SortByReading();
    if (!LVAddressList->selectionModel()->hasSelection())
        ClearInputArea();
}

void TFormMain::SortByReading() {
    FSortAscending = true;
    SortView(AddressListColumns::IndexOf(RecordItemId::PersonalFullNameKana), true);
}

void TFormMain::SortView(int column, bool ascending) {
    FListModel->BeginReset();
    SortViewList(FViewList, column, ascending);
    FListModel->EndReset();
    QHeaderView* header = LVAddressList->horizontalHeader();
    header->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    header->setSortIndicatorShown(true);
}

void TFormMain::SortByColumn(int column) {
    if (column < 0 || column >= AddressListColumns::Count())
        return;
    FSortAscending = !FSortAscending;
    TUserInfo* current = FCurrentUser;
    SortView(column, FSortAscending);
    FCurrentUser = current;
    SelectCurrentUserRow();
    LVAddressList->viewport()->update();
}

void TFormMain::SelectRow(int row) {
    if (row < 0 || row >= FViewList.Count())
        return;
    const QModelIndex index = FListModel->index(row, 0);
    LVAddressList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    LVAddressList->scrollTo(index);
}

void TFormMain::SelectCurrentUserRow() {
    if (!FCurrentUser)
        return;
    const int row = FViewList.IndexOf(FCurrentUser);
    LVAddressList->clearSelection();
    SelectRow(row);
}

// Selecting a row shows its record (of several, the one selected last); deselecting any row
// empties the area.
void TFormMain::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (selected.isEmpty() && deselected.isEmpty())
        return;
    SetInputArea(false);
    if (selected.isEmpty()) {
        ClearInputArea();
        return;
    }
    const QModelIndex current = LVAddressList->selectionModel()->currentIndex();
    const int row =
        current.isValid() && selected.contains(current) ? current.row() : selected.last().bottom();
    if (row < 0 || row >= FViewList.Count()) {
        ClearInputArea();
        return;
    }
    LoadInputArea(row);
    SetInputArea(true);
}

void TFormMain::ShowTitle() {
    // "[*]" is where the window shows "*" while the book has unsaved changes.
    if (FFileName.trimmed().isEmpty())
        setWindowTitle(kTitle + QStringLiteral("[*]"));
    else
        setWindowTitle(kTitle + QStringLiteral(" - ") + QFileInfo(FFileName).fileName() +
                       (ReadOnlyBook() ? QStringLiteral("（読み取り専用）") : QString()) +
                       QStringLiteral("[*]"));
}

bool TFormMain::ReadOnlyBook() const {
    return FBookAccess && FBookAccess->ReadOnly();
}

void TFormMain::SetSaved(bool saved) {
    FSaved = saved;
    setWindowModified(!saved);
}

void TFormMain::ShowCount() {
    LblPrintCount->setText(QStringLiteral("%1/%2件該当").arg(FViewList.Count()).arg(FUserInfoList.Count()));
}

void TFormMain::LoadInputArea(int index) {
    FCurrentUser = FViewList.Items(index);
    FInputArea->Load(*FCurrentUser);
    GBImage[0]->SetPicture(FCurrentUser->CommonImg_1);
    GBImage[1]->SetPicture(FCurrentUser->CommonImg_2);
    GBHistory->SetRecord(FCurrentUser);
}

void TFormMain::StoreInputArea() {
    if (!FCurrentUser || !FInputArea->IsAreaEnabled())
        return;
    FInputArea->Store(*FCurrentUser);
    FInputArea->ShowAge(*FCurrentUser);
    if (FCurrentUser->CommonImg_1 != GBImage[0]->Picture())
        FCurrentUser->CommonImg_1 = GBImage[0]->Picture();
    if (FCurrentUser->CommonImg_2 != GBImage[1]->Picture())
        FCurrentUser->CommonImg_2 = GBImage[1]->Picture();
    SetSaved(false);
    RefreshPictureButtons();
    LVAddressList->viewport()->update();
}

void TFormMain::ClearInputArea() {
    // Disabled first: emptying the controls must not store anything.
    SetInputArea(false);
    FCurrentUser = nullptr;
    FInputArea->Clear();
    for (RecordPictureBox* box : GBImage)
        box->SetPicture({});
    GBHistory->SetRecord(nullptr);
    RefreshPictureButtons();
}

void TFormMain::SetInputArea(bool enabled) {
    FInputArea->SetAreaEnabled(enabled);
    GBHistory->SetBoxEnabled(enabled);
    for (RecordPictureBox* box : GBImage)
        box->SetLoadEnabled(enabled);
}

void TFormMain::RefreshPictureButtons() {
    for (RecordPictureBox* box : GBImage)
        box->RefreshButtons();
}

void TFormMain::AddRecord() {
    const std::optional<NewRecordNames> names = FAddDataPrompt();
    if (!names)
        return;
    auto record = std::make_unique<TUserInfo>();
    ApplyNewRecordDefaults(*record, nowDateTime());
    record->PerSonalName_1 = names->name1;
    record->PerSonalName_2 = names->name2;
    record->PerSonalKana_1 = names->kana1;
    record->PerSonalKana_2 = names->kana2;
    TUserInfo* added = FUserInfoList.Add(std::move(record));

    if (CBDisplayCategory_1->currentIndex() <= 0 && CBDisplayCategory_2->currentIndex() <= 0) {
        {
            const QSignalBlocker tabs(TCAddressList);
            TCAddressList->setCurrentIndex(KanaRowOf(added->PerSonalKana_1));
        }
        RefreshView();
        FCurrentUser = added;
        SelectCurrentUserRow();
    } else {
        ShowCount();
    }
    FInputArea->FocusPersonalZip();
    SetSaved(false);
}

void TFormMain::LoadPicture(int number) {
    const QString path = FileDialogs::instance().openFileName(
        this, QStringLiteral("画像ファイルを開く"), DialogFolders::StartFolder(DialogFileKind::Picture),
        kPictureFilter);
    if (path.isEmpty())
        return;
    DialogFolders::Remember(DialogFileKind::Picture, path);
    TPicture picture;
    if (const ReadResult read = LoadPictureFile(path, picture); !read) {
        Messages::instance().error(this, PictureFileMessage(read));
        return;
    }
    GBImage[number - 1]->SetPicture(picture);
    StoreInputArea();
}

void TFormMain::ClearPicture(int number) {
    if (!Messages::instance().question(this, QStringLiteral("画像%1を削除しますか？").arg(number)))
        return;
    GBImage[number - 1]->SetPicture({});
    StoreInputArea();
}

void TFormMain::PreviewPicture(int number) {
    if (GBImage[number - 1]->HasGraphic())
        FPicturePreview(GBImage[number - 1]->Picture());
}

void TFormMain::OpenMailTo(int number) {
    FUrlOpener(MailtoUrl(FInputArea->MailAddress(number)));
}

void TFormMain::SearchZipFor(int block, bool byAddress) {
    const RecordInputArea::ZipFields edits = FInputArea->ZipBlock(block);
    TFormSearchZip::ZipFields fields{edits.zip1->text(), edits.zip2->text(), edits.address1->text()};
    if (!FFormSearchZip->SearchZip(fields, byAddress))
        return;
    // Each edit stores its item as it changes; address line 2 is left as it is.
    edits.zip1->setText(fields.Zip1);
    edits.zip2->setText(fields.Zip2);
    edits.address1->setText(fields.Address);
}

void TFormMain::SendCompanyInfoMail() {
    if (FCurrentUser)
        FUrlOpener(CompanyInfoMailUrl(toQString(FMailConfig->SenderMailAddress), *FCurrentUser));
}

void TFormMain::UpdatePopupMenu() {
    const bool any = LVAddressList->selectionModel()->hasSelection();
    FActionPrintCheckOn->setEnabled(any);
    FActionPrintCheckOff->setEnabled(any);
    FActionDelete->setEnabled(any);
    FActionCardReceived->setEnabled(any);
}

void TFormMain::SetPrintCheckOfSelection(bool on) {
    const QModelIndexList rows = LVAddressList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    for (const QModelIndex& index : rows)
        if (TUserInfo* record = FListModel->RecordAt(index.row()))
            record->CommonPrintCheck = on;
    SetSaved(false);
    FListModel->RefreshRows();
}

void TFormMain::RecordCardsReceivedOfSelection() {
    const QModelIndexList rows = LVAddressList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const int year = GreetingSeason::GreetedYear(today());
    for (const QModelIndex& index : rows)
        if (TUserInfo* record = FListModel->RecordAt(index.row()))
            GreetingSeason::RecordReceived(*record, year, today());
    SetSaved(false);
    if (CBGreetingCards->currentIndex() == 0) {
        GBHistory->Fill();
        FListModel->RefreshRows();
        return;
    }
    // A filtered list lets the answered go, in the order it had.
    const int column = LVAddressList->horizontalHeader()->sortIndicatorSection();
    RebuildView();
    SortView(column, FSortAscending);
}

void TFormMain::DeleteSelectedRecords() {
    if (!LVAddressList->selectionModel()->hasSelection())
        return;
    if (!Messages::instance().question(this, QStringLiteral("選択中の顧客データを削除しますか？")))
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : LVAddressList->selectionModel()->selectedRows())
        rows.push_back(index.row());
    ClearInputArea();
    FListModel->BeginReset();
    FViewList.DeleteMany(rows); // frees the records and so drops them from the book
    FListModel->EndReset();
    SetSaved(false);
    RebuildView();
}

void TFormMain::ResetFiltersAndTab() {
    const QSignalBlocker tabs(TCAddressList);
    const QSignalBlocker filter1(CBDisplayCategory_1);
    const QSignalBlocker filter2(CBDisplayCategory_2);
    TCAddressList->setCurrentIndex(0);
    CBDisplayCategory_1->setCurrentIndex(0);
    CBDisplayCategory_2->setCurrentIndex(0);
    const QSignalBlocker cards(CBGreetingCards);
    CBGreetingCards->setCurrentIndex(0);
}

void TFormMain::NewFile() {
    const QString question =
        FSaved ? QStringLiteral("ファイルを新規作成しますか？")
               : QStringLiteral(
                     "現在のファイルは変更されています。保存せず新規ファイルを作成してよろしいですか？");
    if (!Messages::instance().question(this, question))
        return;
    ClearInputArea();
    FListModel->BeginReset();
    FUserInfoList.Clear(); // the file password stays for the next save
    FListModel->EndReset();
    RebuildView();
    FFileName.clear();
    FBookAccess.reset(); // the others may have the book now
    ResetFiltersAndTab();
    RebuildView();
    SetSaved(true); // nothing in an empty book to lose
    ShowTitle();
}

void TFormMain::OpenFile() {
    if (!FSaved &&
        !Messages::instance().question(
            this,
            QStringLiteral(
                "現在のファイルは変更されています。変更を保存せず別のファイルを開いてよろしいですか？")))
        return;
    const QString path = FileDialogs::instance().openFileName(
        this, QStringLiteral("住所録ファイルを開く"), DialogFolders::StartFolder(DialogFileKind::AddressBook),
        AddressBookFileFilter());
    if (path.isEmpty())
        return;
    DialogFolders::Remember(DialogFileKind::AddressBook, path);
    const OpenResult result = OpenAddressFile(path);
    // Nothing read (a cancelled password, a file gone): the open book and its state stay.
    if (FProgramEndRequested || result == OpenResult::NotRead)
        return;
    // The categories of the last book need not exist in this one: a filter left set would hide it.
    const BusyCursor busy;
    ResetFiltersAndTab();
    RebuildView();
    if (result != OpenResult::Damaged)
        SetSaved(true);
    ClearInputArea();
    SortByReading();
}

TFormMain::OpenResult TFormMain::OpenAddressFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return OpenResult::NotRead;
    const std::string localPath = toLocalPath(path);
    std::string password;
    const ReadResult header = FUserInfoList.ReadPassword(localPath, password);
    if (!header && header.status != ReadResult::Status::Damaged) {
        Messages::instance().error(this, QString::fromUtf8(header.Text()));
        return OpenResult::NotRead;
    }
    FFormPasswordAuth->SetMessage(
        QStringLiteral("「%1」のファイルのパスワードを入力してください").arg(QFileInfo(path).fileName()));
    switch (CheckFilePassword(password, FPasswordPrompt, this)) {
    case PasswordCheckResult::Continue:
        break;
    case PasswordCheckResult::Cancelled:
        return OpenResult::NotRead;
    case PasswordCheckResult::EndProgram:
        RequestProgramEnd();
        return OpenResult::NotRead;
    }
    // Who else has it open, before it is read: the user may rather not open it.
    auto access = std::make_unique<BookAccess>();
    const BookAccess::Mode mode = access->Open(localPath, OpenPrompts(), FBookAccess.get());
    if (mode == BookAccess::Mode::Cancelled)
        return OpenResult::NotRead;
    if (!access->ReadOnlyReason().empty())
        Messages::instance().information(
            this, QString::fromStdString(access->ReadOnlyReason()) +
                      QStringLiteral("読み取り専用で開きます。\n保存するときは別の名前を指定してください。"));
    ClearInputArea();
    ReadResult loaded;
    {
        const BusyCursor busy;
        FListModel->BeginReset();
        loaded = FUserInfoList.LoadFromFile(localPath);
        FListModel->EndReset();
    }
    if (!loaded) {
        // The book no longer holds the previous file's records, so it must not keep its name.
        FFileName.clear();
        FBookAccess.reset();
        ShowTitle();
        SetSaved(FUserInfoList.Count() == 0);
        // A damaged book gets the fixed message; a file that cannot be read, the system's reason.
        Messages::instance().error(this, loaded.status == ReadResult::Status::Damaged
                                             ? QString::fromUtf8(MessageTexts::LoadFailed)
                                             : QString::fromUtf8(loaded.Text()));
        return OpenResult::Damaged;
    }
    FFileName = path;
    FBookAccess = std::move(access);
    ShowTitle();
    return OpenResult::Loaded;
}

BookOpenPrompts TFormMain::OpenPrompts() {
    BookOpenPrompts prompts;
    prompts.heldByOther = [this](const std::string& message) {
        switch (Messages::instance().choose(this, QString::fromStdString(message),
                                            {QStringLiteral("読み取り専用で開く"),
                                             QStringLiteral("そのまま開く"), QStringLiteral("キャンセル")},
                                            0)) {
        case 0:
            return HeldBookChoice::ReadOnly;
        case 1:
            return HeldBookChoice::OpenAnyway;
        default:
            return HeldBookChoice::Cancel;
        }
    };
    prompts.removeOldLock = [this](const std::string& message) {
        return Messages::instance().question(this, QString::fromStdString(message));
    };
    return prompts;
}

QString TFormMain::CopyProposal() const {
    if (FFileName.isEmpty())
        return DialogFolders::Proposal(DialogFileKind::AddressBook, {});
    const QFileInfo info(FFileName);
    const QString name = info.completeBaseName() + QStringLiteral("のコピー") +
                         (info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix());
    // A folder that cannot be written gets the copy in the documents folder.
    const bool folderWritable = BookAccess::WriteRefusal(toLocalPath(info.absolutePath())).empty();
    const QString folder = folderWritable
                               ? info.absolutePath()
                               : DialogFolders::FirstExistingFolder(
                                     {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    return folder + QStringLiteral("/") + name;
}

QString TFormMain::AskSaveTarget() {
    QString proposal = FFileName.isEmpty() ? DialogFolders::Proposal(DialogFileKind::AddressBook, {})
                       : ReadOnlyBook()    ? CopyProposal()
                                           : FFileName;
    for (;;) {
        const QString path = AskSaveFileName(this, QStringLiteral("住所録ファイルを保存"), proposal,
                                             AddressBookFileFilter(), QStringLiteral(".ZVN"));
        if (path.isEmpty())
            return {};
        DialogFolders::Remember(DialogFileKind::AddressBook, path);
        const std::string local = toLocalPath(path);
        proposal = CopyProposal();
        const bool thisBook = FBookAccess && FBookAccess->IsThisBook(local);
        if (thisBook && FBookAccess->ReadOnly()) {
            Messages::instance().information(
                this, QStringLiteral("読み取り専用で開いているため、このファイルには保存できません。\n"
                                     "別の名前を指定してください。"));
            continue;
        }
        if (QFileInfo::exists(path)) {
            if (const std::string refusal = BookAccess::WriteRefusal(local); !refusal.empty()) {
                Messages::instance().information(this, QString::fromStdString(refusal) +
                                                           QStringLiteral("\n別の名前を指定してください。"));
                continue;
            }
        }
        if (thisBook) {
            const std::string changed = FBookAccess->ChangedOnDiskMessage(local);
            if (changed.empty())
                return path;
            switch (Messages::instance().choose(
                this, QString::fromStdString(changed),
                {QStringLiteral("別名で保存"), QStringLiteral("上書きする"), QStringLiteral("キャンセル")},
                0)) {
            case 0:
                continue;
            case 1:
                return path;
            default:
                return {};
            }
        }
        const std::string held = BookAccess::HeldByOtherMessage(local);
        if (held.empty() || Messages::instance().question(
                                this, QString::fromStdString(held) +
                                          QStringLiteral("\nこのファイルに上書きしてよろしいですか？")))
            return path;
    }
}

void TFormMain::SaveFile() {
    const QString path = AskSaveTarget();
    if (path.isEmpty())
        return;
    if (const WriteResult saved = FUserInfoList.SaveToFile(toLocalPath(path)); !saved) {
        // A book cut short on the way gets the window's own message; a target refused at the start
        // gets the system's reason.
        Messages::instance().error(this, saved.status == WriteResult::Status::WriteFailed
                                             ? QString::fromUtf8(MessageTexts::SaveFailed)
                                             : QString::fromLocal8Bit(saved.Text().c_str()));
        return;
    }
    if (!FBookAccess)
        FBookAccess = std::make_unique<BookAccess>();
    FBookAccess->Saved(toLocalPath(path));
    FFileName = path;
    ShowTitle();
    SetSaved(true);
}

bool TFormMain::OpenFromCommandLine(const QString& argument) {
    if (argument.isEmpty())
        return true;
    if (!QFileInfo(argument).isFile()) {
        Messages::instance().information(this, QStringLiteral("「%1」は存在しません").arg(argument));
        return true;
    }
    OpenAddressFile(argument);
    if (FProgramEndRequested)
        return false;
    RefreshView();
    return true;
}

bool TFormMain::RunFirstShowSteps() {
    if (FProgramEndRequested)
        return false;
    FFormPasswordAuth->SetMessage(QStringLiteral("ソフト起動時のパスワードを入力してください"));
    if (CheckStartupPassword(FMailConfig->UseSoftPassword, FMailConfig->SoftPassword, FPasswordPrompt,
                             this) != PasswordCheckResult::Continue) {
        RequestProgramEnd();
        return false;
    }
    if (FUserInfoList.Count() > 0)
        return true;
    const AutoOpenSetting autoOpen = ReadAutoOpen(FDataFolder.ConfigFileName());
    if (!autoOpen.enabled)
        return true;
    const QString path = toQString(autoOpen.fileName);
    if (QFileInfo(path).isFile()) {
        OpenAddressFile(path);
        if (FProgramEndRequested)
            return false;
        RefreshView();
    } else if (!path.isEmpty()) {
        Messages::instance().information(
            this, QStringLiteral(
                      "自動読み込みに設定されている「%1」は、削除又は移動されたため開く事ができませんでした")
                      .arg(QFileInfo(path).fileName()));
    }
    return true;
}

void TFormMain::EditSenders() {
    // A cancelled editor leaves the list exactly as it was, as a reload of sender.dat would.
    if (!FSenderEditor(FSenderInfoList))
        return;
    SetSaved(false);
    if (const WriteResult written = SaveSenderFile(FDataFolder.SenderFileName(), FSenderInfoList); !written)
        Messages::instance().error(this,
                                   QStringLiteral("差出人ファイル（sender.dat）を保存できませんでした\r\n") +
                                       QString::fromLocal8Bit(written.Text().c_str()));
}

void TFormMain::EditSettings() {
    if (!FConfigEditor(FUserInfoList, *FMailConfig))
        return;
    // Reloading sets both filters to "指定なし"; the list follows only when a filter was set, so the
    // shown record stays in the input area otherwise.
    const bool filtered = selectedCategory(CBDisplayCategory_1) || selectedCategory(CBDisplayCategory_2);
    LoadChoiceLists();
    if (filtered)
        RefreshView();
    SetSaved(false);
    ShowTitle();
}

void TFormMain::SendDirectMail() {
    if (!FMailConfig->IsConfigured()) {
        Messages::instance().information(this, QString::fromUtf8(MessageTexts::MailNotConfigured));
        return;
    }
    if (FViewList.Count() == 0) {
        Messages::instance().information(this, QString::fromUtf8(MessageTexts::NoMailRecipients));
        return;
    }
    FDirectMailOpener(FViewList, *FMailConfig);
}

void TFormMain::ImportCsv() {
    const QString path = FileDialogs::instance().openFileName(this, QStringLiteral("CSVファイルを開く"),
                                                              DialogFolders::StartFolder(DialogFileKind::Csv),
                                                              ImportFileFilter());
    if (path.isEmpty())
        return;
    DialogFolders::Remember(DialogFileKind::Csv, path);
    std::string bytes;
    if (const ReadResult read = readWholeFile(toLocalPath(path), bytes); !read) {
        Messages::instance().error(this, QString::fromUtf8(read.Text()));
        return;
    }
    if (path.endsWith(QStringLiteral(".vcf"), Qt::CaseInsensitive)) {
        ImportVCard(bytes);
        return;
    }
    // A file that cannot be read as text is reported by the dialog and nothing of it is taken.
    if (!FFormImport->SetSource(std::move(bytes), path, FUserInfoList))
        return;
    if (FModalRunner(*FFormImport) != QDialog::Accepted)
        return;
    SetSaved(false);
    RebuildView();
    SortByReading();
    ClearInputArea();
}

void TFormMain::ImportVCard(const std::string& bytes) {
    // Every card is taken or none: a card that cannot be held is named, and the book stays as it was.
    VCardImportResult cards = ReadVCards(bytes, ImportUseType::NoCheck, nowDateTime());
    if (!cards.ok()) {
        QStringList problems;
        for (const std::string& problem : cards.problems)
            problems << QString::fromStdString(problem);
        Messages::instance().error(this, problems.join(QLatin1Char('\n')));
        return;
    }
    TUserInfoList incoming;
    for (auto& record : cards.records)
        incoming.Add(std::move(record));
    const int added = AddImportedRecords(this, FUserInfoList, incoming);
    Messages::instance().information(this, QString::fromUtf8(MessageTexts::ImportDone).arg(added));
    if (added == 0)
        return;
    SetSaved(false);
    RebuildView();
    SortByReading();
    ClearInputArea();
}

void TFormMain::CheckAddresses() {
    AddressChecker checker;
    if (const ReadResult read = checker.Load(FDataFolder.ZipFileName()); !read) {
        Messages::instance().error(this, QStringLiteral("郵便番号辞書を読めません: ") +
                                             QString::fromUtf8(read.Text()));
        return;
    }
    // The whole book as the list shows it on 全 by reading: the order zorvane-cli check-addresses prints.
    TUserInfoList byReading(TUserInfoList::Ownership::Reference);
    RebuildViewList(FUserInfoList, byReading, AddressListFilter{});
    SortViewList(byReading, AddressListColumns::IndexOf(RecordItemId::PersonalFullNameKana), true);
    OpenAddressCheck(this, byReading, checker, false);
}

bool TFormMain::CheckBeforePrint(QWidget* parent, const std::vector<const TUserInfo*>& records) {
    AddressChecker checker;
    // Without a dictionary there is nothing to compare with, and the print is not held up for it.
    if (!checker.Load(FDataFolder.ZipFileName()))
        return true;
    return OfferAddressCheckBeforePrint(parent, checker, records, [&] {
        // The print window holds the records read-only; the check writes the book's own, in print order.
        TUserInfoList printed(TUserInfoList::Ownership::Reference);
        for (TUserInfo* record : FUserInfoList.Own(records))
            printed.Add(record);
        OpenAddressCheck(parent, printed, checker, true);
    });
}

void TFormMain::OpenAddressCheck(QWidget* parent, const TUserInfoList& records, const AddressChecker& checker,
                                 bool beforePrint) {
    auto* form = new TFormAddressCheck(parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // A fix writes the record: the input area must not show it as it was.
    ClearInputArea();
    auto changed = [this] {
        SetSaved(false);
        RebuildView();
        SortByReading(); // as the list was, not in the book's order
    };
    if (beforePrint)
        form->SetPrintTarget(records, checker, changed);
    else
        form->SetTarget(records, checker, false, changed);
    FModalRunner(*form);
}

void TFormMain::CheckDuplicates() {
    auto* form = new TFormDuplicates(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The window deletes records: none may stay in the input area.
    ClearInputArea();
    form->SetTarget(FUserInfoList, [this] {
        SetSaved(false);
        RebuildView();
        SortByReading(); // as the list was, not in the book's order
    });
    FModalRunner(*form);
}

void TFormMain::ExportCsv() {
    // The records as the list shows them: the tab, the filters and the sort the user sees. The
    // dialog asks for the file once the user has chosen CSV or vCard.
    FFormExport->SetTarget(QString(), FViewList, QStringLiteral("一覧に表示中の"));
    FModalRunner(*FFormExport);
}

void TFormMain::RequestProgramEnd() {
    FProgramEndRequested = true;
    emit programEndRequested();
}

void TFormMain::closeEvent(QCloseEvent* event) {
    if (!FSaved && !FProgramEndRequested &&
        !Messages::instance().question(
            this, QStringLiteral("現在のファイルは変更されています。保存せず終了してよろしいですか？"))) {
        event->ignore();
        return;
    }
    FBookAccess.reset(); // the lock goes with the window
    event->accept();
}

void TFormMain::PrintButtonClick() {
    if (FViewList.Marked().empty()) {
        Messages::instance().information(this, QStringLiteral("印刷対象がありません"));
        return;
    }
    std::function<void()> open;
    switch (FPrintWindows.chooseKind()) {
    case TFormSelectPrintType::Atena:
        open = FPrintWindows.address;
        break;
    case TFormSelectPrintType::Ichiran:
        open = FPrintWindows.list;
        break;
    case TFormSelectPrintType::Karute:
        open = FPrintWindows.karute;
        break;
    case TFormSelectPrintType::FaxSender:
        open = FPrintWindows.fax;
        break;
    default:
        break;
    }
    if (open)
        open();
}
