#pragma once
// "送信状況": the progress of a send run and its cancel button. The send thread reaches it only
// through blocking queued calls (TSendMailThread).
#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormSendStatus : public QDialog {
    Q_OBJECT
public:
    explicit TFormSendStatus(QWidget* parent = nullptr);

    void SetRange(int minimum, int maximum);
    void SetPosition(int position);
    void SetStatusText(const QString& text);
    // Set by the cancel button (or by closing the window); cleared each time the window is shown.
    bool CancelRequested() const { return FCancelRequested; }

protected:
    void showEvent(QShowEvent* event) override;
    // The window stays until the run has ended; closing it asks for the cancel.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void RequestCancel();

    QProgressBar* GaugeStatus = nullptr;
    QLabel* LblStatus = nullptr;
    QPushButton* BtnCancel = nullptr;
    bool FCancelRequested = false;
};
