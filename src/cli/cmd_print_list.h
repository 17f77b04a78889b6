#pragma once
#include "CliCommand.h"
ZORVANE_QT_COMMAND int runPrintListCommand(int argc, char** argv);
