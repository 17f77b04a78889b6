#include "UnitFormConfig.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "CommonSettings.h"
#include "ConfigValidation.h"
#include "Cp932Validator.h"
#include "DialogParts.h"
#include "FileFilters.h"
#include "ListFileMessage.h"
#include "Messages.h"
#include "QtText.h"
#include "SettingsSave.h"
#include "ThMailConfig.h"
#include "UnitFormEditPassword.h"
#include "UnitFormInputBox.h"
#include "UnitUserInfo.h"
#include "WidgetColors.h"

namespace {

// What a stored password shows: its length and content stay unknown.
const QString kStoredPassword = QStringLiteral("********");

QLineEdit* textField(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setValidator(new Cp932Validator(edit));
    return edit;
}

QLineEdit* portField(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(90);
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const QString& text, const char* name) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

// An entry field usable only while its switch is on.
void enableField(QLineEdit* field, bool enabled) {
    field->setEnabled(enabled);
    PaintInputColor(field, enabled);
}

QLabel* warning(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

} // namespace

TFormConfig::TFormConfig(const DataFolder& dataFolder, QWidget* parent)
    : QDialog(parent), FDataFolder(dataFolder) {
    setObjectName("FormConfig");
    setWindowTitle(QStringLiteral("設定"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    FFormInputBox = new TFormInputBox(this);
    FFormEditPassword = new TFormEditPassword(this);
    FInputPrompt = [this](const QString& caption, const QString& prompt, const QString& text,
                          const QString& ok, const QString& cancel) {
        return FFormInputBox->Execute(caption, prompt, text, ok, cancel);
    };
    FPasswordEditor = [this](std::string& password) { return FFormEditPassword->Execute(password); };

    PCConfig = new QTabWidget(this);
    PCConfig->setObjectName("PCConfig");
    PCConfig->addTab(BuildCategoryTab(), QStringLiteral("分類・敬称設定"));
    PCConfig->addTab(BuildMailTab(), QStringLiteral("メール送信設定"));
    PCConfig->addTab(BuildPasswordTab(), QStringLiteral("パスワード設定"));
    PCConfig->addTab(BuildEtcTab(), QStringLiteral("その他"));

    BtnSave = NamedButton(this, QStringLiteral("設定"), "BtnSave");
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    BtnSave->setAutoDefault(false);
    BtnCancel->setAutoDefault(false);
    connect(BtnSave, &QPushButton::clicked, this, &TFormConfig::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormConfig::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PCConfig);
    layout->addLayout(ButtonRow({BtnSave, BtnCancel}));
}

QWidget* TFormConfig::BuildCategoryTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabCategory");
    auto* row = new QHBoxLayout(tab);
    const struct {
        const char* caption;
        const char* group;
        const char* list;
        const char* suffix;
        std::string file;
    } lists[] = {
        {"分類１", "GBCategory_1", "LBCategory_1", "Category_1", FDataFolder.Category1FileName()},
        {"分類２", "GBCategory_2", "LBCategory_2", "Category_2", FDataFolder.Category2FileName()},
        {"敬称一覧", "GBTitle", "LBTitle", "Title", FDataFolder.NameTitleFileName()},
    };
    for (int tag = 0; tag < 3; ++tag) {
        ListGroup& g = FLists[static_cast<std::size_t>(tag)];
        g.fileName = lists[tag].file;
        g.group = new QGroupBox(QString::fromUtf8(lists[tag].caption), tab);
        g.group->setObjectName(QLatin1String(lists[tag].group));
        g.list = new QListWidget(g.group);
        g.list->setObjectName(QLatin1String(lists[tag].list));
        const QString suffix = QLatin1String(lists[tag].suffix);
        auto* add = NamedButton(g.group, QStringLiteral("追加"), ("BtnAdd" + suffix).toLatin1().constData());
        g.edit = NamedButton(g.group, QStringLiteral("編集"), ("BtnEdit" + suffix).toLatin1().constData());
        g.del = NamedButton(g.group, QStringLiteral("削除"), ("BtnDel" + suffix).toLatin1().constData());
        for (QPushButton* button : {add, g.edit, g.del}) {
            button->setProperty("Tag", tag);
            button->setAutoDefault(false);
        }
        connect(add, &QPushButton::clicked, this, [this, tag] { LBAdd(tag); });
        connect(g.edit, &QPushButton::clicked, this, [this, tag] { LBEdit(tag); });
        connect(g.del, &QPushButton::clicked, this, [this, tag] { LBDel(tag); });
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(add);
        buttons->addWidget(g.edit);
        buttons->addWidget(g.del);
        auto* layout = new QVBoxLayout(g.group);
        layout->addWidget(g.list);
        layout->addLayout(buttons);
        row->addWidget(g.group);
    }
    return tab;
}

QWidget* TFormConfig::BuildMailTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabMail");

    auto* smtp = new QGroupBox(QStringLiteral("SMTPサーバー設定"), tab);
    smtp->setObjectName("GBSMTP");
    EditSenderName = textField(smtp, "EditSenderName");
    EditSenderMailAddress = textField(smtp, "EditSenderMailAddress");
    EditSMTPServerAddress = textField(smtp, "EditSMTPServerAddress");
    EditSMTPPortNo = portField(smtp, "EditSMTPPortNo");
    BtnSMTPPortNo = NamedButton(smtp, QStringLiteral("標準"), "BtnSMTPPortNo");
    CBUseSmtpAuth = checkBox(smtp, QStringLiteral("SMTP認証を使用する"), "CBUseSmtpAuth");
    EditSMTPAccount = textField(smtp, "EditSMTPAccount");
    EditSMTPPassword = PasswordEdit(smtp, "EditSMTPPassword", 160);
    auto* smtpPort = new QHBoxLayout;
    smtpPort->addWidget(EditSMTPPortNo);
    smtpPort->addWidget(BtnSMTPPortNo);
    smtpPort->addStretch();
    auto* auth = new QFormLayout;
    auth->setContentsMargins(24, 0, 0, 0);
    auth->addRow(QStringLiteral("SMTPアカウント"), EditSMTPAccount);
    auth->addRow(QStringLiteral("パスワード"), EditSMTPPassword);
    auto* smtpLayout = new QFormLayout(smtp);
    smtpLayout->addRow(QStringLiteral("送信者名"), EditSenderName);
    smtpLayout->addRow(QStringLiteral("メールアドレス"), EditSenderMailAddress);
    smtpLayout->addRow(QStringLiteral("SMTPサーバーのアドレス"), EditSMTPServerAddress);
    smtpLayout->addRow(QStringLiteral("SMTP接続に使うポート番号(標準：25)"), smtpPort);
    smtpLayout->addRow(CBUseSmtpAuth);
    smtpLayout->addRow(auth);

    auto* pop = new QGroupBox(QStringLiteral("POP3サーバー設定"), tab);
    pop->setObjectName("GBPOP3");
    CBUsePopBeforeSMTP =
        checkBox(pop, QStringLiteral("Pop Before SMTPによる認証を使用する"), "CBUsePopBeforeSMTP");
    EditPOP3ServerAddress = textField(pop, "EditPOP3ServerAddress");
    EditPOP3PortNo = portField(pop, "EditPOP3PortNo");
    BtnPOP3PortNo = NamedButton(pop, QStringLiteral("標準"), "BtnPOP3PortNo");
    EditPOP3Account = textField(pop, "EditPOP3Account");
    EditPop3Password = PasswordEdit(pop, "EditPop3Password", 160);
    auto* popPort = new QHBoxLayout;
    popPort->addWidget(EditPOP3PortNo);
    popPort->addWidget(BtnPOP3PortNo);
    popPort->addStretch();
    auto* popLayout = new QFormLayout(pop);
    popLayout->addRow(CBUsePopBeforeSMTP);
    popLayout->addRow(QStringLiteral("POP3サーバーのアドレス"), EditPOP3ServerAddress);
    popLayout->addRow(QStringLiteral("POP接続に使うポート番号(標準：110)"), popPort);
    popLayout->addRow(QStringLiteral("POP3アカウント"), EditPOP3Account);
    popLayout->addRow(QStringLiteral("パスワード"), EditPop3Password);

    for (QPushButton* button : {BtnSMTPPortNo, BtnPOP3PortNo})
        button->setAutoDefault(false);
    connect(BtnSMTPPortNo, &QPushButton::clicked, this,
            [this] { EditSMTPPortNo->setText(QStringLiteral("25")); });
    connect(BtnPOP3PortNo, &QPushButton::clicked, this,
            [this] { EditPOP3PortNo->setText(QStringLiteral("110")); });
    connect(CBUseSmtpAuth, &QCheckBox::clicked, this, &TFormConfig::UpdateEnabledStates);
    connect(CBUsePopBeforeSMTP, &QCheckBox::clicked, this, &TFormConfig::UpdateEnabledStates);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(smtp);
    layout->addWidget(pop);
    layout->addStretch();
    return tab;
}

QWidget* TFormConfig::BuildPasswordTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabPassword");
    auto group = [&](QCheckBox*& check, const QString& checkText, const char* checkName, QPushButton*& button,
                     const char* buttonName, QLineEdit*& field, const char* fieldName, const QString& note1,
                     const QString& note2, std::string& pending) {
        auto* box = new QGroupBox(tab);
        check = checkBox(box, checkText, checkName);
        button = NamedButton(box, QStringLiteral("パスワードの設定・変更"), buttonName);
        button->setAutoDefault(false);
        // Room for the whole caption also where the Japanese face comes from a fallback font.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 32);
        field = PasswordEdit(box, fieldName, 160);
        field->setReadOnly(true);
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(field);
        row->addStretch();
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(check);
        layout->addLayout(row);
        layout->addWidget(warning(box, QStringLiteral("- ご注意 -")));
        layout->addWidget(warning(box, note1));
        layout->addWidget(warning(box, note2));
        connect(check, &QCheckBox::clicked, this, &TFormConfig::UpdateEnabledStates);
        connect(button, &QPushButton::clicked, this,
                [this, &pending, fieldPtr = &field] { SetNewPassword(pending, *fieldPtr); });
        return box;
    };
    auto* file =
        group(CBUseFilePassword, QStringLiteral("現在、編集中のファイルにパスワードを設定する"),
              "CBUseFilePassword", BtnFilePassword, "BtnFilePassword", EditFilePassword, "EditFilePassword",
              QStringLiteral("パスワードを忘れると、編集中のファイルを開くことができな"),
              QStringLiteral("くなりますので十分注意してください。"), FNewFilePassword);
    auto* soft =
        group(CBUseSoftPassword, QStringLiteral("ソフト起動時にパスワードを設定する"), "CBUseSoftPassword",
              BtnSoftPassword, "BtnSoftPassword", EditSoftPassword, "EditSoftPassword",
              QStringLiteral("パスワードを忘れると、ソフトを起動できなくなりますので十"),
              QStringLiteral("分注意してください。"), FNewSoftPassword);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(file);
    layout->addWidget(soft);
    layout->addStretch();
    return tab;
}

