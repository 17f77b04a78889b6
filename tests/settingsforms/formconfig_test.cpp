#include "UnitFormConfig.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "CommonSettings.h"
#include "PasswordVerifier.h"
#include "QtText.h"
#include "RecordedMessages.h"
#include "ScriptedFileDialogs.h"
#include "TempDir.h"
#include "ThMailConfig.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "fileio.h"
#include "sjis.h"

namespace {

constexpr int kTestRounds = 1000;

std::string fileBytes(const std::string& path) {
    std::string bytes;
    readWholeFile(path, bytes);
    return bytes;
}

// The password field of a saved book; empty when it has none.
std::string passwordField(const std::string& path) {
    std::string field;
    EXPECT_TRUE(TUserInfoList().ReadPassword(path, field));
    return field;
}

class FormConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(writeFileAtomic(folder.Category1FileName(), sjis::fromUtf8("友達\r\n会社\r\n")));
        ASSERT_TRUE(writeFileAtomic(folder.Category2FileName(), sjis::fromUtf8("年賀状\r\n")));
        config.SenderName = sjis::fromUtf8("山田商店");
        config.SenderMailAddress = "shop@example.jp";
        config.SMTPServerAddress = "smtp.example.jp";
        form.SetInputPrompt([this](const QString& caption, const QString& prompt, const QString& text,
                                   const QString& ok, const QString& cancel) {
            prompts << caption + "|" + prompt + "|" + text + "|" + ok + "|" + cancel;
            if (inputs.empty()) {
                ADD_FAILURE() << "unexpected input box";
                return QString();
            }
            QString answer = inputs.front();
            inputs.pop_front();
            return answer;
        });
        form.SetPasswordEditor([this](std::string& password) {
            if (!newPassword)
                return false;
            password = sjis::fromUtf8(*newPassword);
            return true;
        });
        show();
    }
    void TearDown() override {
        EXPECT_TRUE(messages.answers.empty()) << "unused answers";
        EXPECT_TRUE(inputs.empty()) << "unused input box answers";
    }

    void show() {
        form.Prepare(book, config);
        form.show();
    }
    template <class T> T* control(const char* name) { return child<T>(form, name); }
    QStringList items(const char* list) {
        QStringList out;
        auto* box = control<QListWidget>(list);
        for (int row = 0; row < box->count(); ++row)
            out << box->item(row)->text();
        return out;
    }
    // Presses "設定"; true when the dialog closed with OK.
    bool save() {
        control<QPushButton>("BtnSave")->click();
        return form.result() == QDialog::Accepted && !form.isVisible();
    }

    TempDir dir{"zorvane-formconfig"};
    DataFolder folder{dir.Str()};
    TUserInfoList book;
    TthMailConfig config{dir.File("keys")};
    RecordedMessages messages;
    ScriptedFileDialogs dialogs;
    std::deque<QString> inputs;
    QStringList prompts;
    std::optional<const char*> newPassword;
    TFormConfig form{folder};
};

