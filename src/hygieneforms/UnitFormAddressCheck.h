#pragma once
// 住所チェック: the customers whose postal code or address line 1 disagree with the dictionary, each
// row with the dictionary's candidates and a button that writes the chosen one. Opened before a
// print run it lists only the blocks that are printed.
#include <QDialog>

#include <functional>
#include <vector>

#include "CustomerAddressCheck.h"

class QCheckBox;
class QLabel;
class QTableWidget;
class TUserInfoList;

class TFormAddressCheck : public QDialog {
    Q_OBJECT
public:
    explicit TFormAddressCheck(QWidget* parent = nullptr);

    // The records to check (the book, or the list in its order) and the dictionary; the check runs at
    // once. `changed` is called after every fix.
    void SetTarget(const TUserInfoList& records, const AddressChecker& checker, bool markedOnly,
                   std::function<void()> changed);
    // Before a print run: only the block each of the records is printed with, so the rows are the
    // disagreements the print question counted.
    void SetPrintTarget(const TUserInfoList& records, const AddressChecker& checker,
                        std::function<void()> changed);
    int RowCount() const;
    // Writes the candidate chosen in the row, as its button does.
    void FixRow(int row);

private:
    void Refill();

    QTableWidget* GridProblems = nullptr;
    QLabel* LblSummary = nullptr;
    QCheckBox* CBMarkedOnly = nullptr;
    const TUserInfoList* FRecords = nullptr;
    const AddressChecker* FChecker = nullptr;
    std::function<void()> FChanged;
    bool FPrintedBlocks = false;
    std::vector<CustomerAddressProblem> FProblems;
};
