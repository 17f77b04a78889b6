#pragma once
// "設定": the category and honorific lists, the mail settings, the start-up and file passwords and
// the automatic open, on four tabs. Nothing is written until "設定" has passed every check;
// "キャンセル" (or closing the window) leaves every store as it was.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <string>

#include "DataFolder.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class TFormEditPassword;
class TFormInputBox;
class TUserInfoList;
class TthMailConfig;

class TFormConfig : public QDialog {
    Q_OBJECT
public:
    explicit TFormConfig(const DataFolder& dataFolder, QWidget* parent = nullptr);

    // Shows the dialog modally for the open book (its file password) and the mail settings.
    int Execute(TUserInfoList& book, TthMailConfig& mailConfig);
    // The steps of Execute before the showing (FormShow), for callers that show it themselves.
    void Prepare(TUserInfoList& book, TthMailConfig& mailConfig);

    // The input box and the password dialog are the dialogs unless replaced (tests script them).
    // The input box gives the text on OK, an empty text on cancel.
    using InputPrompt =
        std::function<QString(const QString& caption, const QString& prompt, const QString& defaultText,
                              const QString& okCaption, const QString& cancelCaption)>;
    void SetInputPrompt(InputPrompt prompt) { FInputPrompt = std::move(prompt); }
    using PasswordEditor = std::function<bool(std::string& password)>; // true on OK
    void SetPasswordEditor(PasswordEditor editor) { FPasswordEditor = std::move(editor); }

    // "設定": checks, then writes every store and closes with OK; otherwise says why and stays.
    void accept() override;

    void LBAdd(int list);
    void LBEdit(int list);
    void LBDel(int list);

private:
    struct ListGroup {
        QGroupBox* group = nullptr;
        QListWidget* list = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* del = nullptr;
        std::string fileName;
    };

    QWidget* BuildCategoryTab();
    QWidget* BuildMailTab();
    QWidget* BuildPasswordTab();
    QWidget* BuildEtcTab();
    void UpdateEnabledStates();
    // True, with a message, when text is already an item of the list other than `except`.
    bool RefuseDuplicate(const ListGroup& g, const QString& text, const QListWidgetItem* except);
    void SetNewPassword(std::string& pending, QLineEdit* field);
    void SelectAutoLoadFile();
    bool Save();

    DataFolder FDataFolder;
    TUserInfoList* FBook = nullptr;
    TthMailConfig* FMailConfig = nullptr;
    std::string FNewFilePassword;
    std::string FNewSoftPassword;
    InputPrompt FInputPrompt;
    PasswordEditor FPasswordEditor;
    TFormInputBox* FFormInputBox = nullptr;
    TFormEditPassword* FFormEditPassword = nullptr;

    QTabWidget* PCConfig = nullptr;
    std::array<ListGroup, 3> FLists;
    QLineEdit* EditSenderName = nullptr;
    QLineEdit* EditSenderMailAddress = nullptr;
    QLineEdit* EditSMTPServerAddress = nullptr;
    QLineEdit* EditSMTPPortNo = nullptr;
    QPushButton* BtnSMTPPortNo = nullptr;
    QCheckBox* CBUseSmtpAuth = nullptr;
    QLineEdit* EditSMTPAccount = nullptr;
    QLineEdit* EditSMTPPassword = nullptr;
    QCheckBox* CBUsePopBeforeSMTP = nullptr;
    QLineEdit* EditPOP3ServerAddress = nullptr;
    QLineEdit* EditPOP3PortNo = nullptr;
    QPushButton* BtnPOP3PortNo = nullptr;
    QLineEdit* EditPOP3Account = nullptr;
    QLineEdit* EditPop3Password = nullptr;
    QCheckBox* CBUseFilePassword = nullptr;
    QPushButton* BtnFilePassword = nullptr;
    QLineEdit* EditFilePassword = nullptr;
    QCheckBox* CBUseSoftPassword = nullptr;
    QPushButton* BtnSoftPassword = nullptr;
    QLineEdit* EditSoftPassword = nullptr;
    QCheckBox* CBUseAutoLoadFile = nullptr;
    QLineEdit* EditAutoLoadFile = nullptr;
    QPushButton* BtnAutoLoadFileSelect = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnCancel = nullptr;
};
