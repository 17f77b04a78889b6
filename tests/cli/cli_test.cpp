// zorvane-cli dump and build, run as a separate program.
#include "Base64.h"
#include "CliCommand.h"
#include "CliRun.h"
#include "PasswordVerifier.h"
#include "UnitUserInfo.h"
#include "datetime.h"
#include "sjis.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include <iterator>

namespace {

using nlohmann::json;

class CliTest : public testing::Test {
protected:
    using Result = CliResult;

    std::string file(const std::string& name) const { return temp.File(name); }

    static std::string read(const std::string& path) { return ReadFileBytes(path); }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    Result run(const std::vector<std::string>& args, const std::string& input = "") {
        return RunProgram(ZORVANE_CLI, args, temp.Str(), input);
    }

    TempDir temp{"zorvane-cli"};
};

std::string samplePng() {
    return std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) + std::string(17, '\x03');
}
std::string sampleBmp() {
    return std::string("BM") + std::string(30, '\x01');
}

json sampleBook() {
    json full = json::parse(R"({
      "PerSonalKana_1": "ヤマダ", "PerSonalKana_2": "タロウ", "PerSonalName_1": "山田", "PerSonalName_2": "太郎",
      "PerSonalHonorificTitle": "様", "PerSonalZip_1": "100", "PerSonalZip_2": "0005",
      "PerSonalAddress_1": "東京都千代田区丸の内１－１", "PerSonalAddress_2": "表ハイツ１０１",
      "PerSonalTel_1": "03-1234-5678", "PerSonalTel_2": "090-1234-5678", "PerSonalTel_3": "03-1234-9999",
      "PerSonalMail_1": "taro@example.jp", "PerSonalMail_2": "t@example.com", "PerSonalHomePage": "https://example.jp/",
      "PersonalSex": 1,
      "OfficeKana": "カブシキガイシャ", "OfficeName": "株式会社ソフト", "OfficeZip_1": "530", "OfficeZip_2": "0001",
      "OfficeAddress_1": "大阪府大阪市北区梅田１", "OfficeAddress_2": "梅田ビル３Ｆ", "OfficeTel_1": "06-1111-1111",
      "OfficeTel_2": "080-2222-2222", "OfficeTel_3": "06-3333-3333", "OfficeMail_1": "info@soft.example",
      "OfficeMail_2": "sales@soft.example", "OfficeHomePage": "https://soft.example/", "OfficePost": "営業部",
      "OfficeOfficialPosition": "課長",
      "CommonJointNameObj_1": {"PrintData": true, "PrintName": "花子", "HonorificTitle": "様"},
      "CommonJointNameObj_2": {"PrintData": false, "PrintName": "一郎", "HonorificTitle": "くん"},
      "CommonJointNameObj_3": {"PrintData": true, "PrintName": "", "HonorificTitle": ""},
      "CommonJointNameObj_4": {"PrintData": false, "PrintName": "～波ダッシュ～", "HonorificTitle": "殿"},
      "CommonMemo": "一行目\r\n二行目",
      "CommonHistoryObjectList": [
        {"HistoryDate": "2024/01/05", "HistoryTitle": "年賀状", "HistoryContent": "送付"},
        {"HistoryDate": "2023/12/01", "HistoryTitle": "訪問", "HistoryContent": "打ち合わせ"}],
      "CommonPrintCheck": true, "CommonUseTypePersonal": true,
      "CommonRegistDate": "2024/03/01", "CommonBirthday": "1980/05/10",
      "CommonCategory_1": "得意先", "CommonCategory_2": "東日本",
      "CommonInsertStr_1": "差込１", "CommonInsertStr_2": "差込２", "CommonInsertStr_3": "", "CommonInsertStr_4": "④"
    })");
    full["CommonImg_1"] = {{"kind", 4}, {"base64", Base64Encode(samplePng())}};
    full["CommonImg_2"] = {{"kind", 1}, {"base64", Base64Encode(sampleBmp())}};
    json office = json::parse(R"({"OfficeName": "有限会社テスト", "OfficeZip_1": "060", "PersonalSex": 2,
      "CommonUseTypePersonal": false, "CommonBirthday": "1899/12/30", "CommonImg_1": null,
      "CommonHistoryObjectList": [{"HistoryDate": "2020/02/29", "HistoryTitle": "a", "HistoryContent": "b"},
                                  {"HistoryDate": "2021/01/01", "HistoryTitle": "c", "HistoryContent": "d"},
                                  {"HistoryDate": "2019/01/01", "HistoryTitle": "e", "HistoryContent": "f"}]})");
    return json{{"records", json::array({full, office, json::object()})}};
}

