#include "BookFileState.h"

#include "fileio.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <memory>

ReadResult BookFileState::Take(const std::string& path, BookFileState& state) {
    state = BookFileState{};
    ReadResult result;
    const int fd = openForReading(path, result);
    if (fd < 0)
        return result.status == ReadResult::Status::Missing ? ReadResult::Success(path) : result;
    struct stat st {};
    ::fstat(fd, &st);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(md.get(), EVP_sha256(), nullptr);
    std::uint64_t size = 0;
    const auto digest = [&](std::string_view piece) {
        EVP_DigestUpdate(md.get(), piece.data(), piece.size());
        size += piece.size();
    };
    if (const ReadResult read = readToEnd(fd, path, digest); !read)
        return read;
    unsigned int length = 0;
    EVP_DigestFinal_ex(md.get(), state.sha256.data(), &length);
    state.exists = true;
    state.size = size;
    state.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return ReadResult::Success(path);
}

bool BookFileState::ChangedSince(const BookFileState& before) const {
    if (!exists)
        return false;
    return !before.exists || size != before.size || sha256 != before.sha256;
}

std::string FormatLocalMinute(std::time_t time) {
    std::tm local{};
    ::localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
    return text;
}
