// The address-book file: byte layout, round trips, legacy passwords and damaged files.
#include "ModelTestSupport.h"

#include "PasswordVerifier.h"
#include "datetime.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <csignal>

namespace {

using model_test::int32le;
using model_test::readBytes;
using model_test::stored;
using model_test::writeBytes;
using sjis::fromUtf8;

// The book's password field, as the password check gets it.
std::string passwordField(TUserInfoList& book, const std::string& path) {
    std::string password;
    book.ReadPassword(path, password);
    return password;
}

TDate date(int y, int m, int d) {
    TDateTime v = 0;
    EXPECT_TRUE(tryEncodeDate(y, m, d, v));
    return v;
}

std::string header(const std::string& password = "") {
    return stored("1.00") + stored(password);
}

// An otherwise empty record in file order, with the few fields the crafted-file tests vary.
std::string craftedRecord(const std::string& name, const std::string& printCheck = "0",
                          const std::string& birthday = "1899/12/30",
                          const std::string& picture1 = int32le(0), const std::string& memo = "") {
    std::string b = stored("") + stored("") + stored(name);
    for (int i = 0; i < 12; ++i)
        b += stored("");
    b += '\0'; // sex
    for (int i = 0; i < 14; ++i)
        b += stored("");
    for (int j = 0; j < 4; ++j)
        b += stored("0") + stored("") + stored("");
    b += stored(memo);
    b += stored(printCheck) + stored("0");        // print mark, personal use
    b += stored("1899/12/30") + stored(birthday); // entry date, birthday
    for (int i = 0; i < 6; ++i)
        b += stored("");
    b += picture1 + int32le(0) + int32le(0); // pictures, no history
    return b;
}

class UserInfoFileTest : public testing::Test {
protected:
    model_test::TempDir dir;
    std::string path = dir.File("book.ZVN");
};

TEST_F(UserInfoFileTest, TheFileHasTheDocumentedByteLayout) {
    TUserInfoList book;
    const std::string verifier = MakePasswordVerifier("pw", 1000);
    book.FilePassword = verifier;
    book.UseFilePassword = true;
    TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
    r->PerSonalName_1 = fromUtf8("山田");
    r->PerSonalHomePage = "hp";
    r->PersonalSex = TThSex::tsFemale;
    r->OfficeKana = "ok";
    r->OfficeOfficialPosition = "pos";
    r->CommonJointNameObj_2.PrintData = true;
    r->CommonJointNameObj_2.PrintName = fromUtf8("花子");
    r->CommonJointNameObj_2.HonorificTitle = fromUtf8("様");
    r->CommonMemo = "a\r\nb";
    r->CommonPrintCheck = true;
    r->CommonRegistDate = date(2024, 3, 1) + 0.5; // the time of day is not stored
    r->CommonBirthday = 0;
    r->CommonCategory_1 = "c1";
    r->CommonInsertStr_4 = "x";
    r->CommonImg_2 = model_test::picture(TPicture::Png, model_test::samplePng());
    for (int h = 1; h <= 2; ++h) {
        THistoryObject* e = r->CommonHistoryObjectList.Add();
        e->HistoryDate = date(2024, 1, h);
        e->HistoryTitle = "T" + std::to_string(h);
        e->HistoryContent = "C" + std::to_string(h);
    }
    book.Add(std::make_unique<TUserInfo>())->PerSonalKana_1 = "second"; // stored first
    ASSERT_TRUE(book.SaveToFile(path));

    std::string second = stored("second") + craftedRecord("").substr(4);
    std::string first = stored("") + stored("") + stored(fromUtf8("山田"));
    for (int i = 0; i < 11; ++i)
        first += stored("");
    first += stored("hp") + '\x02' + stored("ok");
    for (int i = 0; i < 12; ++i)
        first += stored("");
    first += stored("pos");
    first += stored("0") + stored("") + stored("");
    first += stored("-1") + stored(fromUtf8("花子")) + stored(fromUtf8("様"));
    first += stored("0") + stored("") + stored("");
    first += stored("0") + stored("") + stored("");
    first += stored("a\r\nb") + stored("-1") + stored("0") + stored("2024/03/01") + stored("1899/12/30");
    first += stored("c1") + stored("") + stored("") + stored("") + stored("") + stored("x");
    first += int32le(0) + int32le(static_cast<std::int32_t>(model_test::samplePng().size())) + int32le(4) +
             model_test::samplePng();
    first += int32le(2) + stored("2024/01/02") + stored("T2") + stored("C2") + stored("2024/01/01") +
             stored("T1") + stored("C1");
    EXPECT_EQ(readBytes(path), header(verifier) + int32le(2) + second + first);
}

TEST_F(UserInfoFileTest, EveryFieldRoundTripsAndEachSaveLoadReversesTheOrder) {
    TUserInfoList original;
    for (int n = 1; n <= 3; ++n)
        original.Add(model_test::filledRecord(n));
    original.Items(1)->CommonImg_1 = model_test::picture(TPicture::Bitmap, model_test::sampleBitmap());
    original.Items(1)->CommonImg_2 = model_test::picture(TPicture::Metafile, model_test::sampleWmf());
    original.Items(2)->CommonImg_1 = model_test::picture(TPicture::Metafile, model_test::sampleEmf());
    original.Add(std::make_unique<TUserInfo>()); // every text empty, day-zero dates
    ASSERT_TRUE(original.SaveToFile(path));

    TUserInfoList once;
    ASSERT_TRUE(once.LoadFromFile(path));
    ASSERT_EQ(once.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        model_test::expectSameRecord(*original.Items(i), *once.Items(3 - i), /*historyReversed=*/true);
    }
    EXPECT_EQ(once.Items(0)->CommonBirthday, 0);

    ASSERT_TRUE(once.SaveToFile(path));
    TUserInfoList twice;
    ASSERT_TRUE(twice.LoadFromFile(path));
    ASSERT_EQ(twice.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        model_test::expectSameRecord(*original.Items(i), *twice.Items(i));
    }
}

TEST_F(UserInfoFileTest, ABookLargerThanAReadBlockRoundTrips) {
    TUserInfoList book;
    for (int n = 0; n < 3; ++n) {
        auto r = model_test::filledRecord(n);
        r->CommonImg_1 =
            model_test::picture(TPicture::Png, model_test::samplePng() + std::string(700000 + n, 'p'));
        book.Add(std::move(r));
    }
    ASSERT_TRUE(book.SaveToFile(path));
    ASSERT_GT(readBytes(path).size(), 2u << 20);
    TUserInfoList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ASSERT_EQ(loaded.Count(), 3);
    for (int i = 0; i < 3; ++i)
        model_test::expectSameRecord(*book.Items(i), *loaded.Items(2 - i), true);
}

// Books written by earlier versions come back byte for byte: the shipped sample book, and texts and
// pictures larger than the pieces the file is written in.
TEST_F(UserInfoFileTest, EarlierBooksAreWrittenBackByteForByte) {
    const std::string sample = readBytes(ZORVANE_SAMPLE_BOOK);
    ASSERT_GT(sample.size(), 1000u);
    writeBytes(path, sample);
    for (int pass = 0; pass < 2; ++pass) { // each save reverses the order; two restore it
        TUserInfoList book;
        ASSERT_TRUE(book.LoadFromFile(path));
        ASSERT_TRUE(book.SaveToFile(path));
    }
    EXPECT_TRUE(readBytes(path) == sample);

    const std::string memo(3u << 20, 'm');
    const std::string png = model_test::samplePng() + std::string(1500000, 'p');
    const std::string picture = int32le(static_cast<std::int32_t>(png.size())) + int32le(TPicture::Png) + png;
    const std::string large = header() + int32le(2) + craftedRecord("b", "0", "1899/12/30", picture, memo) +
                              craftedRecord("a", "-1", "2001/02/03");
    writeBytes(path, large);
    for (int pass = 0; pass < 2; ++pass) {
        TUserInfoList book;
        ASSERT_TRUE(book.LoadFromFile(path));
        ASSERT_TRUE(book.SaveToFile(path));
    }
    EXPECT_TRUE(readBytes(path) == large);
}

TEST_F(UserInfoFileTest, TheKeyByteInAStringIsStoredAsZeroAndKept) {
    TUserInfoList book;
    const std::string withKey = std::string("a") + static_cast<char>(TthCommonUtils::ScrambleKey) + "b";
    book.Add(std::make_unique<TUserInfo>())->CommonMemo = withKey;
    ASSERT_TRUE(book.SaveToFile(path));
    EXPECT_NE(readBytes(path).find(int32le(3) + TthCommonUtils::Scramble("a") + '\0' +
                                   TthCommonUtils::Scramble("b")),
              std::string::npos);
    TUserInfoList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.Items(0)->CommonMemo, withKey);
}

