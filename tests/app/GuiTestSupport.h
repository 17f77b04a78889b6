#pragma once
// Main window tests: recorded message boxes, scripted file dialogs, a fresh data folder per test, and
// helpers that find the main window's controls by name.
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
#include <memory>

#include "QtText.h"
#include "RecordedMessages.h"
#include "ScriptedFileDialogs.h"
#include "TestRecords.h"
#include "UnitFormMain.h"
#include "WidgetTestSupport.h"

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
    }
    void TearDown() override {
        form.reset();
        EXPECT_TRUE(messages.answers.empty()) << "unused answers";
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

    template <class T> T* control(const char* name) { return child<T>(*form, name); }
    // The title as the title bar shows it: "[*]" becomes "*" while the book has unsaved changes.
    QString shownTitle() const {
        QString title = form->windowTitle();
        return title.replace(QStringLiteral("[*]"),
                             form->isWindowModified() ? QStringLiteral("*") : QString());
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
    RecordedMessages messages;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<TFormMain> form;
};
