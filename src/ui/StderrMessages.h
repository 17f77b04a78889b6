#pragma once
// Messages for runs without anybody at the screen (ZORVANE_MESSAGES=stderr): every message goes to
// standard error and every question is answered No, so nothing is lost and nothing waits.
#include "Messages.h"

class StderrMessages : public Messages {
public:
    void information(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;
    bool question(QWidget* parent, const QString& text) override;
    // The last button, the one that changes nothing.
    int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton) override;
};