TEST_F(UserInfoFileTest, PicturesOfAnotherKindAreNotKept) {
    TUserInfoList book;
    TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
    r->CommonImg_1 = model_test::picture(5, "icon");
    r->CommonImg_2 = model_test::picture(TPicture::Jpeg, model_test::sampleJpeg());
    ASSERT_TRUE(book.SaveToFile(path));
    TUserInfoList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_TRUE(loaded.Items(0)->CommonImg_1.empty());
    EXPECT_EQ(loaded.Items(0)->CommonImg_2, r->CommonImg_2);

    // A block of an unknown kind in a file is skipped; the rest of the record reads on.
    writeBytes(path, header() + int32le(1) +
                         craftedRecord("after", "0", "1899/12/30", int32le(3) + int32le(9) + "xyz"));
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_TRUE(loaded.Items(0)->CommonImg_1.empty());
    EXPECT_EQ(loaded.Items(0)->PerSonalName_1, "after");
}

TEST_F(UserInfoFileTest, EmptyBooksAndShortFiles) {
    TUserInfoList book;
    ASSERT_TRUE(book.SaveToFile(path));
    EXPECT_EQ(readBytes(path), header() + int32le(0));

    struct Case {
        std::string bytes;
        bool ok;
    } cases[] = {
        {header() + int32le(0), true},
        {header(), true},                  // the missing count reads as 0
        {header() + "\x01\x02\x03", true}, // so does a count cut short
        {header() + int32le(-5), true},
        {header().substr(0, 9), false},
        {"", false},
    };
    for (const Case& c : cases) {
        writeBytes(path, c.bytes);
        TUserInfoList loaded;
        loaded.Add(std::make_unique<TUserInfo>());
        EXPECT_EQ(loaded.LoadFromFile(path).ok(), c.ok) << testing::PrintToString(c.bytes);
        EXPECT_EQ(loaded.Count(), 0);
    }
}

