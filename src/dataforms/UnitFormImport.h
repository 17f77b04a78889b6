#pragma once
// The import dialog ("インポート"): which record item each field position of the CSV file fills,
// a preview of any line, and the import itself, which appends one new record per line.
#include <QDialog>
#include <QString>
#include <string>

#include "CsvImport.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class TUserInfoList;

class TFormImport : public QDialog {
    Q_OBJECT
public:
    explicit TFormImport(QWidget* parent = nullptr);

    // The chosen file's bytes and name, and the book the records go to. The file is read with the
    // encoding 自動; when it cannot be, the reason is shown and false returned (nothing is taken).
    // The preview starts on the first line; the assignments stay from the last showing.
    bool SetSource(std::string bytes, const QString& fileName, TUserInfoList& target);

    void ShowPreviewLine();
    void SBAddContentClick();
    void SBDelContentClick();
    void SBNextClick();
    void SBPrevClick();
    void BtnImportClick();

    // The settings as the controls hold them.
    ImportOptions Options() const;
    int PreviewIndex() const { return FPreviewIndex; }
    int LineCount() const { return static_cast<int>(FTable.records.size()); }
    // The number of records added by the last import.
    int ImportedCount() const { return FImported; }

private:
    bool Decode(TextEncoding encoding);
    void OnEncodingChanged();
    void FillGrid();
    TextEncoding ChosenEncoding() const;

    std::string FBytes;
    CsvTable FTable;
    TUserInfoList* FTargetList = nullptr;
    int FPreviewIndex = 0;
    int FImported = 0;
    int FEncodingIndex = 0;            // the choice that the table was read with
    std::vector<QString> FAssignments; // column 1 of the grid, kept between files

    QLabel* LblFileName = nullptr;
    QComboBox* CBEncoding = nullptr;
    QTableWidget* SGMain = nullptr;
    QListWidget* ListBoxContents = nullptr;
    QToolButton* SBAddContent = nullptr;
    QToolButton* SBDelContent = nullptr;
    QToolButton* SBPrev = nullptr;
    QToolButton* SBNext = nullptr;
    QLabel* LblPageCount = nullptr;
    QCheckBox* CBFirstLineDisregarded = nullptr;
    QGroupBox* GBImportType = nullptr;
    QButtonGroup* FUseTypeButtons = nullptr;
    QProgressBar* ProgressBarStatus = nullptr;
    QPushButton* BtnImport = nullptr;
    QPushButton* BtnCancel = nullptr;
};

// The message for a file that cannot be read as text (UTF-8 for the window).
QString DecodeFailureMessage(const ReadResult& result);
