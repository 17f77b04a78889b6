#include "CupsSubmit.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

bool SubmitToCups(const std::string& printer, const std::string& title, const std::string& pdfPath,
                  std::string& error) {
    if (printer.empty() || printer[0] == '-') {
        error = "プリンタ名が正しくありません: " + printer;
        return false;
    }
    std::vector<std::string> args = {"lp", "-d", printer, "-t", title, "--", pdfPath};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lp", nullptr, nullptr, argv.data(), environ);
    if (spawned != 0) {
        error = spawned == ENOENT ? "lp が見つかりません。CUPS のクライアント (cups-client) を入れてください"
                                  : std::string("lp を起動できません: ") + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            error = std::string("lp の終了を待てません: ") + std::strerror(errno);
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "プリンタ " + printer + " に送れませんでした (lp の終了コード " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return false;
    }
    return true;
}
