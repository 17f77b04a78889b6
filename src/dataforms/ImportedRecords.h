#pragma once
// The last step of both imports (CSV and vCard): the incoming records that duplicate customers of
// the book are listed, and the user chooses to leave them out or to add everything.
class QWidget;
class TUserInfoList;

// Moves the records of `incoming` into `book` and returns how many were added.
int AddImportedRecords(QWidget* parent, TUserInfoList& book, TUserInfoList& incoming);
