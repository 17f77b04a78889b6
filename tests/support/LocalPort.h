#pragma once
// Ports of 127.0.0.1 for test servers that must be told their port. A free port is free only until
// it is looked up: another test's server may bind it before ours does, and then a connection to the
// port may reach that other server. So a server counts as up once its own socket listens there.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A port that nothing listens on at the moment.
inline int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

enum class PortListener { Nobody, TheProcess, Another };

// Who listens on the port of 127.0.0.1 (or of every address): the process, another one, or nobody yet.
inline PortListener ListenerOf(int port, pid_t pid) {
    std::vector<std::string> sockets; // "socket:[inode]", as the process's descriptors name them
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line); // the heading
    char loopback[32], any[32];
    std::snprintf(loopback, sizeof loopback, "0100007F:%04X", static_cast<unsigned>(port));
    std::snprintf(any, sizeof any, "00000000:%04X", static_cast<unsigned>(port));
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
            inode;
        if (state == "0A" && (local == loopback || local == any)) // 0A: listening
            sockets.push_back("socket:[" + inode + "]");
    }
    if (sockets.empty())
        return PortListener::Nobody;
    std::error_code ec;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec))
        if (std::find(sockets.begin(), sockets.end(),
                      std::filesystem::read_symlink(fd.path(), ec).string()) != sockets.end())
            return PortListener::TheProcess;
    return PortListener::Another;
}
