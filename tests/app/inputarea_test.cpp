// The record input area driven by its control names: loading, storing every change at once,
// enabling, row selection, the record leaving the view, adding a record, history, pictures and
// the mail buttons.
#include "GuiTestSupport.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolTip>
#include <QTreeView>
#include <QUrlQuery>
#include <map>

#include "AddressListColumns.h"
#include "RecordItems.h"
#include "ThMailConfig.h"
#include "fileio.h"
#include "kanarow.h"

#include <sys/stat.h>

namespace {

// Every control of the area that edits a record item, with the item it edits.
struct ControlItem {
    const char* control;
    const char* item;
};
const ControlItem kTextControls[] = {
    {"EditPersonalKana_1", "PerSonalKana_1"},
    {"EditPersonalKana_2", "PerSonalKana_2"},
    {"EditPersonalName_1", "PerSonalName_1"},
    {"EditPersonalName_2", "PerSonalName_2"},
    {"CBPerSonalHonorificTitle", "PerSonalHonorificTitle"},
    {"EditPersonalZip_1", "PerSonalZip_1"},
    {"EditPersonalZip_2", "PerSonalZip_2"},
    {"EditPersonalAddress_1", "PerSonalAddress_1"},
    {"EditPersonalAddress_2", "PerSonalAddress_2"},
    {"EditPersonalTel_1", "PerSonalTel_1"},
    {"EditPersonalTel_2", "PerSonalTel_2"},
    {"EditPersonalTel_3", "PerSonalTel_3"},
    {"EditPersonalMail_1", "PerSonalMail_1"},
    {"EditPersonalMail_2", "PerSonalMail_2"},
    {"EditPersonalHomePage", "PerSonalHomePage"},
    {"EditOfficeKana", "OfficeKana"},
    {"EditOfficeName", "OfficeName"},
    {"EditOfficeZip_1", "OfficeZip_1"},
    {"EditOfficeZip_2", "OfficeZip_2"},
    {"EditOfficeAddress_1", "OfficeAddress_1"},
    {"EditOfficeAddress_2", "OfficeAddress_2"},
    {"EditOfficeTel_1", "OfficeTel_1"},
    {"EditOfficeTel_2", "OfficeTel_2"},
    {"EditOfficeTel_3", "OfficeTel_3"},
    {"EditOfficeMail_1", "OfficeMail_1"},
    {"EditOfficeMail_2", "OfficeMail_2"},
    {"EditOfficeHomePage", "OfficeHomePage"},
    {"EditOfficePost", "OfficePost"},
    {"EditOfficialPosition", "OfficeOfficialPosition"},
    {"EditJointName_1", "CommonJointNameObj_1.PrintName"},
    {"EditJointName_2", "CommonJointNameObj_2.PrintName"},
    {"EditJointName_3", "CommonJointNameObj_3.PrintName"},
    {"EditJointName_4", "CommonJointNameObj_4.PrintName"},
    {"CBJointNameTitle_1", "CommonJointNameObj_1.HonorificTitle"},
    {"CBJointNameTitle_2", "CommonJointNameObj_2.HonorificTitle"},
    {"CBJointNameTitle_3", "CommonJointNameObj_3.HonorificTitle"},
    {"CBJointNameTitle_4", "CommonJointNameObj_4.HonorificTitle"},
    {"MemoRemarks", "CommonMemo"},
    {"CBCategory_1", "CommonCategory_1"},
    {"CBCategory_2", "CommonCategory_2"},
    {"EditInsertStr_1", "CommonInsertStr_1"},
    {"EditInsertStr_2", "CommonInsertStr_2"},
    {"EditInsertStr_3", "CommonInsertStr_3"},
    {"EditInsertStr_4", "CommonInsertStr_4"},
};
const ControlItem kCheckControls[] = {
    {"CBPrintCheck", "CommonPrintCheck"},
    {"CBJointName_1", "CommonJointNameObj_1.PrintData"},
    {"CBJointName_2", "CommonJointNameObj_2.PrintData"},
    {"CBJointName_3", "CommonJointNameObj_3.PrintData"},
    {"CBJointName_4", "CommonJointNameObj_4.PrintData"},
};

const RecordItem& itemNamed(const char* codeName) {
    const RecordItem* item = RecordItems::Find(codeName);
    if (!item)
        throw std::invalid_argument(codeName);
    return *item;
}

// Every stored item of a record as text, to see what a change touched.
std::map<std::string, std::string> storedItems(const TUserInfo& r) {
    std::map<std::string, std::string> out;
    for (const RecordItem& item : RecordItems::All())
        if (item.IsStored() && item.text)
            out[std::string(item.codeName)] = item.text(r);
    return out;
}
std::vector<std::string> changedItems(const std::map<std::string, std::string>& before, const TUserInfo& r) {
    std::vector<std::string> out;
    for (const auto& [name, value] : storedItems(r))
        if (before.at(name) != value)
            out.push_back(name);
    return out;
}

// A record with a different text in every item, short enough for every control.
std::unique_ptr<TUserInfo> fullRecord() {
    auto r = makeRecord("アオキ", "青木");
    int n = 0;
    for (const ControlItem& c : kTextControls) {
        const RecordItem& item = itemNamed(c.item);
        if (item.text(*r).empty())
            item.setText(*r, std::to_string(n % 10) + std::to_string(n / 10));
        ++n;
    }
    r->PerSonalZip_1 = "53"; // room for one more digit
    r->PerSonalZip_2 = "000";
    r->CommonMemo = cp("一行目\r\n二行目");
    r->PersonalSex = TThSex::tsFemale;
    r->CommonPrintCheck = true;
    r->JointName(2).PrintData = true;
    r->CommonUseTypePersonal = false;
    r->CommonBirthday = makeDate(1985, 11, 3);
    r->CommonRegistDate = makeDate(2023, 2, 14);
    return r;
}

class InputAreaTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        writeBytes(dataDir + "/nametitle.dat", cp("様\r\n殿\r\n御中\r\n"));
        TUserInfoList book;
        book.Add(fullRecord());
        book.Add(makeRecord("カトウ", "加藤", "友達"));
        book.Add(makeRecord("サトウ", "佐藤", "会社"));
        const QString path = writeBook(book);
        makeForm();
        ASSERT_TRUE(form->OpenFromCommandLine(path));
        ASSERT_TRUE(messages.take().isEmpty());
    }
    // The rows are sorted by reading: アオキ, カトウ, サトウ.
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTableView* view = list();
        const QRect cell = view->visualRect(view->model()->index(row, 2));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
    }
    TUserInfo* record(int viewRow) { return form->ViewList().Items(viewRow); }
    QLineEdit* edit(const char* name) { return control<QLineEdit>(name); }
    QWidget* widget(const char* name) { return control<QWidget>(name); }
    bool areaEnabled() { return edit("EditPersonalName_1")->isEnabled(); }
    // Saves the book, so the next change can be seen in Saved().
    void markSaved() {
        dialogs.saveAnswers.push_back(dir.filePath("saved.ZVN"));
        form->SaveFile();
        ASSERT_TRUE(form->Saved());
    }
    QString shownText(const char* name) {
        QWidget* w = widget(name);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            return m->toPlainText();
        return {};
    }
    void typeInto(const char* name, const QString& text) {
        QWidget* w = widget(name);
        if (auto* c = qobject_cast<QComboBox*>(w))
            w = c->lineEdit();
        if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->moveCursor(QTextCursor::End);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->end(false);
        QTest::keyClicks(w, text);
    }
};

