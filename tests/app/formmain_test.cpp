// The main window driven by its controls: tabs, display filters, header sorting, the context
// menu, delete, and the file commands with their questions and messages.
#include "FileFilters.h"
#include "GuiTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <map>

#include "SenderFile.h"
#include "ThMailConfig.h"
#include "UnitFormExport.h"
#include "UnitFormImport.h"
#include "UnitFormSearch.h"
#include "UnitFormSender.h"
#include "WindowPlacement.h"
#include "WriteTargets.h"
#include "fileio.h"

namespace {

QSet<QString> asSet(const QStringList& list) {
    return QSet<QString>(list.begin(), list.end());
}
QSet<QString> setOf(std::initializer_list<const char*> names) {
    QSet<QString> out;
    for (const char* n : names)
        out << QString::fromUtf8(n);
    return out;
}

// Ten customers whose readings fall into the rows the tabs show.
void fillFixtureBook(TUserInfoList& book) {
    book.Add(makeRecord("アオキ", "青木", "友達", "年賀状"))->PerSonalTel_3 = "03-0000-0003";
    book.Add(makeRecord("あんどう", "安藤", "会社"))->PerSonalTel_3 = "03-0000-0001";
    book.Add(makeRecord("ｲｼｲ", "石井"))->PerSonalTel_3 = "03-0000-0009";
    book.Add(makeRecord("カトウ", "加藤", "友達"))->PerSonalTel_3 = "03-0000-0002";
    book.Add(makeRecord("ヴィクトル", "ヴィクトル"));
    book.Add(makeRecord(" ウエダ", "上田"));
    book.Add(makeRecord("Ａｌｌｅｎ", "Allen"));
    book.Add(makeRecord("adams", "adams", "", "年賀状"));
    book.Add(makeRecord("ａｂｅ", "abe"));
    book.Add(makeRecord("ワタナベ", "渡辺", "友達", "年賀状"));
}

class MainWindowListTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        TUserInfoList book;
        fillFixtureBook(book);
        bookPath = writeBook(book);
        makeForm();
        ASSERT_TRUE(form->OpenFromCommandLine(bookPath));
        ASSERT_TRUE(messages.take().isEmpty());
    }
    void selectRows(std::initializer_list<int> rows) {
        list()->clearSelection();
        for (int row : rows)
            list()->selectionModel()->select(list()->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    QAction* popupAction(const char* name) { return control<QAction>(name); }

    QString bookPath;
};

TEST_F(MainWindowListTest, TabsShowTheirKanaRows) {
    EXPECT_EQ(countLabel(), QString::fromUtf8("10/10件該当"));
    struct Case {
        int tab;
        QSet<QString> names;
    } cases[] = {
        {1, setOf({"青木", "安藤", "石井"})},
        {2, setOf({"加藤"})},
        {3, {}},
        {10, setOf({"渡辺"})},
        {11, setOf({"Allen", "adams"})},
        {12, setOf({"ヴィクトル", "上田", "abe"})},
        {0, setOf({"青木", "安藤", "石井", "加藤", "ヴィクトル", "上田", "Allen", "adams", "abe", "渡辺"})},
    };
    for (const Case& c : cases) {
        pressTab(c.tab);
        EXPECT_EQ(tabs()->currentIndex(), c.tab);
        EXPECT_EQ(asSet(names()), c.names) << "tab " << c.tab;
        EXPECT_EQ(countLabel(), QString::fromUtf8("%1/10件該当").arg(c.names.size()));
    }
}

TEST_F(MainWindowListTest, SearchTabAppliesTheDialogOnEveryPressAndCancelKeepsTheList) {
    TFormSearch& search = form->FormSearch();
    child<QCheckBox>(search, "CBUseCondition_1")->setChecked(true);
    child<QComboBox>(search, "CB_1_Topic1")->setCurrentIndex(37); // 分類１, values from category_1.dat
    EXPECT_EQ(child<QComboBox>(search, "CB_1_Topic2")->currentText(), QString::fromUtf8("友達"));
    int shown = 0;
    bool start = true;
    form->SetModalRunner([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &search);
        ++shown;
        QTest::mouseClick(child<QPushButton>(search, start ? "BtnStart" : "BtnCancel"), Qt::LeftButton);
        return search.result();
    });

    pressTab(13);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(asSet(names()), setOf({"青木", "加藤", "渡辺"}));
    EXPECT_EQ(countLabel(), QString::fromUtf8("3/10件該当"));
    EXPECT_EQ(names().first(), QString::fromUtf8("青木")); // sorted by reading

    // A press on the selected tab shows the dialog again; the range narrows to the ア row.
    child<QRadioButton>(search, "RB_A")->setChecked(true);
    pressTab(13);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("青木")});

    // The display filters still apply.
    child<QRadioButton>(search, "RBAll")->setChecked(true);
    pressTab(13);
    control<QComboBox>("CBDisplayCategory_2")->setCurrentIndex(1); // 年賀状, and the dialog again
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(asSet(names()), setOf({"青木", "渡辺"}));

    // Cancel leaves the list as it was, even coming from another tab.
    control<QComboBox>("CBDisplayCategory_2")->setCurrentIndex(0); // the dialog again
    pressTab(2);
    start = false;
    pressTab(13);
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(tabs()->currentIndex(), 13);
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("加藤")});
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(MainWindowListTest, ImportAddsRecordsAndMarksTheBookChanged) {
    writeBytes(dir.filePath("in.csv"), cp("ｱｶｲ ﾊﾅｺ,赤井 花子\r\nイノウエ,井上\r\n"));
    writeBytes(dir.filePath("bad.csv"), "ok\r\n\xF0\x9F\x98\x80\r\n");
    TFormImport& import = form->FormImport();
    int shown = 0;
    form->SetModalRunner([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &import);
        ++shown;
        auto* grid = child<QTableWidget>(import, "SGMain");
        auto* items = child<QListWidget>(import, "ListBoxContents");
        for (int row : {0, 1}) {
            grid->setCurrentCell(row, 0);
            items->setCurrentRow(row); // 個人フリガナ, 個人名前
            QTest::mouseClick(child<QToolButton>(import, "SBAddContent"), Qt::LeftButton);
        }
        QTest::mouseClick(child<QPushButton>(import, "BtnImport"), Qt::LeftButton);
        return import.result();
    });
    pressTab(1);
    dialogs.openAnswers = {dir.filePath("in.csv")};
    clickButton("pngBtnImport");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("2件の追加を完了しました")});
    EXPECT_EQ(countLabel(), QString::fromUtf8("5/12件該当")); // the ア tab, with both new records
    EXPECT_FALSE(form->Saved());
    pressTab(0);
    EXPECT_TRUE(names().contains(QString::fromUtf8("赤井 花子")));

    // A file that cannot be read as CP932 text: said, no dialog, nothing added.
    dialogs.openAnswers = {dir.filePath("bad.csv")};
    clickButton("pngBtnImport");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8(
                                   "2行目に Shift-JIS で表せない文字があるため、インポートできません")});
    EXPECT_EQ(form->UserInfoList().Count(), 12);
    // Cancelled file dialog.
    dialogs.openAnswers = {QString()};
    clickButton("pngBtnImport");
    // The same file choice takes the vCard files of phones and mail programs.
    EXPECT_EQ(dialogs.filters.last(), ImportFileFilter());
    EXPECT_TRUE(dialogs.filters.last().contains(QStringLiteral("*.vcf")));
}

