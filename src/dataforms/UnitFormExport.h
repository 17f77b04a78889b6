#pragma once
// The export dialog ("エクスポート"): which items go into the CSV file as columns, with or without
// a header line; its menu also writes the same records as vCard.
#include <QDialog>
#include <QString>
#include <array>

#include "CsvExport.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class TUserInfoList;

class TFormExport : public QDialog {
    Q_OBJECT
public:
    explicit TFormExport(QWidget* parent = nullptr);

    // The file to write and the records to write into it, in this order. `scope` says which
    // records they are ("一覧に表示中の"); the dialog shows it with their count. The ticks stay
    // from the last showing.
    void SetTarget(const QString& targetFile, const TUserInfoList& records, const QString& scope);

    void BtnExportClick();
    // The menu's vCard entry: asks for a .vcf file and writes the same records there.
    void ExportVCardClick();

    ExportOptions Options() const;
    // The number of records written by the last export; -1 when nothing was written.
    int ExportedCount() const { return FExported; }

private:
    // Writes the file whole or not at all; a failure is shown and false returned.
    bool WriteFile(const QString& path, const PieceProducer& produce);

    QString FTargetFile;
    const TUserInfoList* FTargetList = nullptr;
    int FExported = -1;

    QLabel* LblTarget = nullptr;
    QCheckBox* CBMidashi = nullptr;
    std::array<QCheckBox*, kExportColumnCount> FColumnBoxes{};
    QProgressBar* ProgressBarStatus = nullptr;
    QToolButton* BtnOtherFormats = nullptr;
    QPushButton* BtnExport = nullptr;
    QPushButton* BtnCancel = nullptr;
};