TEST_F(FormConfigTest, ShowingFillsEveryTabAndTheEnabledStates) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("設定"));
    auto* tabs = control<QTabWidget>("PCConfig");
    EXPECT_EQ(tabs->currentIndex(), 0);
    QStringList tabNames;
    for (int i = 0; i < tabs->count(); ++i)
        tabNames << tabs->widget(i)->objectName() + ":" + tabs->tabText(i);
    EXPECT_EQ(tabNames, (QStringList{"TabCategory:分類・敬称設定", "TabMail:メール送信設定",
                                     "TabPassword:パスワード設定", "TabEtc:その他"}));

    EXPECT_EQ(items("LBCategory_1"), (QStringList{"友達", "会社"}));
    EXPECT_EQ(control<QListWidget>("LBCategory_1")->currentRow(), 0);
    // A missing list file is created empty.
    EXPECT_TRUE(items("LBTitle").isEmpty());
    EXPECT_EQ(fileBytes(folder.NameTitleFileName()), "");
    EXPECT_FALSE(control<QPushButton>("BtnEditTitle")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("BtnDelCategory_2")->isEnabled());

    EXPECT_EQ(control<QLineEdit>("EditSenderName")->text(), QStringLiteral("山田商店"));
    EXPECT_EQ(control<QLineEdit>("EditSMTPPortNo")->text(), QStringLiteral("25"));
    EXPECT_EQ(control<QLineEdit>("EditPOP3PortNo")->text(), QStringLiteral("110"));
    EXPECT_EQ(control<QLineEdit>("EditSMTPPassword")->echoMode(), QLineEdit::Password);

    // Switches off: their fields are disabled and grey.
    auto* account = control<QLineEdit>("EditSMTPAccount");
    const QColor grey = QApplication::palette().color(QPalette::Button);
    const QColor white(Qt::white);
    EXPECT_FALSE(account->isEnabled());
    EXPECT_EQ(account->palette().color(QPalette::Base), grey);
    for (const char* name :
         {"EditPOP3ServerAddress", "EditPOP3PortNo", "EditPOP3Account", "EditPop3Password"})
        EXPECT_FALSE(control<QLineEdit>(name)->isEnabled()) << name;
    EXPECT_FALSE(control<QPushButton>("BtnPOP3PortNo")->isEnabled());
    for (const char* name : {"BtnSoftPassword", "BtnFilePassword", "BtnAutoLoadFileSelect"})
        EXPECT_FALSE(control<QPushButton>(name)->isEnabled()) << name;

    control<QCheckBox>("CBUseSmtpAuth")->click();
    EXPECT_TRUE(account->isEnabled());
    EXPECT_EQ(account->palette().color(QPalette::Base), white);
    control<QCheckBox>("CBUsePopBeforeSMTP")->click();
    EXPECT_TRUE(control<QPushButton>("BtnPOP3PortNo")->isEnabled());
    control<QCheckBox>("CBUseSoftPassword")->click();
    EXPECT_TRUE(control<QPushButton>("BtnSoftPassword")->isEnabled());
    control<QPushButton>("BtnSMTPPortNo")->click();
    control<QLineEdit>("EditPOP3PortNo")->setText("1");
    control<QPushButton>("BtnPOP3PortNo")->click();
    EXPECT_EQ(control<QLineEdit>("EditPOP3PortNo")->text(), QStringLiteral("110"));

    // Stored passwords show as a placeholder, never as what is stored.
    config.SoftPassword = MakePasswordVerifier("start", kTestRounds);
    book.FilePassword = MakePasswordVerifier("file", kTestRounds);
    book.UseFilePassword = true;
    show();
    EXPECT_EQ(control<QLineEdit>("EditSoftPassword")->text(), QStringLiteral("********"));
    EXPECT_EQ(control<QLineEdit>("EditFilePassword")->text(), QStringLiteral("********"));
    EXPECT_TRUE(control<QCheckBox>("CBUseFilePassword")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("CBUseSmtpAuth")->isChecked()); // the stores, not the last showing
}

TEST_F(FormConfigTest, ChecksStopAtTheFirstProblemAndWriteNothing) {
    struct Step {
        std::function<void()> change;
        const char* message;
    } steps[] = {
        {[&] { control<QLineEdit>("EditSMTPPortNo")->setText("25a"); },
         "SMTP接続に使うポート番号は半角数字で入力してください"},
        {[&] {
             control<QLineEdit>("EditSMTPPortNo")->setText("587");
             control<QCheckBox>("CBUseSmtpAuth")->click();
             control<QLineEdit>("EditSMTPAccount")->setText("   ");
         },
         "SMTP認証を使用する場合は、SMTPアカウントを入力してください"},
        {[&] { control<QCheckBox>("CBUseSoftPassword")->click(); },
         "SMTP認証を使用する場合は、SMTPアカウントを入力してください"},
        {[&] {
             control<QLineEdit>("EditSMTPAccount")->setText("shop");
             control<QLineEdit>("EditSMTPPassword")->setText("pw");
         },
         "ソフト起動時のパスワードを設定する場合は、パスワードを入力してください"},
        {[&] {
             control<QCheckBox>("CBUseSoftPassword")->click();
             control<QCheckBox>("CBUseAutoLoadFile")->click();
         },
         "ソフト起動時に自動的に下記ファイルを読み込む機能を使用する場合は、ファイルの場所を指定してくださ"
         "い"},
        {[&] {
             dialogs.openAnswers = {QString::fromStdString(dir.File("gone.ZVN"))};
             control<QPushButton>("BtnAutoLoadFileSelect")->click();
         },
         "ソフト起動時に自動的に下記ファイルを読み込む機能で指定したファイルが存在しません"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_FALSE(save());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8(step.message)});
    }
    EXPECT_EQ(dialogs.filters, QStringList{QStringLiteral("Hakumo ファイル (*.ZVN *.zvn)")});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.MailFileName())));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.ConfigFileName())));
    EXPECT_EQ(config.SMTPPortNo, 25);
}

