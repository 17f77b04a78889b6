#pragma once
#include "CliCommand.h"
ZORVANE_QT_COMMAND int runPrintKaruteCommand(int argc, char** argv);
