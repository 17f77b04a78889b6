#pragma once

// zorvane-cli duplicates: the pairs of customers that are likely one customer entered twice.
int runDuplicatesCommand(int argc, char** argv);
