// The export dialog driven by its controls: the column boxes, the header option, the messages
// and the vCard entry of its menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "DialogFolders.h"
#include "FileFilters.h"
#include "RecordedMessages.h"
#include "ScriptedFileDialogs.h"
#include "TestRecords.h"
#include "UnitFormExport.h"
#include "UnitUserInfo.h"
#include "WidgetTestSupport.h"
#include "WriteTargets.h"
#include "fileio.h"

#include <sys/stat.h>

namespace {

class FormExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        records.Add(makeRecord("ヤマダ", "山田"))->CommonMemo = cp("一行目\r\n二行目");
        records.Add(makeRecord("スズキ", "鈴木"));
        form.SetTarget(target(), records, QStringLiteral("一覧に表示中の"));
    }
    QString target() const { return dir.filePath("out.csv"); }
    void tickOnly(std::initializer_list<const char*> names) {
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            if (box->objectName() != "CBMidashi")
                box->setChecked(std::find(names.begin(), names.end(), box->objectName()) != names.end());
    }
    void click(const char* name) { QTest::mouseClick(child<QPushButton>(form, name), Qt::LeftButton); }
    static std::string read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
    }

    QTemporaryDir dir;
    RecordedMessages messages;
    ScriptedFileDialogs dialogs;
    TUserInfoList records{TUserInfoList::Ownership::Owning};
    TFormExport form;
};

} // namespace

TEST_F(FormExportTest, BoxesCarryTheirNamesAndDefaultTicks) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("エクスポート"));
    EXPECT_TRUE(child<QCheckBox>(form, "CBMidashi")->isChecked());
    EXPECT_EQ(child<QCheckBox>(form, "CBOfficeTel_2")->text(), QString::fromUtf8("携帯電話"));
    EXPECT_TRUE(child<QCheckBox>(form, "CBInsertStr_4")->isChecked());
    for (const char* unticked : {"CBMemo", "CBHistory", "CBPrintType"})
        EXPECT_FALSE(child<QCheckBox>(form, unticked)->isChecked()) << unticked;
    EXPECT_EQ(form.findChildren<QCheckBox*>().size(), 47);
    EXPECT_EQ(child<QLabel>(form, "LblTarget")->text(),
              QString::fromUtf8("一覧に表示中の 2 件を「out.csv」に書き出します。"));
}

TEST_F(FormExportTest, WritesTheTickedColumnsAndSaysHowMany) {
    tickOnly({"CBPersonalName", "CBMemo"});
    click("BtnExport");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("2件の出力を完了しました")});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(read(target()), cp("名前,備考\r\n\"山田 \",\"一行目\r\n二行目\"\r\n\"鈴木 \",\r\n"));

    // The ticks stay for the next showing; without the header only the records are written.
    form.SetTarget(target(), records, QStringLiteral("一覧に表示中の"));
    child<QCheckBox>(form, "CBMidashi")->setChecked(false);
    child<QCheckBox>(form, "CBMemo")->setChecked(false);
    click("BtnExport");
    EXPECT_EQ(read(target()), cp("\"山田 \"\r\n\"鈴木 \"\r\n"));
}

TEST_F(FormExportTest, NothingTickedOrAnUnwritableFileWritesNothing) {
    tickOnly({});
    click("BtnExport");
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8("エクスポートする項目を1つ以上選択してください")});
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(target()));
    EXPECT_EQ(form.ExportedCount(), -1);

    // A folder that does not exist: the reason is shown, no completion message.
    tickOnly({"CBPersonalName"});
    form.SetTarget(dir.filePath("missing/out.csv"), records, QStringLiteral("一覧に表示中の"));
    click("BtnExport");
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("missing/out.csv")) << shown[0].toStdString();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(form.ExportedCount(), -1);
}

