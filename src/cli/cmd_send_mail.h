#pragma once
#include "CliCommand.h"

// zorvane-cli send-mail: the broadcast mail of the main window, from the command line.
ZORVANE_QT_COMMAND int runSendMailCommand(int argc, char** argv);