// The export writes what the list shows, in its order, and names the count before it starts.
TEST_F(MainWindowListTest, ExportWritesTheShownRecordsInShownOrder) {
    TFormExport& exportForm = form->FormExport();
    QString label;
    form->SetModalRunner([&](QDialog& dialog) {
        EXPECT_EQ(&dialog, &exportForm);
        label = child<QLabel>(exportForm, "LblTarget")->text();
        for (QCheckBox* box : exportForm.findChildren<QCheckBox*>())
            box->setChecked(box->objectName() == "CBMidashi" || box->objectName() == "CBPersonalName" ||
                            box->objectName() == "CBPersonalTel_3");
        QTest::mouseClick(child<QPushButton>(exportForm, "BtnExport"), Qt::LeftButton);
        return exportForm.result();
    });
    pressTab(1);
    const QString out = dir.filePath("out");
    dialogs.saveAnswers = {out}; // asked by 出力, once the columns are chosen
    clickButton("pngBtnExport");
    EXPECT_EQ(label, QString::fromUtf8("一覧に表示中の 3 件を書き出します。"));
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("3件の出力を完了しました")});
    EXPECT_EQ(dialogs.filters.last(), QString::fromUtf8("CSVファイル(*.csv) (*.csv *.CSV)"));
    // The ア row in the list's order; the name's blank puts it in quotes.
    const std::map<QString, std::string> fax = {{QString::fromUtf8("青木"), "03-0000-0003"},
                                                {QString::fromUtf8("安藤"), "03-0000-0001"},
                                                {QString::fromUtf8("石井"), "03-0000-0009"}};
    std::string expected = cp("名前,FAX\r\n");
    for (const QString& name : names())
        expected += "\"" + fromQString(name) + " \"," + fax.at(name) + "\r\n";
    QFile written(out + ".csv");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), expected);
    EXPECT_EQ(names().size(), 3);
}

