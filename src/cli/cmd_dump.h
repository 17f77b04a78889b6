#pragma once

// zorvane-cli dump BOOK.ZVN [--password PW | --password-stdin]: the book as JSON on stdout.
// argv holds the arguments after the word "dump".
int runDumpCommand(int argc, char** argv);
