#pragma once
// The send run on a thread of its own. Everything it tells the status window, and its question
// whether cancel was pressed, runs on the window's thread while the send thread waits
// (Qt::BlockingQueuedConnection); it never touches a control itself.
#include <QThread>
#include <memory>

#include "MailSendRun.h"

class TFormSendStatus;

class TSendMailThread : public QThread {
    Q_OBJECT
public:
    TSendMailThread(MailSendRun run, std::unique_ptr<MailTransport> transport, TFormSendStatus& status,
                    QObject* parent = nullptr);

    // What the run came to; read it once finished() was emitted.
    const SendMailResult& Result() const { return FResult; }

protected:
    void run() override;

private:
    MailSendRun FRun;
    std::unique_ptr<MailTransport> FTransport;
    TFormSendStatus& FStatus;
    SendMailResult FResult;
};
