// The address-book file: LoadFromFile, SaveToFile and ReadPassword of TUserInfoList.
#include "UnitUserInfo.h"

#include "ByteReader.h"
#include "ByteWriter.h"
#include "PasswordVerifier.h"
#include "ThCommonUtils.h"
#include "fileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

const char kVersion[] = "1.00";

// Smallest stored record: 52 empty strings, the sex byte, two empty picture blocks and a history
// count. Used only to bound how much room a count read from the file may reserve.
constexpr std::size_t kMinRecordBytes = 52 * 4 + 1 + 2 * 4 + 4;
// Smallest stored history entry: three empty strings.
constexpr std::size_t kMinHistoryBytes = 3 * 4;

// The fields of one record in file order. Reader and writer walk the same list, so the layout is
// written down once.
template <class Record, class Visitor> bool visitRecord(Record& r, Visitor& v) {
    return v.Text(r.PerSonalKana_1) && v.Text(r.PerSonalKana_2) && v.Text(r.PerSonalName_1) &&
           v.Text(r.PerSonalName_2) && v.Text(r.PerSonalHonorificTitle) && v.Text(r.PerSonalZip_1) &&
           v.Text(r.PerSonalZip_2) && v.Text(r.PerSonalAddress_1) && v.Text(r.PerSonalAddress_2) &&
           v.Text(r.PerSonalTel_1) && v.Text(r.PerSonalTel_2) && v.Text(r.PerSonalTel_3) &&
           v.Text(r.PerSonalMail_1) && v.Text(r.PerSonalMail_2) && v.Text(r.PerSonalHomePage) &&
           v.Sex(r.PersonalSex) && v.Text(r.OfficeKana) && v.Text(r.OfficeName) && v.Text(r.OfficeZip_1) &&
           v.Text(r.OfficeZip_2) && v.Text(r.OfficeAddress_1) && v.Text(r.OfficeAddress_2) &&
           v.Text(r.OfficeTel_1) && v.Text(r.OfficeTel_2) && v.Text(r.OfficeTel_3) &&
           v.Text(r.OfficeMail_1) && v.Text(r.OfficeMail_2) && v.Text(r.OfficeHomePage) &&
           v.Text(r.OfficePost) && v.Text(r.OfficeOfficialPosition) && v.Joint(r.CommonJointNameObj_1) &&
           v.Joint(r.CommonJointNameObj_2) && v.Joint(r.CommonJointNameObj_3) &&
           v.Joint(r.CommonJointNameObj_4) && v.Text(r.CommonMemo) && v.Flag(r.CommonPrintCheck) &&
           v.Flag(r.CommonUseTypePersonal) && v.Date(r.CommonRegistDate) && v.Date(r.CommonBirthday) &&
           v.Text(r.CommonCategory_1) && v.Text(r.CommonCategory_2) && v.Text(r.CommonInsertStr_1) &&
           v.Text(r.CommonInsertStr_2) && v.Text(r.CommonInsertStr_3) && v.Text(r.CommonInsertStr_4) &&
           v.Picture(r.CommonImg_1) && v.Picture(r.CommonImg_2) && v.History(r.CommonHistoryObjectList);
}

// --- writing -------------------------------------------------------------------------------------

bool isWritableDate(TDateTime value) {
    // A date outside years 1..9999 would be written as text that no reader accepts.
    static const TDate first = [] {
        TDateTime d = 0;
        tryEncodeDate(1, 1, 1, d);
        return d;
    }();
    static const TDate last = [] {
        TDateTime d = 0;
        tryEncodeDate(9999, 12, 31, d);
        return d;
    }();
    if (!std::isfinite(value))
        return false;
    const TDate day = dateOf(value);
    return day >= first && day <= last;
}

// The book's bytes, encoded straight into a fixed piece of memory that goes to the file whenever it
// is full: one room check per field and no zero-filling or regrowing of a string per field, and a
// large book is never held twice.
class RecordWriter {
public:
    static constexpr std::size_t kPiece = 1 << 20;