QWidget* TFormConfig::BuildEtcTab() {
    auto* tab = new QWidget;
    tab->setObjectName("TabEtc");
    CBUseAutoLoadFile =
        checkBox(tab, QStringLiteral("ソフト起動時に自動的に下記ファイルを読み込む"), "CBUseAutoLoadFile");
    EditAutoLoadFile = new QLineEdit(tab);
    EditAutoLoadFile->setObjectName("EditAutoLoadFile");
    EditAutoLoadFile->setReadOnly(true);
    BtnAutoLoadFileSelect = NamedButton(tab, QStringLiteral("選択"), "BtnAutoLoadFileSelect");
    BtnAutoLoadFileSelect->setAutoDefault(false);
    connect(CBUseAutoLoadFile, &QCheckBox::clicked, this, &TFormConfig::UpdateEnabledStates);
    connect(BtnAutoLoadFileSelect, &QPushButton::clicked, this, &TFormConfig::SelectAutoLoadFile);
    auto* row = new QHBoxLayout;
    row->addWidget(EditAutoLoadFile, 1);
    row->addWidget(BtnAutoLoadFileSelect);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(CBUseAutoLoadFile);
    layout->addLayout(row);
    layout->addStretch();
    return tab;
}

int TFormConfig::Execute(TUserInfoList& book, TthMailConfig& mailConfig) {
    Prepare(book, mailConfig);
    return exec();
}

