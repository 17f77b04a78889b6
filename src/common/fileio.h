#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ReadResult.h"

// Why a path that names a folder, a named pipe or a device is refused.
inline constexpr char NotARegularFileMessage[] =
    "通常のファイルではありません（フォルダ、名前付きパイプ、デバイスなど）";

// Opens a file for reading. Only a regular file is opened: a folder, a named pipe or a device is
// refused (NotAFile) without waiting, so that no reader hangs on a pipe nobody writes to. Returns
// the descriptor (the caller closes it), or -1 with the failure in `result`; `size` gets the size.
int openForReading(const std::string& path, ReadResult& result, std::uint64_t* size = nullptr);

// read(2), again as long as a signal interrupts it: bytes read, 0 at the end, -1 with errno.
long readRetrying(int fd, char* buffer, std::size_t size);

// Reads a whole file.
ReadResult readWholeFile(const std::string& path, std::string& out);
// The same, except that a file that does not exist reads as empty: settings and list files that
// were never written. Any other failure is still a failure, so a caller never overwrites a file it
// could not read.
ReadResult readFileOrEmpty(const std::string& path, std::string& out);

// Writes a file so that it is either wholly replaced or left as it was: the bytes go to a temporary
// file in the same folder, are flushed to disk and then renamed over the target. An existing
// target keeps its permissions.
bool writeFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

// Takes bytes piece by piece, in order; false when they could not be written, which stops the
// producer.
using PieceSink = std::function<bool(std::string_view)>;
// Hands a file's bytes to the sink it is given; false when a piece could not be written.
using PieceProducer = std::function<bool(const PieceSink&)>;
// The same for a file made in pieces; when a piece cannot be written the target is left as it was.
bool writeFileAtomic(const std::string& path, const PieceProducer& produce, std::string* error = nullptr);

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
    // The system's reason for the last failure, with the target's path.
    const std::string& Error() const { return FError; }

private:
    bool Fail(int err);
    void Discard();

    std::string FPath;
    std::string FTemp;
    int FFd = -1;
    std::string FError;
};