TEST_F(UserInfoFileTest, BooleanAndDateTextsAsTheReaderAcceptsThem) {
    struct Case {
        const char* printCheck;
        const char* birthday;
        bool ok;
        bool value;
    } cases[] = {
        {"-1", "1899/12/30", true, true},     {"0", "2024/02/29", true, false},
        {"1", "2024/2/3", true, true},        {"0.0", "1899/12/30", true, false},
        {"-2.5", "1899/12/30", true, true},   {"TRUE", "1899/12/30", true, true},
        {"false", "1899/12/30", true, false}, {"", "1899/12/30", false, false},
        {"yes", "1899/12/30", false, false},  {"1e3", "1899/12/30", false, false},
        {"-", "1899/12/30", false, false},    {"0", "2023/02/29", false, false},
        {"0", "2024-01-01", false, false},    {"0", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.printCheck) + " " + c.birthday);
        writeBytes(path, header() + int32le(1) + craftedRecord("x", c.printCheck, c.birthday));
        TUserInfoList loaded;
        EXPECT_EQ(loaded.LoadFromFile(path).ok(), c.ok);
        ASSERT_EQ(loaded.Count(), c.ok ? 1 : 0);
        if (c.ok) {
            EXPECT_EQ(loaded.Items(0)->CommonPrintCheck, c.value);
            TDateTime expected = 0;
            parseDate(c.birthday, expected);
            EXPECT_EQ(loaded.Items(0)->CommonBirthday, expected);
        }
    }
}

TEST_F(UserInfoFileTest, ALegacyPasswordOpensAndIsSavedBackAsAVerifier) {
    writeBytes(path, header("Secret") + int32le(1) + craftedRecord("x"));
    TUserInfoList book;
    EXPECT_EQ(passwordField(book, path), "Secret");
    ASSERT_TRUE(book.LoadFromFile(path));
    EXPECT_TRUE(book.UseFilePassword);
    ASSERT_TRUE(IsPasswordVerifier(book.FilePassword));
    ASSERT_TRUE(book.SaveToFile(path));
    const std::string field = passwordField(book, path);
    EXPECT_EQ(field, book.FilePassword);
    EXPECT_EQ(readBytes(path).find("Secret"), std::string::npos);
    EXPECT_EQ(readBytes(path).find(TthCommonUtils::Scramble("Secret")), std::string::npos);
    EXPECT_TRUE(VerifyPassword("Secret", field));
}

