#include "SecretProtector.h"

#include "Base64.h"
#include "fileio.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr std::size_t NonceBytes = 12;
constexpr std::size_t TagBytes = 16;

void setError(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
}

std::string systemError(const std::string& path) {
    return path + ": " + std::strerror(errno);
}

// mkdir -p with mode 0700 for every folder it creates.
bool makeFolders(const std::string& folder, std::string* error) {
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/')
            continue;
        std::string part = folder.substr(0, pos);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            setError(error, systemError(part));
            return false;
        }
    }
    return true;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}
unsigned char* bytes(std::string& s) {
    return reinterpret_cast<unsigned char*>(s.data());
}

} // namespace

std::string SecretProtector::DefaultKeyFolder() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            const passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : "/tmp";
        }
        base = std::string(home) + "/.config";
    }
    return base + "/Brimlow/Zorvane";
}

bool SecretProtector::loadKey(std::string& key, bool create, std::string* error) const {
    const std::string path = KeyFileName();
    const ReadResult read = readWholeFile(path, key);
    if (read) {
        if (key.size() != KeyBytes) {
            setError(error, path + ": not a key of " + std::to_string(KeyBytes) + " bytes");
            return false;
        }
        return true;
    }
    if (read.status != ReadResult::Status::Missing || !create) {
        setError(error, read.Text());
        return false;
    }

    // A new key goes to a private temporary file first and is linked into place only when it is
    // complete, so that nobody ever reads half a key; if another process got there first, its key
    // is the one to use.
    if (!makeFolders(FKeyFolder, error))
        return false;
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = ::mkstemp(tmp.data()); // mode 0600
    if (fd < 0) {
        setError(error, systemError(path));
        return false;
    }
    std::string fresh(KeyBytes, '\0');
    bool written = RAND_bytes(bytes(fresh), static_cast<int>(fresh.size())) == 1 && ::fchmod(fd, 0600) == 0 &&
                   ::write(fd, fresh.data(), fresh.size()) == static_cast<ssize_t>(fresh.size()) &&
                   ::fsync(fd) == 0;
    int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(tmp.c_str());
        errno = writeErrno;
        setError(error, systemError(path));
        return false;
    }
    int linked = ::link(tmp.c_str(), path.c_str());
    int linkErrno = errno;
    ::unlink(tmp.c_str());
    OPENSSL_cleanse(fresh.data(), fresh.size());
    if (linked != 0 && linkErrno != EEXIST) {
        errno = linkErrno;
        setError(error, systemError(path));
        return false;
    }
    return loadKey(key, false, error);
}

bool SecretProtector::Protect(std::string_view plain, std::string& out, std::string* error) const {
    std::string key;
    if (!loadKey(key, true, error))
        return false;
    std::string nonce(NonceBytes, '\0');
    if (RAND_bytes(bytes(nonce), static_cast<int>(nonce.size())) != 1) {
        setError(error, "no random numbers available");
        return false;
    }
    std::string cipher(plain.size(), '\0');
    std::string tag(TagBytes, '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    bool ok =
        ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceBytes), nullptr) == 1 &&
        EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1 &&
        // The marker is authenticated too, so a text cannot be moved to another format version.
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(Marker), static_cast<int>(Marker.size())) == 1 &&
        EVP_EncryptUpdate(ctx.get(), bytes(cipher), &length, bytes(plain), static_cast<int>(plain.size())) ==
            1 &&
        EVP_EncryptFinal_ex(ctx.get(), bytes(cipher) + length, &finalLength) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagBytes), tag.data()) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        setError(error, "encryption failed");
        return false;
    }
    out = std::string(Marker) + Base64Encode(nonce + cipher + tag);
    return true;
}

bool SecretProtector::Unprotect(std::string_view stored, std::string& plain, std::string* error) const {
    std::string raw;
    if (!IsProtected(stored) || !Base64Decode(stored.substr(Marker.size()), raw) ||
        raw.size() < NonceBytes + TagBytes) {
        setError(error, "not a protected text");
        return false;
    }
    std::string key;
    if (!loadKey(key, false, error))
        return false;
    std::string_view all(raw);
    std::string_view nonce = all.substr(0, NonceBytes);
    std::string_view cipher = all.substr(NonceBytes, raw.size() - NonceBytes - TagBytes);
    std::string tag(all.substr(raw.size() - TagBytes));
    std::string result(cipher.size(), '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    bool ok =
        ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceBytes), nullptr) == 1 &&
        EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1 &&
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(Marker), static_cast<int>(Marker.size())) == 1 &&
        EVP_DecryptUpdate(ctx.get(), bytes(result), &length, bytes(cipher),
                          static_cast<int>(cipher.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagBytes), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx.get(), bytes(result) + length, &finalLength) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!ok) {
        OPENSSL_cleanse(result.data(), result.size());
        setError(error, "the protected text does not match this user's key");
        return false;
    }
    plain = std::move(result);
    return true;
}
