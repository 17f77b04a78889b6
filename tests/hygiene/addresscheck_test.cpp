// The address check against the dictionary the program ships.
#include "CustomerAddressCheck.h"
#include "ShippedAddressChecker.h"
#include "TestRecords.h"

#include <gtest/gtest.h>

namespace {

std::string candidatesOf(const AddressCheckResult& r) {
    return sjis::toUtf8(CandidatesText(r.candidates));
}

} // namespace

TEST(AddressCheck, Folding) {
    struct Case {
        const char* a;
        const char* b;
    };
    // Width, blanks and the spellings of one town.
    const Case same[] = {{"霞が関", "霞ヶ関"},
                         {"霞ケ関", "霞ガ関"},
                         {"丸ノ内", "丸の内"},
                         {"三ッ沢", "三つ沢"},
                         {"東京都 千代田区", "東京都千代田区"},
                         {"ﾐﾅﾄﾐﾗｲ", "ミナトミライ"},
                         {"ビル１", "ビル1"}};
    for (const Case& c : same)
        EXPECT_EQ(FoldAddress(cp(c.a)), FoldAddress(cp(c.b))) << c.a << " " << c.b;
    EXPECT_NE(FoldAddress(cp("大手町")), FoldAddress(cp("大手丁")));
    EXPECT_EQ(DictionaryPartLength(cp("東京都千代田区丸の内1-1")), cp("東京都千代田区丸の内").size());
    EXPECT_EQ(DictionaryPartLength(cp("京都府京都市中京区二条通")), cp("京都府京都市中京区二条通").size());
    EXPECT_EQ(DictionaryPartLength(cp("丸の内２丁目")), cp("丸の内").size());
}

TEST(AddressCheck, AgainstTheShippedDictionary) {
    struct Case {
        const char* zip1;
        const char* zip2;
        const char* address;
        AddressVerdict verdict;
        AddressFix fix;
        const char* candidates;
    };
    using V = AddressVerdict;
    using F = AddressFix;
    const Case cases[] = {
        {"100", "0005", "東京都千代田区丸の内1-1-1", V::Agrees, F::None, ""},
        {"１００", "０００５", "東京都 千代田区 丸ノ内１丁目", V::Agrees, F::None, ""},
        {"100", "0013", "東京都千代田区霞ヶ関1-3-1", V::Agrees, F::None, ""},
        {"100-0005", "", "東京都千代田区丸の内1-1", V::Agrees, F::None, ""},
        {"", "", "", V::NothingToCheck, F::None, ""},
        // The address is another code's: the code is the fix.
        {"100", "0005", "東京都千代田区大手町1-1", V::AddressDisagrees, F::WriteCode,
         "100-0004 東京都千代田区大手町"},
        {"", "", "東京都千代田区大手町1-1", V::NoCode, F::WriteCode, "100-0004 東京都千代田区大手町"},
        {"999", "9999", "東京都千代田区大手町1-1", V::CodeUnknown, F::WriteCode,
         "100-0004 東京都千代田区大手町"},
        {"100", "00", "東京都千代田区大手町1-1", V::CodeUnknown, F::WriteCode,
         "100-0004 東京都千代田区大手町"},
        // The address is no dictionary address: the code's addresses are.
        {"100", "0005", "東京都千代田区丸之内1-1", V::AddressDisagrees, F::WriteAddress,
         "100-0005 東京都千代田区丸の内"},
        {"100", "0005", "千代田区丸の内1-1", V::AddressDisagrees, F::WriteAddress,
         "100-0005 東京都千代田区丸の内"},
        // Neither: nothing to suggest.
        {"999", "9999", "東京都千代田区丸之内1-1", V::CodeUnknown, F::None, ""},
    };
    for (const Case& c : cases) {
        const AddressCheckResult r = shippedAddressChecker().Check(cp(c.zip1), cp(c.zip2), cp(c.address));
        EXPECT_EQ(r.verdict, c.verdict) << c.zip1 << c.zip2 << " " << c.address;
        EXPECT_EQ(r.fix, c.fix) << c.zip1 << c.zip2 << " " << c.address;
        EXPECT_EQ(candidatesOf(r), c.candidates) << c.zip1 << c.zip2 << " " << c.address;
    }
}

TEST(AddressCheck, ACodeWithSeveralTownsListsThemAll) {
    // One code, several dictionary lines: an address of any of them agrees.
    AddressChecker checker;
    checker.LoadText(cp("0600000,北海道札幌市中央区\r\n9071801,沖縄県八重山郡竹富町上原\r\n"
                        "9071801,沖縄県八重山郡竹富町鳩間\r\n"));
    EXPECT_EQ(checker.Check("907", "1801", cp("沖縄県八重山郡竹富町鳩間1")).verdict, AddressVerdict::Agrees);
    const AddressCheckResult r = checker.Check("907", "1801", cp("沖縄県八重山郡竹富町西表1"));
    EXPECT_EQ(r.fix, AddressFix::WriteAddress);
    EXPECT_EQ(candidatesOf(r), "907-1801 沖縄県八重山郡竹富町上原、907-1801 沖縄県八重山郡竹富町鳩間");
}

