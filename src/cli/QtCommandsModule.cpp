// The module zorvane-cli-qt.so: the commands that need Qt, run by name for zorvane-cli.
#include <string_view>

#include "QtCommands.h"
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

extern "C" __attribute__((visibility("default"))) int zorvane_cli_run_qt_command(const char* name, int argc,
                                                                                 char** argv) {
    struct Command {
        std::string_view name;
        int (*run)(int, char**);
    };
    static const Command commands[] = {
        {"dump", runDumpCommand},
        {"import-csv", runImportCsvCommand},
        {"export-csv", runExportCsvCommand},
        {"export-vcard", runExportVCardCommand},
        {"send-mail", runSendMailCommand},
        {"print-address", runPrintAddressCommand},
        {"print-list", runPrintListCommand},
        {"print-karute", runPrintKaruteCommand},
        {"print-fax", runPrintFaxCommand},
        {"printers", runPrintersCommand},
        {"import-vcard", runImportVCardCommand},
        {"check-addresses", runCheckAddressesCommand},
        {"duplicates", runDuplicatesCommand},
    };
    for (const Command& command : commands)
        if (command.name == name)
            return command.run(argc, argv);
    return -1;
}
