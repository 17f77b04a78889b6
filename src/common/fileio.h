#pragma once
#include <string>
#include <string_view>

// Reads a whole file. On failure returns false and puts the system's reason into *error.
bool readWholeFile(const std::string& path, std::string& out, std::string* error = nullptr);

// Writes a file so that it is either wholly replaced or left as it was: the bytes go to a temporary
// file in the same folder, are flushed to disk and then renamed over the target. An existing
// target keeps its permissions.
bool writeFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);
