#pragma once
// File-dialog filters that several windows use.
#include <QString>

// The address-book files of the open and save dialogs.
inline QString AddressBookFileFilter() {
    return QStringLiteral("Hakumo ファイル (*.ZVN *.zvn)");
}

// The CSV files of the import and export.
// The import's file choice: CSV, or the contacts of a phone or a mail program.
inline QString ImportFileFilter() {
    return QStringLiteral("CSV・vCardファイル (*.csv *.CSV *.vcf *.VCF);;CSVファイル(*.csv) (*.csv *.CSV);;"
                          "vCardファイル(*.vcf) (*.vcf *.VCF)");
}

inline QString CsvFileFilter() {
    return QStringLiteral("CSVファイル(*.csv) (*.csv *.CSV)");
}
