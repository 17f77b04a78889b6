// zorvane-cli import-csv, export-csv and export-vcard, run as a separate program.
#include "CliRun.h"
#include "TempDir.h"
#include "WriteTargets.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "BookLock.h"
#include "PasswordVerifier.h"
#include "TestRecords.h"
#include "UnitUserInfo.h"
#include "fileio.h"
#include "sjis.h"

namespace {

std::string fixture(const char* name) {
    return std::string(CSV_TEST_DATA_DIR) + "/" + name;
}

class CsvCommandsTest : public testing::Test {
protected:
    using Result = CliResult;
    std::string file(const std::string& name) const { return temp.File(name); }
    static std::string read(const std::string& path) { return ReadFileBytes(path); }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    Result run(const std::vector<std::string>& args) { return RunProgram(ZORVANE_CLI, args, temp.Str()); }

    // The records of a book file, loaded as the program loads them.
    std::unique_ptr<TUserInfoList> load(const std::string& path) {
        auto book = std::make_unique<TUserInfoList>();
        EXPECT_TRUE(book->LoadFromFile(path));
        return book;
    }
    // Loading gives the records in reverse stored order, so tests find them by a text.
    static const TUserInfo* find(const TUserInfoList& book,
                                 const std::function<bool(const TUserInfo&)>& pred) {
        for (int i = 0; i < book.Count(); ++i)
            if (pred(*book.Items(i)))
                return book.Items(i);
        ADD_FAILURE() << "no such record";
        static const TUserInfo none;
        return &none;
    }
    void writeProtectedBook(const std::string& path) {
        TUserInfoList book;
        book.FilePassword = MakePasswordVerifier(cp("ひみつ"), 1000);
        book.UseFilePassword = true;
        ASSERT_TRUE(book.SaveToFile(path));
    }

    TempDir temp{"zorvane-csvcli"};
};

} // namespace

