#pragma once
// Every kind of path a writer may be pointed at, made in a test folder: a regular file, a named
// pipe, copies of /dev/null and /dev/full (mknod, which needs root; left out without it), a folder,
// and symbolic links to a file, to a pipe, to a device, to a link and to nothing. A writer takes the
// file and the links that end at a regular file, replacing the file behind the link; it refuses
// everything else and leaves it as it was. `suffix` goes after every name a writer is given (a save
// dialog adds its extension to a name without one).
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

struct WriteTarget {
    std::string path;   // what the writer is given
    bool accepted;      // written, or refused as not a regular file
    std::string holder; // the file that then holds the bytes (accepted targets only)
    mode_t kind;        // the file type lstat gives, which the write keeps

    // A refused link that leads nowhere (its own message).
    bool dangling() const { return path.find("/dangling") != std::string::npos; }

    // The file type the path has now.
    static mode_t KindOf(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
};

inline std::vector<WriteTarget> MakeWriteTargets(const TempDir& dir, const std::string& suffix = "") {
    namespace fs = std::filesystem;
    const fs::path base = dir.Path() / "targets";
    fs::create_directories(base / "elsewhere");
    const auto at = [&](const char* name) {
        const std::string n = name;
        return (base / (n.starts_with("elsewhere/") ? n : n + suffix)).string();
    };
    std::ofstream(at("file.out")) << "old";
    std::ofstream(at("elsewhere/linked.out")) << "old";
    ::mkfifo(at("pipe").c_str(), 0644);
    fs::create_directory(at("folder"));
    fs::create_symlink("elsewhere/linked.out", at("link-to-file"));
    fs::create_symlink("link-to-file" + suffix, at("link-to-link"));
    fs::create_symlink("pipe" + suffix, at("link-to-pipe"));
    fs::create_symlink("elsewhere/nothing", at("dangling"));

    std::vector<WriteTarget> targets = {
        {at("file.out"), true, at("file.out"), S_IFREG},
        {at("new.out"), true, at("new.out"), 0},
        {at("link-to-file"), true, at("elsewhere/linked.out"), S_IFLNK},
        {at("link-to-link"), true, at("elsewhere/linked.out"), S_IFLNK},
        {at("pipe"), false, "", S_IFIFO},
        {at("folder"), false, "", S_IFDIR},
        {at("link-to-pipe"), false, "", S_IFLNK},
        {at("dangling"), false, "", S_IFLNK},
    };
    if (::mknod(at("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
        ::mknod(at("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        fs::create_symlink("null" + suffix, at("link-to-null"));
        targets.push_back({at("null"), false, "", S_IFCHR});
        targets.push_back({at("full"), false, "", S_IFCHR});
        targets.push_back({at("link-to-null"), false, "", S_IFLNK});
    }
    return targets;
}
