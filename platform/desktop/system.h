#pragma once
// The application on the desktop: quitting ends the main loop; web addresses go to the
// system browser through xdg-open.

#include <atomic>
#include <string>

#include "runtime/services.h"

namespace platform::desktop {

class DesktopSystem : public rt::System {
public:
    DesktopSystem(std::string appId, std::string deviceMaker)
        : appId_(std::move(appId)), deviceMaker_(std::move(deviceMaker)) {}
    [[nodiscard]] std::string appId() const override { return appId_; }
    [[nodiscard]] std::string deviceMaker() const override { return deviceMaker_; }
    void quit() override { quit_ = true; }
    /// Starts `xdg-open URL` as a child process, with no shell in between; only http
    /// and https addresses are handed on.
    bool openUrl(const std::string& url) override;
    [[nodiscard]] bool hasWebView() const override { return false; }

    [[nodiscard]] bool quitAsked() const { return quit_; }

private:
    std::string appId_;
    std::string deviceMaker_;
    std::atomic<bool> quit_{false};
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