TEST(AddressCheck, FixesTouchOnlyTheirPart) {
    TUserInfoList book;
    TUserInfo* wrongCode = book.Add(makeRecord("ア", "甲"));
    wrongCode->PerSonalZip_1 = "100";
    wrongCode->PerSonalZip_2 = "0005";
    wrongCode->PerSonalAddress_1 = cp("東京都千代田区大手町1-1");
    wrongCode->PerSonalAddress_2 = cp("大手町ビル3階");
    TUserInfo* wrongTown = book.Add(makeRecord("イ", "乙"));
    wrongTown->OfficeZip_1 = "100";
    wrongTown->OfficeZip_2 = "0005";
    wrongTown->OfficeAddress_1 = cp("東京都千代田区丸之内2-7-2 JPタワー");
    TUserInfo* fine = book.Add(makeRecord("ウ", "丙"));
    fine->PerSonalZip_1 = "100";
    fine->PerSonalZip_2 = "0004";
    fine->PerSonalAddress_1 = cp("東京都千代田区大手町1-1");
    fine->CommonPrintCheck = true;

    std::vector<CustomerAddressProblem> problems =
        CheckCustomerAddresses(shippedAddressChecker(), book, false);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].record, wrongCode);
    EXPECT_EQ(problems[1].block, AddressBlock::Office);
    EXPECT_TRUE(CheckCustomerAddresses(shippedAddressChecker(), book, true).empty()); // only the marked one

    for (const CustomerAddressProblem& p : problems)
        EXPECT_TRUE(ApplyAddressFix(*p.record, p.block, p.result.fix, p.result.candidates.front()));
    EXPECT_EQ(wrongCode->PerSonalZip_1 + "-" + wrongCode->PerSonalZip_2, "100-0004");
    EXPECT_EQ(sjis::toUtf8(wrongCode->PerSonalAddress_1), "東京都千代田区大手町1-1");
    EXPECT_EQ(sjis::toUtf8(wrongCode->PerSonalAddress_2), "大手町ビル3階");
    EXPECT_EQ(sjis::toUtf8(wrongTown->OfficeAddress_1), "東京都千代田区丸の内2-7-2 JPタワー");
    EXPECT_EQ(wrongTown->OfficeZip_1 + wrongTown->OfficeZip_2, "1000005");
    EXPECT_TRUE(CheckCustomerAddresses(shippedAddressChecker(), book, false).empty());
}

TEST(AddressCheck, TheAddressFixReplacesOnlyWhatSpellsTheCandidate) {
    struct Case {
        const char* address;
        const char* candidate;
        const char* fixed;
    };
    const Case cases[] = {
        {"東京都千代田区丸之内2-7-2", "東京都千代田区丸の内", "東京都千代田区丸の内2-7-2"},
        {"千代田区丸の内1-1", "東京都千代田区丸の内", "東京都千代田区丸の内1-1"},
        {"東京都 千代田区 丸之内１丁目", "東京都千代田区丸の内", "東京都千代田区丸の内１丁目"},
        // A whole city as the code's address: the town written after it stays.
        {"東京都多磨市落合1-1", "東京都多摩市", "東京都多摩市落合1-1"},
        {"多磨市 落合1-1", "東京都多摩市", "東京都多摩市 落合1-1"},
        // The 丁目 in kanji before the first digit is not the dictionary's.
        {"東京都千代田区丸之内一丁目1", "東京都千代田区丸の内", "東京都千代田区丸の内一丁目1"},
        {"1-1", "東京都千代田区丸の内", "東京都千代田区丸の内1-1"},
        {"", "東京都千代田区丸の内", "東京都千代田区丸の内"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjis::toUtf8(AddressChecker::FixedAddress(cp(c.address), {"", cp(c.candidate)})), c.fixed)
            << c.address;
}

TEST(AddressCheck, BeforePrintingOnlyThePrintedBlockCounts) {
    TUserInfoList book;
    TUserInfo* home = book.Add(makeRecord("ア", "甲")); // addressed at home, the office block wrong
    home->CommonUseTypePersonal = true;
    home->PerSonalZip_1 = "100";
    home->PerSonalZip_2 = "0004";
    home->PerSonalAddress_1 = cp("東京都千代田区大手町1-1");
    home->OfficeZip_1 = "999";
    home->OfficeZip_2 = "9999";
    home->OfficeAddress_1 = cp("東京都千代田区大手町1-1");
    TUserInfo* office = book.Add(makeRecord("イ", "乙")); // addressed at the office, which is wrong
    office->OfficeZip_1 = "100";
    office->OfficeZip_2 = "0005";
    office->OfficeAddress_1 = cp("東京都千代田区大手町1-1");
    TUserInfo* both = book.Add(makeRecord("ウ", "丙")); // both blocks wrong: one customer
    both->CommonUseTypePersonal = true;
    both->PerSonalAddress_1 = cp("東京都千代田区大手町1-1");
    both->OfficeZip_1 = "999";
    both->OfficeZip_2 = "9999";
    EXPECT_EQ(CountPrintedDisagreements(shippedAddressChecker(), {home}), 0);
    EXPECT_EQ(CountPrintedDisagreements(shippedAddressChecker(), {home, office, both}), 2);
    EXPECT_EQ(CountPrintedDisagreements(shippedAddressChecker(), {}), 0);

    // The check opened before printing lists those same blocks, one a customer; the full check
    // also lists the blocks that are not printed.
    const std::vector<CustomerAddressProblem> printed = CheckPrintedAddresses(shippedAddressChecker(), book);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].record, office);
    EXPECT_EQ(printed[0].block, AddressBlock::Office);
    EXPECT_EQ(printed[1].record, both);
    EXPECT_EQ(printed[1].block, AddressBlock::Personal);
    EXPECT_EQ(CheckCustomerAddresses(shippedAddressChecker(), book, false).size(), 4u);
}

TEST(AddressCheck, AMissingDictionaryIsAFailure) {
    AddressChecker checker;
    EXPECT_FALSE(checker.Load("/nonexistent/zip.dat"));
    EXPECT_EQ(checker.RowCount(), 0u);
}
