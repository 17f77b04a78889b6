#pragma once
// "新しい郵便番号データの取得": asks the update server whether it has a newer postal-code
// dictionary and, when the user agrees, downloads it on Thread_ZipDL. The optional HTTP proxy is
// kept in pro.dat. While the download runs the dialog cannot be closed; the user can stop it.
#include <QDialog>
#include <string>

#include "CurlHttpClient.h"
#include "DataFolder.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Thread_ZipDL;

class Tzip_update : public QDialog {
    Q_OBJECT
public:
    explicit Tzip_update(const DataFolder& folder, QWidget* parent = nullptr);
    ~Tzip_update() override;

    // Time-outs and size limit of the requests (tests shorten them); the proxy comes from the
    // dialog's fields.
    void SetHttpOptions(const HttpOptions& options) { FHttpOptions = options; }

    // The steps of every showing: the local version shown, pro.dat into the proxy fields.
    void FormShow();
    // "郵便番号データの更新を確認する".
    void Button1Click();
    // Sets FLocalVersion and FVersionText from zip/version.txt and shows the text.
    void ReadVersionFile();

    bool Downloading() const { return FThread != nullptr; }
    bool CloseAllowed() const { return FCloseAllowed; }

    // Called by the download thread, on this dialog's thread.
    void ReportSuccess();
    // badData: the files came but are not in order; error says how (under the message).
    void ReportFailure(const std::string& error, bool badData, bool stopped);
    void RestoreIdle();

    // Escape and the window's close button close like "閉じる", except during a download.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Btn_CancelClick();
    // The answer of the close query: false during a download, after saying why.
    bool FormCloseQuery();
    void WriteProxyFields();
    void SetInputEnabled(bool enabled);
    void DownloadFinished();

    DataFolder FFolder;
    HttpOptions FHttpOptions;
    std::string FLocalVersion;
    std::string FVersionText;
    bool FCloseAllowed = true;
    bool FDestroying = false; // the program ends during a download: no more messages
    Thread_ZipDL* FThread = nullptr;

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* LabeledEdit1 = nullptr;
    QLineEdit* LabeledEdit2 = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* BtnStop = nullptr;
};
