#pragma once
// What the commands that print pages share: the book's marked records in the order the main window
// lists them after opening it, and Qt's page drawing without a screen.
#include <QGuiApplication>
#include <QSizeF>
#include <memory>
#include <string>

#include "CliCommon.h"

class TUserInfoList;

// Opens the book (password checked) and fills `view` with its records in the main window's order.
// Returns ExitOk when at least one of them is marked for printing; otherwise prints the reason
// ("印刷対象がありません" when none is marked) and returns the exit code.
int OpenMarkedBook(const std::string& path, const CommandArgs& args, TUserInfoList& book,
                   TUserInfoList& view);

// A QGuiApplication on the offscreen platform (unless the caller chose one), with Qt's own notes
// kept from the user of a script.
std::unique_ptr<QGuiApplication> StartPageDrawing();

// Before a job goes to a CUPS queue: false, after saying so, when the queue has no paper of the
// sheet's size (CUPS would print it on another size). A queue CUPS cannot tell about is left to lp.
bool CheckQueuePaper(const std::string& queue, QSizeF sheetMm);
