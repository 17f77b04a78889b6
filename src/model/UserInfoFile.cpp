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
#include <stdexcept>

namespace {

const char kVersion[] = "1.00";

// Smallest stored record: 52 empty strings, the sex byte, two empty picture blocks and a history
// count. Used only to bound how much room a count read from the file may reserve.
constexpr std::size_t kMinRecordBytes = 52 * 4 + 1 + 2 * 4 + 4;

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

class RecordWriter {
public:
    explicit RecordWriter(ByteWriter& out) : FOut(out) {}

    bool Text(std::string_view text) {
        TthCommonUtils::WriteText(text, FOut);
        return true;
    }
    bool Flag(bool value) { return Text(value ? "-1" : "0"); }
    bool Date(TDateTime value) { return isWritableDate(value) && Text(formatDate(value)); }
    bool Sex(TThSex sex) {
        FOut.WriteByte(static_cast<std::uint8_t>(sex));
        return true;
    }
    bool Joint(const TJointNameObject& joint) {
        return Flag(joint.PrintData) && Text(joint.PrintName) && Text(joint.HonorificTitle);
    }
    bool Picture(const TPicture& picture) {
        TthCommonUtils::WritePicture(picture, FOut);
        return true;
    }
    bool History(const THistoryObjectList& history) {
        FOut.WriteInt32(history.Count());
        for (int i = history.Count() - 1; i >= 0; --i) {
            const THistoryObject* entry = history.Items(i);
            if (!Date(entry->HistoryDate) || !Text(entry->HistoryTitle) || !Text(entry->HistoryContent))
                return false;
        }
        return true;
    }

private:
    ByteWriter& FOut;
};

// Encodes the book into the file a piece at a time, so that a large book is never held twice;
// false when a value cannot be stored so that it reads back, or when writing fails.
bool writeBook(const TUserInfoList& book, AtomicFileWriter& file) {
    constexpr std::size_t kPiece = 1 << 20;
    ByteWriter out;
    out.Reserve(kPiece + (kPiece >> 2));
    RecordWriter writer(out);
    writer.Text(kVersion);
    writer.Text(book.FilePassword);
    out.WriteInt32(book.Count());
    for (int i = book.Count() - 1; i >= 0; --i) {
        if (!visitRecord(*book.Items(i), writer))
            return false;
        if (out.Bytes().size() >= kPiece) {
            if (!file.Write(out.Bytes()))
                return false;
            out.Clear();
        }
    }
    return file.Write(out.Bytes());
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
    bool Flag(bool& value) { return Text(FScratch) && parseBooleanText(FScratch, value); }
    bool Date(TDateTime& value) { return Text(FScratch) && parseDate(FScratch, value); }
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
        for (std::int32_t i = 0; i < count; ++i) {
            auto entry = std::make_unique<THistoryObject>();
            if (!Date(entry->HistoryDate) || !Text(entry->HistoryTitle) || !Text(entry->HistoryContent))
                return false;
            history.Add(std::move(entry));
        }
        return true;
    }

private:
    ByteReader& FIn;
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