TEST_F(UserInfoFileTest, APlainPasswordInMemoryIsSavedAsAVerifier) {
    TUserInfoList book;
    book.FilePassword = "plain-text";
    ASSERT_TRUE(book.SaveToFile(path));
    EXPECT_TRUE(IsPasswordVerifier(book.FilePassword));
    EXPECT_EQ(passwordField(book, path), book.FilePassword);
    EXPECT_EQ(readBytes(path).find(TthCommonUtils::Scramble("plain-text")), std::string::npos);
}

TEST_F(UserInfoFileTest, ReadPasswordReadsOnlyTheHeader) {
    const std::string verifier = MakePasswordVerifier("pw", 1000);
    TUserInfoList book;
    writeBytes(path, header(verifier) + int32le(3) + "not records at all");
    EXPECT_EQ(passwordField(book, path), verifier);
    writeBytes(path, header() + int32le(0));
    EXPECT_EQ(passwordField(book, path), "");
    writeBytes(path, header(verifier).substr(0, 20));
    std::string field = "stale";
    const ReadResult cut = book.ReadPassword(path, field);
    EXPECT_EQ(cut.status, ReadResult::Status::Damaged);
    EXPECT_EQ(cut.offset, static_cast<std::int64_t>(stored("1.00").size())); // the password field
    EXPECT_EQ(field, "");
    const std::string longLegacy(70000, 'p'); // beyond the first block read
    writeBytes(path, header(longLegacy) + int32le(0));
    EXPECT_EQ(passwordField(book, path), longLegacy);
    EXPECT_EQ(book.Count(), 0);
}

TEST_F(UserInfoFileTest, ACutAtAnyByteFailsCleanlyAndKeepsTheRecordsReadBefore) {
    const std::string verifier = MakePasswordVerifier("pw", 1000);
    TUserInfoList original;
    original.FilePassword = verifier;
    original.UseFilePassword = true;
    for (int n = 1; n <= 2; ++n)
        original.Add(model_test::filledRecord(n));
    ASSERT_TRUE(original.SaveToFile(path));
    const std::string full = readBytes(path);

    // Where each record ends, from the size of a file holding it alone.
    const std::size_t countEnd = header(verifier).size() + 4;
    auto storedSize = [&](int n) {
        TUserInfoList single;
        single.Add(model_test::filledRecord(n));
        EXPECT_TRUE(single.SaveToFile(dir.File("single.ZVN")));
        return readBytes(dir.File("single.ZVN")).size() - header().size() - 4;
    };
    const std::size_t firstEnd = countEnd + storedSize(2); // the last record is stored first
    ASSERT_EQ(firstEnd + storedSize(1), full.size());

    for (std::size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        writeBytes(path, full.substr(0, cut));
        TUserInfoList loaded;
        loaded.Add(std::make_unique<TUserInfo>());
        loaded.FilePassword = "old";
        const ReadResult result = loaded.LoadFromFile(path);
        const bool ok = result.ok();
        EXPECT_EQ(ok, cut >= header(verifier).size() && cut < countEnd);
        if (!ok) { // where it broke: in the header, or in the record the cut falls into
            EXPECT_EQ(result.status, ReadResult::Status::Damaged);
            EXPECT_GE(result.offset, cut < countEnd ? 0 : static_cast<std::int64_t>(countEnd));
            EXPECT_LE(result.offset, static_cast<std::int64_t>(cut));
            if (cut >= countEnd) {
                EXPECT_NE(result.message.find(cut < firstEnd ? "1 件目" : "2 件目"), std::string::npos)
                    << result.message;
            }
        }
        EXPECT_EQ(loaded.FilePassword, cut < header(verifier).size() ? "old" : verifier);
        const int complete = cut >= firstEnd ? 1 : 0;
        ASSERT_EQ(loaded.Count(), complete);
        if (complete == 1)
            model_test::expectSameRecord(*loaded.Items(0), *original.Items(1), true);
    }
}