TEST_F(InputAreaTest, LoadingARecordFillsEveryControl) {
    EXPECT_FALSE(areaEnabled()); // nothing selected after the open
    clickRow(0);
    ASSERT_EQ(form->CurrentUser(), record(0));
    EXPECT_TRUE(areaEnabled());
    const TUserInfo& r = *record(0);
    for (const ControlItem& c : kTextControls) {
        QString expected = toQString(itemNamed(c.item).text(r));
        expected.replace("\r\n", "\n");
        EXPECT_EQ(shownText(c.control), expected) << c.control;
    }
    for (const ControlItem& c : kCheckControls)
        EXPECT_EQ(control<QCheckBox>(c.control)->isChecked(), itemNamed(c.item).flag(r)) << c.control;
    EXPECT_EQ(control<QComboBox>("CBPersonalSex")->currentText(), QString::fromUtf8("女性"));
    EXPECT_EQ(control<QTabWidget>("PGPrintType")->currentWidget()->objectName(), "TabSheetOffice");
    EXPECT_EQ(control<QDateEdit>("DTPBirthday")->date(), QDate(1985, 11, 3));
    const DateParts now = decodeDate(today());
    const bool birthdayPassed = now.month > 11 || (now.month == 11 && now.day >= 3);
    EXPECT_EQ(edit("EditPersonalAge")->text(), QString::number(now.year - 1985 - (birthdayPassed ? 0 : 1)));
    EXPECT_EQ(edit("EditRegistDate")->text(), "2023/02/14");
    EXPECT_TRUE(form->Saved()); // loading stores nothing
}

TEST_F(InputAreaTest, EveryChangeStoresExactlyItsItemAtOnce) {
    clickRow(0);
    TUserInfo& r = *record(0);
    for (const ControlItem& c : kTextControls) {
        markSaved();
        const auto before = storedItems(r);
        typeInto(c.control, "x");
        EXPECT_EQ(changedItems(before, r), std::vector<std::string>{c.item}) << c.control;
        EXPECT_FALSE(form->Saved()) << c.control;
    }
    for (const ControlItem& c : kCheckControls) {
        markSaved();
        const auto before = storedItems(r);
        control<QCheckBox>(c.control)->click();
        EXPECT_EQ(changedItems(before, r), std::vector<std::string>{c.item}) << c.control;
        EXPECT_FALSE(form->Saved()) << c.control;
    }
    struct Other {
        const char* item;
        std::function<void()> change;
    } others[] = {
        {"PersonalSex", [&] { control<QComboBox>("CBPersonalSex")->setCurrentIndex(1); }},
        {"CommonBirthday",
         [&] { control<QDateEdit>("DTPBirthday")->setDate(QDate::currentDate().addYears(-36)); }},
        {"CommonUseTypePersonal", [&] { control<QTabWidget>("PGPrintType")->setCurrentIndex(0); }},
    };
    for (const Other& o : others) {
        markSaved();
        const auto before = storedItems(r);
        o.change();
        EXPECT_EQ(changedItems(before, r), std::vector<std::string>{o.item}) << o.item;
        EXPECT_FALSE(form->Saved()) << o.item;
    }
    EXPECT_EQ(r.PersonalSex, TThSex::tsMale);
    EXPECT_EQ(formatDate(r.CommonBirthday),
              QDate::currentDate().addYears(-36).toString("yyyy/MM/dd").toStdString());
    EXPECT_EQ(edit("EditPersonalAge")->text(), "36"); // refreshed
    EXPECT_EQ(r.CommonMemo, cp("一行目\r\n二行目x")); // line breaks stay CR LF
    typeInto("EditPersonalZip_1", "9");
    EXPECT_EQ(r.PerSonalZip_1, "53x") << "typing stops at the limit of 3 characters";
}

