#include "cmd_print_address.h"

#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "AddressSheets.h"
#include "BarcodeOnPage.h"
#include "BookWriteCheck.h"
#include "CliCommand.h"
#include "DataFolder.h"
#include "GreetingSeason.h"
#include "IniFile.h"
#include "LabelPaper.h"
#include "PageCommand.h"
#include "PageCompose.h"
#include "PageOutput.h"
#include "PaperKind.h"
#include "PreviewGeometry.h"
#include "PrintFonts.h"
#include "PrintLayoutConfig.h"
#include "PrintOffsets.h"
#include "SenderFile.h"
#include "StampMarks.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

constexpr int kPdfDpi = 600;

// The choices of the address print window, as options of the command.
struct PrintAddressArgs {
    std::string out;
    std::string printer; // a CUPS queue instead of --out
    std::string paper = "郵政";
    bool horizontal = false;
    int sender = 0; // 1–5; 0 none
    bool senderOffice = false;
    bool senderZipInBlock = false;
    bool barcode = false;
    std::array<bool, 4> insert{};
    std::string control = "個人名";
    std::string mark;
    std::string font;
    std::string label; // MAKER/TITLE of paper.cfg
    bool layoutFromConfig = false;
    std::string offset; // "X,Y" in mm
    // 年賀 only: the greeted year (0: from today), 喪中 printed anyway, sent cards recorded.
    int greetingYear = 0;
    bool includeMourning = false;
    bool recordSent = false;
    bool force = false;
};

// The label MAKER/TITLE of the data folder's paper.cfg (title compared ignoring letter case).
bool findLabel(const std::string& labelName, LabelSheet& sheet, std::string& error) {
    const std::size_t slash = labelName.find('/');
    if (slash == std::string::npos) {
        error = "--label はメーカー/型番で指定してください: " + labelName;
        return false;
    }
    const std::string maker = sjis::fromUtf8(labelName.substr(0, slash));
    const std::string title = sjis::fromUtf8(labelName.substr(slash + 1));
    std::vector<std::string> lines;
    const std::string path = DataFolder(DataFolder::DefaultDir()).PaperFileName();
    if (const ReadResult read = ReadPaperFile(path, lines); !read) {
        error = read.Text();
        return false;
    }
    auto lower = [](std::string t) {
        for (char& c : t)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return t;
    };
    for (const LabelPaper& label : LabelsOfMaker(ParseLabelPapers(lines), maker)) {
        if (lower(label.Title) != lower(title))
            continue;
        std::string why;
        const std::optional<LabelSheet> numbers = ToLabelSheet(label, &why);
        if (!numbers) {
            error = "ラベルの定義が壊れています: " + labelName + "\n" + path + " " + sjis::toUtf8(why);
            return false;
        }
        if (!numbers->CanPlace()) {
            error = "このラベルは列数か段数が 0 のため配置できません: " + labelName;
            return false;
        }
        sheet = *numbers;
        return true;
    }
    error = "ラベルが見つかりません: " + labelName + " (" + path + ")";
    return false;
}

bool parseInsert(const std::string& list, std::array<bool, 4>& insert) {
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.size() != 1 || item[0] < '1' || item[0] > '4')
            return false;
        insert[static_cast<std::size_t>(item[0] - '1')] = true;
    }
    return true;
}

bool parseArgs(int argc, char** argv, PrintAddressArgs& a, CommandArgs& common, std::string& error) {
    const std::vector<CommandOption> options = withPassword({{"--out", 1},
                                                             {"--printer", 1},
                                                             {"--paper", 1},
                                                             {"--horizontal", 0},
                                                             {"--sender", 1},
                                                             {"--sender-office", 0},
                                                             {"--sender-zip-in-block", 0},
                                                             {"--barcode", 0},
                                                             {"--insert", 1},
                                                             {"--control", 1},
                                                             {"--mark", 1},
                                                             {"--font", 1},
                                                             {"--label", 1},
                                                             {"--layout-from-config", 0},
                                                             {"--offset", 1},
                                                             {"--greeting-year", 1},
                                                             {"--include-mourning", 0},
                                                             {"--record-sent", 0},
                                                             {"--force", 0}});
    if (!parseCommandArgs(argc, argv, options, common, error))
        return false;
    a.out = common.value("--out");
    a.printer = common.value("--printer");
    if (common.has("--paper"))
        a.paper = common.value("--paper");
    a.horizontal = common.has("--horizontal");
    if (common.has("--sender")) {
        const std::string v = common.value("--sender");
        if (v.size() != 1 || v[0] < '1' || v[0] > '5') {
            error = "--sender は 1 から 5 で指定してください";
            return false;
        }
        a.sender = v[0] - '0';
    }
    a.senderOffice = common.has("--sender-office");
    a.senderZipInBlock = common.has("--sender-zip-in-block");
    a.barcode = common.has("--barcode");
    if (common.has("--insert") && !parseInsert(common.value("--insert"), a.insert)) {
        error = "--insert は 1 から 4 の番号をカンマで区切って指定してください";
        return false;
    }
    if (common.has("--control"))
        a.control = common.value("--control");
    a.mark = common.value("--mark");
    a.font = common.value("--font");
    a.label = common.value("--label");
    a.layoutFromConfig = common.has("--layout-from-config");
    a.offset = common.value("--offset");
    if (common.has("--greeting-year")) {
        const std::string v = common.value("--greeting-year");
        if (v.size() != 4 || v.find_first_not_of("0123456789") != std::string::npos || v[0] == '0') {
            error = "--greeting-year は西暦 4 桁で指定してください: " + v;
            return false;
        }
        a.greetingYear = std::stoi(v);
    }
    a.includeMourning = common.has("--include-mourning");
    a.recordSent = common.has("--record-sent");
    a.force = common.has("--force");
    if (common.positional.size() != 1 || (a.out.empty() && a.printer.empty())) {
        error = CommandUsage("print-address");
        return false;
    }
    if (!a.out.empty() && !a.printer.empty()) {
        error = "--out と --printer はどちらか一方だけを指定してください";
        return false;
    }
    if ((a.senderOffice || a.senderZipInBlock) && a.sender == 0) {
        error = "--sender-office と --sender-zip-in-block には --sender が必要です";
        return false;
    }
    return a.out.empty() || checkOutputFile(a.out, error);
}