TEST_F(MainWindowListTest, DisplayFiltersCombineWithTheTab) {
    auto* filter1 = control<QComboBox>("CBDisplayCategory_1");
    auto* filter2 = control<QComboBox>("CBDisplayCategory_2");
    ASSERT_EQ(filter1->count(), 3);
    EXPECT_EQ(filter1->itemText(0), QString::fromUtf8("指定なし"));
    EXPECT_EQ(filter1->itemText(1), QString::fromUtf8("友達"));

    filter1->setCurrentIndex(1);
    EXPECT_EQ(asSet(names()), setOf({"青木", "加藤", "渡辺"}));
    EXPECT_EQ(countLabel(), QString::fromUtf8("3/10件該当"));
    filter2->setCurrentIndex(1);
    EXPECT_EQ(asSet(names()), setOf({"青木", "渡辺"}));
    pressTab(1);
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("青木")});
    filter1->setCurrentIndex(0);
    EXPECT_EQ(names(), QStringList{QString::fromUtf8("青木")});
    pressTab(11);
    EXPECT_EQ(names(), QStringList{"adams"});
    filter2->setCurrentIndex(0);
    EXPECT_EQ(asSet(names()), setOf({"Allen", "adams"}));
}

TEST_F(MainWindowListTest, HeaderClicksFlipTheDirectionAndTabsSortByReading) {
    // After an open: by reading, ascending.
    EXPECT_TRUE(form->SortAscending());
    const QStringList byReading = names();
    EXPECT_EQ(byReading.indexOf(QString::fromUtf8("青木")) + 1, byReading.indexOf(QString::fromUtf8("安藤")));

    clickHeader(9); // FAX: the first click after an open sorts descending
    EXPECT_FALSE(form->SortAscending());
    EXPECT_EQ(column(9).mid(0, 4),
              (QStringList{"03-0000-0009", "03-0000-0003", "03-0000-0002", "03-0000-0001"}));
    clickHeader(1); // another column: the direction flips again, now ascending
    EXPECT_TRUE(form->SortAscending());
    EXPECT_EQ(names(), byReading);
    clickHeader(9);
    EXPECT_EQ(column(9).first(), "03-0000-0009");

    // Pressing the tab that is already selected sorts by reading, ascending, again.
    pressTab(0);
    EXPECT_TRUE(form->SortAscending());
    EXPECT_EQ(names(), byReading);
    clickHeader(9);
    EXPECT_EQ(column(9).first(), "03-0000-0009");
}

TEST_F(MainWindowListTest, SortKeepsTheCurrentRecordSelected) {
    list()->selectionModel()->setCurrentIndex(
        list()->model()->index(2, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    TUserInfo* current = form->CurrentUser();
    ASSERT_NE(current, nullptr);
    clickHeader(9);
    EXPECT_EQ(form->CurrentUser(), current);
    const QModelIndexList selected = list()->selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(form->ViewList().Items(selected[0].row()), current);
}

TEST_F(MainWindowListTest, DeleteThreeSelectedRows) {
    auto* menu = control<QMenu>("PopupMenuMain");
    list()->clearSelection();
    emit menu->aboutToShow();
    EXPECT_FALSE(popupAction("PopupDelete")->isEnabled());
    EXPECT_FALSE(popupAction("PopupPrintCheckOn")->isEnabled());

    selectRows({0, 3, 5});
    emit menu->aboutToShow();
    ASSERT_TRUE(popupAction("PopupDelete")->isEnabled());
    const QStringList before = names();
    const QSet<QString> doomed = {before[0], before[3], before[5]};

    messages.answers = {false};
    popupAction("PopupDelete")->trigger();
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("選択中の顧客データを削除しますか？")});
    EXPECT_EQ(form->UserInfoList().Count(), 10);
    EXPECT_TRUE(form->Saved());

    messages.answers = {true};
    popupAction("PopupDelete")->trigger();
    EXPECT_EQ(countLabel(), QString::fromUtf8("7/7件該当"));
    EXPECT_FALSE(form->Saved());
    EXPECT_EQ(form->CurrentUser(), nullptr);
    QSet<QString> inBook;
    for (int i = 0; i < form->UserInfoList().Count(); ++i)
        inBook << toQString(form->UserInfoList().Items(i)->PerSonalName_1);
    EXPECT_EQ(inBook.size(), 7);
    EXPECT_FALSE(inBook.intersects(doomed));
    // Not sorted afterwards: the list follows the book, and no header claims a sort.
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(form->ViewList().Items(row), form->UserInfoList().Items(row));
    EXPECT_FALSE(list()->horizontalHeader()->isSortIndicatorShown());
}

