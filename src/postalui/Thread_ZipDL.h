#pragma once
// The dictionary download on a thread of its own. It tells the update dialog how it went only
// through calls that run on the dialog's thread while it waits (Qt::BlockingQueuedConnection); it
// never touches a control itself.
#include <QThread>
#include <atomic>
#include <string>

#include "CurlHttpClient.h"

class Tzip_update;

struct ZipDownloadJob {
    std::string BaseUrl;
    HttpOptions Options; // the proxy from the dialog, the time-outs
    std::string ZipFile;
    std::string VersionFile;
};

class Thread_ZipDL : public QThread {
    Q_OBJECT
public:
    Thread_ZipDL(ZipDownloadJob job, Tzip_update& form, QObject* parent = nullptr);

    // Gives up the request in progress; the run then reports a failure and writes nothing.
    void RequestStop() { FStop = true; }

protected:
    void run() override;

private:
    ZipDownloadJob FJob;
    Tzip_update& FForm;
    std::atomic<bool> FStop = false;
};
