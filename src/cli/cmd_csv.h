#pragma once
#include "CliCommand.h"
// zorvane-cli import-csv, export-csv and export-vcard: the import and export of the windows, scripted.
ZORVANE_QT_COMMAND int runImportCsvCommand(int argc, char** argv);
ZORVANE_QT_COMMAND int runExportCsvCommand(int argc, char** argv);
ZORVANE_QT_COMMAND int runExportVCardCommand(int argc, char** argv);
