#pragma once
// The main window: the address list with its kana tabs and display filters, the toolbar and the
// file commands new, open and save.
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AddressListFilter.h"
#include "DataFolder.h"
#include "PasswordChecks.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"

class AddressChecker;
class AddressListModel;
class BookAccess;
struct BookOpenPrompts;
class KanaTabBar;
class QAction;
class QComboBox;
class QGroupBox;
class QItemSelection;
class QLabel;
class QMenu;
class QTableView;
class QToolButton;
class QUrl;
class RecordHistoryBox;
class RecordInputArea;
class RecordPictureBox;
class TFormAddData;
class TFormConfig;
class TFormDirectMail;
class TFormEditHistory;
class TFormEditPassword;
class TFormImgPreview;
class TFormPasswordAuth;
class QDialog;
class TFormExport;
class TFormImport;
class TFormSearch;
class TFormSelectPrintType;
class TFormPrintPreview;
class TFormCustomPrint;
class TFormPrintAllAddressList;
class TFormPrintKarute;
class TFormPrintFaxSender;
class TFormSearchZip;
class Tzip_update;
class TFormPrintAddress;
class TFormSender;
class TthMailConfig;

class TFormMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMain(const DataFolder& dataFolder, QWidget* parent = nullptr);
    ~TFormMain() override;

    // Start-up: the file named on the command line (before the window is shown) and the steps of
    // the first showing (start-up password, automatic open). Both return false when the program
    // is to end; then ProgramEndRequested() is true.
    bool OpenFromCommandLine(const QString& argument);
    bool RunFirstShowSteps();

    // Password check and load of an address book. A damaged file leaves the book to no file: what
    // was read before the damage stays and counts as unsaved, so no save overwrites the file that
    // was open before.
    enum class OpenResult { NotRead, Loaded, Damaged };
    OpenResult OpenAddressFile(const QString& path);
    void RebuildView();
    void RefreshView();
    void ShowTitle();
    void ShowCount();
    // Selects list row `row` alone, as a click on it does (nothing for a row that is not there).
    void SelectRow(int row);
    // A click on the header of `column`.
    void SortByColumn(int column);

    // The record input area. LoadInputArea makes view item `index` the current record and shows
    // it (call it with the area disabled). StoreInputArea copies every control into the current
    // record, only while the area is enabled. ClearInputArea disables and empties the area, and the
    // current record becomes none.
    void LoadInputArea(int index);
    void StoreInputArea();
    void ClearInputArea();
    void SetInputArea(bool enabled);

    // A new record from the add-record dialog, shown and selected when no display filter is set.
    void AddRecord();

    // The file commands and the list commands, as the toolbar and the context menu run them.
    void NewFile();
    void OpenFile();
    void SaveFile();
    void SetPrintCheckOfSelection(bool on);
    // 年賀状を受け取った: 『年賀状受取 YYYY年』 of the greeted year for the selected customers.
    void RecordCardsReceivedOfSelection();
    void DeleteSelectedRecords();
    void EditSenders();
    // The broadcast mail button: the mail window for the shown records, once the mail settings are
    // complete and something is shown.
    void SendDirectMail();
    // The settings button: on OK the choice lists are read again and the book counts as changed
    // (its file password may be new).
    void EditSettings();
    void ImportCsv();
    // Writes the records the list shows, in its order, after asking for the file.
    void ExportCsv();

    // The password prompt and the sender editor are the dialogs unless replaced (tests script them).
    void SetPasswordPrompt(PasswordPrompt prompt) { FPasswordPrompt = std::move(prompt); }
    using SenderEditor = std::function<bool(TSenderInfoList&)>; // true on OK
    void SetSenderEditor(SenderEditor editor) { FSenderEditor = std::move(editor); }
    // Shows the search, import, export and dictionary update dialogs modally and returns their result; tests
    // drive the dialogs instead.
    using ModalRunner = std::function<int(QDialog&)>;
    void SetModalRunner(ModalRunner runner) { FModalRunner = std::move(runner); }
    TFormSearch& FormSearch() { return *FFormSearch; }
    using ConfigEditor = std::function<bool(TUserInfoList&, TthMailConfig&)>; // true on OK
    void SetConfigEditor(ConfigEditor editor) { FConfigEditor = std::move(editor); }
    using DirectMailOpener = std::function<void(const TUserInfoList&, const TthMailConfig&)>;
    void SetDirectMailOpener(DirectMailOpener opener) { FDirectMailOpener = std::move(opener); }

    // The print button: "印刷対象がありません" when no shown record is marked, else the print-kind
    // choice and the window its answer names.
    void PrintButtonClick();
    // データ整理: the address check against the dictionary and the duplicate check, over the whole book.
    void CheckAddresses();
    // What the address print window asks before printing: the address check for the customers to
    // print when some disagree with the dictionary (see OfferAddressCheckBeforePrint).
    bool CheckBeforePrint(QWidget* parent, const std::vector<const TUserInfo*>& records);
    void ImportVCard(const std::string& bytes);
    void CheckDuplicates();
    // What the print button runs: the choice (its modal result) and the window of each answer. The
    // dialogs unless replaced; tests record the answers instead.
    struct PrintWindows {
        std::function<int()> chooseKind;
        std::function<void()> address;
        std::function<void()> list, karute, fax;
    };
    void SetPrintWindows(PrintWindows windows) { FPrintWindows = std::move(windows); }
    TFormImport& FormImport() { return *FFormImport; }
    TFormExport& FormExport() { return *FFormExport; }

    // The name and reading of a new record (CP932, as typed); none when the user cancelled.
    struct NewRecordNames {
        std::string name1, name2, kana1, kana2;
    };
    using AddDataPrompt = std::function<std::optional<NewRecordNames>()>;
    void SetAddDataPrompt(AddDataPrompt prompt) { FAddDataPrompt = std::move(prompt); }
    // Edits a history entry under a caption; true on OK.
    using HistoryEditor = std::function<bool(THistoryObject& entry, const QString& caption)>;
    void SetHistoryEditor(HistoryEditor editor);
    using PicturePreview = std::function<void(const TPicture&)>;
    void SetPicturePreview(PicturePreview preview) { FPicturePreview = std::move(preview); }
    // Hands a mailto: URL to the user's mail program.
    using UrlOpener = std::function<void(const QUrl&)>;
    void SetUrlOpener(UrlOpener opener) { FUrlOpener = std::move(opener); }
    // The postal-code lookup of the record input area's 〒 and 住所 buttons.
    TFormSearchZip& FormSearchZip() { return *FFormSearchZip; }
    TFormPasswordAuth& FormPasswordAuth() { return *FFormPasswordAuth; }
    TFormEditPassword& FormEditPassword() { return *FFormEditPassword; }

    // Set when the program has to end (third wrong password, "終了" at the start-up prompt).
    bool ProgramEndRequested() const { return FProgramEndRequested; }

    const DataFolder& Folder() const { return FDataFolder; }
    TUserInfoList& UserInfoList() { return FUserInfoList; }
    TUserInfoList& ViewList() { return FViewList; }
    bool Saved() const { return FSaved; }
    const QString& FileName() const { return FFileName; }
    // How the open book is held beside others who may have it open; none without a file.
    const BookAccess* Access() const { return FBookAccess.get(); }
    bool ReadOnlyBook() const;
    bool SortAscending() const { return FSortAscending; }
    TUserInfo* CurrentUser() const { return FCurrentUser; }
    TSenderInfoList& SenderInfoList() { return FSenderInfoList; }
    TthMailConfig& MailConfig() { return *FMailConfig; }

