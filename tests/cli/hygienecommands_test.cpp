// zorvane-cli check-addresses, duplicates and import-vcard, run as a separate program.
#include "CliRun.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "RecordItems.h"
#include "TestRecords.h"
#include "UnitUserInfo.h"

namespace {

class HygieneCommandsTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return temp.File(name); }
    CliResult run(const std::vector<std::string>& args) { return RunProgram(ZORVANE_CLI, args, temp.Str()); }
    static std::string dictionary() { return std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat"; }

    // A book of customers (reading, code, address line 1, telephone), marked for printing as said.
    std::string
    book(const std::vector<std::tuple<const char*, const char*, const char*, const char*, bool>>& rows) {
        TUserInfoList list;
        for (const auto& [kana, zip, address, tel, marked] : rows) {
            TUserInfo* r = list.Add(makeRecord(kana, kana));
            const std::string z = zip;
            r->PerSonalZip_1 = z.substr(0, 3);
            r->PerSonalZip_2 = z.size() > 3 ? z.substr(3) : "";
            r->PerSonalAddress_1 = cp(address);
            r->PerSonalTel_1 = tel;
            r->CommonPrintCheck = marked;
        }
        const std::string path = file("book.ZVN");
        EXPECT_TRUE(list.SaveToFile(path));
        return path;
    }

    TempDir temp;
};

} // namespace

TEST_F(HygieneCommandsTest, CheckAddresses) {
    const std::string path = book({{"アオキ", "1000004", "東京都千代田区大手町1-1", "", true},
                                   {"イトウ", "1000005", "東京都千代田区大手町1-1", "", false},
                                   {"ウエダ", "1000005", "東京都千代田区丸之内1-1", "", false},
                                   {"エンドウ", "9999999", "東京都千代田区丸の内1-1", "", false}});
    CliResult r = run({"check-addresses", path, "--dict", dictionary()});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, "イトウ\t100-0005\t東京都千代田区大手町1-1\t100-0004 東京都千代田区大手町\n"
                     "ウエダ\t100-0005\t東京都千代田区丸之内1-1\t100-0005 東京都千代田区丸の内\n"
                     "エンドウ\t999-9999\t東京都千代田区丸の内1-1\t100-0005 東京都千代田区丸の内\n");
    r = run({"check-addresses", path, "--marked", "--dict", dictionary()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(run({"check-addresses", file("none.ZVN"), "--dict", dictionary()}).code, 2);
    r = run({"check-addresses", path, "--dict", file("none.dat")});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err, "");
    EXPECT_EQ(run({"check-addresses"}).code, 2);
}

TEST_F(HygieneCommandsTest, Duplicates) {
    std::string path = book({{"アオキ", "", "", "03-1111-1111", false},
                             {"イトウ", "", "", "03-2222-2222", false},
                             {"アオキ", "", "", "0311111111", false}});
    CliResult r = run({"duplicates", path});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, "アオキ\tアオキ\t名前と電話、読みと電話\n");
    path = book({{"アオキ", "", "", "03-1111-1111", false}, {"イトウ", "", "", "03-1111-1111", false}});
    r = run({"duplicates", path});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(run({"duplicates", file("none.ZVN")}).code, 2);
}

