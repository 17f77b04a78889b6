#pragma once
// A CUPS scheduler of the test's own (cupsd -f with its configuration in a temporary folder, on a
// free port of 127.0.0.1) and behind it a real IPP printer (ippeveprinter, keeping every document
// it receives; /bin/true as its print command, so that it does not simulate minutes of printing) that offers
// A4, postcards and a few envelopes but not 長形2号. CUPS_SERVER points at the scheduler for this process and
// its children. Everything is stopped and removed at the end. Start() says why it could not start (a tool
// missing, a sandbox that refuses a listener).
#include "LocalPort.h"
#include "SpawnProgram.h"
#include "TempDir.h"

#include <cups/cups.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class PrivateCups {
public:
    static constexpr const char* Queue = "Cards";

    PrivateCups() = default;
    ~PrivateCups() { Stop(); }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty when everything runs; else the reason.
    std::string Start() {
        for (const char* tool : {"cupsd", "ippeveprinter", "lpadmin", "lp", "dbus-daemon"})
            if (!onPath(tool))
                return std::string(tool) + " is not installed (scripts/setup installs it)";
        // cupsd hands the spool to its filters as user lp: the folders must be open to it.
        std::filesystem::permissions(FDir.Path(), std::filesystem::perms(0755));
        for (const char* sub : {"spool", "cache", "state", "log", "run", "ppd", "ssl", "eve"})
            std::filesystem::create_directories(FDir.Path() / sub);

        // ippeveprinter registers itself over D-Bus; a private bus is enough, no avahi needed.
        FBus = spawn({"dbus-daemon", "--session", "--nofork", "--print-address",
                      "--address=unix:path=" + FDir.File("run/bus")},
                     {}, &FBusOut);
        if (!FBus || !firstLine(FBusOut))
            return "dbus-daemon did not start";

        writePrinterConfig();
        const bool printer = startOnFreePort(FPrinter, FPrinterPort, [&](int port) {
            return spawn({"ippeveprinter", "-n", "localhost", "-p", std::to_string(port), "-r", "off", "-k",
                          "-c", "/bin/true", "-d", FDir.File("eve"), "-a", FDir.File("eve.conf"),
                          "Test Card Printer"},
                         {"DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + FDir.File("run/bus")});
        });
        if (!printer)
            return "ippeveprinter did not start (see " + FDir.File("log/ippeveprinter") + ")";

        const bool scheduler = startOnFreePort(FScheduler, FSchedulerPort, [&](int port) {
            writeSchedulerConfig(port);
            return spawn({"cupsd", "-f", "-c", FDir.File("cupsd.conf"), "-s", FDir.File("cups-files.conf")},
                         {});
        });
        if (!scheduler)
            return "cupsd did not start (see " + FDir.File("log/error_log") + ")";
        FServer = "127.0.0.1:" + std::to_string(FSchedulerPort);
        ::setenv("CUPS_SERVER", FServer.c_str(), 1);
        cupsSetServer(FServer.c_str()); // libcups may have read the variable already
        return AddQueue(Queue);
    }

    // Adds a queue for the printer with its IPP Everywhere driver; empty once the scheduler offers
    // the queue with the printer's sizes, else the reason. lpadmin returns as soon as the queue
    // exists: the scheduler asks the printer and writes the driver afterwards, and until then the
    // queue is a raw one without sizes (and a job sent to it is started again once the driver is in).
    std::string AddQueue(const std::string& name) {
        if (run({"lpadmin", "-p", name, "-E", "-v", PrinterUri(), "-m", "everywhere"}) != 0)
            return "lpadmin could not add the queue " + name + " (see " + FDir.File("log/lpadmin") + ")";
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (std::chrono::steady_clock::now() < deadline) {
            if (hasSizes(name))
                return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return "the scheduler did not make the driver of " + name + " (see " + Log() + ")";
    }

    void Stop() {
        for (pid_t* pid : {&FScheduler, &FPrinter, &FBus})
            stop(*pid);
        if (!FServer.empty()) {
            ::unsetenv("CUPS_SERVER");
            cupsSetServer(nullptr);
            FServer.clear();
        }
        if (FBusOut >= 0) {
            ::close(FBusOut);
            FBusOut = -1;
        }
    }

    std::string PrinterUri() const {
        return "ipp://localhost:" + std::to_string(FPrinterPort) + "/ipp/print";
    }
    int PrinterPort() const { return FPrinterPort; }
    int SchedulerPort() const { return FSchedulerPort; }
    // Where the printer keeps the documents it received ("<job-id>-<name>.pdf").
    std::filesystem::path Received() const { return FDir.Path() / "eve"; }
    std::string Log() const { return FDir.File("log/error_log"); }
    const TempDir& Dir() const { return FDir; }

private:
    static bool onPath(const std::string& tool) {
        for (const char* dir :
             {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/bin", "/usr/local/sbin"})
            if (::access((std::string(dir) + "/" + tool).c_str(), X_OK) == 0)
                return true;
        return false;
    }

    // Neither server can take a listening socket from us: when another process has taken the free
    // port first, the server fails or someone else answers there, and it starts again on another.
    template <class Launch> bool startOnFreePort(pid_t& pid, int& port, Launch launch) {
        for (int attempt = 0; attempt < 10; ++attempt) {
            port = FreePort();
            pid = launch(port);
            if (pid > 0 && listening(port, pid))
                return true;
            stop(pid);
        }
        return false;
    }

    static void stop(pid_t& pid) {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        pid = -1;
    }

    // Waits until the process listens on the port of 127.0.0.1; false once it has ended or
    // another process listens there.
    static bool listening(int port, pid_t pid) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            if (::waitpid(pid, nullptr, WNOHANG) != 0)
                return false;
            if (const PortListener listener = ListenerOf(port, pid); listener != PortListener::Nobody)
                return listener == PortListener::TheProcess;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Whether the scheduler offers the queue with sizes, that is with its driver.
    bool hasSizes(const std::string& name) const {
        http_t* http = httpConnect2("127.0.0.1", FSchedulerPort, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1,
                                    30000, nullptr);
        if (!http)
            return false;
        const std::string resource = "/printers/" + name;
        const std::string uri = "ipp://localhost:" + std::to_string(FSchedulerPort) + resource;
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "media-supported");
        ipp_t* response = cupsDoRequest(http, request, resource.c_str());
        const bool sizes = ippFindAttribute(response, "media-supported", IPP_TAG_ZERO) != nullptr;
        ippDelete(response);
        httpClose(http);
        return sizes;
    }

    static bool firstLine(int fd) {
        char c = 0;
        while (::read(fd, &c, 1) == 1)
            if (c == '\n')
                return true;
        return false;
    }

    // Starts a program with extra environment; its output goes to the log folder (or *out).
    pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                int* out = nullptr) {
        return SpawnProgram(argv, FDir.File("log/" + std::filesystem::path(argv[0]).filename().string()), env,
                            out);
    }

    int run(const std::vector<std::string>& argv) {
        const pid_t pid = spawn(argv, {});
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void writePrinterConfig() {
        struct Size {
            const char* name;
            int w, h; // hundredths of a millimetre
        };
        const Size sizes[] = {{"iso_a4_210x297mm", 21000, 29700},     {"jpn_hagaki_100x148mm", 10000, 14800},
                              {"jpn_oufuku_148x200mm", 14800, 20000}, {"jpn_chou3_120x235mm", 12000, 23500},
                              {"jpn_chou4_90x205mm", 9000, 20500},    {"jpn_kaku2_240x332mm", 24000, 33200}};
        std::string names, database, dimensions;
        for (const Size& s : sizes) {
            const std::string size = "{ MEMBER integer x-dimension " + std::to_string(s.w) +
                                     " MEMBER integer y-dimension " + std::to_string(s.h) + " }";
            names += std::string(names.empty() ? "" : ",") + s.name;
            database += std::string(database.empty() ? "" : ",") + "{ MEMBER collection media-size " + size +
                        " MEMBER integer media-bottom-margin 0 MEMBER integer media-left-margin 0"
                        " MEMBER integer media-right-margin 0 MEMBER integer media-top-margin 0 }";
            dimensions += std::string(dimensions.empty() ? "" : ",") + size;
        }
        std::ofstream(FDir.File("eve.conf"))
            << "ATTR mimeMediaType document-format-supported application/pdf,application/octet-stream\n"
            << "ATTR keyword media-supported " << names << "\n"
            << "ATTR keyword media-default iso_a4_210x297mm\n"
            << "ATTR collection media-col-database " << database << "\n"
            << "ATTR collection media-col-default { MEMBER collection media-size { MEMBER integer "
               "x-dimension "
               "21000 MEMBER integer y-dimension 29700 } MEMBER integer media-bottom-margin 0 MEMBER integer "
               "media-left-margin 0 MEMBER integer media-right-margin 0 MEMBER integer media-top-margin 0 }\n"
            << "ATTR collection media-size-supported " << dimensions << "\n"
            << "ATTR integer media-bottom-margin-supported 0\nATTR integer media-left-margin-supported 0\n"
            << "ATTR integer media-right-margin-supported 0\nATTR integer media-top-margin-supported 0\n"
            << "ATTR text printer-make-and-model \"Test Card Printer\"\n";
    }

    void writeSchedulerConfig(int port) {
        const std::string root = FDir.Str();
        std::ofstream(FDir.File("cups-files.conf"))
            << "SystemGroup root\nServerRoot " << root << "\nRequestRoot " << root << "/spool\nTempDir "
            << root << "/spool\nCacheDir " << root << "/cache\nStateDir " << root << "/state\nAccessLog "
            << root << "/log/access_log\nErrorLog " << root << "/log/error_log\nPageLog " << root
            << "/log/page_log\nPrintcap " << root << "/run/printcap\nServerBin /usr/lib/cups\n"
            << "DataDir /usr/share/cups\nFileDevice No\n"
            << "FatalErrors config listen\n"; // a port taken meanwhile ends cupsd: it starts again elsewhere
        std::ofstream(FDir.File("cupsd.conf"))
            << "Listen 127.0.0.1:" << port << "\nListen " << root << "/run/cups.sock\n"
            << "LogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
            << "<Location />\nOrder allow,deny\nAllow from 127.0.0.1\n</Location>\n"
            << "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
    }

    TempDir FDir{"zorvane-cups"};
    pid_t FBus = -1, FPrinter = -1, FScheduler = -1;
    int FBusOut = -1;
    int FPrinterPort = 0, FSchedulerPort = 0;
    std::string FServer;
};
