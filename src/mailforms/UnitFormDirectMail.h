#pragma once
// "一斉メール": one personalised mail to every record the main window shows. The user writes a
// subject and a body with placeholders, previews them for any recipient, keeps them as templates
// and starts the send thread, whose progress TFormSendStatus shows.
#include <QDialog>
#include <functional>
#include <memory>

#include "MailSendRun.h"

class QLineEdit;
class QWidget;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class RecipientListModel;
class TFormSendStatus;
class TSendMailThread;
class TUserInfoList;
class TthMailConfig;

class TFormDirectMail : public QDialog {
    Q_OBJECT
public:
    explicit TFormDirectMail(QWidget* parent = nullptr);
    ~TFormDirectMail() override;

    // Takes the recipients (the records of `list` in its order) and the settings, and shows the
    // window modally.
    int ShowFor(const TUserInfoList& list, const TthMailConfig& config);
    // The steps of ShowFor before the showing, for callers that show the window themselves.
    void Prepare(const TUserInfoList& list, const TthMailConfig& config);

    // Where the mails go: libcurl unless replaced (tests).
    using TransportFactory = std::function<std::unique_ptr<MailTransport>()>;
    void SetTransportFactory(TransportFactory factory) { FTransportFactory = std::move(factory); }

    TFormSendStatus& FormSendStatus() { return *FFormSendStatus; }
    bool Sending() const { return FThread != nullptr; }
    // False while a run goes: every control but the status window's is disabled.
    bool InputEnabled() const;
    // True while the insert buttons write into the subject, false for the body.
    bool InsertIntoSubject() const { return FInsertIntoSubject; }

    void BtnInsertClick(int placeholder);
    void BtnOpenClick();
    void BtnSaveClick();
    void BtnSendClick();

signals:
    // A run has ended and its closing message was shown.
    void sendProcessDone();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshPreview();
    void SendProcessDone();
    // Subject and body in CP932; false (after saying why) when one holds a character CP932 lacks.
    bool MailTexts(std::string& subject, std::string& body);

    std::unique_ptr<RecipientListModel> FRecipientModel;
    SendMailSettings FSettings;
    TransportFactory FTransportFactory;
    TFormSendStatus* FFormSendStatus = nullptr;
    TSendMailThread* FThread = nullptr;
    bool FInsertIntoSubject = true;

    QWidget* FContent = nullptr;
    QTableView* LVAddress = nullptr;
    QLineEdit* EditSubject = nullptr;
    QPlainTextEdit* MemoBody = nullptr;
    QLineEdit* EditPrevSubject = nullptr;
    QPlainTextEdit* MemoPrevBody = nullptr;
    QPushButton* BtnOpen = nullptr;
    QPushButton* BtnSave = nullptr;
    QPushButton* BtnSend = nullptr;
    QPushButton* BtnCancel = nullptr;
};
