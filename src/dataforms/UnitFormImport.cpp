#include "UnitFormImport.h"

#include "ImportedRecords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "QtText.h"
#include "UnitUserInfo.h"

namespace {

QToolButton* speedButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(72);
    return button;
}

QTableWidgetItem* cell(const QString& text = {}) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

QString DecodeFailureMessage(const ReadResult& result) {
    return QString::fromUtf8(DecodeFailureText(result)).arg(result.line);
}

TFormImport::TFormImport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormImport"));
    setWindowTitle(QStringLiteral("インポート"));

    LblFileName = new QLabel(this);
    LblFileName->setObjectName(QStringLiteral("LblFileName"));
    CBEncoding = new QComboBox(this);
    CBEncoding->setObjectName(QStringLiteral("CBEncoding"));
    CBEncoding->addItems({QStringLiteral("自動"), QStringLiteral("Shift-JIS"), QStringLiteral("UTF-8")});
    auto* encodingLabel = new QLabel(QStringLiteral("文字コード"), this);
    encodingLabel->setBuddy(CBEncoding);

    SGMain = new QTableWidget(0, 2, this);
    SGMain->setObjectName(QStringLiteral("SGMain"));
    SGMain->horizontalHeader()->setVisible(false);
    SGMain->verticalHeader()->setVisible(false);
    SGMain->setSelectionBehavior(QAbstractItemView::SelectRows);
    SGMain->setSelectionMode(QAbstractItemView::SingleSelection);
    SGMain->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGMain->setWordWrap(false);
    SGMain->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    SGMain->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    SGMain->setColumnWidth(1, 150);
    SGMain->verticalHeader()->setDefaultSectionSize(SGMain->fontMetrics().height() + 6);
    SGMain->setMinimumSize(430, 300);

    ListBoxContents = new QListWidget(this);
    ListBoxContents->setObjectName(QStringLiteral("ListBoxContents"));
    for (const std::string& item : ImportItems::ListContents())
        ListBoxContents->addItem(toQString(item));
    ListBoxContents->setMinimumWidth(150);

    SBAddContent = speedButton(this, QStringLiteral("← 追加"), "SBAddContent");
    SBDelContent = speedButton(this, QStringLiteral("削除"), "SBDelContent");
    SBPrev = speedButton(this, QStringLiteral("←"), "SBPrev");
    SBNext = speedButton(this, QStringLiteral("→"), "SBNext");
    SBPrev->setMinimumWidth(36);
    SBNext->setMinimumWidth(36);
    LblPageCount = new QLabel(QStringLiteral("0/0"), this);
    LblPageCount->setObjectName(QStringLiteral("LblPageCount"));
    LblPageCount->setAlignment(Qt::AlignCenter);
    LblPageCount->setMinimumWidth(80);

    CBFirstLineDisregarded = new QCheckBox(QStringLiteral("1行目を無視する"), this);
    CBFirstLineDisregarded->setObjectName(QStringLiteral("CBFirstLineDisregarded"));

    GBImportType =
        new QGroupBox(QStringLiteral("用途を指定してインポート(項目選択の方が優先されます）"), this);
    GBImportType->setObjectName(QStringLiteral("GBImportType"));
    FUseTypeButtons = new QButtonGroup(this);
    auto* useTypes = new QHBoxLayout(GBImportType);
    const struct {
        const char* name;
        const char* caption;
        ImportUseType type;
    } radios[] = {{"RBUseTypeNoCheck", "指定しない", ImportUseType::NoCheck},
                  {"RBUseTypePersonal", "個人用", ImportUseType::Personal},
                  {"RBUseTypeOffice", "会社用", ImportUseType::Office}};
    for (const auto& r : radios) {
        auto* button = new QRadioButton(QString::fromUtf8(r.caption), GBImportType);
        button->setObjectName(QLatin1String(r.name));
        FUseTypeButtons->addButton(button, static_cast<int>(r.type));
        useTypes->addWidget(button);
    }
    useTypes->addStretch(1);
    FUseTypeButtons->button(static_cast<int>(ImportUseType::NoCheck))->setChecked(true);

    ProgressBarStatus = new QProgressBar(this);
    ProgressBarStatus->setObjectName(QStringLiteral("ProgressBarStatus"));
    ProgressBarStatus->setTextVisible(false);
    ProgressBarStatus->setValue(0);

    BtnImport = NamedButton(this, QStringLiteral("インポートする"), "BtnImport");
    BtnImport->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");

    // Layout: the file and its encoding; the grid, the assignment buttons and the item list; the
    // preview navigation; the options; progress and buttons.
    auto* top = new QHBoxLayout;
    top->addWidget(LblFileName, 1);
    top->addWidget(encodingLabel);
    top->addWidget(CBEncoding);

    auto* assign = new QVBoxLayout;
    assign->addStretch(1);
    assign->addWidget(SBAddContent);
    assign->addWidget(SBDelContent);
    assign->addStretch(1);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("項目対応表"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("項目選択"), this), 0, 2);
    grid->addWidget(SGMain, 1, 0);
    grid->addLayout(assign, 1, 1);
    grid->addWidget(ListBoxContents, 1, 2);
    grid->setColumnStretch(0, 1);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(SBPrev);
    navigation->addWidget(LblPageCount);
    navigation->addWidget(SBNext);
    navigation->addStretch(1);
    navigation->addWidget(CBFirstLineDisregarded);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    layout->addLayout(navigation);
    layout->addWidget(GBImportType);
    layout->addWidget(ProgressBarStatus);
    layout->addLayout(ButtonRow({BtnImport, BtnCancel}));
    resize(720, 560);

    connect(SBAddContent, &QToolButton::clicked, this, &TFormImport::SBAddContentClick);
    connect(SBDelContent, &QToolButton::clicked, this, &TFormImport::SBDelContentClick);
    connect(SBNext, &QToolButton::clicked, this, &TFormImport::SBNextClick);
    connect(SBPrev, &QToolButton::clicked, this, &TFormImport::SBPrevClick);
    connect(ListBoxContents, &QListWidget::itemDoubleClicked, this, &TFormImport::SBAddContentClick);
    connect(BtnImport, &QPushButton::clicked, this, &TFormImport::BtnImportClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBEncoding, &QComboBox::currentIndexChanged, this, &TFormImport::OnEncodingChanged);
}

