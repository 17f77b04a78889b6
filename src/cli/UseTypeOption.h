#pragma once
// --use-type of the import commands: which use type the imported records get.
#include <string>

#include "CliCommon.h"
#include "CsvImport.h"

// NoCheck when the option was not given; false with a message for a name that is neither 個人用 nor
// 会社用.
bool readUseType(const CommandArgs& args, ImportUseType& useType, std::string& error);