    explicit RecordWriter(AtomicFileWriter& file) : FFile(file), FPiece(new char[kPiece]) {}

    bool Text(std::string_view text) {
        Int32(checkedLength(text.size()));
        while (!text.empty()) { // a text larger than the piece goes in piece by piece
            const std::size_t n = std::min(text.size(), kPiece);
            TthCommonUtils::ScrambleTo(text.data(), n, Room(n));
            text.remove_prefix(n);
        }
        return true;
    }
    bool Flag(bool value) { return Text(value ? "-1" : "0"); }
    bool Date(TDateTime value) {
        if (!isWritableDate(value))
            return false;
        char text[kDateTextRoom];
        return Text(std::string_view(text, static_cast<std::size_t>(formatDateTo(value, text) - text)));
    }
    bool Sex(TThSex sex) {
        *Room(1) = static_cast<char>(sex);
        return true;
    }
    bool Joint(const TJointNameObject& joint) {
        return Flag(joint.PrintData) && Text(joint.PrintName) && Text(joint.HonorificTitle);
    }
    bool Picture(const TPicture& picture) {
        if (picture.kind == TPicture::None) { // most records have none
            Int32(0);
            return true;
        }
        ByteWriter block;
        TthCommonUtils::WritePicture(picture, block);
        Flush();
        return FOk && (FOk = FFile.Write(block.Bytes()));
    }
    bool History(const THistoryObjectList& history) {
        Int32(history.Count());
        for (int i = history.Count() - 1; i >= 0; --i) {
            const THistoryObject* entry = history.Items(i);
            if (!Date(entry->HistoryDate) || !Text(entry->HistoryTitle) || !Text(entry->HistoryContent))
                return false;
        }
        return true;
    }
    void Int32(std::int32_t value) {
        const auto v = static_cast<std::uint32_t>(value);
        char* p = Room(4);
        p[0] = static_cast<char>(v & 0xFF);
        p[1] = static_cast<char>((v >> 8) & 0xFF);
        p[2] = static_cast<char>((v >> 16) & 0xFF);
        p[3] = static_cast<char>((v >> 24) & 0xFF);
    }
    // Sends what the piece holds to the file; false once any write failed.
    bool Flush() {
        if (FOk && FUsed > 0)
            FOk = FFile.Write(std::string_view(FPiece.get(), FUsed));
        FUsed = 0;
        return FOk;
    }

private:
    static std::int32_t checkedLength(std::size_t size) {
        if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::length_error("data too large for a 32-bit length");
        return static_cast<std::int32_t>(size);
    }
    // Room for `count` (at most kPiece) more bytes, to be filled by the caller.
    char* Room(std::size_t count) {
        if (kPiece - FUsed < count)
            Flush();
        char* p = FPiece.get() + FUsed;
        FUsed += count;
        return p;
    }

    AtomicFileWriter& FFile;
    std::unique_ptr<char[]> FPiece;
    std::size_t FUsed = 0;
    bool FOk = true;
};

// The save walks records far apart in memory, in the order opposite to the one they were made in,
// and would otherwise wait on memory at nearly every field: the next record is asked for while
// this one is encoded.
void prefetchRecord(const TUserInfo* record) {
    const char* p = reinterpret_cast<const char*>(record);
    for (std::size_t offset = 0; offset < sizeof(TUserInfo); offset += 64)
        __builtin_prefetch(p + offset);
}

// False when a value cannot be stored so that it reads back, or when writing fails.
bool writeBook(const TUserInfoList& book, AtomicFileWriter& file) {
    RecordWriter writer(file);
    writer.Text(kVersion);
    writer.Text(book.FilePassword);
    writer.Int32(book.Count());
    for (int i = book.Count() - 1; i >= 0; --i) {
        if (i > 0)
            prefetchRecord(book.Items(i - 1));
        if (!visitRecord(*book.Items(i), writer))
            return false;
    }
    return writer.Flush();
}