TextEncoding TFormImport::ChosenEncoding() const {
    switch (CBEncoding->currentIndex()) {
    case 1:
        return TextEncoding::ShiftJis;
    case 2:
        return TextEncoding::Utf8;
    default:
        return TextEncoding::Auto;
    }
}

bool TFormImport::SetSource(std::string bytes, const QString& fileName, TUserInfoList& target) {
    FTargetList = &target;
    FImported = 0;
    ProgressBarStatus->setValue(0);
    LblFileName->setText(QStringLiteral("ファイル: %1").arg(QFileInfo(fileName).fileName()));
    LblFileName->setToolTip(fileName);
    FBytes = std::move(bytes);
    {
        const QSignalBlocker blocker(CBEncoding);
        CBEncoding->setCurrentIndex(0);
    }
    if (!Decode(TextEncoding::Auto))
        return false;
    FEncodingIndex = 0;
    FPreviewIndex = 0;
    FillGrid();
    ShowPreviewLine();
    return true;
}

bool TFormImport::Decode(TextEncoding encoding) {
    CsvTable table;
    const ReadResult result = ReadCsvBytes(FBytes, encoding, table);
    if (!result.ok()) {
        Messages::instance().error(this, DecodeFailureMessage(result));
        return false;
    }
    FTable = std::move(table);
    return true;
}

void TFormImport::OnEncodingChanged() {
    if (!Decode(ChosenEncoding())) {
        // The file stays read as before.
        const QSignalBlocker blocker(CBEncoding);
        CBEncoding->setCurrentIndex(FEncodingIndex);
        return;
    }
    FEncodingIndex = CBEncoding->currentIndex();
    if (FPreviewIndex >= LineCount())
        FPreviewIndex = 0;
    FillGrid();
    ShowPreviewLine();
}

