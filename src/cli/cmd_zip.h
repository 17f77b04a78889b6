#pragma once

// zorvane-cli zip KEY | --address TEXT [--dict FILE]: the postal-code lookups of the program.
int runZipCommand(int argc, char** argv);