TEST_F(MainWindowListTest, KeyboardLeavesTheListAndSwitchesKanaTabs) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    selectRows({0});
    // From the list (not cell by cell) to the history and pictures under it, then the record.
    list()->setFocus();
    QStringList reached;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(reached, QStringList({"LVHistory", "BtnMourning", "BtnHistoryAdd", "BtnImg_1_Load",
                                    "BtnImg_2_Load", "EditPersonalKana_1"}));
    // The last control of the record leads back to the toolbar, its buttons in order, and on to
    // the filters.
    control<QWidget>("BtnDel")->setFocus();
    QStringList toolbar;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        toolbar << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(toolbar, QStringList({"pngBtnAddAddress", "pngBtnOpen", "pngBtnSave", "pngBtnAddSender",
                                    "pngBtnPrint", "pngBtnConfig", "PngBtnDirectMail", "pngBtnImport",
                                    "pngBtnExport", "pngBtnNew", "PngBtnZipUpdate", "PngBtnTidy"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CBDisplayCategory_1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "CBGreetingCards");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), tabs());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), list()); // the strip's scroll arrows are passed by

    tabs()->setFocus();
    QTest::keyClick(tabs(), Qt::Key_Right);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(countLabel(), QString::fromUtf8("3/10件該当")); // the list follows the key
}

TEST_F(MainWindowListTest, ToolTipsOfDisabledToolbarButtonsSayWhy) {
    const QString reason = QString::fromUtf8("この機能はまだ組み込まれていないため使用できません");
    auto* open = control<QToolButton>("pngBtnOpen");
    EXPECT_FALSE(open->toolTip().isEmpty());
    EXPECT_FALSE(open->toolTip().contains(reason));
    // Every toolbar feature is built: no button starts disabled or says why it would be.
    int toolbarButtons = 0;
    for (QToolButton* button : form->findChildren<QToolButton*>()) {
        if (button->parentWidget()->objectName() != "PanelMenu")
            continue;
        ++toolbarButtons;
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        EXPECT_FALSE(button->toolTip().contains(reason)) << button->objectName().toStdString();
    }
    EXPECT_GT(toolbarButtons, 10);
    // A button that is disabled says why, and the tip follows the state.
    const QString tip = open->toolTip();
    open->setEnabled(false);
    EXPECT_EQ(open->toolTip(), tip + QString::fromUtf8("\n（") + reason + QString::fromUtf8("）"));
    open->setEnabled(true);
    EXPECT_EQ(open->toolTip(), tip);
}

TEST_F(MainWindowListTest, StandardKeysRunTheirCommandsAndTheTipsNameThem) {
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QStringList modal;
    form->SetModalRunner([&](QDialog& dialog) {
        modal << QString::fromLatin1(dialog.metaObject()->className());
        return int(QDialog::Rejected);
    });
    TFormMain::PrintWindows printWindows;
    printWindows.chooseKind = [&] {
        modal << "print kind";
        return int(QDialog::Rejected);
    };
    form->SetPrintWindows(printWindows);
    form->ViewList().Items(0)->CommonPrintCheck = true;
    struct Case {
        const char* button; // whose tip names the key; null for none
        QKeySequence key;
        std::function<void()> script;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"pngBtnSave", QKeySequence::Save, [&] { dialogs.saveAnswers = {QString()}; },
         [&] { EXPECT_EQ(dialogs.proposals.size(), 1); }},
        {"pngBtnOpen", QKeySequence::Open, [&] { dialogs.openAnswers = {QString()}; },
         [&] { EXPECT_EQ(dialogs.filters.size(), 2); }},
        {"pngBtnNew", QKeySequence::New, [&] { messages.answers = {false}; },
         [&] { EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("ファイルを新規作成しますか？")}); }},
        {"pngBtnPrint", QKeySequence::Print, [] {}, [&] { EXPECT_EQ(modal.takeLast(), "print kind"); }},
        {nullptr, QKeySequence::Find, [] {},
         [&] {
             EXPECT_EQ(modal.takeLast(), "TFormSearch");
             EXPECT_EQ(tabs()->currentIndex(), 13);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toString().toStdString());
        c.script();
        list()->setFocus();
        QTest::keySequence(form.get(), c.key);
        c.check();
        if (c.button) {
            EXPECT_TRUE(
                control<QToolButton>(c.button)->toolTip().contains(c.key.toString(QKeySequence::NativeText)));
        }
    }
    EXPECT_EQ(form->UserInfoList().Count(), 10);

    // Delete on the list asks first; no answer deletes nothing.
    selectRows({0});
    list()->setFocus();
    messages.answers = {false};
    QTest::keyClick(list(), Qt::Key_Delete);
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("選択中の顧客データを削除しますか？")});
    EXPECT_EQ(form->UserInfoList().Count(), 10);
    messages.answers = {true};
    QTest::keyClick(list(), Qt::Key_Delete);
    messages.take();
    EXPECT_EQ(form->UserInfoList().Count(), 9);
    EXPECT_EQ(shownTitle(), "Hakumo - book.ZVN*");
}

