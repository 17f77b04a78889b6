#include "UnitFormDirectMail.h"
#include "DialogFolders.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "Cp932Validator.h"
#include "CurlMailTransport.h"
#include "DialogParts.h"
#include "MailTemplate.h"
#include "Messages.h"
#include "QtText.h"
#include "RecipientListModel.h"
#include "SaveFileName.h"
#include "TSendMailThread.h"
#include "ThMailConfig.h"
#include "UnitFormSendStatus.h"
#include "UnitUserInfo.h"
#include "fileio.h"

namespace {

const QString kTemplateFilter = QStringLiteral("メールテンプレートファイル (*.mtl)");

struct InsertButton {
    const char* name;
    const char* caption;
};
// In the order of the placeholders; the index is the button's Tag less one.
constexpr InsertButton kInsertButtons[MailPlaceholderCount] = {
    {"BtnInsertName", "差込[名前]"}, {"BtnInsertNameTitle", "差込[敬称]"}, {"BtnInsertStr_1", "差込１"},
    {"BtnInsertStr_2", "差込２"},    {"BtnInsertStr_3", "差込３"},         {"BtnInsertStr_4", "差込４"},
};

QString withLineFeeds(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TFormDirectMail::TFormDirectMail(QWidget* parent)
    : QDialog(parent), FRecipientModel(std::make_unique<RecipientListModel>()),
      FTransportFactory([] { return std::make_unique<CurlMailTransport>(); }) {
    setObjectName("FormDirectMail");
    setWindowTitle(QStringLiteral("一斉メール")); // as the main window's button names it
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Everything but the status window, which must stay usable while the rest is disabled.
    FContent = new QWidget(this);
    auto* lblAddress = new QLabel(QStringLiteral("送信先一覧"), FContent);
    LVAddress = new QTableView(FContent);
    LVAddress->setObjectName("LVAddress");
    LVAddress->setModel(FRecipientModel.get());
    LVAddress->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVAddress->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVAddress->setSelectionMode(QAbstractItemView::SingleSelection);
    LVAddress->setShowGrid(true);
    LVAddress->verticalHeader()->hide();
    LVAddress->verticalHeader()->setDefaultSectionSize(LVAddress->fontMetrics().height() + 6);
    LVAddress->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {130, 60, 200, 90, 90, 90};
    for (int column = 0; column < 6; ++column)
        LVAddress->setColumnWidth(column, widths[column]);
    LVAddress->setMinimumHeight(160);

    // メール作成
    auto* gbCompose = new QGroupBox(QStringLiteral("メール作成"), FContent);
    EditSubject = new QLineEdit(gbCompose);
    EditSubject->setObjectName("EditSubject");
    EditSubject->setValidator(new Cp932Validator(EditSubject));
    MemoBody = new QPlainTextEdit(gbCompose);
    MemoBody->setObjectName("MemoBody");
    RefuseNonCp932(MemoBody);
    auto* insertRow = new QGridLayout;
    for (std::size_t i = 0; i < MailPlaceholderCount; ++i) {
        QPushButton* button =
            NamedButton(gbCompose, QString::fromUtf8(kInsertButtons[i].caption), kInsertButtons[i].name);
        button->setProperty("Tag", static_cast<int>(i) + 1);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus); // the caret stays where the text goes
        connect(button, &QPushButton::clicked, this, [this, i] { BtnInsertClick(static_cast<int>(i)); });
        insertRow->addWidget(button, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    auto* composeLayout = new QGridLayout(gbCompose);
    composeLayout->addWidget(new QLabel(QStringLiteral("件名"), gbCompose), 0, 0);
    composeLayout->addWidget(EditSubject, 0, 1);
    composeLayout->addWidget(new QLabel(QStringLiteral("本文"), gbCompose), 1, 0, Qt::AlignTop);
    composeLayout->addWidget(MemoBody, 1, 1);
    composeLayout->addLayout(insertRow, 2, 1);

    // 送信イメージ
    auto* gbPreview = new QGroupBox(QStringLiteral("送信イメージ"), FContent);
    EditPrevSubject = new QLineEdit(gbPreview);
    EditPrevSubject->setObjectName("EditPrevSubject");
    EditPrevSubject->setReadOnly(true);
    MemoPrevBody = new QPlainTextEdit(gbPreview);
    MemoPrevBody->setObjectName("MemoPrevBody");
    MemoPrevBody->setReadOnly(true);
    auto* previewLayout = new QGridLayout(gbPreview);
    previewLayout->addWidget(new QLabel(QStringLiteral("件名"), gbPreview), 0, 0);
    previewLayout->addWidget(EditPrevSubject, 0, 1);
    previewLayout->addWidget(new QLabel(QStringLiteral("本文"), gbPreview), 1, 0, Qt::AlignTop);
    previewLayout->addWidget(MemoPrevBody, 1, 1);

    BtnOpen = NamedButton(FContent, QStringLiteral("テンプレートを開く"), "BtnOpen");
    BtnSave = NamedButton(FContent, QStringLiteral("テンプレートとして保存"), "BtnSave");
    BtnSend = NamedButton(FContent, QStringLiteral("送信"), "BtnSend");
    BtnCancel = NamedButton(FContent, QStringLiteral("閉じる"), "BtnCancel");
    for (QPushButton* button : {BtnOpen, BtnSave, BtnSend, BtnCancel})
        button->setAutoDefault(false);

    auto* texts = new QHBoxLayout;
    texts->addWidget(gbCompose, 1);
    texts->addWidget(gbPreview, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnOpen);
    buttons->addWidget(BtnSave);
    buttons->addStretch();
    buttons->addWidget(BtnSend);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(FContent);
    layout->addWidget(lblAddress);
    layout->addWidget(LVAddress, 2);
    layout->addLayout(texts, 3);
    layout->addLayout(buttons);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(FContent);
    resize(900, 640);

    FFormSendStatus = new TFormSendStatus(this);

    EditSubject->installEventFilter(this);
    MemoBody->installEventFilter(this);
    connect(EditSubject, &QLineEdit::textChanged, this, &TFormDirectMail::RefreshPreview);
    connect(MemoBody, &QPlainTextEdit::textChanged, this, &TFormDirectMail::RefreshPreview);
    connect(LVAddress->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFormDirectMail::RefreshPreview);
    connect(BtnOpen, &QPushButton::clicked, this, &TFormDirectMail::BtnOpenClick);
    connect(BtnSave, &QPushButton::clicked, this, &TFormDirectMail::BtnSaveClick);
    connect(BtnSend, &QPushButton::clicked, this, &TFormDirectMail::BtnSendClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormDirectMail::close);
}

TFormDirectMail::~TFormDirectMail() {
    if (FThread)
        FThread->wait();
}

bool TFormDirectMail::InputEnabled() const {
    return FContent->isEnabled();
}

void TFormDirectMail::Prepare(const TUserInfoList& list, const TthMailConfig& config) {
    std::vector<MailRecipient> recipients;
    recipients.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        recipients.push_back(MailRecipientOf(*list.Items(i)));
    FRecipientModel->SetRecipients(std::move(recipients));
    FSettings = SendMailSettingsOf(config);
}

int TFormDirectMail::ShowFor(const TUserInfoList& list, const TthMailConfig& config) {
    Prepare(list, config);
    return exec();
}

void TFormDirectMail::showEvent(QShowEvent* event) {
    // Each showing starts empty; not the window system's report of it, or a restore from an icon.
    if (!event->spontaneous()) {
        EditSubject->clear();
        MemoBody->clear();
        EditPrevSubject->clear();
        MemoPrevBody->clear();
        LVAddress->clearSelection();
        FInsertIntoSubject = true;
    }
    QDialog::showEvent(event);
}

bool TFormDirectMail::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == EditSubject)
            FInsertIntoSubject = true;
        else if (watched == MemoBody)
            FInsertIntoSubject = false;
    }
    return QDialog::eventFilter(watched, event);
}

