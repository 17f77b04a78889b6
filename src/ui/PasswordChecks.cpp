#include "PasswordChecks.h"

#include <QGuiApplication>

#include "MessageTexts.h"
#include "Messages.h"
#include "PasswordVerifier.h"
#include "UnitFormPasswordAuth.h"

namespace {

constexpr int MaxTries = 3;

bool verify(const std::string& entry, const std::string& stored) {
    // The key derivation takes a noticeable moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool ok = false;
    try {
        ok = VerifyPassword(entry, stored);
    } catch (const std::exception&) {
        ok = false; // the hash could not be computed: no entry can be accepted
    }
    QGuiApplication::restoreOverrideCursor();
    return ok;
}

// Up to three prompts against stored. cancelResult is what "終了" means for this check.
PasswordCheckResult askUpToThreeTimes(const std::string& stored, const PasswordPrompt& ask, QWidget* parent,
                                      PasswordCheckResult cancelResult) {
    for (int attempt = 1; attempt <= MaxTries; ++attempt) {
        std::optional<std::string> entry = ask();
        if (!entry)
            return cancelResult;
        if (verify(*entry, stored))
            return PasswordCheckResult::Continue;
        Messages::instance().error(parent, QString::fromUtf8(MessageTexts::WrongPassword));
    }
    Messages::instance().error(parent, QString::fromUtf8(MessageTexts::TooManyWrongPasswords));
    return PasswordCheckResult::EndProgram;
}

} // namespace

PasswordPrompt PromptWith(TFormPasswordAuth& form) {
    return [&form]() -> std::optional<std::string> {
        std::string password;
        if (!form.Execute(password))
            return std::nullopt;
        return password;
    };
}

PasswordCheckResult CheckStartupPassword(bool useSoftPassword, const std::string& verifier,
                                         const PasswordPrompt& ask, QWidget* parent) {
    if (!useSoftPassword)
        return PasswordCheckResult::Continue;
    return askUpToThreeTimes(verifier, ask, parent, PasswordCheckResult::EndProgram);
}

PasswordCheckResult CheckFilePassword(const std::string& passwordField, const PasswordPrompt& ask,
                                      QWidget* parent) {
    if (passwordField.empty())
        return PasswordCheckResult::Continue;
    return askUpToThreeTimes(passwordField, ask, parent, PasswordCheckResult::Cancelled);
}
