#include "UnitFormMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <vector>

#include "AddressListColumns.h"
#include "AddressListModel.h"
#include "AddressListSorter.h"
#include "CommonSettings.h"
#include "FileFilters.h"
#include "KanaTabBar.h"
#include "ListFile.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "QtText.h"
#include "SaveFileName.h"
#include "SenderFile.h"
#include "ThMailConfig.h"
#include "UnitFormConfig.h"
#include "UnitFormCustomPrint.h"
#include "UnitFormDirectMail.h"
#include "UnitFormEditPassword.h"
#include "UnitFormImport.h"
#include "UnitFormPasswordAuth.h"
#include "UnitFormPrintAllAddressList.h"
#include "UnitFormPrintFaxSender.h"
#include "UnitFormPrintKarute.h"
#include "UnitFormPrintPreview.h"
#include "UnitFormSearch.h"
#include "UnitFormSelectPrintType.h"
#include "UnitFormSender.h"
#include "fileio.h"

static void initIconResources() {
    Q_INIT_RESOURCE(icons);
}

namespace {

const QString kTitle = QStringLiteral("Hakumo");

QToolButton* makeButton(QWidget* parent, const char* name, const QString& icon, const QString& caption,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(icon)));
    button->setIconSize(QSize(32, 32));
    button->setText(caption);
    button->setToolTip(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(68);
    return button;
}

// The items of a display filter: "指定なし", then the list file's lines (their bytes kept as data).
void fillDisplayFilter(QComboBox* box, const std::string& listFile) {
    std::vector<std::string> items;
    readListFile(listFile, items); // a missing or unreadable file gives an empty list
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
    FDocumentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    BuildWindow();
    CreateDialogs();
    LoadSenders();
    LoadMailConfig();
    LoadDisplayFilters();
    ClearInputArea();
    ShowCount();
    FSaved = true;
    ShowTitle();
}

TFormMain::~TFormMain() {
    // The list view must not read the view list while the records go away.
    LVAddressList->setModel(nullptr);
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
    splitter->addWidget(BuildListArea());

    // The record input area (顧客情報) has its own window part; it starts empty and disabled.
    FInputArea = new QGroupBox(QStringLiteral("顧客情報"), splitter);
    FInputArea->setObjectName(QStringLiteral("GBInputArea"));
    FInputArea->setMinimumWidth(340);
    splitter->addWidget(FInputArea);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    layout->addWidget(splitter, 1);

    setCentralWidget(central);
    setMinimumSize(990, 680);
    resize(1180, 760);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        resize(size().boundedTo(area.size()).expandedTo(minimumSize()));
        move(area.center() - rect().center());
    }
}

