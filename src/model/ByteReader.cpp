#include "ByteReader.h"

#include "fileio.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

bool ByteReader::Fill(std::size_t count) {
    if (FFd < 0 || count > Remaining())
        return false;
    const std::uint64_t start = Position();
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(count, FBlockSize), Remaining()));
    std::string next(FWindow.substr(FPos)); // the unread rest of the window comes first
    std::size_t have = next.size();
    next.resize(want);
    while (have < want) {
        const long n = readRetrying(FFd, next.data() + have, want - have);
        if (n <= 0)
            return false; // a read error, or a file that shrank while we read it
        have += static_cast<std::size_t>(n);
    }
    FBuffer.swap(next);
    FWindow = FBuffer;
    FWindowStart = start;
    FPos = 0;
    return true;
}

bool ByteReader::Skip(std::uint64_t count) {
    if (count > Remaining())
        return false;
    const std::size_t inWindow = FWindow.size() - FPos;
    if (count <= inWindow) {
        FPos += static_cast<std::size_t>(count);
        return true;
    }
    // Past the window: move the file on without reading what is skipped.
    const std::uint64_t beyond = count - inWindow;
    if (::lseek(FFd, static_cast<off_t>(beyond), SEEK_CUR) < 0)
        return false;
    FWindowStart = Position() + count;
    FWindow = {};
    FBuffer.clear();
    FPos = 0;
    return true;
}
