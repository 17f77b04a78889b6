#pragma once
// The application object. An error that escapes an event handler (a file that cannot be opened,
// memory that runs out) is shown in a message box instead of ending the program.
#include <QApplication>

class ZorvaneApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
