// Where file dialogs start: the folder of the last file of the kind, else the documents folder,
// never a folder that is not there.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "DialogFolders.h"

namespace {

TEST(DialogFolders, TheFirstExistingFolderElseHome) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath("a"), missing = dir.filePath("missing");
    ASSERT_TRUE(QDir().mkpath(a));
    const QString file = dir.filePath("file.txt");
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        QStringList candidates;
        QString expected;
    };
    const Case cases[] = {
        {{a, dir.path()}, a},          {{missing, a}, a},
        {{QString(), a}, a},           {{file, a}, a}, // a file is no folder
        {{missing}, QDir::homePath()}, {{}, QDir::homePath()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogFolders::FirstExistingFolder(c.candidates), c.expected)
            << c.candidates.join("|").toStdString();
}

TEST(DialogFolders, EachKindRemembersItsOwnFolder) {
    DialogFolders::Reset();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString books = dir.filePath("books"), csv = dir.filePath("csv");
    QDir().mkpath(books);
    QDir().mkpath(csv);
    const QString fallback = DialogFolders::StartFolder(DialogFileKind::Csv);
    EXPECT_TRUE(QFileInfo(fallback).isDir());
    EXPECT_NE(QFileInfo(DialogFolders::Proposal(DialogFileKind::Csv, {})).fileName(), "Documents")
        << "a missing documents folder must not become the proposed name";

    DialogFolders::Remember(DialogFileKind::AddressBook, books + "/a.ZVN");
    DialogFolders::Remember(DialogFileKind::Csv, csv + "/in.csv");
    DialogFolders::Remember(DialogFileKind::Csv, QString()); // a cancelled dialog changes nothing
    EXPECT_EQ(DialogFolders::StartFolder(DialogFileKind::AddressBook), books);
    EXPECT_EQ(DialogFolders::StartFolder(DialogFileKind::Csv), csv);
    EXPECT_EQ(DialogFolders::StartFolder(DialogFileKind::VCard), fallback);
    EXPECT_EQ(DialogFolders::Proposal(DialogFileKind::Csv, "out.csv"), csv + "/out.csv");
    EXPECT_EQ(DialogFolders::Proposal(DialogFileKind::Csv, {}), csv);

    // A remembered folder removed since: the fallback again.
    QDir(csv).removeRecursively();
    EXPECT_EQ(DialogFolders::StartFolder(DialogFileKind::Csv), fallback);
    DialogFolders::Reset();
}

} // namespace
