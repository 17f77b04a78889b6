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

// Broadcast mail.
inline constexpr char MailSettingsDamaged[] = "設定ファイルが破損しているため設定を読み込めません";
inline constexpr char MailSettingsUnreadable[] = "設定ファイル（mail.dat）を読み込めません";
inline constexpr char MailPasswordsUnreadable[] =
    "保存されたパスワードを読み出せませんでした。設定画面で入力し直してください";
inline constexpr char MailNotConfigured[] =
    "メール送信設定が完了していないため使用できません\n設定ボタンから設定を行ってください";
inline constexpr char NoMailRecipients[] =
    "メール送信の対象がいないため使用できません\n送信対象者を抽出してください";

// CSV import and export. %1 stands for a line number or a count.
inline constexpr char TextNotInCp932[] = "%1行目に Shift-JIS で表せない文字があるため、インポートできません";
inline constexpr char TextNotShiftJis[] = "%1行目が Shift-JIS として読めないため、インポートできません";
inline constexpr char TextNotUtf8[] = "%1行目が UTF-8 として読めないため、インポートできません";
inline constexpr char ImportDone[] = "%1件の追加を完了しました";
inline constexpr char ExportDone[] = "%1件の出力を完了しました";

// Postal-code lookup; a key that cannot be looked up gets the message of no hit.
inline constexpr char ZipUnknown[] = "郵便番号が不明です";
inline constexpr char AddressUnknown[] = "住所が不明です";

// Postal-code dictionary update.
inline constexpr char ZipCheckFailed[] = "更新データを確認できませんでした。\n"
                                         "インターネット接続がされているか確認して下さい。\n"
                                         "セキュリティソフトを使っている場合はそちらも確認してください。";
inline constexpr char ZipNoUpdate[] = "データの更新はありませんでした。";
inline constexpr char ZipUpdateQuestion[] = "新しい更新データがありました\n"
                                            "更新を行いますか？\n"
                                            "データサイズが大きいため、接続速度によっては時間がかかります。";
inline constexpr char ZipUpdated[] = "更新しました。";
inline constexpr char ZipDownloadFailed[] = "更新データの取得に失敗しました。\n"
                                            "インターネット接続がされているか確認してください。\n"
                                            "セキュリティソフトを使っている場合はそちらも確認してください。";
// The server answered, but with files that are not in order: the connection is not to blame.
// The reason follows on the next line.
inline constexpr char ZipBadVersion[] = "更新サーバの版情報が正しくないため、更新を確認できませんでした。";
inline constexpr char ZipBadData[] = "更新データが正しくないため、郵便番号データを置き換えませんでした。";

// The text with its "%1" replaced by the argument.
inline std::string WithArgument(std::string_view text, std::string_view argument) {
    std::string out(text);
    if (const auto at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, argument);
    return out;
}

} // namespace MessageTexts
