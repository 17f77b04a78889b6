#include "UseTypeOption.h"

bool readUseType(const CommandArgs& args, ImportUseType& useType, std::string& error) {
    useType = ImportUseType::NoCheck;
    if (!args.has("--use-type"))
        return true;
    const std::string name = args.value("--use-type");
    if (name == "個人用") {
        useType = ImportUseType::Personal;
    } else if (name == "会社用") {
        useType = ImportUseType::Office;
    } else {
        error = "--use-type は 個人用 か 会社用 です: " + name;
        return false;
    }
    return true;
}
