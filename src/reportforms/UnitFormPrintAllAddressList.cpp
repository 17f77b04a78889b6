#include "UnitFormPrintAllAddressList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CustomPrintItems.h"
#include "DialogParts.h"
#include "PrinterChoice.h"
#include "QtText.h"
#include "ReportPrintPanel.h"
#include "UnitFormCustomPrint.h"
#include "UnitUserInfo.h"

namespace {

const char* const kTypeNames[10] = {"ﾀｲﾌﾟ１",     "ﾀｲﾌﾟ２",     "ﾀｲﾌﾟ３",     "ﾀｲﾌﾟ４",     "ﾀｲﾌﾟ５",
                                    "自由印刷１", "自由印刷２", "自由印刷３", "自由印刷４", "自由印刷５"};

} // namespace

TFormPrintAllAddressList::TFormPrintAllAddressList(const DataFolder& folder, TFormPrintPreview* preview,
                                                   TFormCustomPrint* customPrint, QWidget* parent)
    : QDialog(parent), FFolder(folder), FCustomPrint(customPrint) {
    setObjectName(QStringLiteral("FormPrintAllAddressList"));
    setWindowTitle(QStringLiteral("一覧印刷"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(777, 425);
    FPanel = new ReportPrintPanel(this, preview, QStringLiteral("-住所録一覧印刷-"));
    FPanel->copiesOnPrint = false;

    GBPrintDirection = new QGroupBox(QStringLiteral("印刷の向き"), this);
    GBPrintDirection->setObjectName(QStringLiteral("GBPrintDirection"));
    RBPrintDirectionVertical = new QRadioButton(QStringLiteral("縦"), GBPrintDirection);
    RBPrintDirectionVertical->setObjectName(QStringLiteral("RBPrintDirectionVertical"));
    RBPrintDirectionHorizontal = new QRadioButton(QStringLiteral("横"), GBPrintDirection);
    RBPrintDirectionHorizontal->setObjectName(QStringLiteral("RBPrintDirectionHorizontal"));
    RBPrintDirectionHorizontal->setChecked(true);
    auto* direction = new QHBoxLayout(GBPrintDirection);
    direction->addWidget(RBPrintDirectionVertical);
    direction->addWidget(RBPrintDirectionHorizontal);
    CBPrintPageNumber = new QCheckBox(QStringLiteral("ページ番号をつける"), this);
    CBPrintPageNumber->setObjectName(QStringLiteral("CBPrintPageNumber"));
    CBPrintPageNumber->setChecked(true);
    CBPrintLine = new QCheckBox(QStringLiteral("罫線をつける"), this);
    CBPrintLine->setObjectName(QStringLiteral("CBPrintLine"));
    CBPrintLine->setChecked(true);

    GBPrintContentType =
        new QGroupBox(QStringLiteral("印刷する項目（用紙幅により印刷されない場合があります）"), this);
    GBPrintContentType->setObjectName(QStringLiteral("GBPrintContentType"));
    auto* types = new QGridLayout(GBPrintContentType);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        const int number = i + 1;
        RBPrintType[i] = new QRadioButton(QString::fromUtf8(kTypeNames[i]), GBPrintContentType);
        RBPrintType[i]->setObjectName(QStringLiteral("RBPrintType_%1").arg(number));
        RBPrintType[i]->setProperty("tag", number);
        group->addButton(RBPrintType[i], number);
        LblBkType[i] = new QLabel(GBPrintContentType);
        LblBkType[i]->setObjectName(QStringLiteral("LblBkType_%1").arg(number));
        LblBkType[i]->setProperty("tag", number);
        LblBkType[i]->setAutoFillBackground(true);
        // A long user caption is cut at the frame rather than widening the fixed dialog.
        LblBkType[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        LblBkType[i]->installEventFilter(this);
        if (number <= kFixedLayoutCount)
            LblBkType[i]->setText(toQString(FixedLayoutCaption(number)));
        types->addWidget(RBPrintType[i], i, 0);
        types->addWidget(LblBkType[i], i, 1);
        connect(RBPrintType[i], &QRadioButton::clicked, this, [this, number] { RBPrintTypeClick(number); });
    }
    types->setColumnStretch(1, 1);
    RBPrintType[0]->setChecked(true);
    HighlightCaption(1);

    auto* left = new QVBoxLayout;
    left->addWidget(GBPrintDirection);
    left->addWidget(FPanel->GBNumberOfCopies);
    left->addWidget(CBPrintPageNumber);
    left->addWidget(CBPrintLine);
    left->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(GBPrintContentType, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPanel->PrinterRow);
    layout->addLayout(middle, 1);
    layout->addLayout(ButtonRow({FPanel->BtnPreview, FPanel->BtnPrintStart, FPanel->BtnCancel}));

    showCustomPrint = [](TFormCustomPrint& dialog) { dialog.exec(); };
    FPanel->landscape = [this] { return !RBPrintDirectionVertical->isChecked(); };
    FPanel->makeReport = [this](const ReportDevice& device) {
        return std::make_unique<ListReport>(*FRecords, Options(), device);
    };
    FPanel->afterSetup = [this] {
        if (PrinterChoice::instance().Landscape())
            RBPrintDirectionHorizontal->setChecked(true);
        else
            RBPrintDirectionVertical->setChecked(true);
    };
    FPanel->FillPrinters(); // FormCreate
}

void TFormPrintAllAddressList::Prepare(TUserInfoList& records) {
    FRecords = &records;
    FPanel->FillPrinters(); // read again: a printer added since the last showing is listed
    LoadCustomCaptions();
}

void TFormPrintAllAddressList::ShowFor(TUserInfoList& records) {
    Prepare(records);
    exec();
}

void TFormPrintAllAddressList::LoadCustomCaptions() {
    for (int n = 1; n <= kCustomLayoutCount; ++n) {
        std::string line;
        const std::string path = FFolder.CustomItemFileName(n);
        // Unreadable or not creatable: shown as not set, and said when the layout is chosen.
        if (ReadPrintItemFile(path, line).status == ReadResult::Status::Missing)
            CreatePrintItemFile(path);
        LblBkType[kFixedLayoutCount + n - 1]->setText(toQString(PrintItemCaption(line)));
    }
}

int TFormPrintAllAddressList::ChosenLayout() const {
    for (int i = 0; i < 10; ++i)
        if (RBPrintType[i]->isChecked())
            return i + 1;
    return 1;
}

ListPrintOptions TFormPrintAllAddressList::Options() const {
    ListPrintOptions options;
    const int layout = ChosenLayout();
    options.layout =
        layout <= kFixedLayoutCount ? FixedListLayout(layout) : CustomListLayout(FCustomPrint->PrintItems());
    options.portrait = RBPrintDirectionVertical->isChecked();
    options.printLines = CBPrintLine->isChecked();
    options.printPageNumber = CBPrintPageNumber->isChecked();
    return options;
}

void TFormPrintAllAddressList::HighlightCaption(int number) {
    for (int i = 0; i < 10; ++i) {
        QPalette palette = LblBkType[i]->palette();
        palette.setColor(QPalette::Window,
                         i + 1 == number ? QColor(0xFF, 0xB4, 0xB4) : this->palette().window().color());
        LblBkType[i]->setPalette(palette);
    }
}

void TFormPrintAllAddressList::RBPrintTypeClick(int number) {
    HighlightCaption(0);
    if (number > kFixedLayoutCount) {
        const int n = number - kFixedLayoutCount;
        FCustomPrint->Prepare(n, FFolder.CustomItemFileName(n));
        showCustomPrint(*FCustomPrint);
        if (!FCustomPrint->Caption().isEmpty())
            LblBkType[number - 1]->setText(FCustomPrint->Caption());
    }
    HighlightCaption(number);
}

bool TFormPrintAllAddressList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const int number = watched->property("tag").toInt();
        if (number >= 1 && number <= 10) {
            QRadioButton* radio = RBPrintType[number - 1];
            radio->setFocus();
            if (!radio->isChecked())
                radio->click(); // selecting runs RBPrintTypeClick
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