void TFormConfig::Prepare(TUserInfoList& book, TthMailConfig& mailConfig) {
    FBook = &book;
    FMailConfig = &mailConfig;

    for (ListGroup& g : FLists) {
        std::vector<std::string> items;
        if (const ReadResult read = OpenSettingsList(g.fileName, items); !read)
            Messages::instance().error(this, ListFileReadFailedText(read));
        g.list->clear();
        for (const std::string& item : items)
            g.list->addItem(toQString(item));
        if (g.list->count() > 0)
            g.list->setCurrentRow(0);
    }

    EditSenderName->setText(toQString(mailConfig.SenderName));
    EditSenderMailAddress->setText(toQString(mailConfig.SenderMailAddress));
    EditSMTPServerAddress->setText(toQString(mailConfig.SMTPServerAddress));
    EditSMTPPortNo->setText(QString::number(mailConfig.SMTPPortNo));
    CBUseSmtpAuth->setChecked(mailConfig.UseSmtpAuth);
    EditSMTPAccount->setText(toQString(mailConfig.SMTPAccount));
    EditSMTPPassword->setText(toQString(mailConfig.SMTPPassword));
    CBUsePopBeforeSMTP->setChecked(mailConfig.UsePopBeforeSMTP);
    EditPOP3ServerAddress->setText(toQString(mailConfig.POP3ServerAddress));
    EditPOP3PortNo->setText(QString::number(mailConfig.POP3PortNo));
    EditPOP3Account->setText(toQString(mailConfig.POP3Account));
    EditPop3Password->setText(toQString(mailConfig.Pop3Password));

    CBUseSoftPassword->setChecked(mailConfig.UseSoftPassword);
    EditSoftPassword->setText(mailConfig.SoftPassword.empty() ? QString() : kStoredPassword);
    CBUseFilePassword->setChecked(book.UseFilePassword);
    EditFilePassword->setText(book.FilePassword.empty() ? QString() : kStoredPassword);
    FNewFilePassword.clear();
    FNewSoftPassword.clear();

    const AutoOpenSetting autoOpen = ReadAutoOpen(FDataFolder.ConfigFileName());
    CBUseAutoLoadFile->setChecked(autoOpen.enabled);
    EditAutoLoadFile->setText(toQString(autoOpen.fileName));

    PCConfig->setCurrentIndex(0);
    UpdateEnabledStates();
}

