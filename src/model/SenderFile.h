#pragma once
// sender.dat: the senders one after the other, each as one image of the component stream format
// ("TPF0", class name "TSenderInfo", an empty component name, the properties that differ from
// their defaults, two list ends). Nothing precedes or follows the images; five empty senders make
// a file of 95 bytes.
#include <string>
#include <string_view>

#include "UnitSenderInfo.h"

enum class SenderFileStatus {
    Loaded,  // the file was read
    Missing, // there is no file
    Empty,   // the file holds no byte
    Created, // there was no file; five empty senders were written
    Saved,   // the file was written
    Damaged, // the file is not a readable sender file; reason says which sender and where
    IoError, // the file could not be read or written; reason is the system's
};

struct SenderFileResult {
    SenderFileStatus status = SenderFileStatus::Loaded;
    // Empty when nothing went wrong. Damaged: CP932 text for the user naming the sender and the byte
    // position. IoError: the system's reason ("path: error").
    std::string reason;

    bool ok() const { return status != SenderFileStatus::Damaged && status != SenderFileStatus::IoError; }
};

// The images of every sender of the list, in list order.
std::string WriteSenderImages(const TSenderInfoList& senders);

// Reads images until the data ends, appending one sender per image to out (which should be empty).
// False at the first image that cannot be read, with the reason (CP932); out then holds the senders
// read before it.
bool ReadSenderImages(std::string_view data, TSenderInfoList& out, std::string& reason);

// Reads sender.dat. Only Loaded changes the list: it is replaced by the file's senders, with empty
// ones added up to five (the editor and the printing need five). Missing, Empty, Damaged and
// IoError leave the list exactly as the caller passed it, and no status ever changes the file.
SenderFileResult LoadSenderFile(const std::string& path, TSenderInfoList& senders);

// Writes every sender of the list, atomically: on IoError the old file is as it was. Saved on success.
SenderFileResult SaveSenderFile(const std::string& path, const TSenderInfoList& senders);

// The main window's start: Loaded as above. No file: five empty senders, written at once (Created,
// or IoError when the writing failed; the list holds the five either way). An empty, damaged or
// unreadable file: five empty senders in memory and the file left untouched until the user saves
// the senders; the status says which, so that the window can tell the user.
SenderFileResult LoadSendersAtStart(const std::string& path, TSenderInfoList& senders);
