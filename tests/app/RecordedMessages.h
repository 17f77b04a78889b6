#pragma once
// Records every message the code under test shows, instead of showing it.
#include <QStringList>

#include "Messages.h"

class RecordedMessages : public Messages {
public:
    RecordedMessages() { Messages::install(this); }
    ~RecordedMessages() override { Messages::install(nullptr); }

    void information(QWidget*, const QString& text) override { texts << text; }
    void error(QWidget*, const QString& text) override { texts << text; }
    bool question(QWidget*, const QString& text) override {
        texts << text;
        return answer;
    }

    QStringList texts;
    bool answer = true;
};
