#pragma once
// Answers the file dialogs from queues instead of showing them; an empty answer is a cancel, a
// dialog nobody expected fails the test. Installed for as long as it lives.
#include <gtest/gtest.h>

#include <QStringList>
#include <deque>

#include "Messages.h"

class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs() { FileDialogs::install(this); }
    ~ScriptedFileDialogs() override { FileDialogs::install(nullptr); }
    ScriptedFileDialogs(const ScriptedFileDialogs&) = delete;
    ScriptedFileDialogs& operator=(const ScriptedFileDialogs&) = delete;

    QString openFileName(QWidget*, const QString&, const QString& dir, const QString& filter) override {
        proposals << dir;
        filters << filter;
        return next(openAnswers);
    }
    QString saveFileName(QWidget*, const QString&, const QString& dir, const QString& filter) override {
        proposals << dir;
        filters << filter;
        return next(saveAnswers);
    }

    std::deque<QString> openAnswers, saveAnswers;
    QStringList filters, proposals; // what each dialog was given, in order

private:
    static QString next(std::deque<QString>& answers) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return {};
        }
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
