#pragma once
// The application object. An error that escapes an event handler (a file that cannot be opened,
// memory that runs out) is shown in a message box instead of ending the program. Qt's own texts
// (file dialogs, standard buttons) are Japanese where Qt's translations are installed.
#include <QApplication>
#include <QTranslator>

class ZorvaneApplication : public QApplication {
public:
    ZorvaneApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    QTranslator FQtTexts;
};
