#pragma once
#include <string>
#include <string_view>

// Reads a whole file. On failure returns false and puts the system's reason into *error.
bool readWholeFile(const std::string& path, std::string& out, std::string* error = nullptr);
// The same, except that a file that does not exist reads as empty: settings and list files that
// were never written. Any other failure is still false, so a caller never overwrites a file it
// could not read.
bool readFileOrEmpty(const std::string& path, std::string& out, std::string* error = nullptr);

// Writes a file so that it is either wholly replaced or left as it was: the bytes go to a temporary
// file in the same folder, are flushed to disk and then renamed over the target. An existing
// target keeps its permissions.
bool writeFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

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
