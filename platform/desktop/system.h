#pragma once
// The application on the desktop: quitting ends the main loop; web addresses go to the
// system browser through xdg-open.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/system_base.h"

namespace platform::desktop {

class DesktopSystem : public SystemBase {
public:
    using SystemBase::SystemBase;
    ~DesktopSystem() override;
    /// Starts `xdg-open URL` as a child process, with no shell in between and its output
    /// silenced; only http and https addresses are handed on.
    bool openUrl(const std::string& url) override;
    /// Whenever an address could not be opened (no xdg-open, or it found no browser and
    /// exited with a failure), `failed` runs on the game thread through the mailbox.
    void onOpenFailed(rt::Mailbox& mailbox, std::function<void()> failed);

private:
    // Shared with the threads that wait for xdg-open, which may outlive this system.
    struct Failures;
    void reportFailure();
    std::shared_ptr<Failures> failures_;
};

/// The wall clock in milliseconds since 1970.
class SystemClock : public rt::Clock {
public:
    std::int64_t nowMs() override;
};

/// Debug lines to stderr.
class StderrLogger : public rt::Logger {
public:
    void debug(const std::string& line) override;
};

}  // namespace platform::desktop
