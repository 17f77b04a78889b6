#include "UnitZipUpdate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Cp932Validator.h"
#include "DialogParts.h"
#include "MessageTexts.h"
#include "Messages.h"
#include "ProxyFile.h"
#include "QtText.h"
#include "Thread_ZipDL.h"
#include "ZipUpdate.h"

namespace {

constexpr char StoppedMessage[] = "更新を中止しました。";
constexpr char CannotCloseMessage[] =
    "更新データのダウンロード中は閉じることができません。\n中止する場合は「中止」を押してください。";

// Host names and port numbers are typed in Latin letters: the input method stays off.
QLineEdit* ProxyEdit(QWidget* parent, const char* name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    edit->setInputMethodHints(Qt::ImhPreferLatin | Qt::ImhNoPredictiveText);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* Label(QWidget* parent, const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text, parent);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

Tzip_update::Tzip_update(const DataFolder& folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FFolder(folder) {
    setObjectName(QStringLiteral("zip_update"));
    setWindowTitle(QStringLiteral("新しい郵便番号データの取得"));

    auto* content = new QWidget(this);
    Edit1 = new QLineEdit(content);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit1->setMinimumWidth(260);
    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(Label(content, QStringLiteral("現在"), Edit1));
    versionRow->addWidget(Edit1, 1);
    versionRow->addWidget(Label(content, QStringLiteral("が使用されています。")));

    Button1 = NamedButton(content, QStringLiteral("郵便番号データの更新を確認する"), "Button1");
    Button1->setDefault(true);
    auto* checkRow = new QHBoxLayout;
    checkRow->addStretch();
    checkRow->addWidget(Button1);
    checkRow->addStretch();

    LabeledEdit1 = ProxyEdit(content, "LabeledEdit1", 260);
    LabeledEdit1->setValidator(new Cp932Validator(LabeledEdit1));
    LabeledEdit2 = ProxyEdit(content, "LabeledEdit2", 80);
    // Digits only; what is pasted is held to the same rule.
    LabeledEdit2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), LabeledEdit2));
    auto* proxyGrid = new QGridLayout;
    proxyGrid->addWidget(Label(content, QStringLiteral("アドレス"), LabeledEdit1), 0, 0);
    proxyGrid->addWidget(Label(content, QStringLiteral("ポート"), LabeledEdit2), 0, 1);
    proxyGrid->addWidget(LabeledEdit1, 1, 0);
    proxyGrid->addWidget(LabeledEdit2, 1, 1);
    proxyGrid->setColumnStretch(2, 1);

    Btn_Cancel = NamedButton(content, QStringLiteral("閉じる"), "Btn_Cancel");

    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(checkRow);
    contentLayout->addWidget(Label(content, QStringLiteral("※インターネットに接続されている必要があります")));
    contentLayout->addSpacing(10);
    contentLayout->addWidget(
        Label(content, QStringLiteral("プロキシサーバを使用する場合は下記に入力してください")));
    contentLayout->addWidget(Label(content, QStringLiteral("（使用しない場合は空欄にしてください）")));
    contentLayout->addLayout(proxyGrid);
    contentLayout->addSpacing(6);
    contentLayout->addLayout(ButtonRow({Btn_Cancel}));

    // The panel lies over the buttons and fields while the download runs.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    Panel1 = panel;
    auto* busy = new QProgressBar(panel);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    BtnStop = NamedButton(panel, QStringLiteral("中止"), "BtnStop");
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addStretch();
    auto* panelText = Label(panel, QStringLiteral("更新データのダウンロード中です"));
    panelText->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(panelText);
    panelLayout->addWidget(busy);
    auto* stopRow = new QHBoxLayout;
    stopRow->addStretch();
    stopRow->addWidget(BtnStop);
    stopRow->addStretch();
    panelLayout->addLayout(stopRow);
    panelLayout->addStretch();
    Panel1->hide();

    auto* cover = new QGridLayout;
    cover->addWidget(content, 0, 0);
    cover->addWidget(Panel1, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(versionRow);
    layout->addSpacing(6);
    layout->addLayout(cover);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &Tzip_update::Button1Click);
    connect(Btn_Cancel, &QPushButton::clicked, this, &Tzip_update::reject);
    connect(BtnStop, &QPushButton::clicked, this, [this] {
        if (FThread) {
            BtnStop->setEnabled(false);
            FThread->RequestStop();
        }
    });
}

Tzip_update::~Tzip_update() {
    if (FThread) {
        // The program ends during a download: stop it and let its last calls to this dialog run.
        FDestroying = true;
        FThread->RequestStop();
        while (!FThread->wait(QDeadlineTimer(20)))
            QCoreApplication::sendPostedEvents(this);
    }
}

