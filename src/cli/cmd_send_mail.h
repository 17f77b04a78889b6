#pragma once

// zorvane-cli send-mail: the broadcast mail of the main window, from the command line.
int runSendMailCommand(int argc, char** argv);
