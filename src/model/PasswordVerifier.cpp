#include "PasswordVerifier.h"

#include "Base64.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <stdexcept>

namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32; // SHA-256
constexpr std::size_t kMaxSaltBytes = 1024;

std::string derive(std::string_view password, std::string_view salt, int iterations) {
    std::string hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(hash.size()),
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return hash;
}

bool sameBytes(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

struct VerifierParts {
    int iterations = 0;
    std::string salt;
    std::string hash;
};

bool parseVerifier(std::string_view stored, VerifierParts& parts) {
    std::string_view rest = stored.substr(PasswordVerifierMarker.size());
    std::size_t d1 = rest.find('$');
    if (d1 == std::string_view::npos)
        return false;
    std::size_t d2 = rest.find('$', d1 + 1);
    if (d2 == std::string_view::npos || rest.find('$', d2 + 1) != std::string_view::npos)
        return false;
    std::string_view count = rest.substr(0, d1);
    if (count.empty() || count.size() > 9 || count[0] == '0')
        return false;
    auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), parts.iterations);
    if (ec != std::errc() || end != count.data() + count.size() || parts.iterations < 1 ||
        parts.iterations > MaxPasswordIterations)
        return false;
    if (!Base64Decode(rest.substr(d1 + 1, d2 - d1 - 1), parts.salt) || parts.salt.empty() ||
        parts.salt.size() > kMaxSaltBytes)
        return false;
    return Base64Decode(rest.substr(d2 + 1), parts.hash) && parts.hash.size() == kHashBytes;
}

} // namespace

bool IsPasswordVerifier(std::string_view stored) {
    return stored.starts_with(PasswordVerifierMarker);
}

bool IsAllowedNewPassword(std::string_view password) {
    return !IsPasswordVerifier(password);
}

std::string MakePasswordVerifier(std::string_view password, int iterations) {
    if (iterations < 1 || iterations > MaxPasswordIterations)
        throw std::invalid_argument("password iteration count out of range");
    std::string salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("no random salt available");
    return std::string(PasswordVerifierMarker) + std::to_string(iterations) + "$" + Base64Encode(salt) + "$" +
           Base64Encode(derive(password, salt, iterations));
}

bool VerifyPassword(std::string_view entered, std::string_view stored) {
    if (!IsPasswordVerifier(stored))
        return sameBytes(entered, stored);
    VerifierParts parts;
    if (!parseVerifier(stored, parts))
        return false;
    return sameBytes(derive(entered, parts.salt, parts.iterations), parts.hash);
}
