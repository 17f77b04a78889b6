#pragma once
// "印刷位置の調整": the calibration offset of the current printer (0.1 mm steps, ±10 mm), and a
// calibration sheet with a cross-hair grid at known places to measure the printer's shift.
#include <QDialog>
#include <QSizeF>
#include <string>

class QDoubleSpinBox;
class QLabel;
struct PagePicture;

class TFormPrintOffset : public QDialog {
    Q_OBJECT
public:
    TFormPrintOffset(std::string configFileName, QWidget* parent = nullptr);

    // Shows the offset of the current printer for a paper of paperMm; saves it on OK.
    int ExecuteFor(QSizeF paperMm);
    // Loads the current printer's offset into the entries (ExecuteFor does it first).
    void Prepare(QSizeF paperMm);
    void Save();
    void PrintSheet();

    QLabel* LblPrinterName = nullptr;
    QDoubleSpinBox* SEOffsetX = nullptr;
    QDoubleSpinBox* SEOffsetY = nullptr;

private:
    std::string FConfigFileName;
    QSizeF FPaperMm{100, 148};
};

// The calibration sheet: a line every 10 mm each way with a cross and its position in mm at every
// 20 mm crossing, and a frame 5 mm inside the edge.
PagePicture CalibrationSheet(QSizeF paperMm, int dpiX, int dpiY);
