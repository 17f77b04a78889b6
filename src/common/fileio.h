#pragma once
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "ReadResult.h"
#include "WriteResult.h"

// Why a path that names a folder, a named pipe or a device is refused.
inline constexpr char NotARegularFileMessage[] =
    "通常のファイルではありません（フォルダ、名前付きパイプ、デバイスなど）";

// Why a symbolic link is not written through.
inline constexpr char DanglingLinkMessage[] = "シンボリックリンクのリンク先がありません";

// Opens a file for reading. Only a regular file is opened: a folder, a named pipe or a device is
// refused (NotAFile) without waiting, so that no reader hangs on a pipe nobody writes to. Returns
// the descriptor (the caller closes it), or -1 with the failure in `result`; `size` gets the size.
int openForReading(const std::string& path, ReadResult& result, std::uint64_t* size = nullptr);

// read(2), again as long as a signal interrupts it: bytes read, 0 at the end, -1 with errno.
long readRetrying(int fd, char* buffer, std::size_t size);

// Reads an open descriptor to its end, each piece read handed to `onPiece`, then closes it; a read
// that fails closes it too and returns the failure, naming `path`.
ReadResult readToEnd(int fd, const std::string& path, const std::function<void(std::string_view)>& onPiece);

// Reads a whole file.
ReadResult readWholeFile(const std::string& path, std::string& out);
// The same, except that a file that does not exist reads as empty: settings and list files that
// were never written. Any other failure is still a failure, so a caller never overwrites a file it
// could not read.
ReadResult readFileOrEmpty(const std::string& path, std::string& out);

// Where a writer puts the file named `path`, looked at before anything is opened: the path itself
// when nothing is there yet or a regular file is; when it is a symbolic link to a regular file, that
// file (all links resolved, so that it is replaced in its own folder and the link stays). Refused
// (NotAFile) are a folder, a named pipe, a device or a socket, a link to one of them and a link
// that leads nowhere: replacing any of them with a regular file would do harm the user never
// asked for. "-" is not special here; callers that take it for standard output check it first.
WriteResult resolveWriteTarget(const std::string& path, std::string& target);

// Writes a file so that it is either wholly replaced or left as it was: the bytes go to a temporary
// file ("NAME.tmp-XXXXXX") in the target's folder, are flushed to disk and then renamed over the
// target. The target is checked first (resolveWriteTarget). An existing target keeps its
// permissions.
WriteResult writeFileAtomic(const std::string& path, std::string_view data);

// Takes bytes piece by piece, in order; false when they could not be written, which stops the
// producer.
using PieceSink = std::function<bool(std::string_view)>;
// Hands a file's bytes to the sink it is given; false when a piece could not be written.
using PieceProducer = std::function<bool(const PieceSink&)>;
// The same for a file made in pieces; when a piece cannot be written the target is left as it was.
WriteResult writeFileAtomic(const std::string& path, const PieceProducer& produce);

// The same in pieces, for files too large to build in memory first: Open, Write as often as
// needed, then Commit. Anything not committed (a failed step, or destruction before Commit)
// removes the temporary file and leaves the target as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Open();
    bool Write(std::string_view data);
    bool Commit();
    // The last step's failure, with the system's reason; Ok while every step succeeded.
    const WriteResult& Result() const { return FResult; }
    std::string Error() const { return FResult.Text(); }

private:
    bool Fail(WriteResult::Status status, int err);
    void Discard();

    std::string FPath;
    std::string FTarget; // FPath with its links resolved
    std::string FTemp;
    int FFd = -1;
    WriteResult FResult;
};

// Removes from `folder` (and its sub-folders when `recursive`) the temporary files of writers that
// were killed before they finished: "*.tmp-XXXXXX" regular files unchanged for a day that no
// process holds. A writer keeps an exclusive lock on its temporary file while it writes; the
// system drops the lock when the writer ends, however it ends. Returns how many were removed.
int removeStaleTempFiles(const std::string& folder, bool recursive, std::time_t now = std::time(nullptr));
