#include "UnitFormAddPaper.h"

#include "Cp932Validator.h"
#include "DialogParts.h"
#include "LabelPaper.h"
#include "Messages.h"
#include "QtText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* entry(QWidget* parent, const char* name, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new Cp932Validator(edit));
    edit->setFixedWidth(width);
    return edit;
}

} // namespace

TFormAddPaper::TFormAddPaper(std::string paperFileName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FPaperFileName(std::move(paperFileName)) {
    setObjectName(QStringLiteral("FormAddPaper"));
    setWindowTitle(QStringLiteral("用紙追加"));

    auto* sheet = new QGroupBox(QStringLiteral("用紙のサイズ"), this);
    RadioButtonPaperA4 = new QRadioButton(QStringLiteral("A4縦"), sheet);
    RadioButtonPaperA4->setObjectName(QStringLiteral("RadioButtonPaperA4"));
    RadioButtonPaperA4->setChecked(true);
    RadioButtonPaperA4T = new QRadioButton(QStringLiteral("A4横"), sheet);
    RadioButtonPaperA4T->setObjectName(QStringLiteral("RadioButtonPaperA4T"));
    auto* sheetRow = new QHBoxLayout(sheet);
    sheetRow->addWidget(RadioButtonPaperA4);
    sheetRow->addWidget(RadioButtonPaperA4T);
    sheetRow->addStretch();

    auto* titleBox = new QGroupBox(QStringLiteral("ラベルのタイトル"), this);
    EditTitle = entry(titleBox, "EditTitle", 300);
    auto* titleRow = new QHBoxLayout(titleBox);
    titleRow->addWidget(EditTitle);

    auto* sizes = new QGroupBox(QStringLiteral("ラベルのサイズ"), this);
    auto* grid = new QGridLayout(sizes);
    struct Row {
        QLineEdit** edit;
        const char* name;
        const char* label;
        const char* unit;
    };
    const Row rows[] = {{&EditLabelHor, "EditLabelHor", "ラベル幅", "mm"},
                        {&EditLabelVer, "EditLabelVer", "ラベル高さ", "mm"},
                        {&EditOffsetUpper, "EditOffsetUpper", "上余白", "mm"},
                        {&EditOffsetLower, "EditOffsetLower", "下余白", "mm"},
                        {&EditOffsetLeft, "EditOffsetLeft", "左余白", "mm"},
                        {&EditOffsetRight, "EditOffsetRight", "右余白", "mm"},
                        {&EditLow, "EditLow", "列数", "列"},
                        {&EditColumn, "EditColumn", "段数", "段"}};
    int at = 0;
    for (const Row& row : rows) {
        *row.edit = entry(sizes, row.name, 80);
        auto* label = new QLabel(QString::fromUtf8(row.label), sizes);
        label->setBuddy(*row.edit);
        const int r = at % 4, c = (at / 4) * 3;
        grid->addWidget(label, r, c);
        grid->addWidget(*row.edit, r, c + 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), sizes), r, c + 2);
        ++at;
    }
    grid->addWidget(new QLabel(QStringLiteral("ラベル間隔は自動的に計算されます"), sizes), 4, 0, 1, 6);

    QPushButton* regist = NamedButton(this, QStringLiteral("登録"), "BtnRegist");
    QPushButton* cancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    regist->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sheet);
    layout->addWidget(titleBox);
    layout->addWidget(sizes);
    layout->addLayout(ButtonRow({regist, cancel}));
    connect(regist, &QPushButton::clicked, this, &TFormAddPaper::Regist);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TFormAddPaper::Execute() {
    for (QLineEdit* e : {EditTitle, EditLabelHor, EditLabelVer, EditOffsetUpper, EditOffsetLower,
                         EditOffsetLeft, EditOffsetRight, EditLow, EditColumn})
        e->clear();
    if (parentWidget())
        move(parentWidget()->window()->geometry().center() - rect().center());
    return exec();
}

void TFormAddPaper::Regist() {
    NewLabel label;
    label.Landscape = !RadioButtonPaperA4->isChecked();
    label.Title = fromQString(EditTitle->text());
    label.Width = fromQString(EditLabelHor->text());
    label.Height = fromQString(EditLabelVer->text());
    label.TopMargin = fromQString(EditOffsetUpper->text());
    label.BottomMargin = fromQString(EditOffsetLower->text());
    label.LeftMargin = fromQString(EditOffsetLeft->text());
    label.RightMargin = fromQString(EditOffsetRight->text());
    label.Columns = fromQString(EditLow->text());
    label.Rows = fromQString(EditColumn->text());
    if (const std::string missing = MissingLabelField(label); !missing.empty()) {
        Messages::instance().error(this, toQString(missing));
        return;
    }
    std::vector<std::string> lines;
    if (const ReadResult read = ReadPaperFile(FPaperFileName, lines); !read) {
        Messages::instance().error(this, QString::fromStdString(read.Text()));
        return;
    }
    if (!AppendUserLabel(lines, label)) {
        Messages::instance().error(
            this, QStringLiteral("同名のラベルが存在します、ラベルタイトルを別のものにしてください"));
        return;
    }
    if (const WriteResult written = WritePaperFile(FPaperFileName, lines); !written) {
        Messages::instance().error(this, QString::fromStdString(written.Text()));
        return;
    }
    Messages::instance().information(this, EditTitle->text() + QStringLiteral("を追加しました"));
    accept();
}
