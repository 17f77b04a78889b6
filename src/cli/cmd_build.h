#pragma once

// zorvane-cli build JSON OUT.ZVN [--password PW | --password-stdin]: a book from JSON.
// argv holds the arguments after the word "build".
int runBuildCommand(int argc, char** argv);