void TFormDirectMail::BtnInsertClick(int placeholder) {
    const QString text = QString::fromLatin1(MailPlaceholders()[static_cast<std::size_t>(placeholder)].Text);
    if (FInsertIntoSubject) {
        EditSubject->insert(text);
        EditSubject->setFocus();
    } else {
        MemoBody->insertPlainText(text);
        MemoBody->setFocus();
    }
}

void TFormDirectMail::RefreshPreview() {
    const QModelIndexList rows = LVAddress->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        EditPrevSubject->setText(EditSubject->text());
        MemoPrevBody->setPlainText(MemoBody->toPlainText());
        return;
    }
    const MailRecipient& r = FRecipientModel->Recipients()[static_cast<std::size_t>(rows.first().row())];
    EditPrevSubject->setText(toQString(ReplacePlaceholders(fromQString(EditSubject->text()), r)));
    MemoPrevBody->setPlainText(toQString(ReplacePlaceholders(fromQString(MemoBody->toPlainText()), r)));
}

bool TFormDirectMail::MailTexts(std::string& subject, std::string& body) {
    if (!fromQString(EditSubject->text(), subject)) {
        Messages::instance().error(this, QStringLiteral("件名に Shift-JIS で表せない文字があります"));
        return false;
    }
    if (!fromQString(MemoBody->toPlainText(), body)) {
        Messages::instance().error(this, QStringLiteral("本文に Shift-JIS で表せない文字があります"));
        return false;
    }
    return true;
}

