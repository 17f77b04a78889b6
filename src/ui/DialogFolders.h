#pragma once
// The folder a file dialog starts in, by kind of file: the folder of the last file of that kind
// chosen in this session, else the documents folder where it exists, else the home folder. A
// folder that does not exist is never passed to a dialog, which would take its last part
// ("Documents") for the proposed file name.
#include <QString>

enum class DialogFileKind { AddressBook, Csv, VCard, Picture, MailTemplate, Pdf };

namespace DialogFolders {

// Where a dialog for `kind` starts: a folder that exists.
QString StartFolder(DialogFileKind kind);
// The folder with `fileName` in it, as a save dialog's proposal; the folder alone when the name is
// empty.
QString Proposal(DialogFileKind kind, const QString& fileName);
// Remembers the folder of a chosen file for the next dialog of its kind; an empty path is ignored.
void Remember(DialogFileKind kind, const QString& chosenPath);
// The first of `candidates` that is an existing folder; the home folder when none is.
QString FirstExistingFolder(const QStringList& candidates);
// Forgets every remembered folder (tests).
void Reset();

} // namespace DialogFolders