TEST_F(InputAreaTest, CodeFieldsMakeFullWidthDigitsAndDashesHalfWidth) {
    clickRow(0);
    TUserInfo& r = *record(0);
    struct Case {
        const char* control;
        const char* typed;
        std::string TUserInfo::*item;
        const char* stored;
    } cases[] = {
        {"EditPersonalZip_1", "２６０", &TUserInfo::PerSonalZip_1, "260"},
        {"EditPersonalZip_2", "００１３", &TUserInfo::PerSonalZip_2, "0013"},
        {"EditOfficeZip_1", "１0０", &TUserInfo::OfficeZip_1, "100"},
        {"EditOfficeZip_2", "００－５", &TUserInfo::OfficeZip_2, "00-5"},
    };
    for (const Case& c : cases) {
        edit(c.control)->clear();
        // As an input method in full-width mode hands the digits over.
        QInputMethodEvent event;
        event.setCommitString(QString::fromUtf8(c.typed));
        QApplication::sendEvent(edit(c.control), &event);
        EXPECT_EQ(edit(c.control)->text(), QString::fromUtf8(c.stored)) << c.control;
        EXPECT_EQ(r.*c.item, c.stored) << c.control;
    }
}

TEST_F(InputAreaTest, AWholeCodePastedIntoTheUpperFieldFillsBothAndIsStored) {
    clickRow(0);
    TUserInfo& r = *record(0);
    struct Case {
        const char *block, *page;
        std::string TUserInfo::*zip1;
        std::string TUserInfo::*zip2;
    } cases[] = {
        {"Personal", "TabSheetPersonal", &TUserInfo::PerSonalZip_1, &TUserInfo::PerSonalZip_2},
        {"Office", "TabSheetOffice", &TUserInfo::OfficeZip_1, &TUserInfo::OfficeZip_2},
    };
    for (const Case& c : cases) {
        control<QTabWidget>("PGPrintType")->setCurrentWidget(widget(c.page));
        QLineEdit* upper = edit(("Edit" + std::string(c.block) + "Zip_1").c_str());
        QLineEdit* lower = edit(("Edit" + std::string(c.block) + "Zip_2").c_str());
        markSaved();
        upper->setFocus();
        upper->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8("２６０－００１３"));
        upper->paste();
        EXPECT_EQ(upper->text(), "260") << c.block;
        EXPECT_EQ(lower->text(), "0013") << c.block;
        EXPECT_EQ(r.*c.zip1, "260") << c.block;
        EXPECT_EQ(r.*c.zip2, "0013") << c.block;
        EXPECT_FALSE(form->Saved()) << c.block;
    }
    // And through the file: the book saved holds the split code.
    const QString path = dir.filePath("split.ZVN");
    dialogs.saveAnswers.push_back(path);
    form->SaveFile();
    TUserInfoList reread;
    ASSERT_TRUE(reread.LoadFromFile(toLocalPath(path)));
    const TUserInfo* saved = nullptr;
    for (int i = 0; i < reread.Count(); ++i)
        if (reread.Items(i)->PerSonalName_1 == r.PerSonalName_1)
            saved = reread.Items(i);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->PerSonalZip_1 + "-" + saved->PerSonalZip_2, "260-0013");
    EXPECT_EQ(saved->OfficeZip_1 + "-" + saved->OfficeZip_2, "260-0013");
}

TEST_F(InputAreaTest, PageSwitchSetsTheUseTypeAndTheListShowsItAtOnce) {
    clickRow(1);
    const int useColumn = AddressListColumns::IndexOf(RecordItemId::CommonUseTypePersonal);
    EXPECT_EQ(column(useColumn)[1], QString::fromUtf8("会社用")) << "as constructed";
    auto* pages = control<QTabWidget>("PGPrintType");
    pages->setCurrentIndex(0);
    EXPECT_TRUE(record(1)->CommonUseTypePersonal);
    EXPECT_EQ(column(useColumn)[1], QString::fromUtf8("個人用"));
    markSaved();
    pages->setCurrentIndex(1);
    EXPECT_FALSE(record(1)->CommonUseTypePersonal);
    EXPECT_EQ(column(useColumn)[1], QString::fromUtf8("会社用"));
    EXPECT_FALSE(form->Saved());
}