// --- reading -------------------------------------------------------------------------------------

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
           });
}

// "-1"/"0" as written; also any integer or decimal fraction (zero is false) and True/False.
bool parseBooleanText(std::string_view text, bool& value) {
    if (equalsIgnoreCase(text, "true") || equalsIgnoreCase(text, "false")) {
        value = equalsIgnoreCase(text, "true");
        return true;
    }
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false, nonZero = false;
    auto readDigits = [&] {
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            digits = true;
            nonZero = nonZero || text[i] != '0';
        }
    };
    readDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        readDigits();
    }
    if (!digits || i != text.size())
        return false;
    value = nonZero;
    return true;
}

// Reads the fields in file order and remembers where the last one began, so that a failure can
// say where the file broke.
class RecordReader {
public:
    explicit RecordReader(ByteReader& in) : FIn(in) {}

    std::uint64_t FieldStart() const { return FFieldStart; }

    bool Text(std::string& text) {
        FFieldStart = FIn.Position();
        return TthCommonUtils::ReadText(FIn, text);
    }
    // Switches and dates are short texts: unscrambled into a small buffer, not into a string.
    bool Flag(bool& value) {
        std::string_view text;
        return ShortText(text) && parseBooleanText(text, value);
    }
    bool Date(TDateTime& value) {
        std::string_view text;
        return ShortText(text) && parseDate(text, value);
    }
    bool Sex(TThSex& sex) {
        FFieldStart = FIn.Position();
        std::uint8_t b = 0;
        if (!FIn.ReadByte(b))
            return false;
        sex = static_cast<TThSex>(b); // kept as stored
        return true;
    }
    bool Joint(TJointNameObject& joint) {
        return Flag(joint.PrintData) && Text(joint.PrintName) && Text(joint.HonorificTitle);
    }
    bool Picture(TPicture& picture) {
        FFieldStart = FIn.Position();
        return TthCommonUtils::ReadPicture(picture, FIn);
    }
    bool History(THistoryObjectList& history) {
        FFieldStart = FIn.Position();
        std::int32_t count = 0;
        if (!FIn.ReadInt32(count))
            return false;
        // Room for the entries the rest of the file can hold at most, so that a damaged count
        // reserves nothing it cannot fill.
        if (count > 0)
            history.Reserve(
                static_cast<int>(std::min<std::uint64_t>(count, FIn.Remaining() / kMinHistoryBytes)));
        for (std::int32_t i = 0; i < count; ++i) {
            auto entry = std::make_unique<THistoryObject>(TDate(0)); // not today: the date is read next
            if (!Date(entry->HistoryDate) || !Text(entry->HistoryTitle) || !Text(entry->HistoryContent))
                return false;
            history.Add(std::move(entry));
        }
        return true;
    }

private:
    bool ShortText(std::string_view& text) {
        FFieldStart = FIn.Position();
        std::int32_t length = 0;
        if (!FIn.ReadInt32(length))
            return false;
        if (length <= 0) {
            text = {};
            return true;
        }
        std::string_view bytes;
        if (!FIn.ReadView(static_cast<std::size_t>(length), bytes))
            return false;
        char* to = FShort;
        if (bytes.size() > sizeof(FShort)) { // any length reads; only the usual ones fit the buffer
            FScratch.resize(bytes.size());
            to = FScratch.data();
        }
        TthCommonUtils::ScrambleTo(bytes.data(), bytes.size(), to);
        text = std::string_view(to, bytes.size());
        return true;
    }

    ByteReader& FIn;
    char FShort[32];
    std::string FScratch;
    std::uint64_t FFieldStart = 0;
};

ReadResult readHeader(const std::string& fileName, ByteReader& in, std::string& password) {
    RecordReader reader(in);
    std::string version; // read and not looked at
    if (reader.Text(version) && reader.Text(password))
        return ReadResult::Success(fileName);
    return ReadResult::DamagedAt(fileName, static_cast<std::int64_t>(reader.FieldStart()),
                                 "住所録ファイルの見出し（版とパスワード）を読めません");
}

