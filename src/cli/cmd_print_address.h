#pragma once

// zorvane-cli print-address: the book's marked records as address pages in a PDF file.
int runPrintAddressCommand(int argc, char** argv);
