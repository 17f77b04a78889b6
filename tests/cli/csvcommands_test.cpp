// zorvane-cli import-csv and export-csv, run as a separate program.
#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "PasswordVerifier.h"
#include "TestRecords.h"
#include "UnitUserInfo.h"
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
    write(file("more.csv"), "男性,[日付]2024/01/02[項目]電話[内容]折り返し 済み,差込の文\r\n");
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

TEST_F(CsvCommandsTest, ImportRefusesBadInputAndLeavesTheBook) {
    const std::string book = file("book.ZVN");
    writeProtectedBook(book);
    const std::string before = read(book);
    write(file("emoji.csv"), "a\r\n\xF0\x9F\x98\x80\r\n");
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
         "個人用|会社用] [--encoding auto|sjis|utf8] [--password PW | --password-stdin]\n"},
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
    TUserInfoList reader;
    EXPECT_TRUE(VerifyPassword(cp("ひみつ"), reader.ReadPassword(book)));
}