// The face as the font list offers it: "@" + family in vertical writing.
bool chooseFace(const std::string& family, bool vertical, std::string& face, std::string& error) {
    QString wanted = QString::fromUtf8(family.c_str());
    if (wanted.startsWith(u'@'))
        wanted.remove(0, 1);
    if (!PrintFaces(false).contains(wanted)) {
        error = "フォントが見つかりません: " + family +
                "\n使えるフォント: " + PrintFaces(false).join(QStringLiteral(", ")).toStdString();
        return false;
    }
    if (vertical)
        wanted.prepend(u'@');
    return sjis::fromUtf16(wanted.toStdU16String(), face);
}

int loadSenders(TSenderInfoList& senders) {
    const DataFolder folder(DataFolder::DefaultDir());
    const ReadResult result = LoadSenderFile(folder.SenderFileName(), senders);
    switch (result.status) {
    case ReadResult::Status::Ok:
        return ExitOk;
    case ReadResult::Status::Missing:
    case ReadResult::Status::Empty:
        printError("差出人が登録されていません: " + folder.SenderFileName());
        return ExitFailure;
    case ReadResult::Status::Damaged:
        printError(result.Text());
        return ExitBadData;
    case ReadResult::Status::NotAFile:
    case ReadResult::Status::IoError:
        break;
    }
    printError(result.Text());
    return ExitFailure;
}

} // namespace

