#include "cmd_send_mail.h"

#include "BookLoading.h"
#include "CliCommand.h"
#include "CliCommon.h"
#include "CurlMailTransport.h"
#include "DataFolder.h"
#include "DryRunMailTransport.h"
#include "MailSendRun.h"
#include "MailTemplate.h"
#include "MessageTexts.h"
#include "ThMailConfig.h"
#include "UnitUserInfo.h"
#include "fileio.h"
#include "sjis.h"
#include "textencoding.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <random>

namespace {

volatile std::sig_atomic_t interrupted = 0;

// Status texts one per line on stderr; Ctrl+C works as the status window's cancel button. A dry
// run shows none: connecting and sending are exactly what it does not do.
class StderrProgress : public SendMailProgress {
public:
    explicit StderrProgress(bool showTexts) : FShowTexts(showTexts) {}
    void SetRange(int, int) override {}
    void SetPosition(int) override {}
    void SetStatusText(const std::string& text) override {
        if (FShowTexts)
            std::cerr << sjis::toUtf8(text) << std::endl;
    }
    bool CancelRequested() override { return interrupted != 0; }

private:
    bool FShowTexts;
};

// Sixteen random hex digits.
std::string separatorToken() {
    std::random_device random;
    char token[17];
    std::snprintf(token, sizeof token, "%08x%08x", random(), random());
    return token;
}

struct SendMailArgs {
    CommandArgs common;
    std::optional<std::string> subject; // UTF-8
    std::optional<std::string> bodyFile;
    std::optional<std::string> templateFile;
    bool dryRun = false;
};

bool parseSendMailArgs(int argc, char** argv, SendMailArgs& a, std::string& error) {
    const std::vector<CommandOption> options =
        withPassword({{"--subject", 1}, {"--body-file", 1}, {"--template", 1}, {"--dry-run", 0}});
    if (!parseCommandArgs(argc, argv, options, a.common, error) || !readPasswordFromStdin(a.common, error))
        return false;
    for (auto [name, value] : {std::pair{"--subject", &a.subject}, std::pair{"--body-file", &a.bodyFile},
                               std::pair{"--template", &a.templateFile}})
        if (a.common.has(name))
            *value = a.common.value(name);
    a.dryRun = a.common.has("--dry-run");
    const bool typed = a.subject && a.bodyFile && !a.templateFile;
    const bool fromTemplate = a.templateFile && !a.subject && !a.bodyFile;
    if (a.common.positional.size() != 1 || !(typed || fromTemplate)) {
        error = CommandUsage("send-mail");
        return false;
    }
    return true;
}

// Subject and body in CP932: a template as the mail window opens it, or the subject from the
// command line and a body file in Shift-JIS or UTF-8.
bool readMailText(const SendMailArgs& a, MailTemplate& text, std::string& error) {
    if (a.templateFile) {
        std::string bytes;
        if (const ReadResult read = readWholeFile(*a.templateFile, bytes); !read) {
            error = read.Text();
            return false;
        }
        text = ParseMailTemplate(bytes);
        return true;
    }
    if (!sjis::fromUtf8(*a.subject, text.Subject)) {
        error = "件名に Shift-JIS で表せない文字があります";
        return false;
    }
    std::string bytes;
    if (const ReadResult read = readWholeFile(*a.bodyFile, bytes); !read) {
        error = read.Text();
        return false;
    }
    const ReadResult decoded = DecodeTextToCp932(bytes, TextEncoding::Auto, text.Body);
    if (!decoded.ok()) {
        error =
            *a.bodyFile + ": " + std::to_string(decoded.line) + " 行目に Shift-JIS で表せない文字があります";
        return false;
    }
    return true;
}

} // namespace

int runSendMailCommand(int argc, char** argv) {
    SendMailArgs a;
    std::string error;
    if (!parseSendMailArgs(argc, argv, a, error)) {
        printError(error);
        return ExitFailure;
    }

    TthMailConfig config;
    if (const ReadResult read = config.LoadFromFile(DataFolder(DataFolder::DefaultDir()).MailFileName());
        !read) {
        const bool damaged =
            read.status == ReadResult::Status::Damaged || read.status == ReadResult::Status::Empty;
        printError(
            std::string(damaged ? MessageTexts::MailSettingsDamaged : MessageTexts::MailSettingsUnreadable) +
            "\n" + read.Text());
        return ExitFailure;
    }
    if (config.PasswordsUnreadable())
        printError(MessageTexts::MailPasswordsUnreadable);
    if (!config.IsConfigured()) {
        printError(MessageTexts::MailNotConfigured);
        return ExitFailure;
    }

    MailTemplate text;
    if (!readMailText(a, text, error)) {
        printError(error);
        return ExitFailure;
    }

    TUserInfoList book;
    TUserInfoList shown(TUserInfoList::Ownership::Reference);
    if (const int code = OpenShownBook(a.common.positional[0], a.common, book, shown); code != ExitOk)
        return code;
    std::vector<MailRecipient> recipients;
    for (int i = 0; i < shown.Count(); ++i)
        recipients.push_back(MailRecipientOf(*shown.Items(i)));
    if (recipients.empty()) {
        printError(MessageTexts::NoMailRecipients);
        return ExitFailure;
    }

    const MailSendRun run(SendMailSettingsOf(config), std::move(recipients), text.Subject, text.Body);
    StderrProgress progress(!a.dryRun);
    interrupted = 0;
    auto previous = std::signal(SIGINT, [](int) { interrupted = 1; });
    SendMailResult result;
    if (a.dryRun) {
        DryRunMailTransport transport;
        result = run.Execute(transport, progress);
        // Numbered over the mails that would go, on both streams alike. The separators carry a
        // token drawn for this run, so that no line of a mail can pass for one.
        const std::string token = separatorToken();
        const std::size_t count = transport.Messages.size();
        for (std::size_t i = 0; i < count; ++i) {
            const MailMessage& m = transport.Messages[i];
            const std::string line = std::to_string(i + 1) + "/" + std::to_string(count) + " <" +
                                     m.EnvelopeTo + "> " + MailCharsetName(m.Charset);
            std::cerr << line << "\n";
            std::cout << "--- " << token << " " << line << "\n" << m.Bytes;
        }
        std::cout.flush();
        // Standard output holds the messages alone.
        printError(sjis::toUtf8(CompletionMessage(result)));
    } else {
        CurlMailTransport transport;
        result = run.Execute(transport, progress);
        std::cout << sjis::toUtf8(CompletionMessage(result)) << std::endl;
    }
    std::signal(SIGINT, previous);
    if (!std::cout) {
        printError(StdoutFailedMessage);
        return ExitFailure;
    }
    return result.AllSent() ? ExitOk : ExitFailure;
}
