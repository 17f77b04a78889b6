#pragma once
// 重複チェック: the pairs of customers that look like one customer entered twice, the selected pair
// side by side, and what to do with it: keep one, merge the second into the first, or record that
// they are two customers.
#include <QDialog>

#include <functional>
#include <vector>

#include "Duplicates.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TUserInfoList;

class TFormDuplicates : public QDialog {
    Q_OBJECT
public:
    explicit TFormDuplicates(QWidget* parent = nullptr);

    // The book to search and change; `changed` is called after every change to it.
    void SetTarget(TUserInfoList& book, std::function<void()> changed);
    int PairCount() const { return static_cast<int>(FPairs.size()); }
    void SelectPair(int index);

    void Keep(bool first); // deletes the pair's other record
    void Merge();          // the right-hand record into the left-hand one, then deletes it
    void MarkDifferent();

private:
    void Refill();
    void ShowPair();
    int CurrentPair() const;
    void Done(int selectAfter);

    QTableWidget* GridPairs = nullptr;
    QTableWidget* GridCompare = nullptr;
    QLabel* LblSummary = nullptr;
    QPushButton *BtnKeepFirst = nullptr, *BtnKeepSecond = nullptr, *BtnMerge = nullptr,
                *BtnDifferent = nullptr;
    TUserInfoList* FBook = nullptr;
    std::function<void()> FChanged;
    std::vector<DuplicatePair> FPairs;
};