TEST_F(MainWindowListTest, DialogsHaveNoMinimiseOrMaximiseButtons) {
    for (const QDialog* dialog : form->findChildren<QDialog*>()) {
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        if (name == "TFormImgPreview" || name == "TFormPrintPreview")
            continue; // the previews are resizable windows
        EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
            << name.toStdString();
    }
}

TEST(WindowPlacement, TheMainWindowFitsTheScreen) {
    const QSize preferred(1180, 760), minimum(990, 680);
    const QMargins frame(8, 40, 8, 8);
    struct Case {
        QRect available;
        QSize client;
    } cases[] = {
        {QRect(0, 0, 1920, 1040), QSize(1180, 760)}, // room: the preferred size
        {QRect(0, 0, 1366, 728), QSize(1180, 680)},  // 1366 × 768 less a panel
        {QRect(0, 0, 1024, 600), QSize(1008, 680)},  // never below the minimum height
    };
    for (const Case& c : cases) {
        const QRect client = FittedWindowGeometry(preferred, minimum, c.available, frame);
        EXPECT_EQ(client.size(), c.client);
        if (c.available.height() >= minimum.height() + frame.top() + frame.bottom())
            EXPECT_TRUE(c.available.contains(client.marginsAdded(frame))) << c.available.width();
        else // too small: the title bar stays on the screen
            EXPECT_EQ(client.topLeft(), QPoint(frame.left(), frame.top()));
    }
}

TEST_F(MainWindowListTest, PrintMarksOfTheSelection) {
    selectRows({1, 2});
    popupAction("PopupPrintCheckOn")->trigger();
    EXPECT_EQ(column(0).count(QString::fromUtf8("●")), 2);
    EXPECT_EQ(column(0)[1], QString::fromUtf8("●"));
    EXPECT_FALSE(form->Saved());
    selectRows({2});
    popupAction("PopupPrintCheckOff")->trigger();
    EXPECT_EQ(column(0).count(QString::fromUtf8("●")), 1);
    clickHeader(0); // descending: marked first
    EXPECT_EQ(column(0)[0], QString::fromUtf8("●"));
}

TEST_F(MainWindowListTest, NewAsksAndKeepsTheFilePassword) {
    form->UserInfoList().UseFilePassword = true;
    form->UserInfoList().FilePassword = "verifier";
    control<QComboBox>("CBDisplayCategory_1")->setCurrentIndex(1);
    pressTab(2);

    messages.answers = {false};
    clickButton("pngBtnNew");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("ファイルを新規作成しますか？")});
    EXPECT_EQ(form->UserInfoList().Count(), 10);

    selectRows({0});
    control<QAction>("PopupPrintCheckOn")->trigger(); // now unsaved
    messages.answers = {true};
    clickButton("pngBtnNew");
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8(
                  "現在のファイルは変更されています。保存せず新規ファイルを作成してよろしいですか？")});
    EXPECT_EQ(form->UserInfoList().Count(), 0);
    EXPECT_EQ(countLabel(), QString::fromUtf8("0/0件該当"));
    EXPECT_EQ(shownTitle(), "Hakumo");
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_1")->currentIndex(), 0);
    EXPECT_TRUE(form->Saved()); // an empty new book has nothing to lose
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_TRUE(form->UserInfoList().UseFilePassword);
    EXPECT_EQ(form->UserInfoList().FilePassword, "verifier");
}

