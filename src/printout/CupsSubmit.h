#pragma once
// Hands a finished PDF to CUPS through its own client, `lp`: CUPS takes PDF as it is and does the
// rest (queue, filters, the printer's driver). Qt-free.
#include <string>
#include <vector>

// Sends the file to the named queue with the given lp arguments before it ("-o", "media=…", …).
// The arguments go to lp as they are (no shell), so a queue name or a title cannot add options.
// False with a message when lp cannot be started or refuses.
bool SubmitToCups(const std::string& queue, const std::string& title, const std::vector<std::string>& options,
                  const std::string& pdfPath, std::string& error);