void TFormConfig::UpdateEnabledStates() {
    for (ListGroup& g : FLists) {
        g.edit->setEnabled(g.list->count() > 0);
        g.del->setEnabled(g.list->count() > 0);
    }
    const bool auth = CBUseSmtpAuth->isChecked();
    enableField(EditSMTPAccount, auth);
    enableField(EditSMTPPassword, auth);
    const bool pop = CBUsePopBeforeSMTP->isChecked();
    for (QLineEdit* field : {EditPOP3ServerAddress, EditPOP3PortNo, EditPOP3Account, EditPop3Password})
        enableField(field, pop);
    BtnPOP3PortNo->setEnabled(pop);
    BtnSoftPassword->setEnabled(CBUseSoftPassword->isChecked());
    BtnFilePassword->setEnabled(CBUseFilePassword->isChecked());
    BtnAutoLoadFileSelect->setEnabled(CBUseAutoLoadFile->isChecked());
}

void TFormConfig::LBAdd(int list) {
    ListGroup& g = FLists[static_cast<std::size_t>(list)];
    const QString caption = g.group->title();
    const QString text =
        FInputPrompt(caption + QStringLiteral("追加"), caption + QStringLiteral("に追加するアイテム名"),
                     QString(), QStringLiteral("追加"), QStringLiteral("キャンセル"));
    if (text.isEmpty() || RefuseDuplicate(g, text, nullptr))
        return;
    g.list->addItem(text);
    g.list->setCurrentRow(g.list->count() - 1);
    UpdateEnabledStates();
}

void TFormConfig::LBEdit(int list) {
    ListGroup& g = FLists[static_cast<std::size_t>(list)];
    QListWidgetItem* item = g.list->currentItem();
    if (!item) {
        Messages::instance().information(this, QStringLiteral("編集するアイテムを選択してください"));
        return;
    }
    const QString text =
        FInputPrompt(g.group->title() + QStringLiteral("編集"), QStringLiteral("新しいアイテム名"),
                     item->text(), QStringLiteral("編集"), QStringLiteral("キャンセル"));
    if (!text.isEmpty() && !RefuseDuplicate(g, text, item))
        item->setText(text);
}