TEST_F(MainWindowListTest, ADamagedFileCannotOverwriteTheBookOpenBefore) {
    // A copy of the open book cut in the middle of its records.
    QFile whole(bookPath);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const QString cut = dir.filePath("cut.ZVN");
    writeBytes(cut, bytes.left(bytes.size() * 6 / 10).toStdString());

    dialogs.openAnswers = {cut};
    clickButton("pngBtnOpen");
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8(
                  "指定されたファイルは、破損しているか本ソフト用のファイルではないため開けません")});
    const int read = form->UserInfoList().Count();
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 10);
    EXPECT_EQ(countLabel(), QString::fromUtf8("%1/%1件該当").arg(read));
    EXPECT_EQ(shownTitle(), "Hakumo*");
    EXPECT_FALSE(form->Saved()); // closing asks before the remains are dropped

    // Saving asks for a name as for a new book, never proposing the previous file.
    dialogs.saveAnswers = {QString()};
    clickButton("pngBtnSave");
    ASSERT_FALSE(dialogs.proposals.isEmpty());
    EXPECT_FALSE(dialogs.proposals.last().endsWith("book.ZVN"));
    EXPECT_EQ(QFileInfo(bookPath).size(), bytes.size());
}

TEST_F(MainWindowListTest, OpenAsksWhenUnsavedAndReportsADamagedFile) {
    EXPECT_EQ(shownTitle(), "Hakumo - book.ZVN");
    selectRows({0});
    control<QAction>("PopupPrintCheckOn")->trigger();

    messages.answers = {false};
    clickButton("pngBtnOpen");
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8(
                  "現在のファイルは変更されています。変更を保存せず別のファイルを開いてよろしいですか？")});
    EXPECT_TRUE(dialogs.filters.isEmpty());

    messages.answers = {true};
    dialogs.openAnswers = {QString()}; // cancel
    clickButton("pngBtnOpen");
    messages.take();
    EXPECT_EQ(form->UserInfoList().Count(), 10);
    EXPECT_FALSE(form->Saved());
    EXPECT_EQ(shownTitle(), "Hakumo - book.ZVN*");
    ASSERT_EQ(dialogs.filters.size(), 1);
    EXPECT_TRUE(dialogs.filters[0].contains("*.ZVN"));

    const QString damaged = dir.filePath("damaged.ZVN");
    writeBytes(damaged, "not an address book at all");
    messages.answers = {true};
    dialogs.openAnswers = {damaged};
    clickButton("pngBtnOpen");
    EXPECT_EQ(
        messages.take().last(),
        QString::fromUtf8("指定されたファイルは、破損しているか本ソフト用のファイルではないため開けません"));
    // The book no longer holds book.ZVN's records: it belongs to no file. Nothing was read, so
    // there is nothing to save.
    EXPECT_EQ(form->FileName(), QString());
    EXPECT_EQ(shownTitle(), "Hakumo");
    EXPECT_EQ(form->UserInfoList().Count(), 0);
    EXPECT_TRUE(form->Saved());
    EXPECT_EQ(QFileInfo(damaged).size(), 26); // the file is never touched

    // A good file: loaded, tab 全, sorted by reading; the filters of the last book are cleared,
    // as its categories need not be this book's.
    control<QComboBox>("CBDisplayCategory_1")->setCurrentIndex(1);
    control<QComboBox>("CBDisplayCategory_2")->setCurrentIndex(1);
    pressTab(2);
    dialogs.openAnswers = {bookPath};
    clickButton("pngBtnOpen");
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_1")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_2")->currentIndex(), 0);
    EXPECT_EQ(countLabel(), QString::fromUtf8("10/10件該当"));
    EXPECT_EQ(shownTitle(), "Hakumo - book.ZVN");
    clickHeader(2);
    EXPECT_FALSE(form->SortAscending());
}

