#pragma once
// `VoskGameSDK`: the bridge to the game store's native extension. One instance per
// run, made on first use.
//
//   InitGameSDK(app, key)   "initGameSDK"  app, key
//   SDKListener()           "sdkListener"  null
//   SDKExit()               "sdkExit"      null   (the store shows its exit confirmation)
//
// Status "exitSuccess" runs `ExitSuccess("ok")`.

#include <functional>
#include <memory>
#include <string>

#include "runtime/stage.h"
#include "shell/services/extension_context.h"

namespace shell {

class VoskGameSDK {
public:
    static constexpr const char* EXTENSION_ID = "com.vosk.game.MainExtension";

    static VoskGameSDK& getInstance(rt::Stage& stage);

    std::string InitGameSDK(const std::string& appId, const std::string& appKey);
    std::string SDKListener();
    std::string SDKExit();

    /// Run (with "ok") on every status "exitSuccess"; none by default.
    std::function<void(const std::string&)> ExitSuccess;

    [[nodiscard]] const ExtensionContext& context() const { return context_; }

    explicit VoskGameSDK(rt::Stage& stage);
    /// Registers the status handler (PerRun calls it once, right after making the bridge).
    void attach(const std::shared_ptr<VoskGameSDK>& self);

private:
    void onStatus(const std::string& code, const std::string& level);
    ExtensionContext context_;
};

}  // namespace shell
