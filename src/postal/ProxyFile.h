#pragma once
// pro.dat: the proxy of the dictionary update as the dialog holds it. Line 1 the host, line 2 the
// port as decimal digits; both may be empty. Lines end with CR LF.
#include <string>
#include <string_view>

#include "ReadResult.h"
#include "WriteResult.h"

struct ProxySetting {
    std::string Host;
    std::string Port;
};

// A missing file, or missing lines, read as empty fields; a failure only when the file is there
// and cannot be read (the fields are then empty).
ReadResult ReadProxyFile(const std::string& path, ProxySetting& proxy);
// Refused (file untouched) when a field holds a line break.
WriteResult WriteProxyFile(const std::string& path, const ProxySetting& proxy);

// The port field read as the update reads it: trimmed decimal digits of at most 65535. False
// otherwise (an empty field included): the port is then 0 and the field is emptied.
bool ParseProxyPort(std::string_view text, int& port);
