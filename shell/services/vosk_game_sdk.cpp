/*
 * Forwards store calls to the native extension and turns its status events back into a callback.
 * Requests go out through the context; statuses come in by the listener that `attach` registers,
 * so `ExitSuccess` cannot run before that.
 */
#include "shell/services/vosk_game_sdk.h"

namespace shell {

VoskGameSDK& VoskGameSDK::getInstance(rt::Stage& stage) {
    static PerRun<VoskGameSDK> instances;
    return instances.get(stage);
}

VoskGameSDK::VoskGameSDK(rt::Stage& stage) : context_(stage, EXTENSION_ID, std::nullopt) {}

void VoskGameSDK::attach(const std::shared_ptr<VoskGameSDK>& self) {
    // The listener holds the bridge weakly: a strong pointer stored in the bridge's own context
    // would keep it alive in a cycle.
    std::weak_ptr<VoskGameSDK> weak = self;
    context_.addStatusListener([weak](const std::string& code, const std::string& level) {
        if (auto me = weak.lock()) me->onStatus(code, level);
    });
}

void VoskGameSDK::onStatus(const std::string& code, const std::string& level) {
    if (!context_.live() || code != "exitSuccess") return;
    context_.debug("exitSuccess " + level);
    // `level` reaches the debug line only.
    if (ExitSuccess) ExitSuccess("ok");
}

// The key goes to the extension alone: the debug line holds the context, never arguments.
std::string VoskGameSDK::InitGameSDK(const std::string& appId, const std::string& appKey) {
    return context_.callLogged("initGameSDK", {appId, appKey});
}

std::string VoskGameSDK::SDKListener() { return context_.callLogged("sdkListener", {std::nullopt}); }

std::string VoskGameSDK::SDKExit() { return context_.callLogged("sdkExit", {std::nullopt}); }

}  // namespace shell
