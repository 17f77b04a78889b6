#pragma once
#include "CliCommand.h"

// zorvane-cli duplicates: the pairs of customers that are likely one customer entered twice.
ZORVANE_QT_COMMAND int runDuplicatesCommand(int argc, char** argv);