signals:
    // The program has to end now, without the unsaved-changes question.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWindow();
    void CreateDialogs();
    void LoadSenders();
    void LoadMailConfig();
    QWidget* BuildToolbar();
    QWidget* BuildListArea();
    QWidget* BuildRecordBoxes();
    // The list files into the input area's boxes and the display filters.
    void LoadChoiceLists();
    AddressListFilter CurrentFilter() const;
    void ResetFiltersAndTab();
    // The address check window over `records`, shown through the modal runner; before a print run
    // it lists only the blocks that are printed.
    void OpenAddressCheck(QWidget* parent, const TUserInfoList& records, const AddressChecker& checker,
                          bool beforePrint);
    // The book's saved state, shown in the title bar.
    void SetSaved(bool saved);
    void SortView(int column, bool ascending);
    void SortByReading();
    void SelectCurrentUserRow();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void RefreshPictureButtons();
    void LoadPicture(int number);
    void ClearPicture(int number);
    void PreviewPicture(int number);
    void OpenMailTo(int number);
    // The 〒 (byAddress false) and 住所１ buttons of block 1 (personal) or 2 (office): on a chosen
    // row the block's two code fields and address line 1 take its code and address.
    void SearchZipFor(int block, bool byAddress);
    void SendCompanyInfoMail();
    void UpdatePopupMenu();
    void RequestProgramEnd();
    // The questions about a book somebody else has open, as message boxes.
    BookOpenPrompts OpenPrompts();
    // A name beside the open book for saving it under another name.
    QString CopyProposal() const;
    // Asks for the file the book is saved to, until it is one that may be written: not the open book
    // when that is read-only or somebody has saved it since (unless the user overwrites), not a
    // read-only file, not a book somebody else has open (unless the user says so). Empty: cancelled.
    QString AskSaveTarget();

    DataFolder FDataFolder;
    TUserInfoList FUserInfoList;
    TUserInfoList FViewList{TUserInfoList::Ownership::Reference};
    TSenderInfoList FSenderInfoList;
    std::unique_ptr<TthMailConfig> FMailConfig;
    TUserInfo* FCurrentUser = nullptr;
    QString FFileName;
    std::unique_ptr<BookAccess> FBookAccess;
    bool FSaved = true;
    bool FSortAscending = true;
    bool FProgramEndRequested = false;

    TFormSender* FFormSender = nullptr;
    TFormPasswordAuth* FFormPasswordAuth = nullptr;
    TFormEditPassword* FFormEditPassword = nullptr;
    TFormSearch* FFormSearch = nullptr;
    TFormSelectPrintType* FFormSelectPrintType = nullptr;
    TFormPrintPreview* FFormPrintPreview = nullptr;
    TFormCustomPrint* FFormCustomPrint = nullptr;
    TFormPrintAllAddressList* FFormPrintAllAddressList = nullptr;
    TFormPrintKarute* FFormPrintKarute = nullptr;
    TFormPrintFaxSender* FFormPrintFaxSender = nullptr;
    TFormPrintAddress* FFormPrintAddress = nullptr;
    PrintWindows FPrintWindows;
    TFormDirectMail* FFormDirectMail = nullptr;
    TFormConfig* FFormConfig = nullptr;
    TFormImport* FFormImport = nullptr;
    TFormExport* FFormExport = nullptr;
    ModalRunner FModalRunner;
    TFormSearchZip* FFormSearchZip = nullptr;
    Tzip_update* FFormZipUpdate = nullptr;
    PasswordPrompt FPasswordPrompt;
    SenderEditor FSenderEditor;
    DirectMailOpener FDirectMailOpener;
    ConfigEditor FConfigEditor;
    TFormAddData* FFormAddData = nullptr;
    TFormEditHistory* FFormEditHistory = nullptr;
    TFormImgPreview* FFormImgPreview = nullptr;
    AddDataPrompt FAddDataPrompt;
    PicturePreview FPicturePreview;
    UrlOpener FUrlOpener;

    AddressListModel* FListModel = nullptr;
    QWidget* PanelMenu = nullptr;
    QToolButton* pngBtnAddAddress = nullptr;
    QToolButton* pngBtnOpen = nullptr;
    QToolButton* pngBtnSave = nullptr;
    QToolButton* pngBtnAddSender = nullptr;
    QToolButton* pngBtnPrint = nullptr;
    QToolButton* pngBtnConfig = nullptr;
    QToolButton* PngBtnDirectMail = nullptr;
    QToolButton* pngBtnImport = nullptr;
    QToolButton* pngBtnExport = nullptr;
    QToolButton* pngBtnNew = nullptr;
    QToolButton* PngBtnZipUpdate = nullptr;
    QToolButton* PngBtnTidy = nullptr;
    QLabel* LblPrintCount = nullptr;
    QGroupBox* GBDisplayCategory = nullptr;
    QComboBox* CBDisplayCategory_1 = nullptr;
    QComboBox* CBDisplayCategory_2 = nullptr;
    QComboBox* CBGreetingCards = nullptr; // すべて / 送ったが届いていない / 届いたが送っていない
    KanaTabBar* TCAddressList = nullptr;
    QTableView* LVAddressList = nullptr;
    QMenu* PopupMenuMain = nullptr;
    QAction* FActionPrintCheckOn = nullptr;
    QAction* FActionPrintCheckOff = nullptr;
    QAction* FActionDelete = nullptr;
    QAction* FActionCardReceived = nullptr;
    RecordInputArea* FInputArea = nullptr;
    RecordHistoryBox* GBHistory = nullptr;
    RecordPictureBox* GBImage[2] = {};
};
