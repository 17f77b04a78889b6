#pragma once
// Hands a finished PDF to CUPS through its own client, `lp`: CUPS takes PDF as it is and does the
// rest (queue, filters, the printer's driver), so the command line needs no print library.
#include <string>

// Sends the file to the named printer. The arguments go to lp as they are (no shell), so a printer
// name or a title cannot add options. False with a message when lp cannot be started or refuses.
bool SubmitToCups(const std::string& printer, const std::string& title, const std::string& pdfPath,
                  std::string& error);
