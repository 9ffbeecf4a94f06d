/*
 * Opens web addresses by starting xdg-open, and supplies the wall clock and a debug log on stderr.
 * A failed opening is reported through a mailbox, using state that is shared with the pending
 * work, so that a launch may end after the system object is gone.
 */
#include "platform/desktop/system.h"

#include <chrono>
#include <cstdio>
#include <mutex>

#include "platform/launch.h"
#include "platform/url.h"

namespace platform::desktop {

struct DesktopSystem::Failures {
    std::mutex mutex;
    rt::Mailbox* mailbox{nullptr};
    std::function<void()> failed;

    void post(const std::shared_ptr<Failures>& self) {
        std::lock_guard lock(mutex);
        if (!mailbox) return;
        // The task holds the shared state alive and looks the callback up only when it runs, so
        // one that runs after the destructor finds it empty. The callback is copied and called
        // outside the lock, which lets it call onOpenFailed() without deadlock.
        mailbox->post([self] {
            std::function<void()> failed;
            {
                std::lock_guard lock(self->mutex);
                failed = self->failed;
            }
            if (failed) failed();
        });
    }
};

DesktopSystem::~DesktopSystem() {
    if (!failures_) return;
    // Waits for a post() in progress, after which no later one touches the mailbox.
    std::lock_guard lock(failures_->mutex);
    failures_->mailbox = nullptr;
    failures_->failed = nullptr;
}

void DesktopSystem::onOpenFailed(rt::Mailbox& mailbox, std::function<void()> failed) {
    if (!failures_) failures_ = std::make_shared<Failures>();
    std::lock_guard lock(failures_->mutex);
    failures_->mailbox = &mailbox;
    failures_->failed = std::move(failed);
}

void DesktopSystem::reportFailure() {
    if (failures_) failures_->post(failures_);
}

bool DesktopSystem::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        std::fprintf(stderr, "hollowmere: refused to open a web address that is not http or https\n");
        return false;
    }
    // xdg-open tries one browser after another and says so for each on its own output;
    // the player hears once, in the window, when none of them opened.
    std::weak_ptr<Failures> failures = failures_;
    bool started = launchQuietly({"xdg-open", url}, [failures](bool opened) {
        if (opened) return;
        std::fprintf(stderr, "hollowmere: no web browser opened the address (xdg-open failed)\n");
        if (auto f = failures.lock()) f->post(f);
    });
    if (!started) {
        std::fprintf(stderr, "hollowmere: cannot start xdg-open to open a web address (package xdg-utils)\n");
        reportFailure();
        return false;
    }
    // True means xdg-open was started; whether a browser opened is known later, in the callback.
    return true;
}

std::int64_t SystemClock::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void StderrLogger::debug(const std::string& line) { std::fprintf(stderr, "[debug] %s\n", line.c_str()); }

}  // namespace platform::desktop
