#pragma once
// The search dialog ("検索"): five condition rows and a kana-row range. It shows no list itself;
// the main window applies its predicate whenever it rebuilds the list on the "検索" tab.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "SearchPredicate.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TUserInfo;

class TFormSearch : public QDialog {
    Q_OBJECT
public:
    static constexpr int RowCount = 5;

    // The value lists of 分類１ and 分類２ are read from these list files whenever that item is chosen.
    TFormSearch(std::string category1File, std::string category2File, QWidget* parent = nullptr);

    // The ticked rows as read from the controls, with the range set by the last "検索開始".
    SearchConditions Conditions() const;
    // The predicate for one record; `kanaRow` is KanaRowOf(record.PerSonalKana_1).
    bool Matches(const TUserInfo& record, int kanaRow) const;
    // The same, with the controls read once, for a whole list rebuild.
    std::function<bool(const TUserInfo&, int)> Predicate() const;

    // Sets up row 1–5 for the item chosen in its item box: operators, values and input mode.
    void UpdateConditionComboBox(int row);

    int SearchRange() const { return FSearchRange; }
    bool Cancelled() const { return FCancelled; }

    // Closing asks FormCloseQuery first: with no condition used after "検索開始", the dialog says
    // so and stays open.
    void done(int result) override;
    // Escape and the window's close button cancel like "キャンセル".
    void reject() override;

private:
    void BtnStartClick();
    void BtnCancelClick();
    bool FormCloseQuery();
    QGroupBox* BuildRangeGroup();

    std::string FCategory1File, FCategory2File;
    int FSearchRange = 0;
    bool FCancelled = false;

    std::array<QCheckBox*, RowCount> CBUseCondition{};
    std::array<QComboBox*, RowCount> CBTopic1{}; // item
    std::array<QComboBox*, RowCount> CBTopic2{}; // value
    std::array<QComboBox*, RowCount> CBTopic3{}; // operator
    QGroupBox* GBSearchRange = nullptr;
    QButtonGroup* FRangeButtons = nullptr;
    QPushButton* BtnStart = nullptr;
    QPushButton* BtnCancel = nullptr;
};
