#pragma once
// zorvane-cli import-csv and export-csv: the CSV import and export of the windows, scripted.
int runImportCsvCommand(int argc, char** argv);
