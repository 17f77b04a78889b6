#include "Messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString caption() {
    QString title = QApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Hakumo") : title;
}

class BoxMessages : public Messages {
public:
    void information(QWidget* parent, const QString& text) override {
        QMessageBox::information(parent, caption(), text, QMessageBox::Ok);
    }
    void error(QWidget* parent, const QString& text) override {
        QMessageBox::critical(parent, caption(), text, QMessageBox::Ok);
    }
    bool question(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, caption(), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, dir, filter);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, dir, filter);
    }
};

Messages* g_messages = nullptr;
FileDialogs* g_dialogs = nullptr;

} // namespace

Messages& Messages::instance() {
    static BoxMessages boxes;
    return g_messages ? *g_messages : boxes;
}

void Messages::install(Messages* messages) { g_messages = messages; }

FileDialogs& FileDialogs::instance() {
    static QtFileDialogs dialogs;
    return g_dialogs ? *g_dialogs : dialogs;
}

void FileDialogs::install(FileDialogs* dialogs) { g_dialogs = dialogs; }