TEST_F(MainWindowListTest, SaveWithTheDialogAndItsFailures) {
    selectRows({0});
    control<QAction>("PopupPrintCheckOn")->trigger();

    dialogs.saveAnswers = {QString()};
    clickButton("pngBtnSave");
    EXPECT_EQ(dialogs.proposals.last(), bookPath); // the current name is proposed
    EXPECT_FALSE(form->Saved());

    // A folder that does not exist: the system's error, nothing else changes.
    dialogs.saveAnswers = {dir.filePath("no/such/folder/x.ZVN")};
    clickButton("pngBtnSave");
    const QStringList shown = messages.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("x.ZVN")) << shown[0].toStdString();
    EXPECT_FALSE(form->Saved());
    EXPECT_EQ(form->FileName(), bookPath);

    dialogs.saveAnswers = {dir.filePath("copy")}; // the extension is added
    clickButton("pngBtnSave");
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_TRUE(form->Saved());
    EXPECT_EQ(form->FileName(), dir.filePath("copy.ZVN"));
    EXPECT_EQ(shownTitle(), "Hakumo - copy.ZVN");
    TUserInfoList reread;
    ASSERT_TRUE(reread.LoadFromFile(toLocalPath(dir.filePath("copy.ZVN"))));
    EXPECT_EQ(reread.Count(), 10);

    // The dialog asked about "copy", not "copy.ZVN": that question comes now.
    form->SetPrintCheckOfSelection(false);
    messages.answers = {false};
    dialogs.saveAnswers = {dir.filePath("copy")};
    clickButton("pngBtnSave");
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8("「copy.ZVN」は既に存在します。上書きしますか？")});
    EXPECT_FALSE(form->Saved());
}

// The save dialog's answer is written only when it is a regular file or a link to one (whose file
// is replaced); anything else is refused with the reason and left as it was.
TEST_F(MainWindowListTest, SaveRefusesWhatIsNoRegularFile) {
    const TempDir targets("zorvane-save-targets");
    for (const WriteTarget& t : MakeWriteTargets(targets, ".ZVN")) {
        SCOPED_TRACE(t.path);
        const QString before = form->FileName();
        dialogs.saveAnswers = {QString::fromStdString(t.path)};
        clickButton("pngBtnSave");
        const QStringList shown = messages.take();
        if (t.accepted) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
            TUserInfoList reread;
            ASSERT_TRUE(reread.LoadFromFile(t.holder));
            EXPECT_EQ(reread.Count(), 10);
            EXPECT_EQ(form->FileName().toStdString(), t.path);
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].contains(
                QString::fromUtf8(t.dangling() ? DanglingLinkMessage : NotARegularFileMessage)))
                << shown[0].toStdString();
            EXPECT_EQ(form->FileName(), before);
        }
        EXPECT_EQ(WriteTarget::KindOf(t.path), t.accepted && t.kind == 0 ? S_IFREG : t.kind);
    }
}

TEST_F(MainWindowListTest, ClosingAsksOnlyWithUnsavedChanges) {
    EXPECT_TRUE(form->close());
    form->show();
    selectRows({0});
    control<QAction>("PopupPrintCheckOn")->trigger();
    messages.answers = {false};
    EXPECT_FALSE(form->close());
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8(
                                   "現在のファイルは変更されています。保存せず終了してよろしいですか？")});
    EXPECT_TRUE(form->isVisible());
    messages.answers = {true};
    EXPECT_TRUE(form->close());
}

} // namespace

namespace {

class SenderButtonTest : public MainWindowTest {};

TEST_F(SenderButtonTest, OkWritesTheSendersAndCancelKeepsThem) {
    makeForm();
    const QString senderFile = dataDir + "/sender.dat";
    ASSERT_EQ(QFileInfo(senderFile).size(), 95);
    bool accept = false;
    form->SetSenderEditor([&](TSenderInfoList& senders) {
        if (!accept)
            return false;
        senders.Items(0)->SenderName_1 = cp("山田");
        return true;
    });

    clickButton("pngBtnAddSender");
    EXPECT_EQ(QFileInfo(senderFile).size(), 95);
    EXPECT_TRUE(form->Saved());

    accept = true;
    clickButton("pngBtnAddSender");
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_FALSE(form->Saved());
    TSenderInfoList reread;
    ASSERT_TRUE(LoadSenderFile(toLocalPath(senderFile), reread));
    EXPECT_EQ(reread.Items(0)->SenderName_1, cp("山田"));
}

// The sender dialog's code fields behave as the record's: a whole code in the upper one fills both.
TEST_F(SenderButtonTest, TheSenderCodeFieldsSplitAWholeCode) {
    makeForm();
    auto* sender = form->findChild<TFormSender*>();
    ASSERT_NE(sender, nullptr);
    auto* upper = sender->findChild<QLineEdit*>("EditZip_1");
    auto* lower = sender->findChild<QLineEdit*>("EditZip_2");
    ASSERT_TRUE(upper && lower);
    upper->insert(QString::fromUtf8("２６０－００１３"));
    EXPECT_EQ(upper->text(), "260");
    EXPECT_EQ(lower->text(), "0013");
}

} // namespace

