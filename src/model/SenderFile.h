#pragma once
// sender.dat: the senders one after the other, each as one image of the component stream format
// ("TPF0", class name "TSenderInfo", an empty component name, the properties that differ from
// their defaults, two list ends). Nothing precedes or follows the images; five empty senders make
// a file of 95 bytes.
#include <string>
#include <string_view>

#include "ReadResult.h"
#include "UnitSenderInfo.h"
#include "WriteResult.h"

// The images of every sender of the list, in list order.
std::string WriteSenderImages(const TSenderInfoList& senders);

// Reads images until the data ends, appending one sender per image to out (which should be empty).
// Damaged at the first image that cannot be read, naming the sender, with the offset where it broke;
// out then holds the senders read before it.
ReadResult ReadSenderImages(std::string_view data, TSenderInfoList& out);

// Reads sender.dat. Only success changes the list: it is replaced by the file's senders, with empty
// ones added up to five (the editor and the printing need five). Any failure (Missing, Empty,
// Damaged, NotAFile, IoError) leaves the list exactly as the caller passed it, and the file is
// never changed.
ReadResult LoadSenderFile(const std::string& path, TSenderInfoList& senders);

// Writes every sender of the list, atomically: on failure the old file is as it was.
WriteResult SaveSenderFile(const std::string& path, const TSenderInfoList& senders);

// The main window's start: success as above. No file (Missing): five empty senders, written at once
// (IoError when the writing failed; the list holds the five either way). An empty, damaged or
// unreadable file: five empty senders in memory and the file left untouched until the user saves
// the senders; the status says which, so that the window can tell the user.
ReadResult LoadSendersAtStart(const std::string& path, TSenderInfoList& senders);