// The file chosen in the save dialog is written only when it is a regular file or a link to one.
TEST_F(FormExportTest, APipeIsRefusedWithTheReasonAndALinkIsWrittenThrough) {
    tickOnly({"CBPersonalName"});
    const QString pipe = dir.filePath("pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    form.SetTarget(pipe, records, QStringLiteral("一覧に表示中の"));
    click("BtnExport");
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8("通常のファイルではありません")))
        << shown[0].toStdString();
    EXPECT_EQ(form.ExportedCount(), -1);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    const QString link = dir.filePath("link.csv");
    ASSERT_TRUE(QFile::link(target(), link));
    ASSERT_TRUE(QFile(target()).open(QIODevice::WriteOnly));
    form.SetTarget(link, records, QStringLiteral("一覧に表示中の"));
    click("BtnExport");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("2件の出力を完了しました")});
    EXPECT_EQ(read(target()), cp("名前\r\n\"山田 \"\r\n\"鈴木 \"\r\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(FormExportTest, TheMenuWritesTheSameRecordsAsVCard) {
    auto* entry = form.findChild<QAction*>("MIExportVCard");
    ASSERT_NE(entry, nullptr);
    dialogs.saveAnswers = {dir.filePath("cards")};
    entry->trigger();
    EXPECT_EQ(dialogs.proposals.last(), dir.filePath("out.vcf"));
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("2件の出力を完了しました")});
    const std::string cards = read(dir.filePath("cards.vcf"));
    EXPECT_EQ(cards.rfind("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:山田\r\n", 0), 0u) << cards;
    EXPECT_NE(cards.find("NOTE:一行目\\n二行目\r\n"), std::string::npos) << cards;
    EXPECT_FALSE(QFile::exists(target()));

    // Cancelled: nothing written, nothing said.
    dialogs.saveAnswers = {QString()};
    entry->trigger();
    EXPECT_TRUE(messages.take().isEmpty());

    // Only a regular file or a link to one is written; the rest is refused with the reason.
    const TempDir targets("zorvane-vcard-targets");
    for (const WriteTarget& t : MakeWriteTargets(targets, ".vcf")) {
        SCOPED_TRACE(t.path);
        dialogs.saveAnswers = {QString::fromStdString(t.path)};
        entry->trigger();
        const QStringList shown = messages.take();
        ASSERT_EQ(shown.size(), 1);
        if (t.accepted) {
            EXPECT_EQ(shown[0], QString::fromUtf8("2件の出力を完了しました"));
            EXPECT_EQ(read(QString::fromStdString(t.holder)), cards);
        } else {
            EXPECT_TRUE(shown[0].contains(
                QString::fromUtf8(t.dangling() ? DanglingLinkMessage : NotARegularFileMessage)))
                << shown[0].toStdString();
        }
        EXPECT_EQ(WriteTarget::KindOf(t.path), t.accepted && t.kind == 0 ? S_IFREG : t.kind);
    }
}

// Opened with no file named yet: CSV asks for its file at 出力 (cancelling keeps the dialog), and
// vCard needs no CSV name first, proposing the folder of the last vCard.
TEST_F(FormExportTest, WithoutAFileEachFormatAsksForItsOwn) {
    DialogFolders::Reset();
    form.SetTarget(QString(), records, QStringLiteral("一覧に表示中の"));
    EXPECT_EQ(child<QLabel>(form, "LblTarget")->text(),
              QString::fromUtf8("一覧に表示中の 2 件を書き出します。"));
    tickOnly({"CBPersonalName"});
    form.setResult(-1);
    dialogs.saveAnswers = {QString()};
    click("BtnExport");
    EXPECT_EQ(dialogs.filters.last(), CsvFileFilter());
    EXPECT_TRUE(QFileInfo(dialogs.proposals.last()).isDir()); // a folder, no name invented
    EXPECT_EQ(form.result(), -1);                             // still open
    EXPECT_TRUE(messages.take().isEmpty());

    dialogs.saveAnswers = {dir.filePath("chosen")};
    click("BtnExport");
    EXPECT_EQ(read(dir.filePath("chosen.csv")), cp("名前\r\n\"山田 \"\r\n\"鈴木 \"\r\n"));
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("2件の出力を完了しました")});

    QTemporaryDir cardsDir;
    dialogs.saveAnswers = {cardsDir.filePath("cards")};
    form.findChild<QAction*>("MIExportVCard")->trigger();
    EXPECT_EQ(read(cardsDir.filePath("cards.vcf")).rfind("BEGIN:VCARD", 0), 0u);
    messages.take();
    dialogs.saveAnswers = {QString()};
    form.findChild<QAction*>("MIExportVCard")->trigger();
    EXPECT_EQ(dialogs.proposals.last(), cardsDir.path()); // where the last vCard went
    DialogFolders::Reset();
}
