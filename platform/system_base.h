#pragma once
// What the desktop and the headless system share: the identity of the application and
// a quit that the frame loop (or the scenario runner) notices. No platform here has an
// embedded web view.

#include <atomic>
#include <string>

#include "runtime/services.h"

namespace platform {

class SystemBase : public rt::System {
public:
    SystemBase(std::string appId, std::string deviceMaker)
        : appId_(std::move(appId)), deviceMaker_(std::move(deviceMaker)) {}
    [[nodiscard]] std::string appId() const override { return appId_; }
    [[nodiscard]] std::string deviceMaker() const override { return deviceMaker_; }
    void quit() override { quit_ = true; }
    [[nodiscard]] bool hasWebView() const override { return false; }

    [[nodiscard]] bool quitAsked() const { return quit_; }

private:
    std::string appId_;
    std::string deviceMaker_;
    std::atomic<bool> quit_{false};
};

}  // namespace platform
