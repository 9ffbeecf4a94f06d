/*
 * Starts a helper program with its standard streams on /dev/null and leaves a detached thread to
 * wait for it. The caller learns at once only whether the start worked. The outcome comes later
 * through `ended`, which runs on the waiting thread, so whatever it touches must be shareable
 * between threads.
 */
#include "platform/launch.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <thread>

extern char** environ;

namespace platform {

bool launchQuietly(const std::vector<std::string>& argv, std::function<void(bool succeeded)> ended) {
    if (argv.empty()) return false;
    // The spawn call takes writable char pointers, so the words are copied; the copies must not be
    // resized once args points into them.
    std::vector<std::string> words = argv;
    std::vector<char*> args;
    for (auto& w : words) args.push_back(w.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // The game ignores SIGXFSZ for its own writes; the helper gets the usual handling.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &quiet, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return false;

    std::thread([pid, ended = std::move(ended)] {
        int status = 0;
        pid_t r = -1;
        do r = waitpid(pid, &status, 0);
        while (r < 0 && errno == EINTR);
        // A non-zero status, death by a signal and a failed wait all count as failure.
        const bool ok = r == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended) ended(ok);
    }).detach();
    return true;
}

}  // namespace platform