TEST_F(InputAreaTest, NothingIsStoredWhileTheAreaIsDisabled) {
    std::vector<std::map<std::string, std::string>> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(storedItems(*record(i)));
    EXPECT_FALSE(areaEnabled());
    edit("EditPersonalName_1")->setText("typed");
    control<QTabWidget>("PGPrintType")->setCurrentIndex(1);
    control<QPlainTextEdit>("MemoRemarks")->setPlainText("memo");
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(changedItems(before[i], *record(i)).empty()) << i;
    EXPECT_TRUE(form->Saved());
}

TEST_F(InputAreaTest, SelectingAnotherRowShowsItWithoutWritingTheOldControlsIntoIt) {
    clickRow(0);
    const auto second = storedItems(*record(1));
    clickRow(1);
    EXPECT_EQ(form->CurrentUser(), record(1));
    EXPECT_TRUE(changedItems(second, *record(1)).empty());
    EXPECT_EQ(edit("EditPersonalName_1")->text(), QString::fromUtf8("加藤"));
    EXPECT_EQ(edit("EditOfficeName")->text(), QString());
    EXPECT_EQ(control<QTabWidget>("PGPrintType")->currentWidget()->objectName(), "TabSheetOffice");
    EXPECT_TRUE(form->Saved());
}

TEST_F(InputAreaTest, WithSeveralRowsTheLastSelectedShowsAndAnyDeselectionEmpties) {
    clickRow(0);
    clickRow(2, Qt::ControlModifier);
    EXPECT_EQ(form->CurrentUser(), record(2));
    EXPECT_EQ(edit("EditPersonalName_1")->text(), QString::fromUtf8("佐藤"));
    clickRow(1, Qt::ControlModifier);
    EXPECT_EQ(form->CurrentUser(), record(1));
    EXPECT_EQ(list()->selectionModel()->selectedRows().size(), 3);

    clickRow(0, Qt::ControlModifier); // deselects one of three
    EXPECT_EQ(form->CurrentUser(), nullptr);
    EXPECT_FALSE(areaEnabled());
    EXPECT_EQ(edit("EditPersonalName_1")->text(), QString());

    clickRow(0, Qt::ShiftModifier); // a range from the current row
    EXPECT_NE(form->CurrentUser(), nullptr);
    EXPECT_TRUE(areaEnabled());
}

TEST_F(InputAreaTest, TheAreaNeverWritesIntoARecordThatLeftTheView) {
    // Re-sorted: the record stays shown and selected where it now stands.
    clickRow(0);
    TUserInfo* shown = record(0);
    clickHeader(1); // reading, descending
    EXPECT_EQ(form->CurrentUser(), shown);
    EXPECT_EQ(record(2), shown);
    EXPECT_TRUE(list()->selectionModel()->isRowSelected(2));
    typeInto("EditPersonalTel_1", "9");
    EXPECT_EQ(shown->PerSonalTel_1.back(), '9');

    // Any rebuild of the list drops the selection, and with it the record shown.
    form->RebuildView();
    EXPECT_EQ(form->CurrentUser(), nullptr);
    EXPECT_FALSE(areaEnabled());
    clickRow(0);

    // Filtered away: the area is emptied and takes no input.
    control<QComboBox>("CBDisplayCategory_1")->setCurrentIndex(1); // 友達: only 加藤
    EXPECT_EQ(form->CurrentUser(), nullptr);
    EXPECT_FALSE(areaEnabled());
    EXPECT_EQ(edit("EditPersonalTel_1")->text(), QString());

    // Deleted: the same, and the freed record is never touched again.
    clickRow(0);
    ASSERT_EQ(form->CurrentUser()->PerSonalName_1, cp("加藤"));
    messages.answers.push_back(true);
    control<QPushButton>("BtnDel")->click();
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("選択中の顧客データを削除しますか？")});
    EXPECT_EQ(form->UserInfoList().Count(), 2);
    EXPECT_EQ(form->CurrentUser(), nullptr);
    EXPECT_FALSE(areaEnabled());
    edit("EditPersonalName_1")->setText("after delete");
    for (int i = 0; i < form->UserInfoList().Count(); ++i)
        EXPECT_NE(form->UserInfoList().Items(i)->PerSonalName_1, "after delete");
}

TEST_F(InputAreaTest, EnabledControlsAreWhiteAndDisabledOnesButtonFace) {
    const QColor face = QApplication::palette().color(QPalette::Button);
    const char* painted[] = {"EditPersonalName_1", "CBCategory_1", "MemoRemarks", "DTPBirthday", "LVHistory"};
    for (const char* name : painted)
        EXPECT_EQ(widget(name)->palette().color(QPalette::Base), face) << name;
    for (const char* name : {"BtnHistoryAdd", "BtnImg_1_Load", "BtnPersonalZip", "BtnSendMail", "BtnDel"})
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
    clickRow(0);
    for (const char* name : painted) {
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
        EXPECT_EQ(widget(name)->palette().color(QPalette::Base), QColor(Qt::white)) << name;
    }
    for (const char* name : {"BtnHistoryAdd", "BtnImg_1_Load", "BtnPersonalZip", "BtnSendMail", "BtnDel"})
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
    EXPECT_FALSE(widget("BtnHistoryEdit")->isEnabled()); // no history row selected
    EXPECT_FALSE(widget("BtnImg_1_Clear")->isEnabled()); // no picture
    EXPECT_FALSE(widget("Img1")->isEnabled());
}

