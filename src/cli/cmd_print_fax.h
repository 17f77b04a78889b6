#pragma once
#include "CliCommand.h"
ZORVANE_QT_COMMAND int runPrintFaxCommand(int argc, char** argv);
