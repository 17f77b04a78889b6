#pragma once
#include "CliCommand.h"

// zorvane-cli check-addresses: the customers whose postal code and address line 1 disagree with the
// postal-code dictionary, one line each.
ZORVANE_QT_COMMAND int runCheckAddressesCommand(int argc, char** argv);
