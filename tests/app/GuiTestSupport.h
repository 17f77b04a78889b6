#pragma once
// Window tests: scripted message boxes and file dialogs, a fresh data folder per test, and helpers
// that find the main window's controls by name.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <memory>
#include <vector>

#include "AppTestSupport.h"
#include "Messages.h"
#include "QtText.h"
#include "UnitFormMain.h"

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Records every message; answers questions from a queue (an unexpected question fails the test).
class ScriptedMessages : public Messages {
public:
    struct Shown {
        QString kind;
        QString text;
    };
    std::vector<Shown> shown;
    std::deque<bool> answers;

    void information(QWidget*, const QString& text) override { shown.push_back({"information", text}); }
    void error(QWidget*, const QString& text) override { shown.push_back({"error", text}); }
    bool question(QWidget*, const QString& text) override {
        shown.push_back({"question", text});
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QStringList texts() const {
        QStringList out;
        for (const Shown& s : shown)
            out << s.text;
        return out;
    }
    // The texts shown since the last call.
    QStringList take() {
        QStringList out = texts();
        shown.clear();
        return out;
    }
};

// Answers the file dialogs from queues; an empty answer is a cancel.
class ScriptedFileDialogs : public FileDialogs {
public:
    std::deque<QString> openAnswers, saveAnswers;
    QStringList filters, proposals;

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

inline void writeBytes(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Each test gets its own data folder (with the category files) and scripted dialogs.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        dataDir = dir.filePath("data");
        QDir().mkpath(dataDir);
        writeBytes(dataDir + "/category_1.dat", cp("友達\r\n会社\r\n"));
        writeBytes(dataDir + "/category_2.dat", cp("年賀状\r\n"));
        Messages::install(&messages);
        FileDialogs::install(&dialogs);
    }
    void TearDown() override {
        form.reset();
        EXPECT_TRUE(messages.answers.empty()) << "unused answers";
        Messages::install(nullptr);
        FileDialogs::install(nullptr);
    }

    TFormMain& makeForm() {
        form = std::make_unique<TFormMain>(DataFolder(toLocalPath(dataDir)));
        form->show();
        return *form;
    }

    // Saves a book to a file in the test folder and returns its path.
    QString writeBook(TUserInfoList& book, const QString& name = "book.ZVN") {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(book.SaveToFile(toLocalPath(path)));
        return path;
    }

    template <class T> T* control(const char* name) {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QTableView* list() { return control<QTableView>("LVAddressList"); }
    QTabBar* tabs() { return control<QTabBar>("TCAddressList"); }
    QString countLabel() { return control<QLabel>("LblPrintCount")->text(); }

    void pressTab(int index) {
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center());
    }
    void clickHeader(int column) {
        QTableView* view = list();
        QHeaderView* header = view->horizontalHeader();
        view->horizontalScrollBar()->setValue(header->sectionPosition(column));
        const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    }
    void clickButton(const char* name) { QTest::mouseClick(control<QToolButton>(name), Qt::LeftButton); }

    // The texts of one column, top to bottom.
    QStringList column(int c) {
        QStringList out;
        const QAbstractItemModel* model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            out << model->index(row, c).data().toString();
        return out;
    }
    // The names (column 名前 is the two name parts joined by a blank).
    QStringList names() {
        QStringList out;
        for (const QString& name : column(2))
            out << name.trimmed();
        return out;
    }

    QTemporaryDir dir;
    QString dataDir;
    ScriptedMessages messages;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TFormMain> form;
};