void TFormDirectMail::BtnOpenClick() {
    const QString path = FileDialogs::instance().openFileName(
        this, QStringLiteral("テンプレートを開く"), DialogFolders::StartFolder(DialogFileKind::MailTemplate),
        kTemplateFilter);
    if (path.isEmpty())
        return;
    DialogFolders::Remember(DialogFileKind::MailTemplate, path);
    std::string bytes;
    if (const ReadResult read = readWholeFile(toLocalPath(path), bytes); !read) {
        Messages::instance().error(this, QString::fromUtf8(read.Text()));
        return;
    }
    const MailTemplate mailTemplate = ParseMailTemplate(bytes);
    EditSubject->setText(toQString(mailTemplate.Subject));
    MemoBody->setPlainText(withLineFeeds(toQString(mailTemplate.Body)));
}

void TFormDirectMail::BtnSaveClick() {
    MailTemplate mailTemplate;
    if (!MailTexts(mailTemplate.Subject, mailTemplate.Body))
        return;
    const QString path = AskSaveFileName(this, QStringLiteral("テンプレートとして保存"),
                                         DialogFolders::Proposal(DialogFileKind::MailTemplate, {}),
                                         kTemplateFilter, QStringLiteral(".mtl"));
    if (path.isEmpty())
        return;
    DialogFolders::Remember(DialogFileKind::MailTemplate, path);
    if (const WriteResult written = writeFileAtomic(toLocalPath(path), MailTemplateText(mailTemplate));
        !written)
        Messages::instance().error(this, QString::fromLocal8Bit(written.Text().c_str()));
}

void TFormDirectMail::BtnSendClick() {
    if (Sending())
        return;
    std::string subject, body;
    if (!MailTexts(subject, body))
        return;
    if (!Messages::instance().question(this, QStringLiteral("送信を開始しますがよろしいですか？")))
        return;
    FContent->setEnabled(false);
    FFormSendStatus->SetStatusText({});
    FFormSendStatus->show();
    FThread = new TSendMailThread(MailSendRun(FSettings, FRecipientModel->Recipients(), subject, body),
                                  FTransportFactory(), *FFormSendStatus, this);
    connect(FThread, &QThread::finished, this, &TFormDirectMail::SendProcessDone);
    FThread->start();
}

void TFormDirectMail::SendProcessDone() {
    const SendMailResult result = FThread->Result();
    FThread->wait();
    delete FThread;
    FThread = nullptr;
    FContent->setEnabled(true);
    FFormSendStatus->hide();
    const QString message = toQString(CompletionMessage(result));
    if (result.ErrorText.empty() && result.NotPlausible.empty())
        Messages::instance().information(this, message);
    else
        Messages::instance().error(this, message);
    emit sendProcessDone();
}

void TFormDirectMail::closeEvent(QCloseEvent* event) {
    // The run reads the recipients and settings of this window until it ends.
    if (Sending())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TFormDirectMail::reject() {
    if (!Sending())
        QDialog::reject();
}
