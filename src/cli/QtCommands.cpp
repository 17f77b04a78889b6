#include "QtCommands.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "CliCommon.h"
#include "cmd_check_addresses.h"
#include "cmd_csv.h"
#include "cmd_dump.h"
#include "cmd_duplicates.h"
#include "cmd_import_vcard.h"
#include "cmd_print_address.h"
#include "cmd_print_fax.h"
#include "cmd_print_karute.h"
#include "cmd_print_list.h"
#include "cmd_printers.h"
#include "cmd_send_mail.h"

namespace {

// Beside the program as installed or built: <bin>/../<libdir>/zorvane/zorvane-cli-qt.so.
std::string modulePath() {
    char exe[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = length > 0 ? std::string(exe, static_cast<std::size_t>(length)) : std::string(".");
    dir.erase(dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
    return dir + "/../" ZORVANE_CLI_QT_MODULE;
}

} // namespace

int runQtCommand(const char* name, int argc, char** argv) {
    static void* module = nullptr;
    if (!module) {
        const std::string path = modulePath();
        module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            printError(std::string("このコマンドの部品を読み込めません: ") + ::dlerror());
            return ExitFailure;
        }
    }
    using Run = int (*)(const char*, int, char**);
    const auto run = reinterpret_cast<Run>(::dlsym(module, "zorvane_cli_run_qt_command"));
    const int code = run ? run(name, argc, argv) : -1;
    if (code < 0) {
        printError(std::string("このコマンドの部品が古いか壊れています: ") + name);
        return ExitFailure;
    }
    return code;
}

int runDumpCommand(int argc, char** argv) {
    return runQtCommand("dump", argc, argv);
}
int runImportCsvCommand(int argc, char** argv) {
    return runQtCommand("import-csv", argc, argv);
}
int runExportCsvCommand(int argc, char** argv) {
    return runQtCommand("export-csv", argc, argv);
}
int runExportVCardCommand(int argc, char** argv) {
    return runQtCommand("export-vcard", argc, argv);
}
int runSendMailCommand(int argc, char** argv) {
    return runQtCommand("send-mail", argc, argv);
}
int runPrintAddressCommand(int argc, char** argv) {
    return runQtCommand("print-address", argc, argv);
}
int runPrintListCommand(int argc, char** argv) {
    return runQtCommand("print-list", argc, argv);
}
int runPrintKaruteCommand(int argc, char** argv) {
    return runQtCommand("print-karute", argc, argv);
}
int runPrintFaxCommand(int argc, char** argv) {
    return runQtCommand("print-fax", argc, argv);
}
int runPrintersCommand(int argc, char** argv) {
    return runQtCommand("printers", argc, argv);
}
int runImportVCardCommand(int argc, char** argv) {
    return runQtCommand("import-vcard", argc, argv);
}
int runCheckAddressesCommand(int argc, char** argv) {
    return runQtCommand("check-addresses", argc, argv);
}
int runDuplicatesCommand(int argc, char** argv) {
    return runQtCommand("duplicates", argc, argv);
}
