#include "UnitFormAddData.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DialogParts.h"
#include "InputMethodReading.h"
#include "Messages.h"
#include "QtText.h"
#include "sjis.h"

namespace {

constexpr int kMaxLength = 40;

QLineEdit* makeField(QWidget* parent, const char* name) {
    QLineEdit* edit = Cp932LineEdit(parent, QLatin1String(name));
    edit->setMaxLength(kMaxLength); // the fields start empty: nothing stored is cut
    edit->setMinimumWidth(150);
    return edit;
}

} // namespace

TFormAddData::TFormAddData(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormAddData"));
    setWindowTitle(QStringLiteral("顧客データ追加"));

    EditName_1 = makeField(this, "EditName_1");
    EditName_2 = makeField(this, "EditName_2");
    EditKana_1 = makeField(this, "EditKana_1");
    EditKana_2 = makeField(this, "EditKana_2");
    Label1 = BuddyLabel(this, QStringLiteral("名前"), EditName_1, "Label1");
    Label2 = BuddyLabel(this, QStringLiteral("フリガナ"), EditKana_1, "Label2");
    BtnAdd = NamedButton(this, QStringLiteral("登録"), "BtnAdd");
    BtnAdd->setDefault(true);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(EditName_1, 0, 1);
    grid->addWidget(EditName_2, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(EditKana_1, 1, 1);
    grid->addWidget(EditKana_2, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addLayout(ButtonRow({BtnAdd, BtnCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(new InputMethodReading(EditName_1), &InputMethodReading::reading, this,
            [this](const QString& kana) { AddReading(EditKana_1, kana); });
    connect(new InputMethodReading(EditName_2), &InputMethodReading::reading, this,
            [this](const QString& kana) { AddReading(EditKana_2, kana); });
    connect(BtnAdd, &QPushButton::clicked, this, &TFormAddData::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormAddData::Execute() {
    return exec() == QDialog::Accepted;
}

std::string TFormAddData::Name1() const {
    return fromQString(EditName_1->text());
}
std::string TFormAddData::Name2() const {
    return fromQString(EditName_2->text());
}
std::string TFormAddData::Kana1() const {
    return fromQString(EditKana_1->text());
}
std::string TFormAddData::Kana2() const {
    return fromQString(EditKana_2->text());
}

void TFormAddData::AddReading(QLineEdit* readingField, const QString& kana) {
    readingField->setText(AppendReading(readingField->text(), FullWidthReading(kana)));
}

void TFormAddData::accept() {
    for (const QLineEdit* field : {EditName_1, EditName_2, EditKana_1, EditKana_2}) {
        if (sjis::isBlank(fromQString(field->text()))) {
            Messages::instance().error(this, QStringLiteral("名前・フリガナは全て入力してください"));
            return;
        }
    }
    QDialog::accept();
}

void TFormAddData::showEvent(QShowEvent* event) {
    for (QLineEdit* field : {EditName_1, EditName_2, EditKana_1, EditKana_2})
        field->clear();
    EditName_1->setFocus();
    QDialog::showEvent(event);
}
