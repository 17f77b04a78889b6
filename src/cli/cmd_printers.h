#pragma once
#include "CliCommand.h"
ZORVANE_QT_COMMAND int runPrintersCommand(int argc, char** argv);
