#pragma once

// zorvane-cli barcode ZIP ADDRESS [--map MAP]: the customer-barcode string of a postal code and an
// address on stdout (exit 0), or "error N" on stderr for result N of GetCBarString (exit 1).
// argv holds the arguments after the word "barcode"; texts are UTF-8.
int runBarcodeCommand(int argc, char** argv);