// The dialogs of this window, created once and reused.
void TFormMain::CreateDialogs() {
    FFormSender = new TFormSender(this);
    FFormPasswordAuth = new TFormPasswordAuth(this);
    FFormEditPassword = new TFormEditPassword(this);
    FPasswordPrompt = PromptWith(*FFormPasswordAuth);
    FSenderEditor = [this](TSenderInfoList& senders) { return FFormSender->Execute(senders); };
    FFormSearch = new TFormSearch(FDataFolder.Category1FileName(), FDataFolder.Category2FileName(), this);
    FFormImport = new TFormImport(this);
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
                            QStringLiteral("住所録ファイルを開きます"));
    pngBtnSave = makeButton(PanelMenu, "pngBtnSave", "save", QStringLiteral("保存"),
                            QStringLiteral("住所録ファイルを保存します"));
    pngBtnAddSender = makeButton(PanelMenu, "pngBtnAddSender", "sender", QStringLiteral("差出人"),
                                 QStringLiteral("差出人を登録します"));
    pngBtnPrint = makeButton(PanelMenu, "pngBtnPrint", "print", QStringLiteral("印刷"),
                             QStringLiteral("印刷チェックの付いた顧客を印刷します"));
    pngBtnConfig = makeButton(PanelMenu, "pngBtnConfig", "config", QStringLiteral("設定"),
                              QStringLiteral("分類・敬称・メール・パスワードを設定します"));
    PngBtnDirectMail = makeButton(PanelMenu, "PngBtnDirectMail", "mail", QStringLiteral("一斉メール"),
                                  QStringLiteral("表示中の顧客にメールを送信します"));
    pngBtnImport = makeButton(PanelMenu, "pngBtnImport", "import", QStringLiteral("CSV取込"),
                              QStringLiteral("CSVファイルから顧客データを取り込みます"));
    pngBtnExport = makeButton(PanelMenu, "pngBtnExport", "export", QStringLiteral("CSV出力"),
                              QStringLiteral("顧客データをCSVファイルに書き出します"));
    pngBtnNew = makeButton(PanelMenu, "pngBtnNew", "new", QStringLiteral("新規作成"),
                           QStringLiteral("新しい住所録を作成します"));
    PngBtnZipUpdate = makeButton(PanelMenu, "PngBtnZipUpdate", "zipupdate", QStringLiteral("郵便番号更新"),
                                 QStringLiteral("郵便番号辞書を更新します"));

    for (QToolButton* button :
         {pngBtnAddAddress, pngBtnOpen, pngBtnSave, pngBtnAddSender, pngBtnPrint, pngBtnConfig,
          PngBtnDirectMail, pngBtnImport, pngBtnExport, pngBtnNew, PngBtnZipUpdate})
        bar->addWidget(button);
    bar->addStretch(1);

    // Windows that join in later work stay unavailable until then.
    for (QToolButton* button : {pngBtnAddAddress, pngBtnExport, PngBtnZipUpdate})
        button->setEnabled(false);

    connect(pngBtnOpen, &QToolButton::clicked, this, &TFormMain::OpenFile);
    connect(pngBtnSave, &QToolButton::clicked, this, &TFormMain::SaveFile);
    connect(pngBtnNew, &QToolButton::clicked, this, &TFormMain::NewFile);
    connect(pngBtnAddSender, &QToolButton::clicked, this, &TFormMain::EditSenders);
    connect(PngBtnDirectMail, &QToolButton::clicked, this, &TFormMain::SendDirectMail);
    connect(pngBtnConfig, &QToolButton::clicked, this, &TFormMain::EditSettings);
    connect(pngBtnPrint, &QToolButton::clicked, this, &TFormMain::PrintButtonClick);
    connect(pngBtnImport, &QToolButton::clicked, this, &TFormMain::ImportCsv);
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
    auto* filters = new QHBoxLayout(GBDisplayCategory);
    filters->setContentsMargins(8, 2, 8, 4);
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
    filters->addWidget(label1);
    filters->addWidget(CBDisplayCategory_1);
    filters->addSpacing(12);
    filters->addWidget(label2);
    filters->addWidget(CBDisplayCategory_2);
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
    FActionDelete = PopupMenuMain->addAction(QStringLiteral("選択中の顧客データを削除する"));
    FActionDelete->setObjectName(QStringLiteral("PopupDelete"));

    connect(PopupMenuMain, &QMenu::aboutToShow, this, &TFormMain::UpdatePopupMenu);
    connect(FActionPrintCheckOn, &QAction::triggered, this, [this] { SetPrintCheckOfSelection(true); });
    connect(FActionPrintCheckOff, &QAction::triggered, this, [this] { SetPrintCheckOfSelection(false); });
    connect(FActionDelete, &QAction::triggered, this, &TFormMain::DeleteSelectedRecords);
    connect(LVAddressList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenuMain->popup(LVAddressList->viewport()->mapToGlobal(pos)); });
    connect(header, &QHeaderView::sectionClicked, this, &TFormMain::SortByColumn);
    connect(TCAddressList, &KanaTabBar::tabActivated, this, &TFormMain::RefreshView);
    connect(CBDisplayCategory_1, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshView);
    connect(CBDisplayCategory_2, &QComboBox::currentIndexChanged, this, &TFormMain::RefreshView);
    connect(LVAddressList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormMain::OnSelectionChanged);
    return area;
}