namespace {

class MailButtonTest : public MainWindowTest {};

TEST_F(MailButtonTest, OpensTheMailWindowOnlyWhenConfiguredAndSomethingIsShown) {
    TUserInfoList book;
    book.Add(makeRecord("アオキ", "青木"));
    book.Add(makeRecord("カトウ", "加藤"));
    const QString path = writeBook(book);
    makeForm();
    int opened = 0;
    form->SetDirectMailOpener([&](const TUserInfoList& list, const TthMailConfig&) {
        ++opened;
        EXPECT_EQ(&list, &form->ViewList());
        EXPECT_EQ(list.Count(), 2);
    });

    clickButton("PngBtnDirectMail");
    EXPECT_EQ(messages.take(),
              QStringList{QString::fromUtf8("メール送信設定が完了していないため使用できません\n"
                                            "設定ボタンから設定を行ってください")});
    form->MailConfig().SenderName = "shop";
    form->MailConfig().SenderMailAddress = "shop@example.jp";
    form->MailConfig().SMTPServerAddress = "smtp.example.jp";
    clickButton("PngBtnDirectMail");
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("メール送信の対象がいないため使用できません\n"
                                                             "送信対象者を抽出してください")});
    EXPECT_EQ(opened, 0);

    ASSERT_TRUE(form->OpenFromCommandLine(path));
    clickButton("PngBtnDirectMail");
    EXPECT_TRUE(messages.take().isEmpty());
    EXPECT_EQ(opened, 1);
}

TEST_F(MailButtonTest, SettingsOkReloadsTheListsAndMarksTheBookChanged) {
    makeForm();
    bool accept = false;
    form->SetConfigEditor([&](TUserInfoList& book, TthMailConfig& config) {
        EXPECT_EQ(&book, &form->UserInfoList());
        EXPECT_EQ(&config, &form->MailConfig());
        if (accept)
            writeBytes(dataDir + "/category_1.dat", cp("友達\r\n会社\r\n取引先\r\n"));
        return accept;
    });
    clickButton("pngBtnConfig");
    EXPECT_TRUE(form->Saved());
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_1")->count(), 3);

    accept = true;
    clickButton("pngBtnConfig");
    EXPECT_FALSE(form->Saved());
    EXPECT_EQ(control<QComboBox>("CBDisplayCategory_1")->count(), 4);
    EXPECT_TRUE(messages.take().isEmpty());
}

TEST_F(MailButtonTest, TheDictionaryUpdateButtonOpensTheUpdateDialog) {
    makeForm();
    QStringList shown;
    form->SetModalRunner([&](QDialog& dialog) {
        shown << dialog.objectName() + "|" + dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    clickButton("PngBtnZipUpdate");
    EXPECT_EQ(shown, QStringList{QStringLiteral("zip_update|新しい郵便番号データの取得")});
    EXPECT_TRUE(form->Saved());
}

} // namespace

namespace {

// The print button: nothing marked gives the message; each answer of the print-kind choice opens
// its window, cancel none.
TEST_F(MainWindowTest, PrintButtonOpensTheWindowOfTheChosenKind) {
    TUserInfoList book;
    book.Add(makeRecord("アオキ", "青木"));
    book.Add(makeRecord("カトウ", "加藤"));
    const QString path = writeBook(book);
    makeForm();
    ASSERT_TRUE(form->OpenFromCommandLine(path));
    QStringList opened;
    int answer = 0;
    TFormMain::PrintWindows windows;
    windows.chooseKind = [&] {
        opened << "choice";
        return answer;
    };
    windows.address = [&] { opened << "address"; };
    windows.list = [&] { opened << "list"; };
    windows.karute = [&] { opened << "karute"; };
    windows.fax = [&] { opened << "fax"; };
    form->SetPrintWindows(windows);

    QToolButton* print = control<QToolButton>("pngBtnPrint");
    ASSERT_TRUE(print->isEnabled());
    print->click();
    EXPECT_EQ(messages.take(), QStringList{QStringLiteral("印刷対象がありません")});
    EXPECT_TRUE(opened.isEmpty());

    form->ViewList().Items(1)->CommonPrintCheck = true;
    const std::pair<int, const char*> answers[] = {
        {1, "address"}, {6, "list"}, {10, "karute"}, {4, "fax"}, {2, ""}};
    for (const auto& [result, window] : answers) {
        opened.clear();
        answer = result;
        print->click();
        QStringList expected{"choice"};
        if (*window)
            expected << window;
        EXPECT_EQ(opened, expected) << result;
    }
    EXPECT_TRUE(messages.take().isEmpty());
}

} // namespace
