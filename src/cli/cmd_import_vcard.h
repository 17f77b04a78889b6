#pragma once

// zorvane-cli import-vcard: the contacts of a vCard file as new customers of a book.
int runImportVCardCommand(int argc, char** argv);
