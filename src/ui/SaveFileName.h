#pragma once
// The save dialog with a default extension.
#include <QString>

class QWidget;

// Asks for a file name through FileDialogs. A name without an extension gets `suffix` (".ZVN");
// the dialog asked about overwriting the name without it, so the question is asked again for the
// name with it. Empty when the user cancels either.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                        const QString& filter, const QString& suffix);
