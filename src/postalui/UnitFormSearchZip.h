#pragma once
// "郵便番号検索": the hits of one lookup in the postal-code dictionary, by code or by address; the
// user picks one row and the caller gets its code and address back.
#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QTreeView;
class ZipRowModel;

class TFormSearchZip : public QDialog {
    Q_OBJECT
public:
    // Every lookup reads dictFile (the data folder's zip/zip.dat) anew.
    explicit TFormSearchZip(std::string dictFile, QWidget* parent = nullptr);
    ~TFormSearchZip() override;

    // The texts of one block's fields, in and out.
    struct ZipFields {
        QString Zip1;    // upper three digits
        QString Zip2;    // lower digits, may be empty or partial
        QString Address; // address line 1
    };

    // By code (byAddress false: Zip1 + Zip2 are the key) or by address (Address is the key). Lists
    // the hits and shows the dialog modally; true when the user chose a row, and then all three
    // fields hold the row's code and address. False after a message when there is nothing to
    // show, or when the user cancelled; the fields are then left as they were.
    bool SearchZip(ZipFields& fields, bool byAddress);
    bool SearchZip(QString& zip1, QString& zip2, bool byAddress, QString& address);

    // The steps of SearchZip around the modal showing, for callers that show the dialog themselves.
    // Fills the list; false (after the message) when it stays empty.
    bool Prepare(const ZipFields& fields, bool byAddress);
    // The selected row's code and address; false when not exactly one row is selected.
    bool Choice(ZipFields& fields) const;

    // The modal showing, exec() unless replaced (tests drive the shown dialog instead).
    using ShowModal = std::function<int(TFormSearchZip&)>;
    void SetShowModal(ShowModal showModal) { FShowModal = std::move(showModal); }

    // OK and a double-click close only with a row selected.
    void accept() override;

private:
    bool ListByZip(const QString& zip1, const QString& zip2);
    bool ListByAddress(const QString& address);

    std::string FDictFile;
    ShowModal FShowModal;
    ZipRowModel* FRows = nullptr;

    QLabel* LblSearchWord = nullptr;
    QTreeView* LVZipList = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
};
