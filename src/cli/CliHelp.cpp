#include "CliHelp.h"

#include <string>
#include <string_view>

#include "CliCommand.h"

namespace {

struct ExitCode {
    int code;
    const char* meaning;
};
const ExitCode kExitCodes[] = {
    {0, "成功"},
    {1, "使い方の誤り・ファイルを開けない・保存できない"},
    {2, "壊れたファイル・保存できない入力"},
    {3, "パスワードが違う"},
};

const char kPasswordStdin[] = "パスワードを標準入力の一行目から読みます (プロセス一覧に表示されません)。";

template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

// Text for one troff line: backslashes and minus signs as troff wants them, and no line that
// starts like a request.
std::string troff(std::string_view text) {
    std::string out;
    if (!text.empty() && (text[0] == '.' || text[0] == '\''))
        out = "\\&";
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

} // namespace

void printUsage(std::ostream& out) {
    out << "使い方:\n";
    for (const CliCommand& command : CliCommands()) {
        out << "  zorvane-cli " << command.name << ' ' << command.arguments << '\n';
        forEachLine(command.description, [&](std::string_view line) { out << "      " << line << '\n'; });
    }
    out << "  --password-stdin は" << kPasswordStdin << '\n';
    out << "終了コード:";
    for (const ExitCode& e : kExitCodes)
        out << ' ' << e.code << ' ' << e.meaning
            << (e.code == kExitCodes[std::size(kExitCodes) - 1].code ? "" : "、");
    out << '\n';
}

void printManPage(std::ostream& out) {
    // Left-aligned and unhyphenated: groff would otherwise stretch the blanks around Japanese text,
    // which it cannot break.
    out << ".TH ZORVANE\\-CLI 1 \"\" \"Zorvane\" \"User Commands\"\n"
           ".ad l\n"
           ".nh\n"
           ".SH 名前\n"
           "zorvane\\-cli \\- Hakumo の住所録をコマンドラインで扱う\n"
           ".SH 書式\n";
    for (const CliCommand& command : CliCommands())
        out << ".B zorvane\\-cli " << troff(command.name) << "\n" << troff(command.arguments) << "\n.br\n";
    out << ".SH 説明\n"
           "zorvane\\-cli は Hakumo (zorvane) と同じコアで\n"
           "住所録ファイル、設定ファイル、データフォルダを扱うコマンドラインの道具です。\n"
           "端末の文字は UTF\\-8 です。\n"
           ".SH コマンド\n";
    for (const CliCommand& command : CliCommands()) {
        out << ".TP\n.B zorvane\\-cli " << troff(command.name) << ' ' << troff(command.arguments) << '\n';
        bool first = true;
        forEachLine(command.description, [&](std::string_view line) {
            out << (first ? "" : ".br\n") << troff(line) << '\n';
            first = false;
        });
    }
    out << ".TP\n.B zorvane\\-cli help\n使い方を表示します。\n"
           ".SH オプション\n"
           ".TP\n.BI \\-\\-password \" PW\"\n住所録ファイルのパスワード。\n"
           ".TP\n.B \\-\\-password\\-stdin\n"
        << troff(kPasswordStdin) << "\n.SH 終了コード\n";
    for (const ExitCode& e : kExitCodes)
        out << ".TP\n.B " << e.code << '\n' << troff(e.meaning) << '\n';
    out << ".SH 環境変数\n"
           ".TP\n.B ZORVANE_DATA_DIR\n"
           "データフォルダ。ないときは $XDG_DATA_HOME/Brimlow/Zorvane "
           "(既定は ~/.local/share/Brimlow/Zorvane)。\n"
           ".SH ファイル\n"
           ".TP\n.I share/zorvane/\n"
           "プログラムの bin フォルダと並ぶ、インストールされたデータ。\n"
           ".br\n"
           "データフォルダにないファイルはここから写されます。\n";
}
