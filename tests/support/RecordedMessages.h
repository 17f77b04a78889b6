#pragma once
// Records every message the code under test shows instead of showing it, and answers its questions
// from a queue; a question nobody expected fails the test. Installed for as long as it lives.
#include <gtest/gtest.h>

#include <QStringList>
#include <deque>
#include <vector>

#include "Messages.h"

class RecordedMessages : public Messages {
public:
    RecordedMessages() { Messages::install(this); }
    ~RecordedMessages() override { Messages::install(nullptr); }
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;

    void information(QWidget*, const QString& text) override { record(MessageKind::Information, text); }
    void error(QWidget*, const QString& text) override { record(MessageKind::Error, text); }
    bool question(QWidget*, const QString& text) override {
        record(MessageKind::Question, text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int choose(QWidget*, const QString& text, const QStringList& buttons, int defaultButton) override {
        record(MessageKind::Question, text);
        choiceButtons.push_back(buttons);
        choiceDefaults.push_back(defaultButton);
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return static_cast<int>(buttons.size()) - 1;
        }
        const int answer = choices.front();
        choices.pop_front();
        return answer;
    }

    // The texts shown since the last call.
    QStringList take() {
        QStringList out = texts;
        texts.clear();
        kinds.clear();
        return out;
    }

    QStringList texts; // in the order shown
    std::vector<MessageKind> kinds;
    std::deque<bool> answers;               // Yes (true) or No for the coming questions
    std::deque<int> choices;                // the button pressed for the coming questions with named buttons
    std::vector<QStringList> choiceButtons; // the buttons of every such question asked
    std::vector<int> choiceDefaults;

private:
    void record(MessageKind kind, const QString& text) {
        texts << text;
        kinds.push_back(kind);
    }
};