TEST_F(InputAreaTest, TheUnsetBirthdayShowsAsEmpty) {
    clickRow(1); // 加藤, birthday never set
    EXPECT_EQ(control<QDateEdit>("DTPBirthday")->text().trimmed(), QString());
    // Its calendar opens at this month, not at December 1899.
    QCalendarWidget* calendar = control<QDateEdit>("DTPBirthday")->calendarWidget();
    calendar->window()->show(); // the drop-down
    EXPECT_EQ(calendar->yearShown(), QDate::currentDate().year());
    EXPECT_EQ(calendar->monthShown(), QDate::currentDate().month());
    calendar->window()->hide();
    EXPECT_EQ(edit("EditPersonalAge")->text(), QString());
    EXPECT_EQ(column(13)[1], QString());
    EXPECT_EQ(column(14)[1], QString());
    EXPECT_EQ(column(13)[0], "1985/11/03");
    // Storing other items keeps it unset.
    typeInto("EditPersonalTel_1", "1");
    EXPECT_EQ(record(1)->CommonBirthday, 0);
    // The sort still orders by the stored day zero: before 1985.
    clickHeader(13);
    clickHeader(13);
    EXPECT_EQ(column(1), (QStringList{QString::fromUtf8("カトウ "), QString::fromUtf8("サトウ "),
                                      toQString(record(2)->PersonalFullNameKana())}));
}

TEST_F(InputAreaTest, SettingsReloadTheChoiceListsAndKeepTheShownTexts) {
    clickRow(0);
    auto* honorific = control<QComboBox>("CBPerSonalHonorificTitle");
    auto* category = control<QComboBox>("CBCategory_2");
    EXPECT_EQ(honorific->count(), 3);
    const QString shown = honorific->currentText();
    writeBytes(dataDir + "/nametitle.dat", cp("様\r\n殿\r\n御中\r\n先生\r\n"));
    writeBytes(dataDir + "/category_2.dat", cp("年賀状\r\n暑中見舞い\r\n"));
    form->SetConfigEditor([](TUserInfoList&, TthMailConfig&) { return true; });
    const auto before = storedItems(*record(0));
    clickButton("pngBtnConfig");
    EXPECT_EQ(honorific->count(), 4);
    EXPECT_EQ(control<QComboBox>("CBJointNameTitle_4")->count(), 4);
    EXPECT_EQ(category->count(), 2);
    EXPECT_EQ(honorific->currentText(), shown);
    EXPECT_EQ(category->currentText(), toQString(record(0)->CommonCategory_2));
    EXPECT_TRUE(changedItems(before, *record(0)).empty());

    // A display filter that was set is reset by the reload, and the list follows it.
    auto* filter = control<QComboBox>("CBDisplayCategory_1");
    filter->setCurrentIndex(filter->findText(QStringLiteral("会社")));
    ASSERT_EQ(form->ViewList().Count(), 1);
    clickButton("pngBtnConfig");
    EXPECT_EQ(filter->currentIndex(), 0);
    EXPECT_EQ(form->ViewList().Count(), 3);
}

TEST_F(InputAreaTest, AddingARecord) {
    std::optional<TFormMain::NewRecordNames> answer =
        TFormMain::NewRecordNames{cp("加藤"), cp("一郎"), cp("カトウ"), cp("イチロウ")};
    int prompts = 0;
    form->SetAddDataPrompt([&] {
        ++prompts;
        return answer;
    });
    QApplication::setActiveWindow(form.get());
    pressTab(3); // サ
    const double before = nowDateTime();
    clickButton("pngBtnAddAddress");
    EXPECT_EQ(prompts, 1);
    ASSERT_EQ(form->UserInfoList().Count(), 4);
    TUserInfo* added = form->UserInfoList().Items(3);
    EXPECT_EQ(added->PersonalFullName(), cp("加藤 一郎"));
    EXPECT_EQ(added->PersonalFullNameKana(), cp("カトウ イチロウ"));
    EXPECT_EQ(added->PerSonalHonorificTitle, cp("様"));
    EXPECT_EQ(added->PerSonalHomePage, "http://");
    EXPECT_EQ(added->OfficeHomePage, "http://");
    EXPECT_TRUE(added->CommonPrintCheck);
    EXPECT_TRUE(added->CommonUseTypePersonal);
    EXPECT_GE(added->CommonRegistDate, before);
    EXPECT_LE(added->CommonRegistDate, nowDateTime());
    EXPECT_FALSE(added->BirthdaySet()); // nobody gave one: no birthday, no age
    EXPECT_EQ(edit("EditPersonalAge")->text(), QString());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(added->JointName(n).HonorificTitle, cp("様"));
    // Shown selected on its kana tab, focus in the postal code.
    EXPECT_EQ(tabs()->currentIndex(), KanaRowOf(cp("カトウ")));
    EXPECT_EQ(form->CurrentUser(), added);
    const int row = form->ViewList().IndexOf(added);
    EXPECT_TRUE(list()->selectionModel()->isRowSelected(row));
    EXPECT_EQ(edit("EditPersonalName_2")->text(), QString::fromUtf8("一郎"));
    EXPECT_EQ(QApplication::focusWidget(), widget("EditPersonalZip_1"));
    EXPECT_FALSE(form->Saved());

    // With a display filter set, the list does not jump.
    control<QComboBox>("CBDisplayCategory_1")->setCurrentIndex(1); // 友達
    pressTab(0);
    const QStringList shown = names();
    answer->kana1 = cp("アベ");
    clickButton("pngBtnAddAddress");
    EXPECT_EQ(form->UserInfoList().Count(), 5);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(names(), shown);
    EXPECT_EQ(countLabel(), QString::fromUtf8("1/5件該当"));

    // Cancel adds nothing.
    answer.reset();
    clickButton("pngBtnAddAddress");
    EXPECT_EQ(form->UserInfoList().Count(), 5);
}

