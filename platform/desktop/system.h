#pragma once
// The application on the desktop: quitting ends the main loop; web addresses go to the
// system browser through xdg-open.

#include <atomic>
#include <string>

#include "platform/system_base.h"

namespace platform::desktop {

class DesktopSystem : public SystemBase {
public:
    using SystemBase::SystemBase;
    /// Starts `xdg-open URL` as a child process, with no shell in between; only http
    /// and https addresses are handed on.
    bool openUrl(const std::string& url) override;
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
