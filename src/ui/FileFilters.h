#pragma once
// File-dialog filters that several windows use.
#include <QString>

// The address-book files of the open and save dialogs.
inline QString AddressBookFileFilter() {
    return QStringLiteral("Hakumo ファイル (*.ZVN *.zvn)");
}

// The CSV files of the import and export.
inline QString CsvFileFilter() {
    return QStringLiteral("CSVファイル(*.csv) (*.csv *.CSV)");
}
