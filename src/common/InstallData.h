#pragma once
// The folder with the files the installation supplies to a new data folder: share/zorvane beside
// the program's bin folder. The build tree has the same layout (bin/, lib/, share/zorvane linked to
// the source tree's data/), so a program finds its data the same way built or installed.
#include <string>

// For the running program (its path from /proc/self/exe); empty when there is no such folder.
std::string InstallDataDir();

// For the program at programPath, symbolic links resolved; empty when there is no such folder.
std::string InstallDataDirOf(const std::string& programPath);
