#pragma once
// The record input area on the right of the main window: the personal and the office page, the
// name block above them, joint names, categories, insertion texts, memo and entry date. It shows
// one record and copies every control back into it; the main window decides when (it owns the
// current record and the saved state).
#include <QFrame>
#include <string>
#include <vector>

#include "RecordItems.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The items of the choice boxes, one list file each (CP932).
struct ChoiceLists {
    std::vector<std::string> nameTitles; // nametitle.dat
    std::vector<std::string> category1;  // category_1.dat
    std::vector<std::string> category2;  // category_2.dat
};

class RecordInputArea : public QFrame {
    Q_OBJECT
public:
    explicit RecordInputArea(QWidget* parent = nullptr);

    // The items of the honorific and category boxes, as their list files hold them; the texts the
    // boxes show stay as they were.
    void LoadChoiceLists(const ChoiceLists& lists);

    // Every item of the record into its control (the page without its change reaction).
    void Load(const TUserInfo& record);
    // Every control into its item. A text shown unchanged keeps its stored bytes.
    void Store(TUserInfo& record) const;
    void ShowAge(const TUserInfo& record);
    // Empty controls: first honorific, "未設定", personal page, the birthday picker on today.
    void Clear();

    void SetAreaEnabled(bool enabled);
    // Whether the area takes input (tested on EditPersonalName_1).
    bool IsAreaEnabled() const;
    // The focus to the personal postal code, when it takes input.
    void FocusPersonalZip();

    // The postal-code fields of block 1 (personal) or 2 (office).
    struct ZipFields {
        QLineEdit* zip1;
        QLineEdit* zip2;
        QLineEdit* address1;
    };
    ZipFields ZipBlock(int block) const;
    // The mail address edit 1, 2 (personal) or 3, 4 (office).
    QString MailAddress(int number) const;

signals:
    // A change notification of an input control.
    void edited();
    void zipSearchRequested(int block, bool byAddress);
    void mailRequested(int number);
    void sendMailRequested();
    void deleteRequested();

private:
    QWidget* BuildNameBlock();
    QWidget* BuildPersonalPage();
    QWidget* BuildOfficePage();
    struct ContactControls {
        QLineEdit *zip1, *zip2, *address1, *address2, *tel1, *tel2, *tel3, *mail1, *mail2, *homePage;
        QPushButton *zipButton, *addressButton, *mailButton1, *mailButton2;
    };
    // The rows both pages have; block "Personal" or "Office" names the controls.
    ContactControls BuildContactRows(QWidget* page, QGridLayout* grid, int& row, const QString& block,
                                     const QString& address1, const QString& address2);
    QWidget* BuildCommonColumn();
    void ConnectChanges();
    // Calls visit(control, item) for every control of the area that shows a record item: the one
    // list that loading, storing, clearing and enabling walk.
    template <class Visit> void ForEachItemControl(Visit&& visit) const;

    QLineEdit* EditPersonalKana_1 = nullptr;
    QLineEdit* EditPersonalKana_2 = nullptr;
    QLineEdit* EditPersonalName_1 = nullptr;
    QLineEdit* EditPersonalName_2 = nullptr;
    QComboBox* CBPerSonalHonorificTitle = nullptr;
    QCheckBox* CBPrintCheck = nullptr;
    QTabWidget* PGPrintType = nullptr;
    QWidget* TabSheetPersonal = nullptr;
    QWidget* TabSheetOffice = nullptr;
    // EditPersonalZip_1 … EditPersonalHomePage with their buttons, and the same of the office.
    ContactControls Personal{}, Office{};

    QDateEdit* DTPBirthday = nullptr;
    QLineEdit* EditPersonalAge = nullptr;
    QComboBox* CBPersonalSex = nullptr;

    QLineEdit* EditOfficeKana = nullptr;
    QLineEdit* EditOfficeName = nullptr;
    QLineEdit* EditOfficePost = nullptr;
    QLineEdit* EditOfficialPosition = nullptr;

    QCheckBox* CBJointName[4] = {};
    QLineEdit* EditJointName[4] = {};
    QComboBox* CBJointNameTitle[4] = {};
    QComboBox* CBCategory_1 = nullptr;
    QComboBox* CBCategory_2 = nullptr;
    QLineEdit* EditInsertStr[4] = {};
    QPlainTextEdit* MemoRemarks = nullptr;
    QLineEdit* EditRegistDate = nullptr;
    QPushButton* BtnSendMail = nullptr;
    QPushButton* BtnDel = nullptr;
};