void Tzip_update::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void Tzip_update::FormShow() {
    FCloseAllowed = true;
    ReadVersionFile();
    ProxySetting proxy;
    // A missing file reads as empty fields; one that cannot be read leaves them empty too.
    ReadProxyFile(FFolder.ProxyFileName(), proxy);
    LabeledEdit1->setText(toQString(proxy.Host));
    LabeledEdit2->setText(toQString(proxy.Port));
    Button1->setFocus();
}

void Tzip_update::ReadVersionFile() {
    ZipVersion version;
    ReadZipVersionFile(FFolder.ZipVersionFileName(), version);
    FLocalVersion = version.Key;
    FVersionText = version.Text;
    Edit1->setText(toQString(FVersionText));
    Edit1->setCursorPosition(0);
}

void Tzip_update::Button1Click() {
    HttpOptions options = FHttpOptions;
    options.Proxy = {};
    int port = 0;
    if (!ParseProxyPort(fromQString(LabeledEdit2->text()), port))
        LabeledEdit2->clear();
    // Port 0 (an empty or bad port field) means no proxy, whatever the address field holds.
    if (port != 0) {
        options.Proxy.Host = fromQString(LabeledEdit1->text().trimmed());
        options.Proxy.Port = port;
    }
    const std::string baseUrl = ReadUpdateUrl(FFolder.ConfigFileName());

    UpdateCheck check;
    ReadResult asked;
    {
        // The check runs here, on the window's thread; the time-outs bound the wait.
        WaitCursor wait;
        CurlHttpClient http(options);
        asked = CheckForUpdate(http, baseUrl, FLocalVersion, check);
    }
    if (!asked) {
        if (asked.status == ReadResult::Status::Damaged)
            Messages::instance().error(this, QString::fromUtf8(MessageTexts::ZipBadVersion) +
                                                 QLatin1Char('\n') + QString::fromUtf8(asked.message));
        else
            Messages::instance().error(this, QString::fromUtf8(MessageTexts::ZipCheckFailed));
        return;
    }
    if (!check.Newer) {
        Messages::instance().information(this, QString::fromUtf8(MessageTexts::ZipNoUpdate));
        return;
    }
    if (Messages::instance().question(this, QString::fromUtf8(MessageTexts::ZipUpdateQuestion))) {
        FCloseAllowed = false;
        SetInputEnabled(false);
        BtnStop->setEnabled(true);
        Panel1->show();
        Panel1->raise();
        BtnStop->setFocus();
        FThread = new Thread_ZipDL({baseUrl, options, FFolder.ZipFileName(), FFolder.ZipVersionFileName()},
                                   *this, this);
        connect(FThread, &QThread::finished, this, &Tzip_update::DownloadFinished);
        FThread->start();
    }
    ReadVersionFile();
}

void Tzip_update::SetInputEnabled(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(LabeledEdit1), static_cast<QWidget*>(LabeledEdit2),
                             static_cast<QWidget*>(Btn_Cancel), static_cast<QWidget*>(Button1)})
        control->setEnabled(enabled);
}

void Tzip_update::ReportSuccess() {
    if (!FDestroying)
        Messages::instance().information(this, QString::fromUtf8(MessageTexts::ZipUpdated));
}

void Tzip_update::ReportFailure(const std::string& error, bool badData, bool stopped) {
    if (FDestroying)
        return;
    if (stopped)
        Messages::instance().information(this, QString::fromUtf8(StoppedMessage));
    else if (badData)
        Messages::instance().error(this, QString::fromUtf8(MessageTexts::ZipBadData) + QLatin1Char('\n') +
                                             QString::fromUtf8(error));
    else
        Messages::instance().error(this, QString::fromUtf8(MessageTexts::ZipDownloadFailed));
}

void Tzip_update::RestoreIdle() {
    if (FDestroying)
        return;
    ReadVersionFile();
    SetInputEnabled(true);
    Panel1->hide();
    FCloseAllowed = true;
    Button1->setFocus();
}

void Tzip_update::DownloadFinished() {
    if (!FThread)
        return;
    FThread->wait();
    delete FThread;
    FThread = nullptr;
}

bool Tzip_update::FormCloseQuery() {
    if (!FCloseAllowed)
        Messages::instance().information(this, QString::fromUtf8(CannotCloseMessage));
    return FCloseAllowed;
}

void Tzip_update::reject() {
    if (!FormCloseQuery())
        return;
    Btn_CancelClick();
}

void Tzip_update::Btn_CancelClick() {
    WriteProxyFields();
    QDialog::reject();
}

void Tzip_update::WriteProxyFields() {
    const ProxySetting proxy{fromQString(LabeledEdit1->text()), fromQString(LabeledEdit2->text())};
    if (const WriteResult written = WriteProxyFile(FFolder.ProxyFileName(), proxy); !written)
        Messages::instance().error(this, QString::fromLocal8Bit(written.Text().c_str()));
}
