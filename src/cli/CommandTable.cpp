#include "CliCommand.h"
#include "cmd_barcode.h"
#include "cmd_build.h"
#include "cmd_check_addresses.h"
#include "cmd_csv.h"
#include "cmd_dump.h"
#include "cmd_duplicates.h"
#include "cmd_import_vcard.h"
#include "cmd_print_address.h"
#include "cmd_print_fax.h"
#include "cmd_print_karute.h"
#include "cmd_print_list.h"
#include "cmd_printers.h"
#include "cmd_send_mail.h"
#include "cmd_update_zip.h"
#include "cmd_zip.h"

namespace {
constexpr bool NeedsQt = true;
constexpr bool WithoutQt = false;
} // namespace

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = {
        {"dump", "BOOK.ZVN [--password PW | --password-stdin]",
         "住所録ファイルを JSON (UTF-8) にして標準出力に書き出します。", NeedsQt, runDumpCommand},
        {"build", "JSON OUT.ZVN [--force] [--password PW | --password-stdin]",
         "{\"records\": [...]} の JSON から住所録ファイルを作ります (JSON に - を指定すると標準入力)。\n"
         "レコードと履歴は JSON の順に並び、dump の出力はそのまま build に使えます。\n"
         "OUT.ZVN を他の人が開いているとき、または読み取り専用のときは書き込まず 4 で終わります "
         "(--force: 開いている人がいても書き込みます)。",
         WithoutQt, runBuildCommand},
        {"barcode", "郵便番号 住所 [--map 文字対応]",
         "カスタマバーコードの文字列を作ります (詳しくは zorvane-cli barcode --help)。", WithoutQt,
         runBarcodeCommand},
        {"print-address",
         "BOOK.ZVN (--out FILE.pdf | --printer プリンタ名) [--paper 用紙] [--horizontal] [--sender N "
         "[--sender-office] "
         "[--sender-zip-in-block]] [--barcode] [--insert 1,2,3,4] [--control 印刷コントロール] [--mark "
         "マーク] "
         "[--font フォント名] [--label メーカー/型番] [--layout-from-config] [--offset X,Y] "
         "[--greeting-year YYYY] [--include-mourning] [--record-sent [--force]] "
         "[--password PW | --password-stdin]",
         "印刷マークの付いた宛名を、住所録を開いたときの一覧の順に一件一ページで PDF にします "
         "(画面は不要)。\n"
         "用紙: 郵政 (既定), エコー, 年賀, 暑中, 長形2号, 長形3号, 長形4号, 長形3号(横), 角形2号, 角形3号。\n"
         "既定は縦書き、差出人なし、バーコードなし、用紙と向きの既定の枠。--sender は 1〜5 (差出人１〜５)、\n"
         "--sender-office で会社用の内容、--sender-zip-in-block で差出人の郵便番号を差出人欄の一行目に。\n"
         "--control: 個人名, 会社御中, 会社部署御中, 会社部署役職殿, 会社部署役職名前。"
         "--mark: 請求書在中 など (縦横は書き方に合わせます)。\n"
         "--label: データフォルダの paper.cfg のラベル (例: ヒサゴ/OP3004) を A4 "
         "の用紙に一枚目の一片目から並べます "
         "(横書き、差出人なし)。\n"
         "--layout-from-config: config.ini に保存したその用紙のレイアウト (枠、オプション、フォント)。"
         "--offset X,Y: 印刷位置を右へ X、下へ Y ミリずらします (±10、小数一桁まで)。\n"
         "--printer: PDF の代わりに CUPS のプリンタへ送ります (lp を使います。--offset "
         "がなければそのプリンタの印刷位置の調整を使います)。\n"
         "プリンタには用紙の大きさ (例: はがきは media=jpn_hagaki_100x148mm)、向き、等倍 "
         "(print-scaling=none) "
         "を指定します。\nその大きさの用紙がないプリンタには送らず、そう伝えて 1 で終わります "
         "(プリンタの用紙は printers で確かめられます)。\n"
         "--paper 年賀 は、その年 (--greeting-year、既定は 10 月からは翌年) に喪中の顧客を除き、"
         "「喪中のため N 件を除きました」を標準エラーに出します\n"
         "(--include-mourning で除きません)。--record-sent は印刷した顧客の履歴に『年賀状送付 YYYY年』"
         "を記録して住所録を保存します (記録済みの顧客には重ねて記録しません)\n"
         "(ほかで開かれている住所録、読み込んだ後に保存された住所録には書き込まず 4 で終わります。"
         "--force でそのまま書き込みます)。\n"
         "書き出したページ数を標準出力に、印刷対象がないときは「印刷対象がありません」を出して 1 "
         "で終わります。",
         NeedsQt, runPrintAddressCommand},
        {"print-list",
         "BOOK.ZVN (--out FILE.pdf | --printer プリンタ名) [--layout 1-10] [--portrait] [--no-lines] "
         "[--no-page-numbers] "
         "[--password PW | --password-stdin]",
         "印刷マークの付いた顧客の一覧を、住所録を開いたときの一覧の順に A4 の PDF にします (--printer: CUPS "
         "のプリンタへ A4 で)。\n"
         "--layout: 1〜5 はタイプ１〜５、6〜10 はデータフォルダの CustomCfg/custom1.dat〜custom5.dat "
         "(自由印刷１〜５)。既定は 1、横向き、罫線とページ番号あり。\n"
         "書き出したページ数を標準出力に、印刷対象がないときは「印刷対象がありません」を出して 1 "
         "で終わります。",
         NeedsQt, runPrintListCommand},
        {"print-karute",
         "BOOK.ZVN (--out FILE.pdf | --printer プリンタ名) [--password PW | --password-stdin]",
         "印刷マークの付いた顧客のカルテを、一ページに二人ずつ A4 縦の PDF にします "
         "(ページ番号付き。--printer: CUPS のプリンタへ)。\n"
         "書き出したページ数を標準出力に、印刷対象がないときは「印刷対象がありません」を出して 1 "
         "で終わります。",
         NeedsQt, runPrintKaruteCommand},
        {"print-fax",
         "BOOK.ZVN (--out FILE.pdf | --printer プリンタ名) --sender N [--title 要件] [--pages N] [--message "
         "連絡事項] [--tick "
         "1,2,3,4] "
         "[--password PW | --password-stdin]",
         "印刷マークの付いた顧客一人に一枚の FAX 送付状を A4 縦の PDF にします (--printer: CUPS "
         "のプリンタへ)。\n"
         "--sender は 1〜5 (差出人１〜５)、--pages は送付枚数 (既定 1)、--message の \\n は改行、\n"
         "--tick は 1 至急, 2 ご参考まで, 3 ご確認ください, 4 ご返信ください。日付は今日です。\n"
         "書き出したページ数を標準出力に、印刷対象がないときは「印刷対象がありません」を出して 1 "
         "で終わります。",
         NeedsQt, runPrintFaxCommand},
        {"printers", "[プリンタ名]",
         "CUPS のプリンタと、それぞれが受け付ける用紙の大きさ (PWG の名前とミリ) を一覧にします。\n"
         "宛名印刷などの --printer に使う名前と、その用紙がプリンタにあるかを確かめられます。\n"
         "プリンタがないとき、または CUPS が動いていないときは 1 で終わります。",
         NeedsQt, runPrintersCommand},
        {"send-mail",
         "BOOK.ZVN (--subject 件名 --body-file FILE | --template FILE.mtl) [--dry-run] "
         "[--password PW | --password-stdin]",
         "住所録を開いたときの一覧 (タブ「全」、絞り込みなし) の顧客一人ずつに、一斉メールを送ります。\n"
         "メールの設定はデータフォルダの mail.dat (設定画面で設定したもの) です。件名と本文の [NAME] "
         "[NAME_TITLE] [STR_1]〜[STR_4] は\n"
         "各顧客の値に置き換わります (大文字小文字は区別しません)。本文ファイルは Shift-JIS か UTF-8、"
         "--template は送信画面のテンプレート (.mtl)。\n"
         "送信状況を一行ずつ標準エラーに、終わりのメッセージを標準出力に書きます。メールアドレスのない顧客は"
         "飛ばして数えます。\n"
         "--dry-run はどこにも接続せず、各メールのバイト列 (ヘッダーと本文、CR LF) を "
         "\"--- トークン n/N <アドレス> 文字コード\" の行で区切って標準出力に書きます。\n"
         "トークンは実行ごとに選ぶ 16 桁の16進数で、区切り行はすべて同じトークンを持ちます。"
         "文字コードは ISO-2022-JP か、ISO-2022-JP で表せない文字 (髙、①、㈱ など) を含むメールの UTF-8。\n"
         "n/N は送るメールの通し番号です。標準エラーには接続状況の代わりに同じ \"n/N <アドレス> 文字コード\" "
         "の行を書きます。\n"
         "アドレスのある全員に送れたときだけ 0 で終わります。",
         NeedsQt, runSendMailCommand},
        {"zip", "郵便番号 | --address 住所 [--dict 辞書ファイル]",
         "郵便番号辞書を郵便番号または住所で引きます (詳しくは zorvane-cli zip --help)。", WithoutQt,
         runZipCommand},
        {"update-zip",
         "[--url URL] [--proxy ホスト:ポート [--proxy-user ユーザ --proxy-password-stdin]] [--yes]",
         "更新サーバに新しい郵便番号データがあれば、確かめてから取得してデータフォルダの辞書を置き換えます。",
         WithoutQt, runUpdateZipCommand},
        {"import-csv",
         "BOOK.ZVN IN.csv --map 項目,項目,… [--skip-first-line] [--use-type 個人用|会社用]"
         " [--encoding auto|sjis|utf8] [--force] [--password PW | --password-stdin]",
         "CSV ファイルの各行を新しい顧客として住所録に追加します (住所録がなければ作ります)。\n"
         "--map は CSV の1列目から順に、その列を取り込む項目名 (名前、フリガナ、郵便番号、住所１、電話、\n"
         "備考、履歴、用途、性別、差込１ など) を , で区切って指定します。取り込まない列は空にします。\n"
         "住所録を他の人が開いているとき、読み込んだ後に他で保存されたとき、または読み取り専用のときは\n"
         "書き込まず 4 で終わります (--force: 開いている人や他での保存があっても書き込みます)。",
         NeedsQt, runImportCsvCommand},
        {"export-csv",
         "BOOK.ZVN OUT.csv [--columns N,N,…] [--no-header] [--cond 項目 条件 値]… [--kana 行]"
         " [--password PW | --password-stdin]",
         "住所録を開いたときの一覧 (タブ「全」、絞り込みなし、フリガナ順) の顧客を、エクスポート画面と同じ "
         "CSV "
         "(Shift-JIS、CR LF) に書き出します。\n"
         "OUT.csv に - を指定すると標準出力。--columns はエクスポート画面の項目の番号 1〜46 "
         "(既定は画面の既定の"
         "チェック 1〜43)、\n"
         "--no-header で見出し行なし。--cond は検索画面の条件 (例: --cond 個人住所１ を含むﾃﾞｰﾀ 東京) で 5 "
         "つまで、\n"
         "--kana は ア カ サ タ ナ ハ マ ヤ ラ ワ AB 他 のいずれかで、フリガナの行で絞り込みます。",
         NeedsQt, runExportCsvCommand},
        {"export-vcard",
         "BOOK.ZVN OUT.vcf [--cond 項目 条件 値]… [--kana 行] [--password PW | --password-stdin]",
         "export-csv と同じ顧客を vCard 4.0 (UTF-8、CR LF) "
         "に書き出します。スマートフォンやメールソフトに取り込めます。\n"
         "OUT.vcf に - を指定すると標準出力。--cond と --kana は export-csv と同じです。",
         NeedsQt, runExportVCardCommand},
        {"import-vcard",
         "BOOK.ZVN IN.vcf [--use-type 個人用|会社用] [--skip-duplicates] [--force]"
         " [--password PW | --password-stdin]",
         "vCard (2.1、3.0、4.0) の連絡先を一件ずつ新しい顧客として住所録に追加します "
         "(住所録がなければ作ります)。\n"
         "Shift-JIS で表せない文字のある連絡先があれば、その連絡先を挙げて何も追加しません (終了コード 2)。\n"
         "登録済みの顧客と重複する連絡先は標準エラーに挙げ、--skip-duplicates のときは追加しません。\n"
         "住所録を他の人が開いているときなどは import-csv と同じく書き込まず 4 で終わります (--force)。",
         NeedsQt, runImportVCardCommand},
        {"check-addresses", "BOOK.ZVN [--marked] [--dict 辞書ファイル] [--password PW | --password-stdin]",
         "郵便番号と住所１を郵便番号辞書と照らし合わせ、合わない顧客を一行ずつ\n"
         "読み<TAB>郵便番号<TAB>住所１<TAB>辞書の候補 (「NNN-NNNN 住所」を「、」で区切ったもの) "
         "で書き出します。\n"
         "--marked は印刷マークの付いた顧客だけ。すべて合えば 0、合わないものがあれば 1、"
         "住所録か辞書を読めなければ 2 で終わります。",
         NeedsQt, runCheckAddressesCommand},
        {"duplicates", "BOOK.ZVN [--password PW | --password-stdin]",
         "同じ顧客が二度登録されているらしい組を 読みA<TAB>読みB<TAB>理由 で書き出します。\n"
         "名前が同じで電話・メール・郵便番号と住所１のどれかが同じか、読みと電話が同じ組です "
         "(「重複ではない」と記録した組を除きます)。\n"
         "組がなければ 0、あれば 1、住所録を読めなければ 2 で終わります。",
         NeedsQt, runDuplicatesCommand},
    };
    return commands;
}

const CliCommand* FindCliCommand(std::string_view name) {
    for (const CliCommand& command : CliCommands())
        if (command.name == name)
            return &command;
    return nullptr;
}

std::string CommandUsage(std::string_view name) {
    if (const CliCommand* command = FindCliCommand(name))
        return "使い方: zorvane-cli " + std::string(command->name) + ' ' + std::string(command->arguments);
    return "使い方: zorvane-cli " + std::string(name);
}
