#include "PageOutput.h"

#include "CupsSubmit.h"
#include "PaperMedia.h"
#include "PdfPageWriter.h"
#include "fileio.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

QString fileError(const QFileDevice& file) {
    return file.fileName() + QStringLiteral(": ") + file.errorString();
}

// What both jobs share: the sheets through one PdfPageWriter into a file of type File that the job
// owns. The file is declared before the writer, so the writer goes first.
template <class File> class PdfJob : public PrintJob {
public:
    bool AddSheet(const PagePicture& sheet) override { return FWriter->AddPage(sheet); }
    QString Error() const override { return FError.isEmpty() ? FWriter->Error() : FError; }

protected:
    template <class... FileArgs>
    PdfJob(QSizeF sheetMm, int dpi, PrintFonts* fonts, FileArgs&&... fileArgs)
        : FFile(std::forward<FileArgs>(fileArgs)...), FSheetMm(sheetMm), FDpi(dpi), FFonts(fonts) {}

    // After the file's own open(): the writer into it, or false with the file's error.
    bool StartWriter(bool opened, QString* error) {
        if (!opened) {
            if (error)
                *error = fileError(FFile);
            return false;
        }
        FWriter = std::make_unique<PdfPageWriter>(&FFile, FSheetMm, FDpi, FFonts);
        return true;
    }
    bool FileFailed() {
        FError = fileError(FFile);
        return false;
    }

    File FFile;
    QSizeF FSheetMm;
    int FDpi;
    PrintFonts* FFonts;
    std::unique_ptr<PdfPageWriter> FWriter;
    QString FError;
};

class PdfFileJob : public PdfJob<QSaveFile> {
public:
    PdfFileJob(const QString& path, QSizeF sheetMm, int dpi, PrintFonts* fonts)
        : PdfJob(sheetMm, dpi, fonts, path) {}

    bool Open(QString* error) { return StartWriter(FFile.open(QIODevice::WriteOnly), error); }
    bool Finish() override {
        if (!FWriter->Finish())
            return false;
        return FFile.commit() || FileFailed();
    }
};

// A PDF in a temporary file that lp reads when the job is finished; removed afterwards.
class CupsJob : public PdfJob<QTemporaryFile> {
public:
    CupsJob(CupsJobSettings settings, QSizeF sheetMm, int dpi, PrintFonts* fonts)
        : PdfJob(sheetMm, dpi, fonts, QDir::tempPath() + QStringLiteral("/hakumo-XXXXXX.pdf")),
          FSettings(std::move(settings)) {}

    bool Open(QString* error) { return StartWriter(FFile.open(), error); }
    bool Finish() override {
        if (!FWriter->Finish())
            return false;
        if (!FFile.flush())
            return FileFailed();
        FFile.close();
        const PaperMedia media = MediaForSheet(FSheetMm.width(), FSheetMm.height());
        std::vector<std::string> options = LpMediaOptions(media);
        if (FSettings.copies > 1) {
            options.push_back("-n");
            options.push_back(std::to_string(FSettings.copies));
        }
        options.insert(options.end(), FSettings.options.begin(), FSettings.options.end());
        std::string error;
        if (SubmitToCups(FSettings.queue, FSettings.title, options, FFile.fileName().toStdString(), error))
            return true;
        FError = QString::fromStdString(error);
        return false;
    }

private:
    CupsJobSettings FSettings;
};

template <class Job, class... Args> std::unique_ptr<PrintJob> opened(QString* error, Args&&... args) {
    auto job = std::make_unique<Job>(std::forward<Args>(args)...);
    if (!job->Open(error))
        return nullptr;
    return job;
}

} // namespace

std::unique_ptr<PrintJob> OpenPdfOutput(const QString& path, QSizeF sheetMm, int dpi, QString* error,
                                        PrintFonts* fonts) {
    // A pipe, a device or a dangling link is refused; a link to a file has its file replaced.
    std::string target;
    const WriteResult checked = resolveWriteTarget(path.toStdString(), target);
    if (!checked.ok()) {
        if (error)
            *error = path + QStringLiteral(": ") + QString::fromStdString(checked.message);
        return nullptr;
    }
    return opened<PdfFileJob>(error, QString::fromStdString(target), sheetMm, dpi, fonts);
}

std::unique_ptr<PrintJob> OpenCupsOutput(const CupsJobSettings& settings, QSizeF sheetMm, int dpi,
                                         QString* error, PrintFonts* fonts) {
    return opened<CupsJob>(error, settings, sheetMm, dpi, fonts);
}

bool OutputSheets(PrintJob& job, int count, const MakePage& make, QString* error) {
    for (int i = 0; i < count; ++i)
        if (!job.AddSheet(make(i))) {
            job.Finish();
            if (error)
                *error = job.Error();
            return false;
        }
    if (job.Finish())
        return true;
    if (error)
        *error = job.Error();
    return false;
}