TEST_F(UserInfoFileTest, ForeignFilesFailToLoad) {
    const std::string cases[] = {
        "Hello, this is a plain text file.\r\n",
        "\xEF\xBB\xBF\"name\",\"zip\"\r\n\"a\",\"b\"\r\n",
        model_test::samplePng() + std::string(200, 'x'),
        header() + int32le(INT_MAX),                              // a count with nothing behind it
        stored("1.00") + int32le(INT_MAX) + "abc",                // a length far past the end
        header() + int32le(2) + craftedRecord("x") + int32le(-1), // second record cut at once
    };
    for (const std::string& bytes : cases) {
        writeBytes(path, bytes);
        TUserInfoList book;
        EXPECT_FALSE(book.LoadFromFile(path)) << testing::PrintToString(bytes.substr(0, 16));
    }
    TUserInfoList book;
    EXPECT_FALSE(book.LoadFromFile(path));
    ASSERT_EQ(book.Count(), 1); // the first, complete record stays
    EXPECT_EQ(book.Items(0)->PerSonalName_1, "x");
}

TEST_F(UserInfoFileTest, FilesThatCannotBeOpenedGiveTheSystemError) {
    TUserInfoList book;
    book.Add(std::make_unique<TUserInfo>());
    const ReadResult missing = book.LoadFromFile(dir.File("missing.ZVN"));
    EXPECT_EQ(missing.status, ReadResult::Status::Missing);
    EXPECT_EQ(missing.Text(), dir.File("missing.ZVN") + ": No such file or directory");
    EXPECT_EQ(book.Count(), 0); // cleared before the open
    std::string field;
    EXPECT_EQ(book.ReadPassword(dir.File("missing.ZVN"), field).status, ReadResult::Status::Missing);
    const WriteResult noFolder = book.SaveToFile(dir.File("no-folder/book.ZVN"));
    EXPECT_EQ(noFolder.status, WriteResult::Status::CannotOpen);
    EXPECT_EQ(noFolder.Text(), dir.File("no-folder/book.ZVN") + ": No such file or directory");
    EXPECT_EQ(book.SaveToFile(dir.Path().string()).status, WriteResult::Status::NotAFile);
    EXPECT_EQ(book.LoadFromFile(dir.Path().string()).status, ReadResult::Status::NotAFile);
    const std::string pipe = dir.File("pipe.ZVN"); // nobody at the other end: must not wait
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(book.ReadPassword(pipe, field).status, ReadResult::Status::NotAFile);
    EXPECT_EQ(book.LoadFromFile(pipe).status, ReadResult::Status::NotAFile);
    EXPECT_EQ(book.SaveToFile(pipe).status, WriteResult::Status::NotAFile);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe)); // refused, not replaced
    EXPECT_FALSE(std::filesystem::exists(dir.File("no-folder")));
}

// Limits the size of any file this process writes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int);
};

TEST_F(UserInfoFileTest, AFailedSaveLeavesThePreviousFileWhole) {
    TUserInfoList small;
    small.Add(model_test::filledRecord(1));
    ASSERT_TRUE(small.SaveToFile(path));
    const std::string before = readBytes(path);

    TUserInfoList big;
    for (int n = 0; n < 40; ++n)
        big.Add(model_test::filledRecord(n));
    {
        FileSizeLimit limit(before.size() + 100);
        EXPECT_FALSE(big.SaveToFile(path));
        EXPECT_FALSE(big.SaveToFile(dir.File("new.ZVN")));
    }
    EXPECT_EQ(readBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(dir.File("new.ZVN")));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1); // no temporary file left behind
    EXPECT_TRUE(big.SaveToFile(path));
}

TEST_F(UserInfoFileTest, ADateNoReaderCouldParseFailsTheSaveAndWritesNothing) {
    TUserInfoList good;
    good.Add(std::make_unique<TUserInfo>());
    ASSERT_TRUE(good.SaveToFile(path));
    const std::string before = readBytes(path);

    const double badDates[] = {date(9999, 12, 31) + 1, date(1, 1, 1) - 1, std::nan("")};
    for (double bad : badDates) {
        TUserInfoList book;
        book.Add(std::make_unique<TUserInfo>())->CommonBirthday = bad;
        EXPECT_FALSE(book.SaveToFile(path));
        TUserInfoList history;
        history.Add(std::make_unique<TUserInfo>())->CommonHistoryObjectList.Add()->HistoryDate = bad;
        EXPECT_FALSE(history.SaveToFile(path));
    }
    EXPECT_EQ(readBytes(path), before);
    TUserInfoList edge;
    edge.Add(std::make_unique<TUserInfo>())->CommonBirthday = date(9999, 12, 31);
    edge.Items(0)->CommonRegistDate = date(1, 1, 1);
    EXPECT_TRUE(edge.SaveToFile(path));
}

} // namespace
