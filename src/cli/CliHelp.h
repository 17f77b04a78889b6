#pragma once
// The help text and the manual page of zorvane-cli, both made from the command table.
#include <ostream>

void printUsage(std::ostream& out);
// troff for man(1).
void printManPage(std::ostream& out);