TEST_F(InputAreaTest, HistoryAddEditAndDeleteWithTwoEntriesOfOneDay) {
    struct Edit {
        QString caption;
        std::string title;
        TDate date;
        bool ok;
    };
    std::deque<Edit> script;
    QStringList captions;
    std::vector<std::string> editedTitles; // what the editor was given
    form->SetHistoryEditor([&](THistoryObject& entry, const QString& caption) {
        captions << caption;
        editedTitles.push_back(entry.HistoryTitle);
        const Edit e = script.front();
        script.pop_front();
        if (e.ok) {
            entry.HistoryTitle = e.title;
            entry.HistoryContent = "content of " + e.title;
            entry.HistoryDate = e.date;
        }
        return e.ok;
    });
    clickRow(1);
    TUserInfo& r = *record(1);
    auto* box = control<QTableWidget>("LVHistory");
    auto titles = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < r.CommonHistoryObjectList.Count(); ++i)
            out.push_back(r.CommonHistoryObjectList.Items(i)->HistoryTitle);
        return out;
    };
    const TDate day = makeDate(2024, 5, 1);
    script = {{"", "A", day, true},
              {"", "B", day, true},
              {"", "old", makeDate(2020, 1, 1), true},
              {"", "cancelled", day, false}};
    for (int i = 0; i < 4; ++i)
        control<QPushButton>("BtnHistoryAdd")->click();
    EXPECT_EQ(captions, QStringList(4, QString::fromUtf8("履歴追加")));
    EXPECT_EQ(titles(), (std::vector<std::string>{"A", "B", "old"})); // newest first, one day in order
    ASSERT_EQ(box->rowCount(), 3);
    EXPECT_EQ(box->item(0, 0)->text(), "2024/05/01");
    EXPECT_EQ(box->item(2, 1)->text(), "old");
    EXPECT_EQ(box->item(2, 2)->text(), "content of old");

    // Edit A: the copy replaces it at the end of its day; B stays.
    EXPECT_FALSE(widget("BtnHistoryEdit")->isEnabled());
    box->selectRow(0);
    EXPECT_TRUE(widget("BtnHistoryEdit")->isEnabled());
    script = {{"", "A2", day, true}};
    control<QPushButton>("BtnHistoryEdit")->click();
    EXPECT_EQ(captions.back(), QString::fromUtf8("履歴編集"));
    EXPECT_EQ(editedTitles.back(), "A");
    EXPECT_EQ(titles(), (std::vector<std::string>{"B", "A2", "old"}));
    // Cancel leaves the entry as it was.
    box->selectRow(1);
    script = {{"", "never", day, false}};
    control<QPushButton>("BtnHistoryEdit")->click();
    EXPECT_EQ(titles(), (std::vector<std::string>{"B", "A2", "old"}));

    // Delete asks; No keeps, Yes deletes the selected entry only.
    box->selectRow(0);
    messages.answers = {false, true};
    control<QPushButton>("BtnHistoryDel")->click();
    EXPECT_EQ(titles().size(), 3u);
    control<QPushButton>("BtnHistoryDel")->click();
    EXPECT_EQ(messages.take(), QStringList(2, QString::fromUtf8("選択中の履歴を削除しますか？")));
    EXPECT_EQ(titles(), (std::vector<std::string>{"A2", "old"}));
    EXPECT_TRUE(box->selectedItems().isEmpty());
    EXPECT_FALSE(widget("BtnHistoryDel")->isEnabled());
    // A history change is a change of the book: closing must ask.
    EXPECT_FALSE(form->Saved());
}

