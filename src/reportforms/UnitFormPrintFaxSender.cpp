#include "UnitFormPrintFaxSender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Cp932Validator.h"
#include "DialogParts.h"
#include "FaxCoverReport.h"
#include "IniFile.h"
#include "Messages.h"
#include "PrinterChoice.h"
#include "QtText.h"
#include "ReportPrintPanel.h"
#include "datetime.h"

namespace {

QLabel* namedLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

TFormPrintFaxSender::TFormPrintFaxSender(const std::string& configFileName, TFormPrintPreview* preview,
                                         QWidget* parent)
    : QDialog(parent), FConfigFileName(configFileName) {
    setObjectName(QStringLiteral("FormPrintFaxSender"));
    setWindowTitle(QStringLiteral("FAX送付状印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(533, 487);
    FPanel = new ReportPrintPanel(this, preview, QStringLiteral("-FAX送付状印刷-"));

    auto* senderBox = new QGroupBox(QStringLiteral("送信元情報"), this);
    senderBox->setObjectName(QStringLiteral("PrintSender"));
    CBSenderName = new QComboBox(senderBox);
    CBSenderName->setObjectName(QStringLiteral("CBSenderName"));
    for (const char* name : {"差出人１", "差出人２", "差出人３", "差出人４", "差出人５"})
        CBSenderName->addItem(QString::fromUtf8(name));
    auto* senderRow = new QHBoxLayout(senderBox);
    senderRow->addWidget(namedLabel(senderBox, QStringLiteral("使用する差出人"), "LblSenderContent"));
    senderRow->addWidget(CBSenderName, 1);

    auto* content = new QGroupBox(QStringLiteral("送付状の内容"), this);
    content->setObjectName(QStringLiteral("GBContent"));
    DTPSendDate = new QDateEdit(content);
    DTPSendDate->setObjectName(QStringLiteral("DTPSendDate"));
    DTPSendDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DTPSendDate->setCalendarPopup(true);
    EdtTitle = new QLineEdit(content);
    EdtTitle->setObjectName(QStringLiteral("EdtTitle"));
    EdtTitle->setValidator(new Cp932Validator(EdtTitle));
    SEPaperNum = new QSpinBox(content);
    SEPaperNum->setObjectName(QStringLiteral("SEPaperNum"));
    SEPaperNum->setRange(FaxCoverOptions::MinPages, FaxCoverOptions::MaxPages);
    SEPaperNum->setSuffix(QStringLiteral(" 枚"));
    auto* options = new QGroupBox(QStringLiteral("要望チェック"), content);
    options->setObjectName(QStringLiteral("GBOption"));
    auto* optionRow = new QHBoxLayout(options);
    const char* optionNames[4] = {"CBOptionSikyu", "CBOptionSankou", "CBOptionKakunin", "CBOptionHenshin"};
    for (int i = 0; i < 4; ++i) {
        CBOption[i] =
            new QCheckBox(toQString(FaxTickLabels()[static_cast<std::size_t>(i)]).trimmed(), options);
        CBOption[i]->setObjectName(QLatin1String(optionNames[i]));
        optionRow->addWidget(CBOption[i]);
    }
    MemoContent = new QPlainTextEdit(content);
    MemoContent->setObjectName(QStringLiteral("MemoContent"));
    MemoContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    RefuseNonCp932(MemoContent);
    auto* grid = new QGridLayout(content);
    grid->addWidget(namedLabel(content, QStringLiteral("日付"), "Label1"), 0, 0);
    grid->addWidget(DTPSendDate, 0, 1);
    grid->addWidget(namedLabel(content, QStringLiteral("送付枚数"), "Label2"), 0, 2);
    grid->addWidget(SEPaperNum, 0, 3);
    grid->addWidget(namedLabel(content, QStringLiteral("要件"), "Label3"), 1, 0);
    grid->addWidget(EdtTitle, 1, 1, 1, 3);
    grid->addWidget(options, 2, 0, 1, 4);
    grid->addWidget(namedLabel(content, QStringLiteral("連絡事項"), "Label4"), 3, 0, 1, 4);
    grid->addWidget(MemoContent, 4, 0, 1, 4);

    auto* lower = new QHBoxLayout;
    lower->addWidget(FPanel->GBNumberOfCopies);
    lower->addStretch();
    lower->addLayout(ButtonRow({FPanel->BtnPreview, FPanel->BtnPrintStart, FPanel->BtnCancel}));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanel->PrinterRow);
    layout->addWidget(senderBox);
    layout->addWidget(content, 1);
    layout->addLayout(lower);

    FPanel->makeReport = [this](const ReportDevice& device) -> std::unique_ptr<Report> {
        FaxCoverOptions o;
        Options(o);
        return std::make_unique<FaxCoverReport>(*FRecords, FaxSenderAt(*FSenders, o.senderIndex), o, device);
    };
    FPanel->afterSetup = [] { PrinterChoice::instance().SetLandscape(false); };
    FPanel->beforePrint = [this] { SaveConfig(); };

    // FormCreate
    FPanel->FillPrinters();
    DTPSendDate->setDate(QDate::currentDate());
    LoadConfig();
}

void TFormPrintFaxSender::Prepare(TUserInfoList& records, TSenderInfoList& senders) {
    FRecords = &records;
    FSenders = &senders;
    FPanel->FillPrinters(); // read again: a printer added since the last showing is listed
}

void TFormPrintFaxSender::ShowFor(TUserInfoList& records, TSenderInfoList& senders) {
    Prepare(records, senders);
    exec();
}

bool TFormPrintFaxSender::Options(FaxCoverOptions& o) {
    o.senderIndex = CBSenderName->currentIndex();
    o.pages = SEPaperNum->value();
    for (std::size_t i = 0; i < 4; ++i)
        o.ticks[i] = CBOption[i]->isChecked();
    const QDate date = DTPSendDate->date();
    tryEncodeDate(date.year(), date.month(), date.day(), o.date);
    const QString message = MemoContent->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
    if (!fromQString(EdtTitle->text(), o.title) || !fromQString(message, o.message)) {
        Messages::instance().error(this, QStringLiteral("送付状の内容に印刷できない文字があります"));
        return false;
    }
    return true;
}

void TFormPrintFaxSender::LoadConfig() {
    FaxCoverOptions o;
    LoadFaxCoverOptions(IniFile(FConfigFileName), o);
    CBSenderName->setCurrentIndex(o.senderIndex >= 0 && o.senderIndex < CBSenderName->count() ? o.senderIndex
                                                                                              : 0);
    EdtTitle->setText(toQString(o.title));
    SEPaperNum->setValue(o.pages);
    for (std::size_t i = 0; i < 4; ++i)
        CBOption[i]->setChecked(o.ticks[i]);
    MemoContent->setPlainText(toQString(o.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TFormPrintFaxSender::SaveConfig() {
    FaxCoverOptions o;
    Options(o);
    IniFile ini(FConfigFileName);
    if (const WriteResult written = SaveFaxCoverOptions(ini, o); !written)
        Messages::instance().error(this, QStringLiteral("FAX送付状の設定を保存できませんでした\n") +
                                             toQString(written.Text()));
}
