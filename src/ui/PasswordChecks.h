#pragma once
// The two password checks: the start-up password when the main window is first shown, and the
// file password before a protected address book is loaded. At most three entries; the third wrong
// one ends the program.
#include <functional>
#include <optional>
#include <string>

class QWidget;
class TFormPasswordAuth;

enum class PasswordCheckResult {
    Continue,  // right password, or none needed: go on (for a file: load it)
    Cancelled, // "終了" at a file prompt: do not load the file, keep the book as it is
    EndProgram // end the program now, without saving and without the unsaved-changes question
};

// Asks for a password once: the entry (CP932), or nothing when the user chose "終了".
using PasswordPrompt = std::function<std::optional<std::string>()>;

// The prompt as the program shows it: the dialog, modally.
PasswordPrompt PromptWith(TFormPasswordAuth& form);

// useSoftPassword and verifier come from the mail settings. "終了" ends the program at once;
// Cancelled is never returned.
PasswordCheckResult CheckStartupPassword(bool useSoftPassword, const std::string& verifier,
                                         const PasswordPrompt& ask, QWidget* parent);

// passwordField is the book's password field as ReadPassword gives it (a verifier or a legacy
// password); an empty field needs no password.
PasswordCheckResult CheckFilePassword(const std::string& passwordField, const PasswordPrompt& ask,
                                      QWidget* parent);