void TFormImport::FillGrid() {
    const int rows = static_cast<int>(FTable.widest);
    if (FAssignments.size() < static_cast<std::size_t>(rows))
        FAssignments.resize(static_cast<std::size_t>(rows));
    SGMain->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        SGMain->setItem(row, 0, cell());
        SGMain->setItem(row, 1, cell(FAssignments[static_cast<std::size_t>(row)]));
    }
    if (rows > 0)
        SGMain->setCurrentCell(0, 0);
}

void TFormImport::ShowPreviewLine() {
    const bool beyond = FPreviewIndex >= LineCount();
    const std::vector<std::string> none;
    const std::vector<std::string>& fields =
        beyond ? none : FTable.records[static_cast<std::size_t>(FPreviewIndex)].fields;
    for (int row = 0; row < SGMain->rowCount(); ++row) {
        QString text;
        if (static_cast<std::size_t>(row) < fields.size())
            text = toQString(PreviewFieldText(fields[static_cast<std::size_t>(row)]));
        SGMain->item(row, 0)->setText(text);
    }
    LblPageCount->setText(LineCount() == 0 ? QStringLiteral("0/0")
                                           : QStringLiteral("%1/%2").arg(FPreviewIndex + 1).arg(LineCount()));
}

void TFormImport::SBNextClick() {
    if (LineCount() == 0)
        return;
    FPreviewIndex = FPreviewIndex + 1 >= LineCount() ? 0 : FPreviewIndex + 1;
    ShowPreviewLine();
}

void TFormImport::SBPrevClick() {
    if (LineCount() == 0)
        return;
    FPreviewIndex = FPreviewIndex <= 0 ? LineCount() - 1 : FPreviewIndex - 1;
    ShowPreviewLine();
}

void TFormImport::SBAddContentClick() {
    const QListWidgetItem* selected = ListBoxContents->currentItem();
    if (!selected || !selected->isSelected()) {
        Messages::instance().information(this, QStringLiteral("追加する項目を選択して下さい"));
        return;
    }
    const int current = SGMain->currentRow();
    if (current < 0)
        return;
    // An item is assigned to one field at most.
    for (int row = 0; row < SGMain->rowCount(); ++row) {
        if (FAssignments[static_cast<std::size_t>(row)] == selected->text()) {
            FAssignments[static_cast<std::size_t>(row)].clear();
            SGMain->item(row, 1)->setText(QString());
        }
    }
    FAssignments[static_cast<std::size_t>(current)] = selected->text();
    SGMain->item(current, 1)->setText(selected->text());
}

void TFormImport::SBDelContentClick() {
    const int current = SGMain->currentRow();
    if (current < 0)
        return;
    FAssignments[static_cast<std::size_t>(current)].clear();
    SGMain->item(current, 1)->setText(QString());
}

ImportOptions TFormImport::Options() const {
    ImportOptions options;
    for (int row = 0; row < SGMain->rowCount(); ++row)
        options.assignments.push_back(fromQString(FAssignments[static_cast<std::size_t>(row)]));
    options.skipFirstLine = CBFirstLineDisregarded->isChecked();
    options.useType = static_cast<ImportUseType>(std::max(0, FUseTypeButtons->checkedId()));
    return options;
}

void TFormImport::BtnImportClick() {
    if (!FTargetList)
        return;
    ProgressBarStatus->setRange(0, std::max(0, LineCount() - 1));
    // Into a list of their own first, so that rows that duplicate customers can be left out.
    TUserInfoList incoming;
    ImportRecords(FTable, Options(), incoming, [this](int index) { ProgressBarStatus->setValue(index); });
    FImported = AddImportedRecords(this, *FTargetList, incoming);
    Messages::instance().information(this, QString::fromUtf8(MessageTexts::ImportDone).arg(FImported));
    accept();
}
