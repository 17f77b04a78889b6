#pragma once
// The "COMMON" section of config.ini: the address book that is opened automatically at start.
// The file name is CP932 text like every text in the system's files.
#include <string>

#include "WriteResult.h"

struct AutoOpenSetting {
    bool enabled = false; // "USE_OPEN_FILE"; a value that is no integer counts as off
    std::string fileName; // "OPEN_FILE_NAME", a full path
};

AutoOpenSetting ReadAutoOpen(const std::string& configFileName);
// Writes both keys in one step; on failure config.ini is as it was.
WriteResult WriteAutoOpen(const std::string& configFileName, const std::string& fileName, bool enabled);