void TFormMain::LoadSenders() {
    const SenderFileResult result = LoadSendersAtStart(FDataFolder.SenderFileName(), FSenderInfoList);
    QString text;
    switch (result.status) {
    case SenderFileStatus::Empty:
    case SenderFileStatus::Damaged:
        text = QStringLiteral("差出人ファイル（sender.dat）が破損しているため差出人を読み込めません。\r\n"
                              "空の差出人で起動します。ファイルは差出人を保存するまで変更されません。");
        break;
    case SenderFileStatus::IoError:
        text =
            QStringLiteral("差出人ファイル（sender.dat）を読み書きできません。\r\n空の差出人で起動します。");
        break;
    default:
        return;
    }
    if (!result.reason.empty())
        text += QStringLiteral("\r\n") + (result.status == SenderFileStatus::IoError
                                              ? QString::fromLocal8Bit(result.reason.c_str())
                                              : toQString(result.reason));
    Messages::instance().error(this, text);
}

void TFormMain::LoadMailConfig() {
    FMailConfig = std::make_unique<TthMailConfig>();
    if (!FMailConfig->LoadFromFile(FDataFolder.MailFileName())) {
        Messages::instance().error(this,
                                   QStringLiteral("設定ファイルが破損しているため設定を読み込めません"));
        FMailConfig = std::make_unique<TthMailConfig>();
    } else if (FMailConfig->PasswordsUnreadable()) {
        Messages::instance().information(
            this,
            QStringLiteral("保存されたパスワードを読み出せませんでした。設定画面で入力し直してください"));
    }
}

void TFormMain::LoadDisplayFilters() {
    fillDisplayFilter(CBDisplayCategory_1, FDataFolder.Category1FileName());
    fillDisplayFilter(CBDisplayCategory_2, FDataFolder.Category2FileName());
}

AddressListFilter TFormMain::CurrentFilter() const {
    AddressListFilter filter;
    filter.tab = TCAddressList->currentIndex();
    filter.category1 = selectedCategory(CBDisplayCategory_1);
    filter.category2 = selectedCategory(CBDisplayCategory_2);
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

void TFormMain::SelectCurrentUserRow() {
    if (!FCurrentUser)
        return;
    const int row = FViewList.IndexOf(FCurrentUser);
    LVAddressList->clearSelection();
    if (row < 0)
        return;
    const QModelIndex index = FListModel->index(row, 0);
    LVAddressList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                QItemSelectionModel::Rows);
    LVAddressList->scrollTo(index);
}

void TFormMain::OnSelectionChanged() {
    const QModelIndex current = LVAddressList->selectionModel()->currentIndex();
    const bool selected = current.isValid() && LVAddressList->selectionModel()->isRowSelected(current.row());
    FCurrentUser = selected ? FListModel->RecordAt(current.row()) : nullptr;
}

void TFormMain::ShowTitle() {
    if (FFileName.trimmed().isEmpty())
        setWindowTitle(kTitle);
    else
        setWindowTitle(kTitle + QStringLiteral(" - ") + QFileInfo(FFileName).fileName());
}

void TFormMain::ShowCount() {
    LblPrintCount->setText(QStringLiteral("%1/%2件該当").arg(FViewList.Count()).arg(FUserInfoList.Count()));
}

void TFormMain::ClearInputArea() {
    FCurrentUser = nullptr;
    FInputArea->setEnabled(false);
}

void TFormMain::UpdatePopupMenu() {
    const bool any = LVAddressList->selectionModel()->hasSelection();
    FActionPrintCheckOn->setEnabled(any);
    FActionPrintCheckOff->setEnabled(any);
    FActionDelete->setEnabled(any);
}

void TFormMain::SetPrintCheckOfSelection(bool on) {
    const QModelIndexList rows = LVAddressList->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    for (const QModelIndex& index : rows)
        if (TUserInfo* record = FListModel->RecordAt(index.row()))
            record->CommonPrintCheck = on;
    FSaved = false;
    FListModel->RefreshRows();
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
    FSaved = false;
    RebuildView();
}

void TFormMain::ResetFiltersAndTab() {
    const QSignalBlocker tabs(TCAddressList);
    const QSignalBlocker filter1(CBDisplayCategory_1);
    const QSignalBlocker filter2(CBDisplayCategory_2);
    TCAddressList->setCurrentIndex(0);
    CBDisplayCategory_1->setCurrentIndex(0);
    CBDisplayCategory_2->setCurrentIndex(0);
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
    ResetFiltersAndTab();
    RebuildView();
    ShowTitle();
}

