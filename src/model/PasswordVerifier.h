#pragma once
// One-way verifiers of passwords that the system only has to check (the file password of a book,
// the start-up password): "$zvpbkdf2-sha256$<iterations>$<salt>$<hash>", salt and hash in base64,
// PBKDF2-HMAC-SHA256 over the password's code-page-932 bytes.
#include <string>
#include <string_view>

// Every verifier starts with this; a stored text without it is a legacy plain password.
inline constexpr std::string_view PasswordVerifierMarker = "$zvpbkdf2-sha256$";

// A new password may not begin with the marker: kept as a legacy password it would be taken for a
// verifier and could never be checked. The password dialog and zorvane-cli refuse such a password.
bool IsAllowedNewPassword(std::string_view password);

inline constexpr int DefaultPasswordIterations = 600000;
// A verifier asking for more is refused, so that a crafted file cannot stall a password try: three
// times the count the program writes, under a second per try on an ordinary machine.
inline constexpr int MaxPasswordIterations = 3 * DefaultPasswordIterations;

bool IsPasswordVerifier(std::string_view stored);

// A new verifier with a fresh random salt. Throws std::invalid_argument for an iteration count
// outside 1..MaxPasswordIterations and std::runtime_error when no random salt can be had.
std::string MakePasswordVerifier(std::string_view password, int iterations = DefaultPasswordIterations);

// For a verifier: true when the entered text hashes to it with its own salt and parameters; a
// malformed verifier accepts nothing. For a legacy password: byte-for-byte equality.
bool VerifyPassword(std::string_view entered, std::string_view stored);
