#pragma once
// Protects secrets that the program must be able to read back in plain form (the mail passwords)
// with a key that belongs to the current user: AES-256-GCM under a random 32-byte key kept in
// <key folder>/secret.key (mode 0600), created the first time something is protected. A protected
// text is printable: Marker, then base64 of nonce, cipher text and tag.
#include <string>
#include <string_view>

class SecretProtector {
public:
    static constexpr std::string_view Marker = "$zvaes256gcm$";
    static constexpr std::size_t KeyBytes = 32;

    // $XDG_CONFIG_HOME/Brimlow/Zorvane (when that variable holds an absolute path), else
    // $HOME/.config/Brimlow/Zorvane.
    static std::string DefaultKeyFolder();

    SecretProtector() : SecretProtector(DefaultKeyFolder()) {}
    explicit SecretProtector(std::string keyFolder) : FKeyFolder(std::move(keyFolder)) {}

    const std::string& KeyFolder() const { return FKeyFolder; }
    std::string KeyFileName() const { return FKeyFolder + "/secret.key"; }

    static bool IsProtected(std::string_view stored) { return stored.starts_with(Marker); }

    // Creates the key (and its folder, mode 0700) when there is none yet. False, with the reason in
    // *error, when there is no usable key.
    bool Protect(std::string_view plain, std::string& out, std::string* error = nullptr) const;
    // False for a text that was not made with this user's key or was changed since (the tag does not
    // match), a malformed text, or a missing key; the key is never created here.
    bool Unprotect(std::string_view stored, std::string& plain, std::string* error = nullptr) const;

private:
    bool loadKey(std::string& key, bool create, std::string* error) const;

    std::string FKeyFolder;
};
