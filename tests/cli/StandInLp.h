#pragma once
// A stand-in for CUPS's lp, for commands that print: put on PATH, it keeps its arguments in
// BIN/args and the file it was handed in BIN/spooled.pdf, and exits with $LP_EXIT (0 unset).
#include <filesystem>
#include <fstream>
#include <string>

inline void WriteStandInLp(const std::string& binDir) {
    std::filesystem::create_directories(binDir);
    const std::string lp = binDir + "/lp";
    std::ofstream(lp) << "#!/bin/sh\n"
                         "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args\"\n"
                         "for last; do :; done\n"
                         "cp \"$last\" \"$(dirname \"$0\")/spooled.pdf\"\n"
                         "exit ${LP_EXIT:-0}\n";
    std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
}