TEST_F(FormConfigTest, SavingWritesEveryStore) {
    control<QLineEdit>("EditSenderName")->setText(QStringLiteral(" 鈴木商会 "));
    control<QLineEdit>("EditSMTPPortNo")->setText("587");
    control<QCheckBox>("CBUseSmtpAuth")->click();
    control<QLineEdit>("EditSMTPAccount")->setText("shop");
    control<QLineEdit>("EditSMTPPassword")->setText("smtp-pw");
    // POP before SMTP off: a port that is no number is quietly the standard one.
    control<QLineEdit>("EditPOP3PortNo")->setText("abc");
    control<QCheckBox>("CBUseSoftPassword")->click();
    newPassword = "開けゴマ";
    control<QPushButton>("BtnSoftPassword")->click();
    EXPECT_EQ(control<QLineEdit>("EditSoftPassword")->text(), QStringLiteral("********"));
    control<QCheckBox>("CBUseFilePassword")->click();
    newPassword = "file-pw";
    control<QPushButton>("BtnFilePassword")->click();
    ASSERT_TRUE(writeFileAtomic(dir.File("book.ZVN"), ""));
    control<QCheckBox>("CBUseAutoLoadFile")->click();
    dialogs.openAnswers = {QString::fromStdString(dir.File("book.ZVN"))};
    control<QPushButton>("BtnAutoLoadFileSelect")->click();

    ASSERT_TRUE(save());
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(config.SenderName, sjis::fromUtf8(" 鈴木商会 ")); // as typed
    EXPECT_EQ(config.SMTPPortNo, 587);
    EXPECT_EQ(config.POP3PortNo, 110);
    EXPECT_TRUE(config.UseSoftPassword);
    EXPECT_TRUE(VerifyPassword(sjis::fromUtf8("開けゴマ"), config.SoftPassword));
    TthMailConfig reread(dir.File("keys"));
    ASSERT_TRUE(reread.LoadFromFile(folder.MailFileName()));
    EXPECT_EQ(reread.SMTPPassword, "smtp-pw");
    EXPECT_EQ(reread.SMTPPortNo, 587);
    EXPECT_TRUE(reread.UseSoftPassword);
    const AutoOpenSetting autoOpen = ReadAutoOpen(folder.ConfigFileName());
    EXPECT_TRUE(autoOpen.enabled);
    EXPECT_EQ(autoOpen.fileName, dir.File("book.ZVN"));

    // The file password is the book's, and reaches its file at the next save.
    EXPECT_TRUE(book.UseFilePassword);
    ASSERT_TRUE(book.SaveToFile(dir.File("saved.ZVN")));
    EXPECT_TRUE(VerifyPassword("file-pw", passwordField(dir.File("saved.ZVN"))));

    // Unticked again: the password leaves the book, the start-up password leaves the settings,
    // and the automatic open forgets its file.
    show();
    control<QCheckBox>("CBUseFilePassword")->click();
    control<QCheckBox>("CBUseSoftPassword")->click();
    control<QCheckBox>("CBUseAutoLoadFile")->click();
    ASSERT_TRUE(save());
    EXPECT_FALSE(book.UseFilePassword);
    EXPECT_EQ(config.SoftPassword, "");
    ASSERT_TRUE(book.SaveToFile(dir.File("saved.ZVN")));
    EXPECT_EQ(passwordField(dir.File("saved.ZVN")), "");
    EXPECT_EQ(ReadAutoOpen(folder.ConfigFileName()).fileName, "");
}

