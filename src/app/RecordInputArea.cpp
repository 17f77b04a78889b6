#include "RecordInputArea.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vector>

#include "AddressListColumns.h"
#include "Cp932Validator.h"
#include "DialogParts.h"
#include "QtDate.h"
#include "QtText.h"
#include "WidgetColors.h"
#include "ZipCodeEdit.h"

namespace {

// The calendar of an empty birthday picker would open in December 1899, the month of the value
// that means "unset"; it opens at the current month instead.
class CalendarOpensAtToday : public QObject {
public:
    explicit CalendarOpensAtToday(QDateEdit* picker) : QObject(picker), FPicker(picker) {
        picker->calendarWidget()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && FPicker->date() == FPicker->minimumDate()) {
            const QDate today = QDate::currentDate();
            FPicker->calendarWidget()->setCurrentPage(today.year(), today.month());
        }
        return false;
    }

private:
    QDateEdit* FPicker;
};

using Id = RecordItemId;

template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

QLineEdit* makeReadOnly(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

// A combo box with free text over the lines of a list file.
QComboBox* makeChoice(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setValidator(new Cp932Validator(box));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(4);
    return box;
}

// Postal-code edits side by side: 3 digits, "-", 4 digits.
QHBoxLayout* zipRow(QLineEdit* zip1, QLineEdit* zip2) {
    const int digit = zip1->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    zip1->setFixedWidth(digit * 4 + 14);
    zip2->setFixedWidth(digit * 5 + 14);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(zip1);
    row->addWidget(new QLabel(QStringLiteral("-"), zip1->parentWidget()));
    row->addWidget(zip2);
    row->addStretch(1);
    return row;
}

QGridLayout* pageGrid(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    return grid;
}

void reloadChoices(QComboBox* box, const std::vector<std::string>& items) {
    const QSignalBlocker blocker(box);
    const QString shown = box->currentText();
    box->clear();
    for (const std::string& item : items)
        box->addItem(toQString(item));
    box->setEditText(shown);
}

// The memo keeps CR LF line breaks; the control shows them as its own.
QString memoShown(const std::string& stored) {
    QString text = toQString(stored);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// The date a picker can show for a stored date: day zero (never set) shows as an empty picker.
QDate birthdayShown(TDateTime value, const QDateEdit* picker) {
    const QDate date = toQDate(value);
    return std::clamp(date, picker->minimumDate(), picker->maximumDate());
}

bool isChoiceOfList(Id id) {
    return id == Id::CommonCategory_1 || id == Id::CommonCategory_2;
}

} // namespace

RecordInputArea::RecordInputArea(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PanelInput"));
    setFrameShape(QFrame::StyledPanel);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(BuildNameBlock());
    PGPrintType = new QTabWidget(this);
    PGPrintType->setObjectName(QStringLiteral("PGPrintType"));
    PGPrintType->addTab(BuildPersonalPage(), QStringLiteral("個人用"));
    PGPrintType->addTab(BuildOfficePage(), QStringLiteral("会社用"));
    left->addWidget(PGPrintType);
    left->addStretch(1);
    columns->addLayout(left, 1);
    columns->addWidget(BuildCommonColumn(), 1);

    ConnectChanges();
}

QWidget* RecordInputArea::BuildNameBlock() {
    auto* block = new QWidget(this);
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    EditPersonalKana_1 = Cp932LineEdit(block, QStringLiteral("EditPersonalKana_1"));
    EditPersonalKana_2 = Cp932LineEdit(block, QStringLiteral("EditPersonalKana_2"));
    EditPersonalName_1 = Cp932LineEdit(block, QStringLiteral("EditPersonalName_1"));
    EditPersonalName_2 = Cp932LineEdit(block, QStringLiteral("EditPersonalName_2"));
    CBPerSonalHonorificTitle = makeChoice(block, QStringLiteral("CBPerSonalHonorificTitle"));
    CBPrintCheck = new QCheckBox(QStringLiteral("印刷する"), block);
    CBPrintCheck->setObjectName(QStringLiteral("CBPrintCheck"));
    for (QLineEdit* edit : {EditPersonalKana_1, EditPersonalKana_2, EditPersonalName_1, EditPersonalName_2})
        edit->setMinimumWidth(80);

    grid->addWidget(BuddyLabel(block, QStringLiteral("フリガナ"), EditPersonalKana_1), 0, 0);
    grid->addWidget(EditPersonalKana_1, 0, 1);
    grid->addWidget(EditPersonalKana_2, 0, 2);
    grid->addWidget(BuddyLabel(block, QStringLiteral("名前"), EditPersonalName_1), 1, 0);
    grid->addWidget(EditPersonalName_1, 1, 1);
    grid->addWidget(EditPersonalName_2, 1, 2);
    grid->addWidget(BuddyLabel(block, QStringLiteral("敬称"), CBPerSonalHonorificTitle), 2, 0);
    grid->addWidget(CBPerSonalHonorificTitle, 2, 1);
    grid->addWidget(CBPrintCheck, 2, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return block;
}

// The rows both pages have, named after their block ("Personal" or "Office"): postal code,
// address lines, telephones, mail addresses and home page.
RecordInputArea::ContactControls RecordInputArea::BuildContactRows(QWidget* page, QGridLayout* grid, int& row,
                                                                   const QString& block,
                                                                   const QString& address1,
                                                                   const QString& address2) {
    auto name = [&](const char* kind, const char* item) {
        return QLatin1String(kind) + block + QLatin1String(item);
    };
    auto button = [&](const QString& text, const char* item) {
        QPushButton* b = NamedButton(page, text, name("Btn", item).toLatin1().constData());
        b->setAutoDefault(false);
        return b;
    };
    auto addRow = [&](QWidget* left, QWidget* field) {
        grid->addWidget(left, row, 0);
        grid->addWidget(field, row++, 1);
    };
    auto labelled = [&](const QString& text, const char* item) {
        QLineEdit* edit = Cp932LineEdit(page, name("Edit", item));
        addRow(BuddyLabel(page, text, edit), edit);
        return edit;
    };
    ContactControls c;
    c.zip1 = Cp932LineEdit(page, name("Edit", "Zip_1"), 3);
    c.zip2 = Cp932LineEdit(page, name("Edit", "Zip_2"), 4);
    HalfWidthZipCodeFieldsWhileTyping(c.zip1, c.zip2);
    c.zipButton = button(QStringLiteral("〒"), "Zip");
    grid->addWidget(c.zipButton, row, 0);
    grid->addLayout(zipRow(c.zip1, c.zip2), row++, 1);
    c.address1 = Cp932LineEdit(page, name("Edit", "Address_1"));
    c.addressButton = button(address1, "Address");
    addRow(c.addressButton, c.address1);
    c.address2 = labelled(address2, "Address_2");
    c.tel1 = labelled(QStringLiteral("電話"), "Tel_1");
    c.tel2 = labelled(QStringLiteral("携帯電話"), "Tel_2");
    c.tel3 = labelled(QStringLiteral("FAX"), "Tel_3");
    c.mail1 = Cp932LineEdit(page, name("Edit", "Mail_1"));
    c.mailButton1 = button(QStringLiteral("メール１"), "Mail_1");
    addRow(c.mailButton1, c.mail1);
    c.mail2 = Cp932LineEdit(page, name("Edit", "Mail_2"));
    c.mailButton2 = button(QStringLiteral("メール２"), "Mail_2");
    addRow(c.mailButton2, c.mail2);
    c.homePage = labelled(QStringLiteral("HP"), "HomePage");
    return c;
}

QWidget* RecordInputArea::BuildPersonalPage() {
    TabSheetPersonal = new QWidget;
    TabSheetPersonal->setObjectName(QStringLiteral("TabSheetPersonal"));
    QWidget* page = TabSheetPersonal;
    QGridLayout* grid = pageGrid(page);
    int row = 0;
    const ContactControls c = BuildContactRows(page, grid, row, QStringLiteral("Personal"),
                                               QStringLiteral("住所１"), QStringLiteral("住所２"));
    Personal.zip1 = c.zip1;
    Personal.zip2 = c.zip2;
    Personal.zipButton = c.zipButton;
    Personal.address1 = c.address1;
    Personal.addressButton = c.addressButton;
    Personal.address2 = c.address2;
    Personal.tel1 = c.tel1;
    Personal.tel2 = c.tel2;
    Personal.tel3 = c.tel3;
    Personal.mail1 = c.mail1;
    Personal.mailButton1 = c.mailButton1;
    Personal.mail2 = c.mail2;
    Personal.mailButton2 = c.mailButton2;
    Personal.homePage = c.homePage;

    DTPBirthday = new QDateEdit(page);
    DTPBirthday->setObjectName(QStringLiteral("DTPBirthday"));
    DTPBirthday->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DTPBirthday->setCalendarPopup(true);
    // Day zero is the birthday that was never set: it shows as an empty picker.
    DTPBirthday->setMinimumDate(zeroQDate());
    DTPBirthday->setSpecialValueText(QStringLiteral(" "));
    new CalendarOpensAtToday(DTPBirthday);
    EditPersonalAge = makeReadOnly(page, QStringLiteral("EditPersonalAge"));
    EditPersonalAge->setFixedWidth(EditPersonalAge->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
                                   14);
    EditPersonalAge->setAlignment(Qt::AlignRight);
    EditPersonalAge->setFocusPolicy(Qt::NoFocus);
    CBPersonalSex = new QComboBox(page);
    CBPersonalSex->setObjectName(QStringLiteral("CBPersonalSex"));
    CBPersonalSex->addItems({QStringLiteral("未設定"), QStringLiteral("男性"), QStringLiteral("女性")});

    auto* birthday = new QHBoxLayout;
    birthday->setSpacing(6);
    birthday->addWidget(DTPBirthday);
    birthday->addWidget(BuddyLabel(page, QStringLiteral("年齢"), EditPersonalAge));
    birthday->addWidget(EditPersonalAge);
    birthday->addStretch(1);
    grid->addWidget(BuddyLabel(page, QStringLiteral("生年月日"), DTPBirthday), row, 0);
    grid->addLayout(birthday, row++, 1);
    grid->addWidget(BuddyLabel(page, QStringLiteral("性別"), CBPersonalSex), row, 0);
    grid->addWidget(CBPersonalSex, row++, 1, Qt::AlignLeft);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* RecordInputArea::BuildOfficePage() {
    TabSheetOffice = new QWidget;
    TabSheetOffice->setObjectName(QStringLiteral("TabSheetOffice"));
    QWidget* page = TabSheetOffice;
    QGridLayout* grid = pageGrid(page);
    int row = 0;
    auto labelled = [&](const QString& text, const QString& name) {
        QLineEdit* edit = Cp932LineEdit(page, name);
        grid->addWidget(BuddyLabel(page, text, edit), row, 0);
        grid->addWidget(edit, row++, 1);
        return edit;
    };
    EditOfficeKana = labelled(QStringLiteral("フリガナ"), QStringLiteral("EditOfficeKana"));
    EditOfficeName = labelled(QStringLiteral("会社名"), QStringLiteral("EditOfficeName"));
    const ContactControls c = BuildContactRows(page, grid, row, QStringLiteral("Office"),
                                               QStringLiteral("住所1"), QStringLiteral("住所2"));
    Office.zip1 = c.zip1;
    Office.zip2 = c.zip2;
    Office.zipButton = c.zipButton;
    Office.address1 = c.address1;
    Office.addressButton = c.addressButton;
    Office.address2 = c.address2;
    Office.tel1 = c.tel1;
    Office.tel2 = c.tel2;
    Office.tel3 = c.tel3;
    Office.mail1 = c.mail1;
    Office.mailButton1 = c.mailButton1;
    Office.mail2 = c.mail2;
    Office.mailButton2 = c.mailButton2;
    Office.homePage = c.homePage;
    EditOfficePost = labelled(QStringLiteral("部署"), QStringLiteral("EditOfficePost"));
    EditOfficialPosition = labelled(QStringLiteral("役職"), QStringLiteral("EditOfficialPosition"));
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* RecordInputArea::BuildCommonColumn() {
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        CBJointName[i] =
            new QCheckBox(QStringLiteral("連名") + QChar(0xFF11 + i), column); // full-width digit
        CBJointName[i]->setObjectName(QStringLiteral("CBJointName_") + n);
        EditJointName[i] = Cp932LineEdit(column, QStringLiteral("EditJointName_") + n);
        CBJointNameTitle[i] = makeChoice(column, QStringLiteral("CBJointNameTitle_") + n);
        grid->addWidget(CBJointName[i], row, 0);
        grid->addWidget(EditJointName[i], row, 1);
        grid->addWidget(CBJointNameTitle[i], row, 2);
        ++row;
    }
    grid->setRowMinimumHeight(row++, 4);
    CBCategory_1 = makeChoice(column, QStringLiteral("CBCategory_1"));
    CBCategory_2 = makeChoice(column, QStringLiteral("CBCategory_2"));
    grid->addWidget(BuddyLabel(column, QStringLiteral("分類１"), CBCategory_1), row, 0);
    grid->addWidget(CBCategory_1, row++, 1, 1, 2);
    grid->addWidget(BuddyLabel(column, QStringLiteral("分類２"), CBCategory_2), row, 0);
    grid->addWidget(CBCategory_2, row++, 1, 1, 2);
    for (int i = 0; i < 4; ++i) {
        EditInsertStr[i] = Cp932LineEdit(column, QStringLiteral("EditInsertStr_") + QString::number(i + 1));
        grid->addWidget(BuddyLabel(column, QStringLiteral("差込") + QChar(0xFF11 + i), EditInsertStr[i]), row,
                        0);
        grid->addWidget(EditInsertStr[i], row++, 1, 1, 2);
    }
    MemoRemarks = new QPlainTextEdit(column);
    MemoRemarks->setObjectName(QStringLiteral("MemoRemarks"));
    MemoRemarks->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoRemarks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoRemarks->setTabChangesFocus(true);
    MemoRemarks->setMinimumHeight(MemoRemarks->fontMetrics().lineSpacing() * 3 + 24);
    RefuseNonCp932(MemoRemarks);
    auto* memoLabel = BuddyLabel(column, QStringLiteral("備考"), MemoRemarks);
    grid->addWidget(memoLabel, row, 0, Qt::AlignTop);
    grid->addWidget(MemoRemarks, row, 1, 1, 2);
    grid->setRowStretch(row++, 1);
    EditRegistDate = makeReadOnly(column, QStringLiteral("EditRegistDate"));
    EditRegistDate->setFixedWidth(
        EditRegistDate->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) + 16);
    grid->addWidget(BuddyLabel(column, QStringLiteral("登録日"), EditRegistDate), row, 0);
    grid->addWidget(EditRegistDate, row++, 1, Qt::AlignLeft);

    BtnSendMail = NamedButton(column, QStringLiteral("選択中の会社情報をメール送信"), "BtnSendMail");
    BtnDel = NamedButton(column, QStringLiteral("削除"), "BtnDel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnSendMail);
    buttons->addStretch(1);
    buttons->addWidget(BtnDel);
    grid->addLayout(buttons, row++, 0, 1, 3);
    return column;
}

template <class Visit> void RecordInputArea::ForEachItemControl(Visit&& visit) const {
    visit(EditPersonalKana_1, Id::PerSonalKana_1);
    visit(EditPersonalKana_2, Id::PerSonalKana_2);
    visit(EditPersonalName_1, Id::PerSonalName_1);
    visit(EditPersonalName_2, Id::PerSonalName_2);
    visit(CBPerSonalHonorificTitle, Id::PerSonalHonorificTitle);
    visit(CBPrintCheck, Id::CommonPrintCheck);
    visit(PGPrintType, Id::CommonUseTypePersonal);
    visit(Personal.zip1, Id::PerSonalZip_1);
    visit(Personal.zip2, Id::PerSonalZip_2);
    visit(Personal.address1, Id::PerSonalAddress_1);
    visit(Personal.address2, Id::PerSonalAddress_2);
    visit(Personal.tel1, Id::PerSonalTel_1);
    visit(Personal.tel2, Id::PerSonalTel_2);
    visit(Personal.tel3, Id::PerSonalTel_3);
    visit(Personal.mail1, Id::PerSonalMail_1);
    visit(Personal.mail2, Id::PerSonalMail_2);
    visit(Personal.homePage, Id::PerSonalHomePage);
    visit(DTPBirthday, Id::CommonBirthday);
    visit(CBPersonalSex, Id::PersonalSex);
    visit(EditPersonalAge, Id::PersonalAge);
    visit(EditOfficeKana, Id::OfficeKana);
    visit(EditOfficeName, Id::OfficeName);
    visit(Office.zip1, Id::OfficeZip_1);
    visit(Office.zip2, Id::OfficeZip_2);
    visit(Office.address1, Id::OfficeAddress_1);
    visit(Office.address2, Id::OfficeAddress_2);
    visit(Office.tel1, Id::OfficeTel_1);
    visit(Office.tel2, Id::OfficeTel_2);
    visit(Office.tel3, Id::OfficeTel_3);
    visit(Office.mail1, Id::OfficeMail_1);
    visit(Office.mail2, Id::OfficeMail_2);
    visit(Office.homePage, Id::OfficeHomePage);
    visit(EditOfficePost, Id::OfficePost);
    visit(EditOfficialPosition, Id::OfficeOfficialPosition);
    using Part = RecordItems::JointPart;
    for (int i = 0; i < 4; ++i) {
        visit(CBJointName[i], RecordItems::JointNamePart(i + 1, Part::PrintData));
        visit(EditJointName[i], RecordItems::JointNamePart(i + 1, Part::PrintName));
        visit(CBJointNameTitle[i], RecordItems::JointNamePart(i + 1, Part::HonorificTitle));
    }
    visit(MemoRemarks, Id::CommonMemo);
    visit(CBCategory_1, Id::CommonCategory_1);
    visit(CBCategory_2, Id::CommonCategory_2);
    visit(EditInsertStr[0], Id::CommonInsertStr_1);
    visit(EditInsertStr[1], Id::CommonInsertStr_2);
    visit(EditInsertStr[2], Id::CommonInsertStr_3);
    visit(EditInsertStr[3], Id::CommonInsertStr_4);
    visit(EditRegistDate, Id::CommonRegistDate);
}

void RecordInputArea::ConnectChanges() {
    auto changed = [this] { emit edited(); };
    ForEachItemControl(Overloaded{
        [&](QLineEdit* edit, Id) {
            if (!edit->isReadOnly())
                connect(edit, &QLineEdit::textChanged, this, changed);
        },
        [&](QComboBox* box, Id id) {
            if (RecordItems::Of(id).kind == ItemKind::Sex)
                connect(box, &QComboBox::currentIndexChanged, this, changed);
            else
                connect(box, &QComboBox::editTextChanged, this, changed);
        },
        [&](QCheckBox* box, Id) { connect(box, &QCheckBox::clicked, this, changed); },
        [&](QPlainTextEdit* memo, Id) { connect(memo, &QPlainTextEdit::textChanged, this, changed); },
        [&](QDateEdit* picker, Id) { connect(picker, &QDateEdit::dateChanged, this, changed); },
        [&](QTabWidget* pages, Id) { connect(pages, &QTabWidget::currentChanged, this, changed); },
    });

    connect(Personal.zipButton, &QPushButton::clicked, this, [this] { emit zipSearchRequested(1, false); });
    connect(Office.zipButton, &QPushButton::clicked, this, [this] { emit zipSearchRequested(2, false); });
    connect(Personal.addressButton, &QPushButton::clicked, this,
            [this] { emit zipSearchRequested(1, true); });
    connect(Office.addressButton, &QPushButton::clicked, this, [this] { emit zipSearchRequested(2, true); });
    const QPushButton* mailButtons[] = {Personal.mailButton1, Personal.mailButton2, Office.mailButton1,
                                        Office.mailButton2};
    for (int i = 0; i < 4; ++i)
        connect(mailButtons[i], &QPushButton::clicked, this, [this, i] { emit mailRequested(i + 1); });
    connect(BtnSendMail, &QPushButton::clicked, this, &RecordInputArea::sendMailRequested);
    connect(BtnDel, &QPushButton::clicked, this, &RecordInputArea::deleteRequested);
}

void RecordInputArea::LoadChoiceLists(const ChoiceLists& lists) {
    reloadChoices(CBPerSonalHonorificTitle, lists.nameTitles);
    for (QComboBox* box : CBJointNameTitle)
        reloadChoices(box, lists.nameTitles);
    reloadChoices(CBCategory_1, lists.category1);
    reloadChoices(CBCategory_2, lists.category2);
}

void RecordInputArea::Load(const TUserInfo& r) {
    ForEachItemControl(Overloaded{
        [&](QLineEdit* edit, Id id) {
            const RecordItem& item = RecordItems::Of(id);
            edit->setText(toQString(item.shownText(r)));
            edit->setCursorPosition(0);
        },
        [&](QComboBox* box, Id id) {
            const RecordItem& item = RecordItems::Of(id);
            if (item.kind == ItemKind::Sex)
                box->setCurrentIndex(item.number(r));
            else
                box->setEditText(toQString(item.text(r)));
        },
        [&](QCheckBox* box, Id id) { box->setChecked(RecordItems::Of(id).flag(r)); },
        [&](QPlainTextEdit* memo, Id id) { memo->setPlainText(memoShown(RecordItems::Of(id).text(r))); },
        [&](QDateEdit* picker, Id id) {
            picker->setDate(birthdayShown(RecordItems::Of(id).date(r), picker));
        },
        [&](QTabWidget* pages, Id id) {
            const QSignalBlocker blocker(pages);
            pages->setCurrentWidget(RecordItems::Of(id).flag(r) ? TabSheetPersonal : TabSheetOffice);
        },
    });
}

void RecordInputArea::Store(TUserInfo& r) const {
    // A text the control shows as it was loaded keeps the record's bytes (also bytes that are no
    // CP932 text); a text CP932 cannot hold is never stored.
    auto storeText = [&r](const RecordItem& item, const QString& shown, const QString& text) {
        std::string bytes;
        if (item.setText && text != shown && fromQString(text, bytes))
            item.setText(r, bytes);
    };
    ForEachItemControl(Overloaded{
        [&](const QLineEdit* edit, Id id) {
            const RecordItem& item = RecordItems::Of(id);
            if (!edit->isReadOnly())
                storeText(item, toQString(item.text(r)), edit->text());
        },
        [&](const QComboBox* box, Id id) {
            const RecordItem& item = RecordItems::Of(id);
            if (item.kind == ItemKind::Sex) {
                if (box->currentIndex() >= 0 && box->currentIndex() <= 2)
                    item.setNumber(r, box->currentIndex());
            } else {
                storeText(item, toQString(item.text(r)), box->currentText());
            }
        },
        [&](const QCheckBox* box, Id id) { RecordItems::Of(id).setFlag(r, box->isChecked()); },
        [&](const QPlainTextEdit* memo, Id id) {
            const RecordItem& item = RecordItems::Of(id);
            const QString shown = memoShown(item.text(r));
            QString text = memo->toPlainText();
            if (text != shown)
                storeText(item, shown, text.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
        },
        [&](const QDateEdit* picker, Id id) {
            const RecordItem& item = RecordItems::Of(id);
            if (picker->date() != birthdayShown(item.date(r), picker))
                item.setDate(r, fromQDate(picker->date()));
        },
        [&](const QTabWidget* pages, Id id) {
            RecordItems::Of(id).setFlag(r, pages->currentWidget() == TabSheetPersonal);
        },
    });
}

void RecordInputArea::ShowAge(const TUserInfo& record) {
    EditPersonalAge->setText(toQString(RecordItems::Of(Id::PersonalAge).shownText(record)));
}

void RecordInputArea::Clear() {
    ForEachItemControl(Overloaded{
        [](QLineEdit* edit, Id) { edit->clear(); },
        [](QComboBox* box, Id id) {
            box->setCurrentIndex(box->count() > 0 ? 0 : -1);
            if (isChoiceOfList(id))
                box->setEditText(QString());
        },
        [](QCheckBox* box, Id) { box->setChecked(false); },
        [](QPlainTextEdit* memo, Id) { memo->clear(); },
        [](QDateEdit* picker, Id) { picker->setDate(picker->minimumDate()); }, // empty, no invented day
        [this](QTabWidget* pages, Id) {
            const QSignalBlocker blocker(pages);
            pages->setCurrentWidget(TabSheetPersonal);
        },
    });
}

void RecordInputArea::SetAreaEnabled(bool enabled) {
    auto paint = [enabled](QWidget* control) {
        control->setEnabled(enabled);
        PaintInputColor(control, enabled);
    };
    ForEachItemControl(Overloaded{
        [&](QLineEdit* edit, Id id) {
            if (id == Id::PersonalAge)
                return;
            if (edit->isReadOnly())
                edit->setEnabled(enabled);
            else
                paint(edit);
        },
        [&](QComboBox* box, Id) { paint(box); },
        [&](QCheckBox* box, Id) { box->setEnabled(enabled); },
        [&](QPlainTextEdit* memo, Id) { paint(memo); },
        [&](QDateEdit* picker, Id) { paint(picker); },
        [&](QTabWidget* pages, Id) { pages->setEnabled(enabled); },
    });
    for (QPushButton* button : {Personal.zipButton, Office.zipButton, Personal.addressButton,
                                Office.addressButton, Personal.mailButton1, Personal.mailButton2,
                                Office.mailButton1, Office.mailButton2, BtnSendMail, BtnDel})
        button->setEnabled(enabled);
}

bool RecordInputArea::IsAreaEnabled() const {
    return EditPersonalName_1->isEnabled();
}

void RecordInputArea::FocusPersonalZip() {
    if (Personal.zip1->isEnabled())
        Personal.zip1->setFocus();
}

RecordInputArea::ZipFields RecordInputArea::ZipBlock(int block) const {
    if (block == 2)
        return {Office.zip1, Office.zip2, Office.address1};
    return {Personal.zip1, Personal.zip2, Personal.address1};
}

QString RecordInputArea::MailAddress(int number) const {
    const QLineEdit* edits[] = {Personal.mail1, Personal.mail2, Office.mail1, Office.mail2};
    return number >= 1 && number <= 4 ? edits[number - 1]->text() : QString();
}
