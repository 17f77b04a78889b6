#include "CupsSubmit.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

bool SubmitToCups(const std::string& queue, const std::string& title, const std::vector<std::string>& options,
                  const std::string& pdfPath, std::string& error) {
    if (queue.empty() || queue[0] == '-') {
        error = "プリンタ名が正しくありません: " + queue;
        return false;
    }
    std::vector<std::string> args = {"lp", "-d", queue, "-t", title};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("--");
    args.push_back(pdfPath);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // lp's "request id is …" would mix with the caller's own output; its errors stay on stderr.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "lp", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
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
        error = "プリンタ " + queue + " に送れませんでした (lp の終了コード " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return false;
    }
    return true;
}
