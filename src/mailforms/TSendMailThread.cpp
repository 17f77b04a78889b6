#include "TSendMailThread.h"

#include "QtText.h"
#include "UnitFormSendStatus.h"

namespace {

class StatusWindowProgress : public SendMailProgress {
public:
    explicit StatusWindowProgress(TFormSendStatus& status) : FStatus(status) {}

    void SetRange(int minimum, int maximum) override {
        onWindowThread([=, this] { FStatus.SetRange(minimum, maximum); });
    }
    void SetPosition(int position) override {
        onWindowThread([=, this] { FStatus.SetPosition(position); });
    }
    void SetStatusText(const std::string& text) override {
        onWindowThread([&] { FStatus.SetStatusText(toQString(text)); });
    }
    bool CancelRequested() override {
        bool cancel = false;
        onWindowThread([&] { cancel = FStatus.CancelRequested(); });
        return cancel;
    }

private:
    template <class F> void onWindowThread(F f) {
        QMetaObject::invokeMethod(&FStatus, f, Qt::BlockingQueuedConnection);
    }

    TFormSendStatus& FStatus;
};

} // namespace

TSendMailThread::TSendMailThread(MailSendRun run, std::unique_ptr<MailTransport> transport,
                                 TFormSendStatus& status, QObject* parent)
    : QThread(parent), FRun(std::move(run)), FTransport(std::move(transport)), FStatus(status) {}

void TSendMailThread::run() {
    StatusWindowProgress progress(FStatus);
    FResult = FRun.Execute(*FTransport, progress);
    // The connection ends on this thread, where it was made.
    FTransport.reset();
}
