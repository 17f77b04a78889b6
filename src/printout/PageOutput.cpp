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

class PdfFileJob : public PrintJob {
public:
    PdfFileJob(const QString& path, QSizeF sheetMm, int dpi, PrintFonts* fonts)
        : FFile(path), FSheetMm(sheetMm), FDpi(dpi), FFonts(fonts) {}

    bool Open(QString* error) {
        if (!FFile.open(QIODevice::WriteOnly)) {
            if (error)
                *error = fileError(FFile);
            return false;
        }
        FWriter = std::make_unique<PdfPageWriter>(&FFile, FSheetMm, FDpi, FFonts);
        return true;
    }
    bool AddSheet(const PagePicture& sheet) override { return FWriter->AddPage(sheet); }
    bool Finish() override {
        if (!FWriter->Finish())
            return false;
        if (FFile.commit())
            return true;
        FError = fileError(FFile);
        return false;
    }
    QString Error() const override { return FError.isEmpty() ? FWriter->Error() : FError; }

private:
    QSaveFile FFile;
    QSizeF FSheetMm;
    int FDpi;
    PrintFonts* FFonts;
    std::unique_ptr<PdfPageWriter> FWriter;
    QString FError;
};

// A PDF in a temporary file that lp reads when the job is finished; removed afterwards.
class CupsJob : public PrintJob {
public:
    CupsJob(CupsJobSettings settings, QSizeF sheetMm, int dpi, PrintFonts* fonts)
        : FSettings(std::move(settings)), FFile(QDir::tempPath() + QStringLiteral("/hakumo-XXXXXX.pdf")),
          FSheetMm(sheetMm), FDpi(dpi), FFonts(fonts) {}

    bool Open(QString* error) {
        if (!FFile.open()) {
            if (error)
                *error = fileError(FFile);
            return false;
        }
        FWriter = std::make_unique<PdfPageWriter>(&FFile, FSheetMm, FDpi, FFonts);
        return true;
    }
    bool AddSheet(const PagePicture& sheet) override { return FWriter->AddPage(sheet); }
    bool Finish() override {
        if (!FWriter->Finish())
            return false;
        if (!FFile.flush()) {
            FError = fileError(FFile);
            return false;
        }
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
    QString Error() const override { return FError.isEmpty() ? FWriter->Error() : FError; }

private:
    CupsJobSettings FSettings;
    QTemporaryFile FFile;
    QSizeF FSheetMm;
    int FDpi;
    PrintFonts* FFonts;
    std::unique_ptr<PdfPageWriter> FWriter;
    QString FError;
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
