#pragma once
// Every message box and question of the program goes through here, so that tests can script them.
#include <QString>
#include <QStringList>
#include <memory>

class QMessageBox;
class QWidget;

class Messages {
public:
    virtual ~Messages() = default;
    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual void error(QWidget* parent, const QString& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
    // A question answered with one of the named buttons; the index of the one pressed. Enter
    // presses `defaultButton`, Escape the last one, which is the one that changes nothing. Unless
    // overridden nothing is asked and the last is taken.
    virtual int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton);

    // The one in use: message boxes captioned with the application title, unless a test installed
    // another. install() does not take ownership; nullptr restores the default.
    static Messages& instance();
    static void install(Messages* messages);
};

// The box the default Messages shows: the application title as caption and Japanese button texts
// (Qt's own would be English). Not yet shown.
enum class MessageKind { Information, Error, Question };
std::unique_ptr<QMessageBox> CreateMessageBox(MessageKind kind, QWidget* parent, const QString& text);

// File dialogs, likewise replaceable in tests. An empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;

    static FileDialogs& instance();
    static void install(FileDialogs* dialogs);
};