void TFormMain::OpenFile() {
    if (!FSaved &&
        !Messages::instance().question(
            this,
            QStringLiteral(
                "現在のファイルは変更されています。変更を保存せず別のファイルを開いてよろしいですか？")))
        return;
    const QString path = FileDialogs::instance().openFileName(this, QStringLiteral("住所録ファイルを開く"),
                                                              FDocumentsDir, AddressBookFileFilter());
    if (path.isEmpty())
        return;
    OpenAddressFile(path);
    if (FProgramEndRequested)
        return;
    {
        const QSignalBlocker tabs(TCAddressList);
        TCAddressList->setCurrentIndex(0);
    }
    RebuildView();
    FSaved = true;
    ClearInputArea();
    SortByReading();
}

bool TFormMain::OpenAddressFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    const std::string localPath = toLocalPath(path);
    std::string password;
    try {
        password = FUserInfoList.ReadPassword(localPath);
    } catch (const std::exception& e) {
        Messages::instance().error(this, QString::fromLocal8Bit(e.what()));
        return false;
    }
    switch (CheckFilePassword(password, FPasswordPrompt, this)) {
    case PasswordCheckResult::Continue:
        break;
    case PasswordCheckResult::Cancelled:
        return false;
    case PasswordCheckResult::EndProgram:
        RequestProgramEnd();
        return false;
    }
    ClearInputArea();
    bool loaded = false;
    QString failure = QString::fromUtf8(MessageTexts::LoadFailed);
    FListModel->BeginReset();
    try {
        loaded = FUserInfoList.LoadFromFile(localPath);
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    FListModel->EndReset();
    if (!loaded) {
        Messages::instance().error(this, failure);
        return false;
    }
    FFileName = path;
    ShowTitle();
    return true;
}

void TFormMain::SaveFile() {
    QString proposal = FFileName.isEmpty() ? FDocumentsDir : FFileName;
    const QString path = AskSaveFileName(this, QStringLiteral("住所録ファイルを保存"), proposal,
                                         AddressBookFileFilter(), QStringLiteral(".ZVN"));
    if (path.isEmpty())
        return;
    bool saved = false;
    try {
        saved = FUserInfoList.SaveToFile(toLocalPath(path));
    } catch (const std::exception& e) {
        Messages::instance().error(this, QString::fromLocal8Bit(e.what()));
        return;
    }
    if (!saved) {
        Messages::instance().error(this, QString::fromUtf8(MessageTexts::SaveFailed));
        return;
    }
    FFileName = path;
    ShowTitle();
    FSaved = true;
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
    FSaved = false;
    const SenderFileResult result = SaveSenderFile(FDataFolder.SenderFileName(), FSenderInfoList);
    if (!result.ok())
        Messages::instance().error(this,
                                   QStringLiteral("差出人ファイル（sender.dat）を保存できませんでした\r\n") +
                                       QString::fromLocal8Bit(result.reason.c_str()));
}

void TFormMain::EditSettings() {
    if (!FConfigEditor(FUserInfoList, *FMailConfig))
        return;
    LoadDisplayFilters();
    RefreshView();
    FSaved = false;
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
                                                              FDocumentsDir, CsvFileFilter());
    if (path.isEmpty())
        return;
    std::string bytes;
    std::string error;
    if (!readWholeFile(toLocalPath(path), bytes, &error)) {
        Messages::instance().error(this, QString::fromLocal8Bit(error.c_str()));
        return;
    }
    // A file that cannot be read as text is reported by the dialog and nothing of it is taken.
    if (!FFormImport->SetSource(std::move(bytes), path, FUserInfoList))
        return;
    if (FModalRunner(*FFormImport) != QDialog::Accepted)
        return;
    FSaved = false;
    RebuildView();
    SortByReading();
    ClearInputArea();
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
    event->accept();
}

void TFormMain::PrintButtonClick() {
    bool marked = false;
    for (int i = 0; i < FViewList.Count() && !marked; ++i)
        marked = FViewList.Items(i)->CommonPrintCheck;
    if (!marked) {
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
