#pragma once
// The commands that need Qt (the list order of a book, pages, mail) are built into a module,
// zorvane-cli-qt.so, that zorvane-cli opens only when one of them runs: the other commands (zip,
// barcode, build, update-zip) start without loading Qt and its libraries.

// Runs the module's command of that name; ExitFailure with a message when the module cannot be
// opened.
int runQtCommand(const char* name, int argc, char** argv);

// What the module exports: the command table's row of that name that needs Qt, run; -1 when it has
// none.
extern "C" int zorvane_cli_run_qt_command(const char* name, int argc, char** argv);
