#pragma once
// The settings dialog's "設定" as one transaction over its four stores: the three choice lists,
// mail.dat, the book's file password and config.ini's auto-open keys. Qt-free; the dialog fills
// the entry from its controls and shows the result.
#include <array>
#include <string>
#include <vector>

#include "ConfigValidation.h"
#include "ReadResult.h"

class TthMailConfig;
class TUserInfoList;

// The choice lists as the dialog shows them: each file and its items, in the list's order.
struct SettingsList {
    std::string fileName;
    std::vector<std::string> items;
};

struct SettingsEntry {
    ConfigInput input; // checked before anything is written
    std::string SenderName, SenderMailAddress, SMTPServerAddress;
    std::string NewSoftPassword; // entered in this showing; empty keeps the stored one
    std::string NewFilePassword;
    std::vector<SettingsList> lists;
    std::string mailFileName;   // mail.dat
    std::string configFileName; // config.ini
};

struct SettingsSaveResult {
    ConfigProblem problem = ConfigProblem::None; // not None: nothing was written
    // Each store that could not be written, with the system's reason (local encoding); the others
    // are written all the same.
    std::vector<std::string> failures;
    // What the two corrected fields now hold: a POP3 port that is not used and not a number
    // becomes "110", the auto-open file is emptied when auto-open is off (CP932).
    std::string POP3PortNo;
    std::string AutoLoadFile;

    bool Checked() const { return problem == ConfigProblem::None; }
};

// Checks the entry; when it passes, writes the lists, the mail settings (into `mail` and its
// file), the file password (into `book`, written with the book's next save) and the auto-open
// keys, each whether or not the others could be written.
SettingsSaveResult SaveSettings(const SettingsEntry& entry, TthMailConfig& mail, TUserInfoList& book);

// A choice list as the dialog opens it: read, and a missing file created empty so the next save
// has a file to replace.
ReadResult OpenSettingsList(const std::string& fileName, std::vector<std::string>& items);
