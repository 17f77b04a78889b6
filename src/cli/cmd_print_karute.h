#pragma once
int runPrintKaruteCommand(int argc, char** argv);
