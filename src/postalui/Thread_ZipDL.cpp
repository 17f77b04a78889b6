#include "Thread_ZipDL.h"

#include "UnitZipUpdate.h"
#include "ZipUpdate.h"

Thread_ZipDL::Thread_ZipDL(ZipDownloadJob job, Tzip_update& form, QObject* parent)
    : QThread(parent), FJob(std::move(job)), FForm(form) {}

void Thread_ZipDL::run() {
    HttpOptions options = FJob.Options;
    options.Stop = &FStop;
    ZipDownload download;
    {
        CurlHttpClient http(options);
        download = DownloadZipUpdate(http, FJob.BaseUrl, FJob.ZipFile, FJob.VersionFile);
    }
    const bool stopped = FStop;
    auto onFormThread = [this](auto call) {
        QMetaObject::invokeMethod(&FForm, call, Qt::BlockingQueuedConnection);
    };
    if (download.Ok)
        onFormThread([this] { FForm.ReportSuccess(); });
    else
        onFormThread([&] { FForm.ReportFailure(download.Error, download.BadData, stopped); });
    onFormThread([this] { FForm.RestoreIdle(); });
}
