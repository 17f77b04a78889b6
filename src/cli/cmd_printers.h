#pragma once
int runPrintersCommand(int argc, char** argv);
