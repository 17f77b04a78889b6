#pragma once
#include "CliCommand.h"

// zorvane-cli import-vcard: the contacts of a vCard file as new customers of a book.
ZORVANE_QT_COMMAND int runImportVCardCommand(int argc, char** argv);
