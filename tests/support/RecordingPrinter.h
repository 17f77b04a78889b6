#pragma once
// A printer for window tests: its resolution and physical offsets are set by the test, its setup
// dialog answers from a queue, and every sheet of a job is kept (after the print run's shifts) and,
// when pdfPath is set, also written into that PDF file as the built-in PDF printer writes it.
// Installed for as long as it lives.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "PrinterChoice.h"

class RecordingPrinter : public PrinterChoice {
public:
    RecordingPrinter() { PrinterChoice::install(this); }
    ~RecordingPrinter() override { PrinterChoice::install(nullptr); }
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    QStringList Names() override { return names; }
    int CurrentIndex() override { return current; }
    void SetCurrent(int index) override { current = index; }
    int Copies() override { return copies; }
    void SetCopies(int value) override { copies = value; }
    void SetPaper(QSizeF portraitMm, bool isLandscape) override {
        paperMm = portraitMm;
        landscape = isLandscape;
    }
    bool Landscape() override { return landscape; }
    void SetLandscape(bool value) override { landscape = value; }
    QSizeF SheetMm() override { return landscape ? paperMm.transposed() : paperMm; }
    bool Setup(QWidget*) override {
        ++setups;
        if (setupAnswers.empty()) {
            ADD_FAILURE() << "unexpected printer setup dialog";
            return false;
        }
        const bool answer = setupAnswers.front();
        setupAnswers.pop_front();
        return answer;
    }
    PrinterMetrics Metrics() override { return metrics; }
    std::unique_ptr<PrintJob> Begin(QWidget*, const QString& title, bool*, QString* error) override {
        jobTitles << title;
        sheets.clear();
        std::unique_ptr<PrintJob> pdf;
        if (!pdfPath.isEmpty() && !(pdf = OpenPdfOutput(pdfPath, SheetMm(), metrics.dpiX, error)))
            return nullptr;
        return std::make_unique<Job>(*this, std::move(pdf));
    }

    QStringList names{QStringLiteral("PDF")};
    int current = 0;
    int copies = 1;
    QSizeF paperMm{210, 297};
    bool landscape = false;
    PrinterMetrics metrics{0, 0, 600, 600, 100, 148};
    std::deque<bool> setupAnswers;
    int setups = 0;
    QString pdfPath;
    QStringList jobTitles;
    std::vector<PagePicture> sheets; // of the last job

private:
    class Job : public PrintJob {
    public:
        Job(RecordingPrinter& printer, std::unique_ptr<PrintJob> pdf)
            : FPrinter(printer), FPdf(std::move(pdf)) {}
        bool AddSheet(const PagePicture& sheet) override {
            FPrinter.sheets.push_back(sheet);
            return !FPdf || FPdf->AddSheet(sheet);
        }
        bool Finish() override { return !FPdf || FPdf->Finish(); }
        QString Error() const override { return FPdf ? FPdf->Error() : QString(); }

    private:
        RecordingPrinter& FPrinter;
        std::unique_ptr<PrintJob> FPdf;
    };
};