bool TFormConfig::RefuseDuplicate(const ListGroup& g, const QString& text, const QListWidgetItem* except) {
    for (const QListWidgetItem* other : g.list->findItems(text, Qt::MatchExactly)) {
        if (other == except)
            continue;
        Messages::instance().information(
            this, QStringLiteral("「%1」は既に%2にあります").arg(text, g.group->title()));
        return true;
    }
    return false;
}

void TFormConfig::LBDel(int list) {
    ListGroup& g = FLists[static_cast<std::size_t>(list)];
    QListWidgetItem* item = g.list->currentItem();
    if (!item) {
        Messages::instance().information(this, QStringLiteral("削除するアイテムを選択してください"));
        return;
    }
    if (!Messages::instance().question(this, item->text() + QStringLiteral("を削除してよろしいですか？")))
        return;
    delete g.list->takeItem(g.list->row(item));
    UpdateEnabledStates();
}

void TFormConfig::SetNewPassword(std::string& pending, QLineEdit* field) {
    std::string password;
    if (!FPasswordEditor(password))
        return;
    pending = password;
    field->setText(kStoredPassword);
}

void TFormConfig::SelectAutoLoadFile() {
    const QString path = FileDialogs::instance().openFileName(
        this, QStringLiteral("ファイルを開く"), EditAutoLoadFile->text(), AddressBookFileFilter());
    if (!path.isEmpty())
        EditAutoLoadFile->setText(path);
}

void TFormConfig::accept() {
    if (Save())
        QDialog::accept();
}

bool TFormConfig::Save() {
    SettingsEntry entry;
    ConfigInput& in = entry.input;
    in.SMTPPortNo = fromQString(EditSMTPPortNo->text());
    in.UseSmtpAuth = CBUseSmtpAuth->isChecked();
    in.SMTPAccount = fromQString(EditSMTPAccount->text());
    in.SMTPPassword = fromQString(EditSMTPPassword->text());
    in.UsePopBeforeSMTP = CBUsePopBeforeSMTP->isChecked();
    in.POP3ServerAddress = fromQString(EditPOP3ServerAddress->text());
    in.POP3PortNo = fromQString(EditPOP3PortNo->text());
    in.POP3Account = fromQString(EditPOP3Account->text());
    in.Pop3Password = fromQString(EditPop3Password->text());
    in.UseSoftPassword = CBUseSoftPassword->isChecked();
    in.HasSoftPassword = !FNewSoftPassword.empty() || !FMailConfig->SoftPassword.empty();
    in.UseFilePassword = CBUseFilePassword->isChecked();
    in.HasFilePassword = !FNewFilePassword.empty() || !FBook->FilePassword.empty();
    in.UseAutoLoadFile = CBUseAutoLoadFile->isChecked();
    in.AutoLoadFile = fromQString(EditAutoLoadFile->text());
    in.AutoLoadFileExists = QFileInfo(EditAutoLoadFile->text()).isFile();
    entry.SenderName = fromQString(EditSenderName->text());
    entry.SenderMailAddress = fromQString(EditSenderMailAddress->text());
    entry.SMTPServerAddress = fromQString(EditSMTPServerAddress->text());
    entry.NewSoftPassword = FNewSoftPassword;
    entry.NewFilePassword = FNewFilePassword;
    for (const ListGroup& g : FLists) {
        SettingsList& list = entry.lists.emplace_back();
        list.fileName = g.fileName;
        for (int row = 0; row < g.list->count(); ++row)
            list.items.push_back(fromQString(g.list->item(row)->text()));
    }
    entry.mailFileName = FDataFolder.MailFileName();
    entry.configFileName = FDataFolder.ConfigFileName();

    const SettingsSaveResult result = SaveSettings(entry, *FMailConfig, *FBook);
    if (!result.Checked()) {
        const std::string_view message = ConfigProblemMessage(result.problem);
        Messages::instance().error(this,
                                   QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        return false;
    }
    EditPOP3PortNo->setText(toQString(result.POP3PortNo));
    EditAutoLoadFile->setText(toQString(result.AutoLoadFile));
    // The dialog closes either way: what was written stays written, and the user hears what was not.
    if (!result.failures.empty()) {
        QStringList failures;
        for (const std::string& failure : result.failures)
            failures << QString::fromLocal8Bit(failure.c_str());
        Messages::instance().error(this,
                                   QStringLiteral("設定を保存できませんでした\n") + failures.join('\n'));
    }
    return true;
}
