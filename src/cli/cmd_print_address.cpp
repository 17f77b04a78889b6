#include "cmd_print_address.h"

#include "AddressPagePicture.h"
#include "AddressPrintOptions.h"
#include "CliCommand.h"
#include "DataFolder.h"
#include "PageCommand.h"
#include "PaperKind.h"
#include "PdfPageWriter.h"
#include "PrintFonts.h"
#include "SenderFile.h"
#include "StampMarks.h"
#include "UnitSenderInfo.h"
#include "UnitUserInfo.h"
#include "sjis.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace {

constexpr int kPdfDpi = 600;

// The choices of the address print window, as options of the command.
struct PrintAddressArgs {
    std::string out;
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
};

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

// Takes the command's own options out; the rest (book, password) goes to the shared parser.
bool parseArgs(int argc, char** argv, PrintAddressArgs& a, CommandArgs& common, std::string& error) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " の後に値を指定してください";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--out") {
            if (!value(a.out))
                return false;
        } else if (arg == "--paper") {
            if (!value(a.paper))
                return false;
        } else if (arg == "--horizontal") {
            a.horizontal = true;
        } else if (arg == "--sender") {
            if (!value(v))
                return false;
            if (v.size() != 1 || v[0] < '1' || v[0] > '5') {
                error = "--sender は 1 から 5 で指定してください";
                return false;
            }
            a.sender = v[0] - '0';
        } else if (arg == "--sender-office") {
            a.senderOffice = true;
        } else if (arg == "--sender-zip-in-block") {
            a.senderZipInBlock = true;
        } else if (arg == "--barcode") {
            a.barcode = true;
        } else if (arg == "--insert") {
            if (!value(v))
                return false;
            if (!parseInsert(v, a.insert)) {
                error = "--insert は 1 から 4 の番号をカンマで区切って指定してください";
                return false;
            }
        } else if (arg == "--control") {
            if (!value(a.control))
                return false;
        } else if (arg == "--mark") {
            if (!value(a.mark))
                return false;
        } else if (arg == "--font") {
            if (!value(a.font))
                return false;
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!parseCommandArgs(static_cast<int>(rest.size()), rest.data(), common, error))
        return false;
    if (common.positional.size() != 1 || a.out.empty()) {
        error = CommandUsage("print-address");
        return false;
    }
    if ((a.senderOffice || a.senderZipInBlock) && a.sender == 0) {
        error = "--sender-office と --sender-zip-in-block には --sender が必要です";
        return false;
    }
    return true;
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
    const SenderFileResult result = LoadSenderFile(folder.SenderFileName(), senders);
    switch (result.status) {
    case SenderFileStatus::Loaded:
        return ExitOk;
    case SenderFileStatus::Missing:
    case SenderFileStatus::Empty:
        printError("差出人が登録されていません: " + folder.SenderFileName());
        return ExitFailure;
    case SenderFileStatus::Damaged:
        printError(sjis::toUtf8(result.reason));
        return ExitBadData;
    default:
        printError(result.reason);
        return ExitFailure;
    }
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

    const int kind = PaperKindByName(a.paper);
    if (kind < 1) {
        printError("用紙が正しくありません: " + a.paper +
                   " (郵政, エコー, 年賀, 暑中, 長形2号, 長形3号, 長形4号, 長形3号(横), 角形2号, 角形3号)");
        return ExitFailure;
    }
    const bool vertical = !a.horizontal;
    AddressPrintOptions options = DefaultAddressPrintOptions(kind, vertical, kPdfDpi);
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
    options.CustomerBarcode = a.barcode;
    options.InsertStr = a.insert;

    TUserInfoList book;
    TUserInfoList view(TUserInfoList::Ownership::Reference);
    if (const int code = OpenMarkedBook(common.positional[0], common, book, view); code != ExitOk)
        return code;
    std::vector<const TUserInfo*> marked;
    for (int i = 0; i < view.Count(); ++i)
        if (view.Items(i)->CommonPrintCheck)
            marked.push_back(view.Items(i));
    const std::unique_ptr<QGuiApplication> app = StartPageDrawing();

    if (!a.font.empty() && !chooseFace(a.font, vertical, options.Face, error)) {
        printError(error);
        return ExitFailure;
    }
    TSenderInfoList senders;
    if (a.sender > 0) {
        if (const int code = loadSenders(senders); code != ExitOk)
            return code;
        senders.FillToDefaultCount();
        options.PrintSender = true;
        options.Sender = senders.Items(a.sender - 1);
        options.SenderOffice = a.senderOffice;
        options.SenderZipInBlock = a.senderZipInBlock;
    }

    QSaveFile file(QString::fromUtf8(a.out.c_str()));
    if (!file.open(QIODevice::WriteOnly)) {
        printError(a.out + ": " + file.errorString().toStdString());
        return ExitFailure;
    }
    PrintFonts fonts; // released before the application
    PdfPageWriter pdf(&file, QSizeF(options.PaperWidthMm, options.PaperHeightMm), kPdfDpi, &fonts);
    for (const TUserInfo* record : marked)
        if (!pdf.AddPage(RenderAddressPagePicture(*record, options, &fonts)))
            break;
    if (!pdf.Finish() || !file.commit()) {
        printError(a.out + ": " + (pdf.Error().isEmpty() ? file.errorString() : pdf.Error()).toStdString());
        return ExitFailure;
    }
    std::cout << pdf.PageCount() << '\n';
    return ExitOk;
}