TEST_F(CsvCommandsTest, ImportCreatesTheBookAndAddsOneRecordPerLine) {
    const std::string book = file("new.ZVN");
    const std::vector<std::string> map = {"--map", "フリガナ,個人名前,郵便番号,,電話,備考,用途"};
    Result r = run({"import-csv", book, fixture("customers-sjis.csv"), map[0], map[1], "--skip-first-line",
                    "--use-type", "個人用"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "10件の追加を完了しました\n");
    auto records = load(book);
    ASSERT_EQ(records->Count(), 10);
    const TUserInfo* yamada =
        find(*records, [](const TUserInfo& u) { return u.PerSonalName_1 == cp("山田"); });
    EXPECT_EQ(yamada->PerSonalName_2, cp("太郎"));
    EXPECT_EQ(yamada->PerSonalAddress_1, ""); // its column had no item
    EXPECT_TRUE(yamada->CommonUseTypePersonal);
    const TUserInfo* yamamoto =
        find(*records, [](const TUserInfo& u) { return u.PerSonalName_1 == cp("ヤマモト"); });
    EXPECT_EQ(yamamoto->PerSonalTel_1, "06-1111-2222");
    EXPECT_FALSE(yamamoto->CommonUseTypePersonal);

    // A UTF-8 file is added to the existing book; 性別, 履歴 and 差込 come from names only the
    // command line offers.
    // Blank lines and a line of separators add nobody and are not counted.
    write(file("more.csv"),
          "\r\n,,\r\n男性,[日付]2024/01/02[項目]電話[内容]折り返し 済み,差込の文\r\n , ,\r\n\r\n");
    r = run({"import-csv", book, file("more.csv"), "--map", "性別,履歴,差込２", "--encoding", "utf8"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1件の追加を完了しました\n");
    records = load(book);
    ASSERT_EQ(records->Count(), 11);
    const TUserInfo& added = *find(*records, [](const TUserInfo& u) { return !u.CommonInsertStr_2.empty(); });
    EXPECT_EQ(added.PersonalSex, TThSex::tsMale);
    EXPECT_EQ(added.CommonInsertStr_2, cp("差込の文"));
    ASSERT_EQ(added.CommonHistoryObjectList.Count(), 1);
    EXPECT_EQ(added.CommonHistoryObjectList.Items(0)->HistoryContent, cp("折り返し 済み"));
}

TEST_F(CsvCommandsTest, WritingCommandsRefuseABookSomebodyHasOpen) {
    const std::string book = file("shared.ZVN");
    const std::string lock = book + ".lock";
    write(file("one.csv"), "山田\r\n");
    write(file("book.json"), "{\"records\": []}");
    write(file("one.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:山田\r\nN:山田;;;;\r\nEND:VCARD\r\n");
    ASSERT_EQ(run({"import-csv", book, file("one.csv"), "--map", "名前"}).code, 0);
    const std::string before = read(book);
    const std::string theirs = FormatBookLock("佐藤", "pc-02", 99, std::time(nullptr) - 60);
    write(lock, theirs);

    const std::vector<std::vector<std::string>> writers = {
        {"import-csv", book, file("one.csv"), "--map", "名前"},
        {"import-vcard", book, file("one.vcf")},
        {"build", file("book.json"), book},
    };
    for (std::vector<std::string> command : writers) {
        SCOPED_TRACE(command[0]);
        Result r = run(command);
        EXPECT_EQ(r.code, 4);
        EXPECT_NE(r.err.find("佐藤さん（pc-02）が "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("から開いています。"), std::string::npos) << r.err;
        EXPECT_EQ(read(book), before);
    }
    // Readers read it as before.
    EXPECT_EQ(run({"dump", book}).code, 0);
    EXPECT_EQ(run({"export-csv", book, file("out.csv")}).code, 0);

    // --force writes all the same and leaves the other's lock.
    Result r = run({"import-csv", book, file("one.csv"), "--map", "名前", "--force"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(load(book)->Count(), 2);
    EXPECT_EQ(read(lock), theirs);

    // A lock of a process of this host that is gone is cleared without a word, and the command's
    // own lock goes when it ends.
    write(lock, FormatBookLock("me", ThisHostName(), 999999999, std::time(nullptr)));
    r = run({"build", file("book.json"), book});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(load(book)->Count(), 0);
    EXPECT_FALSE(std::filesystem::exists(lock));

    // A lock that says nothing: somebody unknown.
    write(lock, std::string("\0\x01\x02", 3));
    r = run({"build", file("book.json"), book});
    EXPECT_EQ(r.code, 4);
    EXPECT_NE(r.err.find("誰が開いているかは分かりません"), std::string::npos) << r.err;
}

TEST_F(CsvCommandsTest, AReadOnlyBookIsNotWrittenEvenWithForce) {
    const std::string book = file("readonly.ZVN");
    write(file("one.csv"), "山田\r\n");
    ASSERT_EQ(run({"import-csv", book, file("one.csv"), "--map", "名前"}).code, 0);
    ::chmod(book.c_str(), 0444);
    const std::string before = read(book);
    for (const char* force : {"", "--force"}) {
        std::vector<std::string> command = {"import-csv", book, file("one.csv"), "--map", "名前"};
        if (*force)
            command.push_back(force);
        const Result r = run(command);
        EXPECT_EQ(r.code, 4) << force;
        EXPECT_EQ(r.err, "このファイルは読み取り専用です。書き込めません。\n");
        EXPECT_EQ(read(book), before);
    }
    EXPECT_EQ(run({"dump", book}).code, 0);
}

// --encoding sjis checks every field: a byte that starts no Shift-JIS character, a lead byte with
// no trail byte after it, a pair the code page leaves empty.
TEST_F(CsvCommandsTest, ImportAsShiftJisRefusesBytesThatAreNoCharacter) {
    const std::string book = file("book.ZVN");
    writeProtectedBook(book);
    const std::string before = read(book);
    for (const std::string& bad : {std::string("\x80"), std::string("\xA0"), std::string("\xFD"),
                                   std::string("\xFE"), std::string("\xFF"), std::string("\x82,"),
                                   std::string("\x82"), std::string("\x81\x7F"), std::string("\x85\x40")}) {
        SCOPED_TRACE(testing::PrintToString(bad));
        write(file("in.csv"),
              cp("山田,東京") + "\r\n" + cp("佐藤,大阪") + "\r\n" + cp("鈴木") + "," + bad + "\r\n");
        const Result r = run({"import-csv", book, file("in.csv"), "--map", "名前,住所１", "--encoding",
                              "sjis", "--password", "ひみつ"});
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, "3行目が Shift-JIS として読めないため、インポートできません\n");
        EXPECT_EQ(read(book), before);
    }
}

TEST_F(CsvCommandsTest, ImportRefusesBadInputAndLeavesTheBook) {
    const std::string book = file("book.ZVN");
    writeProtectedBook(book);
    const std::string before = read(book);
    write(file("emoji.csv"), "a\r\n\xF0\x9F\x98\x80\r\n");
    write(file("broken-sjis.csv"), cp("山田,東京") + "\r\n" + cp("佐藤") + ",\x81\x7F\r\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    const Case cases[] = {
        {{"import-csv", book, fixture("customers-sjis.csv"), "--map", "名前"}, 3, "パスワードが違います\n"},
        {{"import-csv", book, fixture("customers-sjis.csv"), "--map", "名前", "--password", "ちがう"},
         3,
         "パスワードが違います\n"},
        {{"import-csv", book, file("emoji.csv"), "--map", "名前", "--password", "ひみつ"},
         2,
         "2行目に Shift-JIS で表せない文字があるため、インポートできません\n"},
        {{"import-csv", book, file("broken-sjis.csv"), "--map", "名前,住所１", "--encoding", "sjis",
          "--password", "ひみつ"},
         2,
         "2行目が Shift-JIS として読めないため、インポートできません\n"},
        {{"import-csv", book, fixture("customers-sjis.csv"), "--map", "名前,氏名"},
         1,
         "不明な項目です: 氏名\n"},
        {{"import-csv", book, fixture("customers-sjis.csv"), "--map", "名前,個人名前"},
         1,
         "同じ項目が二度指定されています: 個人名前\n"},
        {{"import-csv", book, fixture("customers-sjis.csv"), "--map", "名前", "--use-type", "両方"},
         1,
         "--use-type は 個人用 か 会社用 です: 両方\n"},
        {{"import-csv", book, fixture("customers-sjis.csv"), "--map"},
         1,
         "--map の後に値を1つ指定してください\n"},
        {{"import-csv", book, fixture("customers-sjis.csv")},
         1,
         "使い方: zorvane-cli import-csv BOOK.ZVN IN.csv --map 項目,項目,… [--skip-first-line] [--use-type "
         "個人用|会社用] [--encoding auto|sjis|utf8] [--force] [--password PW | --password-stdin]\n"},
        {{"import-csv", book, file("missing.csv"), "--map", "名前", "--password", "ひみつ"}, 1, ""},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.back();
        if (!c.err.empty()) {
            EXPECT_EQ(r.err, c.err);
        } else {
            EXPECT_NE(r.err, "");
        }
        EXPECT_EQ(read(book), before) << c.args.back();
    }
    const Result ok =
        run({"import-csv", book, fixture("customers-utf8.csv"), "--map", "名前", "--password", "ひみつ"});
    ASSERT_EQ(ok.code, 0) << ok.err;
    EXPECT_EQ(ok.out, "11件の追加を完了しました\n");
    std::string field;
    ASSERT_TRUE(TUserInfoList().ReadPassword(book, field));
    EXPECT_TRUE(VerifyPassword(cp("ひみつ"), field));
}

namespace {

// Three customers, stored out of reading order.
void writeCustomerBook(const std::string& path) {
    TUserInfoList book;
    auto add = [&](const char* kana, const char* name, const char* address, const char* tel) {
        TUserInfo* r = book.Add(makeRecord(kana, name, "顧客"));
        r->PerSonalAddress_1 = cp(address);
        r->PerSonalTel_1 = tel;
    };
    add("カトウ", "加藤", "大阪府大阪市", "06-0000-0002");
    add("アオキ", "青木", "東京都港区", "03-0000-0001");
    add("イシイ", "石井", "東京都新宿区, 西口", "03-0000-0003");
    ASSERT_TRUE(book.SaveToFile(path));
}

} // namespace

TEST_F(CsvCommandsTest, ExportWritesTheListInReadingOrderNarrowedByTheSearch) {
    const std::string book = file("book.ZVN");
    writeCustomerBook(book);
    Result r = run({"export-csv", book, file("out.csv"), "--columns", "1,5,7"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "3件の出力を完了しました\n");
    EXPECT_EQ(read(file("out.csv")), cp("名前,住所１,電話\r\n"
                                        "\"青木 \",東京都港区,03-0000-0001\r\n"
                                        "\"石井 \",\"東京都新宿区, 西口\",03-0000-0003\r\n"
                                        "\"加藤 \",大阪府大阪市,06-0000-0002\r\n"));

    // Conditions as the search dialog lists them, to standard output; the message goes aside.
    r = run({"export-csv", book, "-", "--columns", "7", "--no-header", "--cond", "個人住所１", "を含むﾃﾞｰﾀ",
             "東京", "--cond", "個人電話", "で終わるﾃﾞｰﾀ", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "03-0000-0003\r\n");
    EXPECT_EQ(r.err, "1件の出力を完了しました\n");
    r = run({"export-csv", book, "-", "--columns", "7", "--no-header", "--kana", "カ"});
    EXPECT_EQ(r.out, "06-0000-0002\r\n");

    // Default columns: the dialog's default ticks.
    r = run({"export-csv", book, "-"});
    ASSERT_EQ(r.code, 0) << r.err;
    const std::string header = r.out.substr(0, r.out.find("\r\n"));
    EXPECT_EQ(header.rfind(cp("名前,フリガナ,敬称,郵便番号,住所１,"), 0), 0u);
    EXPECT_EQ(header.substr(header.size() - cp(",差込３,差込４").size()), cp(",差込３,差込４"));
}

TEST_F(CsvCommandsTest, ExportRefusesBadOptionsAndWrongPasswords) {
    const std::string book = file("book.ZVN");
    writeCustomerBook(book);
    const std::string locked = file("locked.ZVN");
    writeProtectedBook(locked);
    std::vector<std::string> six = {"export-csv", book, file("six.csv")};
    for (int i = 0; i < 6; ++i)
        six.insert(six.end(),
                   {"--cond", "差込" + std::string(i < 3 ? "１" : "２"), "を含むﾃﾞｰﾀ", std::to_string(i)});
    const struct {
        std::vector<std::string> args;
        int code;
        std::string err;
    } cases[] = {
        {{"export-csv", book, file("x.csv"), "--cond", "氏名", "を含むﾃﾞｰﾀ", "a"},
         1,
         "検索できない項目です: 氏名\n"},
        {{"export-csv", book, file("x.csv"), "--cond", "性別", "を含むﾃﾞｰﾀ", "男"},
         1,
         "項目「性別」では使えない条件です: を含むﾃﾞｰﾀ\n"},
        {six, 1, "条件は5つまでです: 差込２\n"},
        {{"export-csv", book, file("x.csv"), "--cond", "個人名前", "を含むﾃﾞｰﾀ"},
         1,
         "--cond の後に値を3つ指定してください\n"},
        {{"export-csv", book, file("x.csv"), "--columns", "1,47"},
         1,
         "--columns は 1〜46 の列番号を , で区切って指定します: 47\n"},
        {{"export-csv", book, file("x.csv"), "--kana", "ン"},
         1,
         "--kana は ア カ サ タ ナ ハ マ ヤ ラ ワ AB 他 のいずれかです: ン\n"},
        {{"export-csv", locked, file("x.csv")}, 3, "パスワードが違います\n"},
        {{"export-vcard", locked, file("x.csv"), "--password", "ちがう"}, 3, "パスワードが違います\n"},
        {{"export-csv", book, file("missing/x.csv")}, 1, ""},
    };
    for (const auto& c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args[3];
        if (c.err.empty()) {
            EXPECT_NE(r.err, "");
        } else {
            EXPECT_EQ(r.err, c.err);
        }
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(read(file("x.csv")), "");
    EXPECT_EQ(run({"export-csv", locked, file("x.csv"), "--password", "ひみつ"}).code, 0);
}

TEST_F(CsvCommandsTest, ExportsWriteOnlyRegularFilesAndLinksToThem) {
    const std::string book = file("book.ZVN");
    writeCustomerBook(book);
    for (const WriteTarget& t : MakeWriteTargets(temp)) {
        for (const std::string command : {"export-csv", "export-vcard"}) {
            const Result r = run({command, book, t.path});
            if (t.accepted) {
                EXPECT_EQ(r.code, 0) << command << " " << t.path << " " << r.err;
                const std::string start = command == "export-csv" ? cp("名前,") : "BEGIN:VCARD";
                EXPECT_EQ(read(t.holder).rfind(start, 0), 0u) << command << " " << t.path;
                if (t.kind == S_IFLNK) {
                    EXPECT_EQ(WriteTarget::KindOf(t.path), S_IFLNK) << t.path;
                }
            } else {
                const char* why = t.path.ends_with("dangling") ? DanglingLinkMessage : NotARegularFileMessage;
                EXPECT_EQ(r.code, 1) << command << " " << t.path;
                EXPECT_EQ(r.err, t.path + ": " + why + "\n");
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(WriteTarget::KindOf(t.path), t.kind) << t.path;
            }
        }
    }
}

// The cards are read back by Debian's vobject, as a phone or mail client would read them.
TEST_F(CsvCommandsTest, VCardsReadBackWithARealReader) {
    const std::string book = file("book.ZVN");
    {
        TUserInfoList records;
        TUserInfo* r = records.Add(makeRecord("ヤマダ", "山田"));
        r->PerSonalKana_2 = cp("タロウ");
        r->PerSonalName_2 = cp("太郎");
        r->PerSonalZip_1 = "100";
        r->PerSonalZip_2 = "0001";
        r->PerSonalAddress_1 = cp("東京都千代田区千代田1-1");
        r->PerSonalAddress_2 = cp("ビル3F; 奥");
        r->PerSonalTel_1 = "03-1234-5678";
        r->OfficeTel_2 = "080-0000-0000";
        r->PerSonalMail_1 = "taro@example.jp";
        r->OfficeName = cp("山田商事, 本店");
        r->OfficePost = cp("営業部");
        r->OfficeOfficialPosition = cp("部長");
        r->CommonRegistDate = makeDate(2024, 1, 15);
        r->CommonBirthday = makeDate(1980, 6, 2);
        std::string memo = "一行目\r\n";
        for (int i = 0; i < 40; ++i)
            memo += "長い備考";
        r->CommonMemo = cp(memo.c_str());
        records.Add(makeRecord("スズキ", "鈴木"));
        ASSERT_TRUE(records.SaveToFile(book));
    }
    Result r = run({"export-vcard", book, file("out.vcf")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2件の出力を完了しました\n");
    r = RunProgram(ZORVANE_PYTHON3, {READ_VCARD_SCRIPT, file("out.vcf")}, temp.Str());
    ASSERT_EQ(r.code, 0) << r.err;
    const auto cards = nlohmann::json::parse(r.out);
    ASSERT_EQ(cards.size(), 2u);
    std::string memo = "一行目\n";
    for (int i = 0; i < 40; ++i)
        memo += "長い備考";
    const nlohmann::json yamada = {
        {"version", {"4.0"}},
        {"fn", {"山田 太郎"}},
        {"n", nlohmann::json::array({nlohmann::json::array({"山田", "太郎"})})},
        {"sort", {{"ヤマダ,タロウ"}}},
        {"phonetic", {"ヤマダ", "タロウ"}},
        {"tel", {"03-1234-5678", "080-0000-0000"}},
        {"email", {"taro@example.jp"}},
        {"org", nlohmann::json::array({nlohmann::json::array({"山田商事, 本店", "営業部"})})},
        {"title", {"部長"}},
        {"note", {memo}},
        {"adr", nlohmann::json::array(
                    {nlohmann::json::array({"ビル3F; 奥", "東京都千代田区千代田1-1", "100-0001"})})},
        {"bday", {"19800602"}},
        {"categories", nlohmann::json::array()},
    };
    // In reading order, as the list shows them.
    EXPECT_EQ(cards[0]["fn"], nlohmann::json::array({"鈴木"}));
    EXPECT_EQ(cards[1], yamada) << cards[1].dump();
}
