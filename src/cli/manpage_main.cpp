// Writes the manual page of zorvane-cli to the file named by the only argument; the build makes
// the installed page with it.
#include <fstream>
#include <iostream>

#include "CliHelp.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorvane_cli_manpage FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    printManPage(out);
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
