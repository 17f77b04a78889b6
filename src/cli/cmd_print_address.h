#pragma once
#include "CliCommand.h"

// zorvane-cli print-address: the book's marked records as address pages in a PDF file.
ZORVANE_QT_COMMAND int runPrintAddressCommand(int argc, char** argv);
