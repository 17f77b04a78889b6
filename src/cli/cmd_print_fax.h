#pragma once
int runPrintFaxCommand(int argc, char** argv);
