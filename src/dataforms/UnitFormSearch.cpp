#include "UnitFormSearch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Cp932Validator.h"
#include "DialogParts.h"
#include "ListFile.h"
#include "Messages.h"
#include "QtText.h"

namespace {

// The input-method modes the value box asks for. Qt has hints for Latin input but none for
// hiragana or katakana, so those leave the input method as the user set it.
void ApplyInputMode(QComboBox* box, InputMode mode) {
    if (mode == InputMode::Unchanged)
        return;
    QWidget* editor = box->lineEdit();
    Qt::InputMethodHints hints = editor->inputMethodHints() & ~Qt::ImhPreferLatin;
    if (mode == InputMode::Off)
        hints |= Qt::ImhPreferLatin;
    editor->setInputMethodHints(hints);
}

} // namespace

TFormSearch::TFormSearch(std::string category1File, std::string category2File, QWidget* parent)
    : QDialog(parent), FCategory1File(std::move(category1File)), FCategory2File(std::move(category2File)) {
    setObjectName(QStringLiteral("FormSearch"));
    setWindowTitle(QStringLiteral("検索"));

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(6);
    rows->setVerticalSpacing(2);
    for (int n = 0; n < RowCount; ++n) {
        const QString number = QString::number(n + 1);
        CBUseCondition[n] = new QCheckBox(QStringLiteral("検索条件%1を使用する").arg(number), this);
        CBUseCondition[n]->setObjectName(QStringLiteral("CBUseCondition_%1").arg(number));
        CBTopic1[n] = new QComboBox(this);
        CBTopic1[n]->setObjectName(QStringLiteral("CB_%1_Topic1").arg(number));
        for (const SearchItem& item : SearchItems::All())
            CBTopic1[n]->addItem(toQString(item.caption));
        CBTopic1[n]->setMaxVisibleItems(20);
        CBTopic2[n] = new QComboBox(this);
        CBTopic2[n]->setObjectName(QStringLiteral("CB_%1_Topic2").arg(number));
        CBTopic2[n]->setEditable(true);
        CBTopic2[n]->setInsertPolicy(QComboBox::NoInsert);
        CBTopic2[n]->lineEdit()->setValidator(new Cp932Validator(CBTopic2[n]));
        CBTopic2[n]->setMinimumWidth(240);
        CBTopic3[n] = new QComboBox(this);
        CBTopic3[n]->setObjectName(QStringLiteral("CB_%1_Topic3").arg(number));
        CBTopic3[n]->setMinimumWidth(150);

        const int line = 3 * n; // check box, condition, a gap
        rows->addWidget(CBUseCondition[n], line, 0, 1, 4);
        rows->addWidget(CBTopic1[n], line + 1, 0);
        rows->addWidget(new QLabel(QStringLiteral("が"), this), line + 1, 1);
        rows->addWidget(CBTopic2[n], line + 1, 2);
        rows->addWidget(CBTopic3[n], line + 1, 3);
        rows->setRowMinimumHeight(line + 2, 8);
        connect(CBTopic1[n], &QComboBox::currentIndexChanged, this,
                [this, n] { UpdateConditionComboBox(n + 1); });
    }
    rows->setColumnStretch(2, 1);

    BtnStart = NamedButton(this, QStringLiteral("検索開始"), "BtnStart");
    BtnStart->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addSpacing(6);
    layout->addWidget(BuildRangeGroup());
    layout->addLayout(ButtonRow({BtnStart, BtnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnStart, &QPushButton::clicked, this, [this] {
        BtnStartClick();
        done(QDialog::Accepted);
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        BtnCancelClick();
        done(QDialog::Rejected);
    });

    for (int n = 1; n <= RowCount; ++n)
        UpdateConditionComboBox(n);
}

QGroupBox* TFormSearch::BuildRangeGroup() {
    GBSearchRange = new QGroupBox(QStringLiteral("検索範囲"), this);
    GBSearchRange->setObjectName(QStringLiteral("GBSearchRange"));
    FRangeButtons = new QButtonGroup(this);
    struct Range {
        const char* name;
        const char* caption;
    };
    const Range ranges[] = {{"RBAll", "全"},   {"RB_A", "ア行"},  {"RB_KA", "カ行"}, {"RB_SA", "サ行"},
                            {"RB_TA", "タ行"}, {"RB_NA", "ナ行"}, {"RB_HA", "ハ行"}, {"RB_MA", "マ行"},
                            {"RB_YA", "ヤ行"}, {"RB_RA", "ラ行"}, {"RB_WA", "ワ行"}, {"RB_ABC", "AB"},
                            {"RB_ETC", "他"}};
    auto* grid = new QGridLayout(GBSearchRange);
    grid->setHorizontalSpacing(14);
    for (int i = 0; i < 13; ++i) {
        auto* button = new QRadioButton(QString::fromUtf8(ranges[i].caption), GBSearchRange);
        button->setObjectName(QLatin1String(ranges[i].name));
        FRangeButtons->addButton(button, i);
        // 全 on a line of its own, then the rows in two lines.
        if (i == 0)
            grid->addWidget(button, 0, 0);
        else
            grid->addWidget(button, 1 + (i - 1) / 6, (i - 1) % 6);
    }
    FRangeButtons->button(0)->setChecked(true);
    return GBSearchRange;
}

void TFormSearch::UpdateConditionComboBox(int row) {
    if (row < 1 || row > RowCount)
        return;
    const int n = row - 1;
    QComboBox* values = CBTopic2[n];
    QComboBox* operators = CBTopic3[n];
    values->clear();
    values->clearEditText();
    operators->clear();
    const SearchItem& item = SearchItems::At(std::max(0, CBTopic1[n]->currentIndex()));

    std::vector<std::string> list;
    switch (item.valueList) {
    case ValueListKind::OneEmptyEntry:
        list.emplace_back();
        break;
    case ValueListKind::Empty:
        break;
    case ValueListKind::Fixed:
        list = item.values;
        break;
    case ValueListKind::Category1:
    case ValueListKind::Category2: {
        const std::string& file =
            item.valueList == ValueListKind::Category1 ? FCategory1File : FCategory2File;
        if (const ReadResult read = readListFile(file, list); !read) {
            Messages::instance().error(this, QString::fromUtf8(read.Text()));
            return; // the row's boxes stay cleared
        }
        break;
    }
    }
    ApplyInputMode(values, item.inputMode);
    for (SearchOperator op : item.operators)
        operators->addItem(toQString(OperatorText(op)));
    operators->setCurrentIndex(0);
    for (const std::string& value : list)
        values->addItem(toQString(value));
    values->setCurrentIndex(list.empty() ? -1 : 0);
}

SearchConditions TFormSearch::Conditions() const {
    SearchConditions conditions;
    conditions.range = FSearchRange;
    for (int n = 0; n < RowCount; ++n) {
        if (!CBUseCondition[n]->isChecked())
            continue;
        conditions.conditions.push_back(SearchCondition{std::max(0, CBTopic1[n]->currentIndex()),
                                                        fromQString(CBTopic2[n]->currentText()),
                                                        fromQString(CBTopic3[n]->currentText())});
    }
    return conditions;
}

bool TFormSearch::Matches(const TUserInfo& record, int kanaRow) const {
    return ::Matches(Conditions(), record, kanaRow);
}

std::function<bool(const TUserInfo&, int)> TFormSearch::Predicate() const {
    return [predicate = SearchPredicate(Conditions())](const TUserInfo& record, int kanaRow) {
        return predicate.Matches(record, kanaRow);
    };
}

void TFormSearch::BtnStartClick() {
    FCancelled = false;
    FSearchRange = std::max(0, FRangeButtons->checkedId());
    bool any = false;
    for (const QCheckBox* box : CBUseCondition)
        any = any || box->isChecked();
    if (!any)
        FSearchRange = -1;
}

void TFormSearch::BtnCancelClick() {
    FCancelled = true;
}

bool TFormSearch::FormCloseQuery() {
    if (FSearchRange < 0 && !FCancelled) {
        Messages::instance().information(this, QStringLiteral("検索条件を1つ以上選択してください"));
        return false;
    }
    return true;
}

void TFormSearch::done(int result) {
    if (!FormCloseQuery())
        return;
    QDialog::done(result);
}

void TFormSearch::reject() {
    BtnCancelClick();
    done(QDialog::Rejected);
}