TEST_F(CliTest, BuildThenDumpReproducesEveryField) {
    const json book = sampleBook();
    write(file("in.json"), book.dump());
    Result built = run({"build", file("in.json"), file("book.ZVN")});
    ASSERT_EQ(built.code, 0) << built.err;
    EXPECT_EQ(built.err, "");

    Result dumped = run({"dump", file("book.ZVN")});
    ASSERT_EQ(dumped.code, 0) << dumped.err;
    const json out = json::parse(dumped.out);
    EXPECT_EQ(out["version"], "1.00");
    EXPECT_EQ(out["hasPassword"], false);
    ASSERT_EQ(out["records"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        for (const auto& [key, value] : book["records"][i].items())
            EXPECT_EQ(out["records"][i][key], value) << "record " << i << " " << key;

    const json& full = out["records"][0];
    EXPECT_EQ(full["PersonalFullName"], "山田 太郎");
    EXPECT_EQ(full["PersonalFullNameKana"], "ヤマダ タロウ");
    EXPECT_EQ(full["PersonalFullZip"], "100-0005");
    EXPECT_EQ(full["OfficeFullZip"], "530-0001");
    EXPECT_EQ(full["CommonHistoryOneLine"],
              "[日付]2024/01/05[項目]年賀状[内容]送付\r\n[日付]2023/12/01[項目]訪問[内容]打ち合わせ");
    TUserInfo birthday;
    parseDate("1980/05/10", birthday.CommonBirthday);
    EXPECT_EQ(full["PersonalAge"], birthday.PersonalAge());
    EXPECT_EQ(out["records"][1]["OfficeFullZip"], "060");

    const json& empty = out["records"][2]; // every key from the constructed defaults
    EXPECT_EQ(empty["PerSonalName_1"], "");
    EXPECT_EQ(empty["PersonalSex"], 0);
    EXPECT_EQ(empty["CommonPrintCheck"], false);
    EXPECT_EQ(empty["CommonRegistDate"], "1899/12/30");
    EXPECT_EQ(empty["CommonJointNameObj_4"],
              json::parse(R"({"PrintData":false,"PrintName":"","HonorificTitle":""})"));
    EXPECT_EQ(empty["CommonHistoryObjectList"], json::array());
    EXPECT_TRUE(empty["CommonImg_2"].is_null());
    EXPECT_EQ(empty["PersonalFullName"], " ");
    EXPECT_EQ(empty["PersonalFullZip"], " ");

    // The dump itself builds the same book again.
    write(file("again.json"), dumped.out);
    ASSERT_EQ(run({"build", file("again.json"), file("again.ZVN")}).code, 0);
    EXPECT_EQ(run({"dump", file("again.ZVN")}).out, dumped.out);
    EXPECT_EQ(read(file("again.ZVN")), read(file("book.ZVN")));
}

TEST_F(CliTest, AProtectedBookIsDumpedOnlyWithItsPassword) {
    write(file("in.json"), sampleBook().dump());
    ASSERT_EQ(run({"build", file("in.json"), file("built.ZVN"), "--password", "ひみつ"}).code, 0);
    TUserInfoList reader;
    std::string field;
    ASSERT_TRUE(reader.ReadPassword(file("built.ZVN"), field));
    EXPECT_TRUE(IsPasswordVerifier(field)) << field;
    EXPECT_EQ(field.find(sjis::fromUtf8("ひみつ")), std::string::npos);

    // The checks below use a book whose verifier asks for few iterations, to stay quick.
    TUserInfoList book;
    book.Add(std::make_unique<TUserInfo>())->PerSonalName_1 = sjis::fromUtf8("秘密");
    book.FilePassword = MakePasswordVerifier(sjis::fromUtf8("ひみつ"), 1000);
    book.UseFilePassword = true;
    ASSERT_TRUE(book.SaveToFile(file("book.ZVN")));

    for (const auto& args : {std::vector<std::string>{"dump", file("book.ZVN")},
                             std::vector<std::string>{"dump", file("book.ZVN"), "--password", "ヒミツ"},
                             std::vector<std::string>{"dump", file("book.ZVN"), "--password", "ひみつ😀"}}) {
        Result r = run(args);
        EXPECT_EQ(r.code, 3);
        EXPECT_EQ(r.err, "パスワードが違います\n");
        EXPECT_EQ(r.out, "");
    }
    for (const auto& [args, input] :
         {std::pair{std::vector<std::string>{"dump", file("book.ZVN"), "--password", "ひみつ"},
                    std::string()},
          std::pair{std::vector<std::string>{"dump", file("book.ZVN"), "--password-stdin"},
                    std::string("ひみつ\n")}}) {
        Result ok = run(args, input);
        ASSERT_EQ(ok.code, 0) << ok.err;
        EXPECT_EQ(json::parse(ok.out)["hasPassword"], true);
        EXPECT_EQ(json::parse(ok.out)["records"][0]["PerSonalName_1"], "秘密");
    }
}

TEST_F(CliTest, ADamagedOrForeignFileIsRefused) {
    write(file("in.json"), sampleBook().dump());
    ASSERT_EQ(run({"build", file("in.json"), file("book.ZVN")}).code, 0);
    const std::string bytes = read(file("book.ZVN"));
    write(file("cut.ZVN"), bytes.substr(0, bytes.size() - 3));
    write(file("text.ZVN"), "This is not an address book.\n");
    // The window's message, then the file and the byte where it broke.
    const std::pair<const char*, std::string> cases[] = {
        {"cut.ZVN", " バイト目: 3 件目のレコード（全 3 件）を読めません\n"},
        {"text.ZVN", ": 0 バイト目: 住所録ファイルの見出し（版とパスワード）を読めません\n"},
    };
    for (const auto& [name, where] : cases) {
        Result r = run({"dump", file(name)});
        EXPECT_EQ(r.code, 2) << name;
        const std::string fixed =
            "指定されたファイルは、破損しているか本ソフト用のファイルではないため開けません\n";
        ASSERT_TRUE(r.err.starts_with(fixed + file(name) + ": ")) << r.err;
        EXPECT_TRUE(r.err.ends_with(where)) << r.err;
        EXPECT_EQ(r.out, "");
    }
    ASSERT_EQ(::mkfifo(file("pipe.ZVN").c_str(), 0600), 0); // nobody writes to it: must not wait
    Result pipe = run({"dump", file("pipe.ZVN")});
    EXPECT_EQ(pipe.code, 1);
    EXPECT_EQ(pipe.err, file("pipe.ZVN") +
                            ": 通常のファイルではありません（フォルダ、名前付きパイプ、デバイスなど）\n");
    Result missing = run({"dump", file("missing.ZVN")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
}

TEST_F(CliTest, InputThatCannotBeStoredWritesNothing) {
    const std::string png = Base64Encode(samplePng());
    const std::string cases[] = {
        R"({"records": [{"PerSonalName_1": "絵文字😀"}]})",
        R"({"records": [{"PerSonalName_1": "a"}, {"CommonMemo": "Ä"}]})",
        R"({"records": [{"PersonalName_1": "typo"}]})",
        R"({"records": [{"CommonBirthday": "2023/02/29"}]})",
        R"({"records": [{"CommonRegistDate": 45000}]})",
        R"({"records": [{"PersonalSex": 3}]})",
        R"({"records": [{"CommonPrintCheck": "-1"}]})",
        R"({"records": [{"CommonImg_1": {"kind": 5, "base64": ")" + png + R"("}}]})",
        R"({"records": [{"CommonImg_1": {"kind": 3, "base64": ")" + png + R"("}}]})",
        R"({"records": [{"CommonImg_2": {"kind": 4, "base64": "not base64"}}]})",
        R"({"records": [{"CommonHistoryObjectList": {"HistoryTitle": "x"}}]})",
        R"({"records": [{"CommonHistoryObjectList": [{"HistoryDate": "2024/1/1", "Title": "x"}]}]})",
        R"({"records": [{"CommonJointNameObj_5": {}}]})",
        R"({"records": [[]]})",
        R"({"record": []})",
        R"([])",
        R"({"records": [)",
    };
    write(file("existing.ZVN"), "previous content");
    for (const std::string& input : cases) {
        SCOPED_TRACE(input);
        write(file("in.json"), input);
        Result r = run({"build", file("in.json"), file("out.ZVN")});
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err, "");
        EXPECT_FALSE(std::filesystem::exists(file("out.ZVN")));
        EXPECT_EQ(run({"build", file("in.json"), file("existing.ZVN")}).code, 2);
        EXPECT_EQ(read(file("existing.ZVN")), "previous content");
    }
    write(file("in.json"), cases[1]); // the message names the record and the item
    Result named = run({"build", file("in.json"), file("out.ZVN")});
    EXPECT_NE(named.err.find("レコード 2"), std::string::npos) << named.err;
    EXPECT_NE(named.err.find("CommonMemo"), std::string::npos) << named.err;
}

TEST_F(CliTest, BuildReadsStandardInputAndRefusesAMarkerPassword) {
    Result r = run({"build", "-", file("book.ZVN")}, R"({"records": [{"PerSonalName_1": "標準入力"}]})");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(json::parse(run({"dump", file("book.ZVN")}).out)["records"][0]["PerSonalName_1"], "標準入力");

    write(file("in.json"), R"({"records": []})");
    Result marker = run({"build", file("in.json"), file("m.ZVN"), "--password", "$zvpbkdf2-sha256$1$x$y"});
    EXPECT_EQ(marker.code, 2);
    EXPECT_EQ(marker.err,
              "「$zvpbkdf2-sha256$」で始まるパスワードは設定できません\n"); // as the window says it
    EXPECT_FALSE(std::filesystem::exists(file("m.ZVN")));
}

// `> /dev/full`: what a command prints is lost, and the command must say so and fail.
TEST_F(CliTest, EveryCommandThatPrintsFailsWhenItsOutputIsLost) {
    write(file("in.json"), sampleBook().dump());
    ASSERT_EQ(run({"build", file("in.json"), file("book.ZVN")}).code, 0);
    write(file("zip.dat"), sjis::fromUtf8("1000005,東京都千代田区丸の内\r\n"));
    write(file("in.csv"), "a\r\n");
    const std::vector<std::vector<std::string>> commands = {
        {"help"},
        {"zip", "--help"},
        {"zip", "100", "--dict", file("zip.dat")},
        {"barcode", "1000001", "東京都千代田区千代田1-1"},
        {"dump", file("book.ZVN")},
        {"export-csv", file("book.ZVN"), "-"},
        {"export-vcard", file("book.ZVN"), "-"},
        {"export-csv", file("book.ZVN"), file("out.csv")}, // only the closing message
        {"import-csv", file("new.ZVN"), file("in.csv"), "--map", "名前"},
        {"print-address", file("book.ZVN"), "--out", file("a.pdf")}, // the page count
        {"print-list", file("book.ZVN"), "--out", file("l.pdf")},
        {"print-fax", file("book.ZVN"), "--out", file("f.pdf"), "--sender", "1"},
        {"update-zip", "--help"},
    };
    // A data folder of the test's own for the commands that read their settings from one.
    const std::string data = "ZORVANE_DATA_DIR=" + ShellQuote(file("data")) + " ";
    for (const auto& args : commands) {
        const std::string name = testing::PrintToString(args);
        ASSERT_EQ(RunProgram(ZORVANE_CLI, args, temp.Str(), "", data).code, 0) << name;
        std::string command = data + ShellQuote(ZORVANE_CLI);
        for (const std::string& a : args)
            command += " " + ShellQuote(a);
        command += " </dev/null >/dev/full 2>" + ShellQuote(file("stderr"));
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << name;
        EXPECT_NE(read(file("stderr")).find("標準出力に書き込めませんでした"), std::string::npos) << name;
    }
}

TEST_F(CliTest, UsageErrors) {
    Result help = run({"help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("dump BOOK.ZVN"), std::string::npos);
    EXPECT_NE(help.out.find("build JSON OUT.ZVN"), std::string::npos);
    for (const auto& args :
         {std::vector<std::string>{}, std::vector<std::string>{"frobnicate"},
          std::vector<std::string>{"dump"}, std::vector<std::string>{"dump", "a", "b"},
          std::vector<std::string>{"dump", "a", "--password"}, std::vector<std::string>{"build", "a.json"},
          std::vector<std::string>{"dump", "a", "--verbose"}}) {
        Result r = run(args);
        EXPECT_EQ(r.code, 1) << testing::PrintToString(args);
        EXPECT_NE(r.err, "");
    }
    // A command called with the wrong number of arguments names its own arguments.
    EXPECT_EQ(run({"dump"}).err, "使い方: zorvane-cli dump BOOK.ZVN [--password PW | --password-stdin]\n");
    EXPECT_EQ(run({"build", "a.json"}).err,
              "使い方: zorvane-cli build JSON OUT.ZVN [--force] [--password PW | --password-stdin]\n");
}

// Every command of the table runs from the program, those of the module too, and each reads its
// options through the one parser: an unknown one and a repeated one are refused alike.
TEST_F(CliTest, EveryCommandOfTheTableReadsItsOptionsAlike) {
    for (const CliCommand& command : CliCommands()) {
        const std::string name(command.name);
        Result r = run({name, "--no-such-option"});
        // 1 is an answer of check-addresses and duplicates, which end a run they could not do with 2.
        EXPECT_EQ(r.code, name == "check-addresses" || name == "duplicates" ? 2 : 1) << name;
        EXPECT_EQ(r.err.rfind("不明なオプションです: --no-such-option\n", 0), 0u) << name << ": " << r.err;
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"print-list", "book.ZVN", "--out", "a.pdf", "--out", "b.pdf"},
             {"send-mail", "book.ZVN", "--template", "a.mtl", "--template", "b.mtl"},
             {"zip", "100", "--dict", "a", "--dict", "b"}}) {
        Result r = run(args);
        EXPECT_EQ(r.code, 1) << args[0];
        EXPECT_EQ(r.err.rfind(args[2] + " は一度だけ指定してください\n", 0), 0u) << args[0] << ": " << r.err;
    }
}

} // namespace
