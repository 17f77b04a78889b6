#pragma once
// The fixed messages that zorvane-cli and the windows both show, so that the two say the same.
// UTF-8: they go to a terminal or into a message box, never into a data file.
#include <string>
#include <string_view>

namespace MessageTexts {

inline constexpr char LoadFailed[] =
    "指定されたファイルは、破損しているか本ソフト用のファイルではないため開けません";
inline constexpr char SaveFailed[] = "ファイルの保存に失敗しました";
inline constexpr char WrongPassword[] = "パスワードが違います";
inline constexpr char TooManyWrongPasswords[] = "規定の回数パスワードを間違えたため、ソフトを終了します";
// %1 stands for the verifier marker.
inline constexpr char PasswordBeginsWithMarker[] = "「%1」で始まるパスワードは設定できません";

// The text with its "%1" replaced by the argument.
inline std::string WithArgument(std::string_view text, std::string_view argument) {
    std::string out(text);
    if (const auto at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, argument);
    return out;
}

} // namespace MessageTexts
