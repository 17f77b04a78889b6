#pragma once
#include <stdexcept>
#include <string>

// A file that cannot be opened or created. The text is the system's own reason; the window shows
// it through the general error display.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
