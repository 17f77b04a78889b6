#pragma once

// zorvane-cli update-zip: the dictionary update of the program from the command line.
int runUpdateZipCommand(int argc, char** argv);
