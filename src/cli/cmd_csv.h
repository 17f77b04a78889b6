#pragma once
// zorvane-cli import-csv, export-csv and export-vcard: the import and export of the windows, scripted.
int runImportCsvCommand(int argc, char** argv);
int runExportCsvCommand(int argc, char** argv);
int runExportVCardCommand(int argc, char** argv);