int runPrintAddressCommand(int argc, char** argv) {
    PrintAddressArgs a;
    CommandArgs common;
    std::string error;
    if (!parseArgs(argc, argv, a, common, error) || !readPasswordFromStdin(common, error)) {
        printError(error);
        return ExitFailure;
    }

    const int kind = a.label.empty() ? PaperKindByName(a.paper) : 0;
    std::optional<PrintOffset> offset = PrintOffset{};
    if (!a.offset.empty() && !(offset = ParsePrintOffsetMm(a.offset))) {
        printError("--offset は X,Y をミリで ±10 以内、小数一桁までで指定してください: " + a.offset);
        return ExitFailure;
    }
    if (a.offset.empty() && !a.printer.empty()) // the printer's own calibration, as in the window
        offset =
            ReadPrintOffset(DataFolder(DataFolder::DefaultDir()).ConfigFileName(), sjis::fromUtf8(a.printer));
    LabelSheet labelSheet;
    if (!a.label.empty() && !findLabel(a.label, labelSheet, error)) {
        printError(error);
        return ExitFailure;
    }
    if (kind < 0 || (kind == 0 && a.label.empty())) {
        printError("用紙が正しくありません: " + a.paper +
                   " (郵政, エコー, 年賀, 暑中, 長形2号, 長形3号, 長形4号, 長形3号(横), 角形2号, 角形3号)");
        return ExitFailure;
    }
    const bool greeting = kind == PaperKindByName("年賀");
    if (!greeting && (a.greetingYear != 0 || a.includeMourning || a.recordSent)) {
        printError("--greeting-year、--include-mourning、--record-sent は --paper 年賀 のときに使えます");
        return ExitFailure;
    }
    const int greetedYear = a.greetingYear != 0 ? a.greetingYear : GreetingSeason::GreetedYear(today());
    // labels are written horizontally and without a sender, as in the window
    const bool vertical = !a.horizontal && kind != 0;
    AddressPrintOptions options = DefaultAddressPrintOptions(kind == 0 ? 1 : kind, vertical, kPdfDpi);
    if (kind == 0) {
        options.PaperKind = 0;
        options.PaperWidthMm = labelSheet.WidthMm;
        options.PaperHeightMm = labelSheet.HeightMm;
        options.Boxes = DefaultBoxes(0, false);
    }
    if (a.layoutFromConfig) {
        std::vector<std::string> damage;
        const PrintLayout layout =
            LoadPrintLayout(IniFile(DataFolder(DataFolder::DefaultDir()).ConfigFileName()), kind, &damage);
        for (const std::string& d : damage)
            printError(d);
        ApplyPrintLayout(layout, options);
    }
    if (!PrintControlByName(a.control, options.Control)) {
        printError("印刷コントロールが正しくありません: " + a.control +
                   " (個人名, 会社御中, 会社部署御中, 会社部署役職殿, 会社部署役職名前)");
        return ExitFailure;
    }
    if (!a.mark.empty() && (options.Stamp = StampByName(a.mark, vertical)) == 0) {
        printError("マークが正しくありません: " + a.mark);
        return ExitFailure;
    }
    options.Boxes.Stamp = FitStampBox(options.Boxes.Stamp, options.Stamp); // as the preview shapes it
    options.CustomerBarcode = options.CustomerBarcode || a.barcode;
    for (int i = 0; i < 4; ++i)
        options.InsertStr[i] = options.InsertStr[i] || a.insert[i];

    const std::string& bookPath = common.positional[0];
    BookWriteCheck writeCheck; // --record-sent writes the book
    if (a.recordSent)
        if (const int code = writeCheck.Begin(bookPath, a.force); code != ExitOk)
            return code;
    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = OpenMarkedBook(bookPath, common, book, view); code != ExitOk)
        return code;
    std::vector<const TUserInfo*> marked = view.Marked();
    if (greeting && !a.includeMourning) {
        GreetingSeason::MourningSplit split = GreetingSeason::WithoutMourning(marked, greetedYear);
        if (split.excluded > 0)
            printError(GreetingSeason::ExcludedMessage(split.excluded));
        if (split.printed.empty()) {
            printError("印刷対象がありません");
            return ExitFailure;
        }
        marked = std::move(split.printed);
    }
    const std::unique_ptr<QGuiApplication> app = StartPageDrawing();

    if (!a.font.empty() && !chooseFace(a.font, vertical, options.Face, error)) {
        printError(error);
        return ExitFailure;
    }
    if (a.sender > 0) {
        options.PrintSender = true;
        options.SenderNo = a.sender - 1;
        options.SenderOffice = options.SenderOffice || a.senderOffice;
        options.SenderZipInBlock = options.SenderZipInBlock || a.senderZipInBlock;
    }
    NormaliseForPaper(options);
    TSenderInfoList senders;
    if (options.PrintSender) {
        if (const int code = loadSenders(senders); code != ExitOk)
            return code;
        senders.FillToDefaultCount();
        options.Sender = senders.Items(options.SenderNo);
    }

    PrintFonts fonts; // released before the application
    if (kind == 0 && options.CustomerBarcode && !BarcodeOnPage(options))
        printError(LabelWithoutBarcodeNote(options.PaperWidthMm));
    const AddressSheets sheets(marked, options,
                               kind == 0 ? std::optional<LabelSheet>(labelSheet) : std::nullopt, &fonts);
    const QSizeF sheetMm = sheets.SheetSizeMm();
    QString qtError;
    std::unique_ptr<PrintJob> job;
    if (a.printer.empty()) {
        job = OpenPdfOutput(QString::fromUtf8(a.out.c_str()), sheetMm, kPdfDpi, &qtError, &fonts);
    } else {
        if (!CheckQueuePaper(a.printer, sheetMm))
            return ExitFailure;
        job = OpenCupsOutput({a.printer, "Hakumo 宛名印刷", 1, {}}, sheetMm, kPdfDpi, &qtError, &fonts);
    }
    const QPointF shift(MmToDev(offset->XMm(), kPdfDpi), MmToDev(offset->YMm(), kPdfDpi));
    const bool printed = job && OutputSheets(
                                    *job, sheets.Count(),
                                    [&](int i) {
                                        PagePicture sheet = sheets.Sheet(i, kPdfDpi, kPdfDpi);
                                        ShiftPage(sheet, shift);
                                        return sheet;
                                    },
                                    &qtError);
    if (!printed) {
        printError(qtError.toStdString());
        return ExitFailure;
    }
    std::cout << sheets.Count() << '\n';
    if (!a.recordSent)
        return ExitOk;
    // The cards are out: the book is written after the same check as any other write.
    const int added = GreetingSeason::RecordSentInBook(book, marked, greetedYear, today());
    if (added > 0) // a run that records nothing new leaves the file as it was
        if (const int code = writeCheck.Save(book); code != ExitOk)
            return code;
    printError(
        GreetingSeason::RecordedSentMessage(added, static_cast<int>(marked.size()) - added, greetedYear));
    return ExitOk;
}
