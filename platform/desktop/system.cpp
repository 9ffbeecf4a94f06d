#include "platform/desktop/system.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/url.h"

extern char** environ;

namespace platform::desktop {

bool DesktopSystem::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        std::fprintf(stderr, "hollowmere: refused to open a web address that is not http or https\n");
        return false;
    }
    // The address is one argument of its own: nothing in it is read by a shell.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        std::fprintf(stderr, "hollowmere: cannot start xdg-open to open a web address (package xdg-utils)\n");
        return false;
    }
    // Reap the child when it ends, without holding up the game.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

std::int64_t SystemClock::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void StderrLogger::debug(const std::string& line) { std::fprintf(stderr, "[debug] %s\n", line.c_str()); }

}  // namespace platform::desktop
