#pragma once
int runPrintListCommand(int argc, char** argv);