TEST_F(HygieneCommandsTest, ImportVCard) {
    const std::string phone = std::string(CSV_TEST_DATA_DIR) + "/feature-phone-2.1.vcf";
    const std::string path = file("new.ZVN");
    CliResult r = run({"import-vcard", path, phone, "--use-type", "会社用"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "2件の追加を完了しました\n");
    TUserInfoList list;
    ASSERT_TRUE(list.LoadFromFile(path));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Items(0)->CommonUseTypePersonal);

    // Again: both are reported; skipped, nothing is added.
    r = run({"import-vcard", path, phone, "--skip-duplicates"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "0件の追加を完了しました\n");
    EXPECT_NE(r.err.find("1件目の連絡先「鈴木 花子」は登録済みの「鈴木 花子」と重複しています"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("重複する 2 件は追加しませんでした"), std::string::npos);

    // A card the code page cannot hold: named, and the book stays as it was.
    std::ofstream(file("emoji.vcf"), std::ios::binary)
        << "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:絵文字 さん\r\nNOTE:🎍\r\nEND:VCARD\r\n";
    const std::string before = ReadFileBytes(path);
    r = run({"import-vcard", path, file("emoji.vcf")});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(r.err,
              "1件目の連絡先「絵文字 さん」に Shift-JIS で表せない文字があるため、インポートできません\n");
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(run({"import-vcard", path, phone, "--use-type", "家族用"}).code, 1);
}

// The program's export, read and written again by python3-vobject, comes back as the same customers.
TEST_F(HygieneCommandsTest, ExportReadBackThroughVobject) {
    const std::string sample = std::string(ZORVANE_SOURCE_DATA_DIR) + "/sample/sample.ZVN";
    CliResult r = run({"export-vcard", sample, file("out.vcf")});
    ASSERT_EQ(r.code, 0) << r.err;
    r = RunProgram(ZORVANE_PYTHON3, {VOBJECT_ROUNDTRIP_SCRIPT, file("out.vcf"), file("again.vcf")},
                   temp.Str());
    ASSERT_EQ(r.code, 0) << r.err;
    r = run({"import-vcard", file("back.ZVN"), file("again.vcf")});
    ASSERT_EQ(r.code, 0) << r.err;

    TUserInfoList original, back;
    ASSERT_TRUE(original.LoadFromFile(sample));
    ASSERT_TRUE(back.LoadFromFile(file("back.ZVN")));
    ASSERT_EQ(back.Count(), original.Count());
    using Id = RecordItemId;
    // What a vCard carries; honorifics, joint names, history and the like stay in the book.
    const Id carried[] = {Id::PerSonalKana_1,
                          Id::PerSonalKana_2,
                          Id::PerSonalName_1,
                          Id::PerSonalName_2,
                          Id::PerSonalZip_1,
                          Id::PerSonalZip_2,
                          Id::PerSonalAddress_1,
                          Id::PerSonalAddress_2,
                          Id::PerSonalTel_1,
                          Id::PerSonalTel_2,
                          Id::PerSonalTel_3,
                          Id::PerSonalMail_1,
                          Id::PerSonalMail_2,
                          Id::PerSonalHomePage,
                          Id::PersonalSex,
                          Id::OfficeKana,
                          Id::OfficeName,
                          Id::OfficeZip_1,
                          Id::OfficeZip_2,
                          Id::OfficeAddress_1,
                          Id::OfficeAddress_2,
                          Id::OfficeTel_1,
                          Id::OfficeTel_2,
                          Id::OfficeTel_3,
                          Id::OfficeMail_1,
                          Id::OfficeMail_2,
                          Id::OfficeHomePage,
                          Id::OfficePost,
                          Id::OfficeOfficialPosition,
                          Id::CommonMemo,
                          Id::CommonCategory_1,
                          Id::CommonCategory_2};
    // The export is in list order: records pair up by name and reading (the sample has no two alike).
    std::map<std::string, const TUserInfo*> byName;
    for (int i = 0; i < back.Count(); ++i)
        byName[back.Items(i)->PersonalFullName() + back.Items(i)->PersonalFullNameKana()] = back.Items(i);
    ASSERT_EQ(byName.size(), static_cast<std::size_t>(original.Count()));
    for (int i = 0; i < original.Count(); ++i) {
        const TUserInfo& a = *original.Items(i);
        const auto found = byName.find(a.PersonalFullName() + a.PersonalFullNameKana());
        ASSERT_NE(found, byName.end()) << sjis::toUtf8(a.PersonalFullName());
        const TUserInfo& b = *found->second;
        for (const Id id : carried) {
            const RecordItem& item = RecordItems::Of(id);
            // A new record's home page is the bare scheme, which the export writes as no address.
            auto shown = [&](const TUserInfo& r) {
                const std::string t = sjis::toUtf8(sjis::trim(item.text(r)));
                return t == "http://" ? std::string() : t;
            };
            EXPECT_EQ(shown(b), shown(a)) << sjis::toUtf8(a.PersonalFullName()) << " " << item.codeName;
        }
        if (a.BirthdaySet() && dateOf(a.CommonBirthday) < dateOf(a.CommonRegistDate)) {
            EXPECT_EQ(dateOf(b.CommonBirthday), dateOf(a.CommonBirthday))
                << sjis::toUtf8(a.PersonalFullName());
        }
    }
}