QString writePng(const QString& path, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

TEST_F(InputAreaTest, PicturesLoadClearAndPreview) {
    std::vector<TPicture> previews;
    form->SetPicturePreview([&](const TPicture& picture) { previews.push_back(picture); });
    clickRow(0);
    TUserInfo& r = *record(0);
    const QString png = writePng(dir.filePath("photo.png"), QSize(40, 30));
    dialogs.openAnswers = {png};
    markSaved();
    control<QPushButton>("BtnImg_2_Load")->click();
    EXPECT_TRUE(
        dialogs.filters.back().startsWith(QString::fromUtf8("画像ファイル (*.png *.jpg *.jpeg *.bmp)")));
    EXPECT_EQ(r.CommonImg_2.kind, TPicture::Png);
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray::fromStdString(r.CommonImg_2.data), file.readAll());
    EXPECT_TRUE(r.CommonImg_1.empty());
    EXPECT_FALSE(form->Saved());
    EXPECT_TRUE(widget("BtnImg_2_Clear")->isEnabled());
    EXPECT_FALSE(widget("BtnImg_1_Clear")->isEnabled());

    // A click on the image previews it.
    QTest::mouseClick(widget("Img2"), Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0], r.CommonImg_2);
    QTest::mouseClick(widget("Img1"), Qt::LeftButton); // empty: nothing to preview
    EXPECT_EQ(previews.size(), 1u);

    // A file that is not a picture (or not of its extension's kind) leaves the image as it was.
    const TPicture kept = r.CommonImg_2;
    writeBytes(dir.filePath("notes.png"), "just text");
    writeBytes(dir.filePath("renamed.jpg"), r.CommonImg_2.data);
    for (const char* name : {"notes.png", "renamed.jpg"}) {
        dialogs.openAnswers = {dir.filePath(name)};
        control<QPushButton>("BtnImg_2_Load")->click();
        EXPECT_EQ(messages.take(),
                  QStringList{QString::fromUtf8("「%1」は画像ファイルとして読み込めません").arg(name)});
        EXPECT_EQ(r.CommonImg_2, kept) << name;
    }
    // A named pipe is refused at once, not waited on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.png")).constData(), 0600), 0);
    dialogs.openAnswers = {dir.filePath("pipe.png")};
    control<QPushButton>("BtnImg_2_Load")->click();
    EXPECT_EQ(messages.take(), QStringList{QString::fromUtf8("「pipe.png」を開けません\r\n") +
                                           QString::fromUtf8(NotARegularFileMessage)});
    EXPECT_EQ(r.CommonImg_2, kept);

    // Clear asks; No keeps, Yes empties.
    messages.answers = {false, true};
    control<QPushButton>("BtnImg_2_Clear")->click();
    EXPECT_EQ(r.CommonImg_2, kept);
    control<QPushButton>("BtnImg_2_Clear")->click();
    EXPECT_EQ(messages.take(), QStringList(2, QString::fromUtf8("画像2を削除しますか？")));
    EXPECT_TRUE(r.CommonImg_2.empty());
    EXPECT_FALSE(widget("BtnImg_2_Clear")->isEnabled());

    // The picture goes with the record when another row is shown.
    dialogs.openAnswers = {png};
    control<QPushButton>("BtnImg_1_Load")->click();
    clickRow(1);
    EXPECT_FALSE(widget("BtnImg_1_Clear")->isEnabled());
    clickRow(0);
    EXPECT_TRUE(widget("BtnImg_1_Clear")->isEnabled());
    EXPECT_EQ(r.CommonImg_1.kind, TPicture::Png);
}

TEST_F(InputAreaTest, MailButtonsPercentEncodeEveryValue) {
    std::vector<QUrl> opened;
    form->SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    form->MailConfig().SenderMailAddress = "me@example.jp";
    clickRow(0);
    edit("EditPersonalMail_1")->setText("a&b?c#d@example.com");
    edit("EditOfficeMail_2")->setText("");
    control<QPushButton>("BtnPersonalMail_1")->click();
    control<QPushButton>("BtnOfficeMail_2")->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toEncoded(), "mailto:a%26b%3Fc%23d@example.com");
    EXPECT_EQ(opened[0].path(), "a&b?c#d@example.com");
    EXPECT_FALSE(opened[0].hasQuery());
    EXPECT_EQ(opened[1].toEncoded(), "mailto:");

    // The office data of the record as subject and body; a "&" in it stays in its value.
    TUserInfo& r = *record(0);
    r.PerSonalName_1 = cp("青木&");
    r.OfficeName = cp("A&B商会?#");
    r.OfficeZip_1 = "100";
    r.OfficeZip_2 = "0005";
    control<QPushButton>("BtnSendMail")->click();
    ASSERT_EQ(opened.size(), 3u);
    const QUrl& url = opened[2];
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "me@example.jp");
    const QUrlQuery query(url);
    ASSERT_EQ(query.queryItems().size(), 2);
    EXPECT_EQ(query.queryItems()[0].first, "Subject");
    EXPECT_EQ(query.queryItemValue("Subject", QUrl::FullyDecoded),
              toQString(r.PersonalFullName() + " " + r.PerSonalHonorificTitle) + QString::fromUtf8("の情報"));
    const QString body = query.queryItemValue("Body", QUrl::FullyDecoded);
    const QStringList lines = body.split("\r\n");
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], QString::fromUtf8("名前：") + toQString(r.PersonalFullName()));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QString::fromUtf8("会社名：A&B商会?#"));
    EXPECT_EQ(lines[6], QString::fromUtf8("〒：100-0005"));
    EXPECT_EQ(lines[7], QString::fromUtf8("住所：") + toQString(r.OfficeAddress_1 + r.OfficeAddress_2));
    EXPECT_EQ(lines[13], QString::fromUtf8("HP：") + toQString(r.OfficeHomePage));
    EXPECT_EQ(lines[14], QString());
    EXPECT_FALSE(url.toEncoded().contains("A&B")); // the value's "&" is encoded
}

