#pragma once
#include "CliCommand.h"

// zorvane-cli dump BOOK.ZVN [--password PW | --password-stdin]: the book as JSON on stdout.
// argv holds the arguments after the word "dump".
ZORVANE_QT_COMMAND int runDumpCommand(int argc, char** argv);
