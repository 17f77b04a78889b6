#include "UnitFormExport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "DialogFolders.h"
#include "DialogParts.h"
#include "FileFilters.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "QtText.h"
#include "SaveFileName.h"
#include "UnitUserInfo.h"
#include "VCardExport.h"
#include "fileio.h"

namespace {

// Check boxes per row in each group.
constexpr int kBoxesPerRow = 4;

} // namespace

TFormExport::TFormExport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormExport"));
    setWindowTitle(QStringLiteral("エクスポート"));

    LblTarget = new QLabel(this);
    LblTarget->setObjectName(QStringLiteral("LblTarget"));
    LblTarget->setWordWrap(true);
    auto* prompt = new QLabel(QStringLiteral("■エクスポートする項目を選択してください。"), this);
    CBMidashi = new QCheckBox(QStringLiteral("1行目に見出しをつける"), this);
    CBMidashi->setObjectName(QStringLiteral("CBMidashi"));
    CBMidashi->setChecked(true);

    // The groups only arrange the boxes; the file's column order is the order of the columns.
    const struct {
        ExportGroup group;
        const char* caption;
    } groups[] = {
        {ExportGroup::Personal, "個人"}, {ExportGroup::Office, "会社"}, {ExportGroup::Common, "共通"}};
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblTarget);
    layout->addWidget(prompt);
    for (const auto& g : groups) {
        auto* box = new QGroupBox(QString::fromUtf8(g.caption), this);
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(16);
        int placed = 0;
        for (int i = 0; i < kExportColumnCount; ++i) {
            const ExportColumn& column = ExportColumns::All()[i];
            if (column.group != g.group)
                continue;
            auto* check = new QCheckBox(QString::fromUtf8(column.caption.data(), column.caption.size()), box);
            check->setObjectName(QString::fromLatin1(column.checkBoxName.data(), column.checkBoxName.size()));
            check->setChecked(column.tickedByDefault);
            grid->addWidget(check, placed / kBoxesPerRow, placed % kBoxesPerRow);
            FColumnBoxes[i] = check;
            ++placed;
        }
        for (int c = 0; c < kBoxesPerRow; ++c)
            grid->setColumnStretch(c, 1);
        layout->addWidget(box);
    }
    layout->addWidget(CBMidashi);

    ProgressBarStatus = new QProgressBar(this);
    ProgressBarStatus->setObjectName(QStringLiteral("ProgressBarStatus"));
    ProgressBarStatus->setTextVisible(false);
    ProgressBarStatus->setValue(0);
    layout->addWidget(ProgressBarStatus);

    BtnOtherFormats = new QToolButton(this);
    BtnOtherFormats->setObjectName(QStringLiteral("BtnOtherFormats"));
    BtnOtherFormats->setText(QStringLiteral("ほかの形式"));
    BtnOtherFormats->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(BtnOtherFormats);
    QAction* vcard = menu->addAction(QStringLiteral("vCard 形式 (.vcf) で書き出す..."));
    vcard->setObjectName(QStringLiteral("MIExportVCard"));
    BtnOtherFormats->setMenu(menu);

    BtnExport = NamedButton(this, QStringLiteral("エクスポート"), "BtnExport");
    BtnExport->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    auto* buttons = ButtonRow({BtnExport, BtnCancel});
    buttons->insertWidget(0, BtnOtherFormats);
    layout->addLayout(buttons);

    connect(BtnExport, &QPushButton::clicked, this, &TFormExport::BtnExportClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(vcard, &QAction::triggered, this, &TFormExport::ExportVCardClick);
}

void TFormExport::SetTarget(const QString& targetFile, const TUserInfoList& records, const QString& scope) {
    FTargetFile = targetFile;
    FTargetList = &records;
    FExported = -1;
    ProgressBarStatus->setRange(0, 100);
    ProgressBarStatus->setValue(0);
    if (targetFile.isEmpty())
        LblTarget->setText(QStringLiteral("%1 %2 件を書き出します。").arg(scope).arg(records.Count()));
    else
        LblTarget->setText(QStringLiteral("%1 %2 件を「%3」に書き出します。")
                               .arg(scope)
                               .arg(records.Count())
                               .arg(QFileInfo(targetFile).fileName()));
    LblTarget->setToolTip(QDir::toNativeSeparators(targetFile));
}

ExportOptions TFormExport::Options() const {
    ExportOptions options;
    for (int i = 0; i < kExportColumnCount; ++i)
        options.ticks[i] = FColumnBoxes[i]->isChecked();
    options.header = CBMidashi->isChecked();
    return options;
}

bool TFormExport::WriteFile(const QString& path, const PieceProducer& produce) {
    if (const WriteResult written = writeFileAtomic(toLocalPath(path), produce); !written) {
        Messages::instance().error(this, QString::fromLocal8Bit(written.Text().c_str()));
        return false;
    }
    return true;
}

void TFormExport::BtnExportClick() {
    if (!FTargetList)
        return;
    const ExportOptions options = Options();
    if (!AnyTicked(options.ticks)) {
        Messages::instance().information(this,
                                         QStringLiteral("エクスポートする項目を1つ以上選択してください"));
        accept();
        return;
    }
    // Without a file named beforehand, it is asked for now; cancelling leaves the dialog open.
    QString path = FTargetFile;
    if (path.isEmpty()) {
        path = AskSaveFileName(this, QStringLiteral("CSVファイルに書き出す"),
                               DialogFolders::Proposal(DialogFileKind::Csv, {}), CsvFileFilter(),
                               QStringLiteral(".csv"));
        if (path.isEmpty())
            return;
        DialogFolders::Remember(DialogFileKind::Csv, path);
    }
    ProgressBarStatus->setRange(0, std::max(0, FTargetList->Count() - 1));
    const auto produce = [&](const PieceSink& sink) {
        return WriteExport(*FTargetList, options, today(), sink,
                           [this](int index) { ProgressBarStatus->setValue(index); });
    };
    // A file that cannot be written is reported and left as it was; nothing is said to be done.
    if (!WriteFile(path, produce)) {
        reject();
        return;
    }
    FExported = FTargetList->Count();
    Messages::instance().information(this, QString::fromUtf8(MessageTexts::ExportDone).arg(FExported));
    accept();
}

void TFormExport::ExportVCardClick() {
    if (!FTargetList)
        return;
    // Beside the CSV file and named like it where one was named; else where the last went.
    const QFileInfo csv(FTargetFile);
    const QString proposal =
        FTargetFile.isEmpty() ? DialogFolders::Proposal(DialogFileKind::VCard, {})
                              : csv.absoluteDir().filePath(csv.completeBaseName() + QStringLiteral(".vcf"));
    const QString path = AskSaveFileName(this, QStringLiteral("vCard ファイルに書き出す"), proposal,
                                         QStringLiteral("vCard ファイル (*.vcf)"), QStringLiteral(".vcf"));
    if (path.isEmpty())
        return;
    DialogFolders::Remember(DialogFileKind::VCard, path);
    if (!WriteFile(path, [&](const PieceSink& sink) { return sink(BuildVCardText(*FTargetList)); }))
        return;
    FExported = FTargetList->Count();
    Messages::instance().information(this, QString::fromUtf8(MessageTexts::ExportDone).arg(FExported));
    accept();
}