// An address-book file opened for reading; it is read in blocks, never held whole.
class InputFile {
public:
    explicit InputFile(const std::string& fileName) { FFd = openForReading(fileName, FOpened, &FSize); }
    ~InputFile() {
        if (FFd >= 0)
            ::close(FFd);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const ReadResult& Opened() const { return FOpened; }
    ByteReader Reader() const { return ByteReader(FFd, FSize); }

private:
    ReadResult FOpened;
    int FFd = -1;
    std::uint64_t FSize = 0;
};

} // namespace

ReadResult TUserInfoList::LoadFromFile(const std::string& fileName) {
    Clear();
    InputFile file(fileName);
    if (!file.Opened())
        return file.Opened();
    ByteReader in = file.Reader();

    std::string password;
    if (ReadResult header = readHeader(fileName, in, password); !header)
        return header;
    // A legacy file holds the password itself; from now on only its verifier is kept.
    if (!password.empty() && !IsPasswordVerifier(password))
        password = MakePasswordVerifier(password);
    FilePassword = password;
    UseFilePassword = !FilePassword.empty();

    std::int32_t count = 0;
    if (in.Remaining() >= 4)
        in.ReadInt32(count);
    if (count > 0)
        FItems.reserve(
            static_cast<std::size_t>(std::min<std::uint64_t>(count, in.Remaining() / kMinRecordBytes)));
    RecordReader reader(in);
    for (std::int32_t i = 0; i < count; ++i) {
        auto record = std::make_unique<TUserInfo>();
        if (!visitRecord(*record, reader)) // the records read so far stay
            return ReadResult::DamagedAt(fileName, static_cast<std::int64_t>(reader.FieldStart()),
                                         std::to_string(i + 1) + " 件目のレコード（全 " +
                                             std::to_string(count) + " 件）を読めません");
        Add(std::move(record));
    }
    return ReadResult::Success(fileName);
}

WriteResult TUserInfoList::SaveToFile(const std::string& fileName) {
    // Only a verifier ever reaches a file, never the password itself.
    if (!FilePassword.empty() && !IsPasswordVerifier(FilePassword))
        FilePassword = MakePasswordVerifier(FilePassword);
    // Open the target as the platform would for writing, so that a missing folder or a read-only
    // file is reported with the system's reason; the bytes themselves go in atomically, so a failed
    // save leaves the previous file whole.
    // A pipe, a device or a link to nothing is refused before anything is opened.
    std::string target;
    if (WriteResult checked = resolveWriteTarget(fileName, target); !checked)
        return checked;
    // Non-blocking, so that a named pipe nobody reads from is refused rather than waited on.
    bool created = true;
    int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = ::open(fileName.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }
    if (fd < 0 && errno != ENXIO) // ENXIO: a pipe without a reader or a device without a driver
        return WriteResult::FromErrno(WriteResult::Status::CannotOpen, fileName, errno);
    struct stat st {};
    const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (fd >= 0)
        ::close(fd);
    if (!regular)
        return WriteResult::Failure(WriteResult::Status::NotAFile, fileName, NotARegularFileMessage);

    AtomicFileWriter file(fileName);
    bool written = false;
    try {
        written = file.Open() && writeBook(*this, file) && file.Commit();
    } catch (const std::length_error&) {
        written = false;
    }
    if (!written && created)
        ::unlink(fileName.c_str());
    if (!written)
        return WriteResult::Failure(WriteResult::Status::WriteFailed, fileName, file.Result().message);
    return WriteResult::Success(fileName);
}

ReadResult TUserInfoList::ReadPassword(const std::string& fileName, std::string& password) {
    password.clear();
    InputFile file(fileName);
    if (!file.Opened())
        return file.Opened();
    ByteReader in = file.Reader();
    ReadResult result = readHeader(fileName, in, password);
    if (!result)
        password.clear();
    return result;
}