TEST_F(InputAreaTest, CharactersCp932CannotHoldAreRefusedWithAMessage) {
    clickRow(0);
    QApplication::setActiveWindow(form.get());
    struct Case {
        const char* control;
    } cases[] = {{"EditPersonalName_1"}, {"CBCategory_1"}, {"MemoRemarks"}};
    for (const Case& c : cases) {
        QWidget* w = widget(c.control);
        if (auto* box = qobject_cast<QComboBox*>(w))
            w = box->lineEdit();
        w->setFocus();
        const QString before = shownText(c.control);
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QStringLiteral("\u00E9"), Qt::NoModifier);
        EXPECT_EQ(shownText(c.control), before) << c.control;
        EXPECT_TRUE(QToolTip::isVisible()) << c.control;
        EXPECT_EQ(QToolTip::text(), QString::fromUtf8("「é」は使えない文字のため入力できません"))
            << c.control;
        QToolTip::hideText();
    }
    // A paste into the memo loses only what code page 932 cannot hold.
    auto* memo = control<QPlainTextEdit>("MemoRemarks");
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(QString::fromUtf8("a😀b\nc"));
    EXPECT_TRUE(memo->toPlainText().endsWith(QString::fromUtf8("ab\nc")));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(record(0)->CommonMemo, cp("一行目\r\n二行目ab\r\nc"));
}

TEST_F(InputAreaTest, PostalButtonsWriteTheChosenRowIntoTheirBlockAndCancelChangesNothing) {
    writeBytes(dataDir + "/zip/zip.dat", cp("1000005,東京都千代田区丸の内\r\n"
                                            "1000004,東京都千代田区大手町\r\n"
                                            "5300001,大阪府大阪市北区梅田\r\n"));
    clickRow(0);
    TUserInfo& r = *record(0);
    // The lookup dialog as the user answers it: the row to choose, or -1 for キャンセル.
    int choose = -1;
    QStringList shown;
    form->SetModalRunner([&](QDialog& dialog) {
        auto* rows = child<QTreeView>(dialog, "LVZipList");
        for (int i = 0; i < rows->model()->rowCount(); ++i)
            shown << rows->model()->index(i, 0).data().toString();
        if (choose < 0)
            return int(QDialog::Rejected);
        rows->setCurrentIndex(rows->model()->index(choose, 0));
        child<QPushButton>(dialog, "BtnOK")->click();
        return dialog.result();
    });
    struct Case {
        const char* button;
        const char *zip1, *zip2, *address1; // typed before the lookup
        int choose;
        QStringList shown;
        const char *item1, *item2, *itemAddress; // the block's items
        const char *wantZip1, *wantZip2, *wantAddress;
    } cases[] = {
        {"BtnPersonalZip",
         "100",
         "",
         "元の住所",
         1,
         {"100-0005", "100-0004"},
         "PerSonalZip_1",
         "PerSonalZip_2",
         "PerSonalAddress_1",
         "100",
         "0004",
         "東京都千代田区大手町"},
        {"BtnOfficeAddress",
         "",
         "",
         "梅田",
         0,
         {"530-0001"},
         "OfficeZip_1",
         "OfficeZip_2",
         "OfficeAddress_1",
         "530",
         "0001",
         "大阪府大阪市北区梅田"},
        {"BtnPersonalZip",
         "100",
         "0005",
         "元の住所",
         -1,
         {"100-0005"},
         "PerSonalZip_1",
         "PerSonalZip_2",
         "PerSonalAddress_1",
         "100",
         "0005",
         "元の住所"},
    };
    for (const Case& c : cases) {
        const bool office = QByteArray(c.button).contains("Office");
        const QString block = office ? "Office" : "Personal";
        edit(("Edit" + block + "Zip_1").toLatin1())->setText(QString::fromUtf8(c.zip1));
        edit(("Edit" + block + "Zip_2").toLatin1())->setText(QString::fromUtf8(c.zip2));
        edit(("Edit" + block + "Address_1").toLatin1())->setText(QString::fromUtf8(c.address1));
        markSaved();
        const auto before = storedItems(r);
        choose = c.choose;
        shown.clear();
        control<QPushButton>(c.button)->click();
        EXPECT_EQ(shown, c.shown) << c.button;
        EXPECT_EQ(itemNamed(c.item1).text(r), c.wantZip1) << c.button;
        EXPECT_EQ(itemNamed(c.item2).text(r), c.wantZip2) << c.button;
        EXPECT_EQ(itemNamed(c.itemAddress).text(r), cp(c.wantAddress)) << c.button;
        // Address line 2 and every other item stay; only a choice counts as a change.
        for (const std::string& changed : changedItems(before, r))
            EXPECT_TRUE(changed == c.item1 || changed == c.item2 || changed == c.itemAddress) << changed;
        EXPECT_EQ(form->Saved(), c.choose < 0) << c.button;
    }
    EXPECT_TRUE(messages.take().isEmpty());
}

} // namespace