TEST_F(FormConfigTest, ListsChangeOnlyWithSave) {
    const std::string category2 = fileBytes(folder.Category2FileName());
    inputs = {QStringLiteral("取引先")};
    control<QPushButton>("BtnAddCategory_1")->click();
    EXPECT_EQ(prompts.takeLast(), QStringLiteral("分類１追加|分類１に追加するアイテム名||追加|キャンセル"));
    EXPECT_EQ(items("LBCategory_1"), (QStringList{"友達", "会社", "取引先"}));
    EXPECT_EQ(control<QListWidget>("LBCategory_1")->currentRow(), 2);

    inputs = {QStringLiteral("親戚")};
    control<QListWidget>("LBCategory_1")->setCurrentRow(0);
    control<QPushButton>("BtnEditCategory_1")->click();
    EXPECT_EQ(prompts.takeLast(), QStringLiteral("分類１編集|新しいアイテム名|友達|編集|キャンセル"));
    inputs = {QString()}; // cancelled: nothing changes
    control<QPushButton>("BtnEditCategory_1")->click();
    EXPECT_EQ(items("LBCategory_1"), (QStringList{"親戚", "会社", "取引先"}));

    // Deleting the last item of 分類２ disables its edit and delete.
    messages.answers = {true};
    control<QPushButton>("BtnDelCategory_2")->click();
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("年賀状を削除してよろしいですか？")});
    EXPECT_TRUE(items("LBCategory_2").isEmpty());
    EXPECT_FALSE(control<QPushButton>("BtnEditCategory_2")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("BtnDelCategory_2")->isEnabled());

    // No selection: said so.
    control<QListWidget>("LBCategory_1")->setCurrentRow(-1);
    control<QPushButton>("BtnEditCategory_1")->click();
    control<QPushButton>("BtnDelCategory_1")->click();
    EXPECT_EQ(messages.take(), (QStringList{QStringLiteral("編集するアイテムを選択してください"),
                                            QStringLiteral("削除するアイテムを選択してください")}));

    control<QPushButton>("BtnCancel")->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(fileBytes(folder.Category2FileName()), category2);
    EXPECT_EQ(fileBytes(folder.Category1FileName()), sjis::fromUtf8("友達\r\n会社\r\n"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder.MailFileName())));

    // The next showing starts from the files again; saving writes the lists.
    show();
    EXPECT_EQ(items("LBCategory_2"), QStringList{QStringLiteral("年賀状")});
    inputs = {QStringLiteral("様方")};
    control<QPushButton>("BtnAddTitle")->click();
    ASSERT_TRUE(save());
    EXPECT_EQ(fileBytes(folder.NameTitleFileName()), sjis::fromUtf8("様方\r\n"));
}

TEST_F(FormConfigTest, AnItemAlreadyInTheListIsRefused) {
    ASSERT_TRUE(writeFileAtomic(folder.NameTitleFileName(), sjis::fromUtf8("様\r\n殿\r\n")));
    struct Case {
        const char* button;
        const char* list;
        int row; // selected before an edit
        const char* typed;
        QStringList shown;
        QStringList after;
    };
    const Case cases[] = {
        {"BtnAddCategory_1",
         "LBCategory_1",
         -1,
         "会社",
         {"「会社」は既に分類１にあります"},
         {"友達", "会社"}},
        {"BtnEditCategory_1",
         "LBCategory_1",
         0,
         "会社",
         {"「会社」は既に分類１にあります"},
         {"友達", "会社"}},
        {"BtnEditCategory_1", "LBCategory_1", 1, "会社", {}, {"友達", "会社"}}, // an item may keep its name
        {"BtnAddCategory_1", "LBCategory_1", -1, "会社 ", {}, {"友達", "会社", "会社 "}},
        {"BtnAddCategory_2", "LBCategory_2", -1, "会社", {}, {"年賀状", "会社"}}, // another list
        {"BtnAddTitle", "LBTitle", -1, "様", {"「様」は既に敬称一覧にあります"}, {"様", "殿"}},
        {"BtnEditTitle", "LBTitle", 1, "様", {"「様」は既に敬称一覧にあります"}, {"様", "殿"}},
        {"BtnAddTitle", "LBTitle", -1, "様方", {}, {"様", "殿", "様方"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.typed);
        show();
        if (c.row >= 0)
            control<QListWidget>(c.list)->setCurrentRow(c.row);
        inputs = {QString::fromUtf8(c.typed)};
        control<QPushButton>(c.button)->click();
        prompts.clear();
        EXPECT_EQ(messages.take(), c.shown);
        EXPECT_EQ(items(c.list), c.after);
        control<QPushButton>("BtnCancel")->click();
    }
}

} // namespace
