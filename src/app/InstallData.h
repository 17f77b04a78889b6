#pragma once
#include <QString>

// The folder with the files the installation supplies to a new data folder: the source tree's
// data/ when the program runs from its build tree, else <prefix>/share/zorvane.
QString InstallDataDir();
