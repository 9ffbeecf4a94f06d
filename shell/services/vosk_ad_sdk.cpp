/*
 * Turns each advertising request into a logged extension call and returns the extension's answer
 * as text. Reports come back the other way, through the status listener set in attach, to
 * onStatus.
 */
#include "shell/services/vosk_ad_sdk.h"

namespace shell {

VoskADSDK& VoskADSDK::getInstance(rt::Stage& stage) {
    static PerRun<VoskADSDK> instances;
    return instances.get(stage);
}

// The advertising extension takes no context type.
VoskADSDK::VoskADSDK(rt::Stage& stage) : context_(stage, EXTENSION_ID, std::nullopt) {}

void VoskADSDK::attach(const std::shared_ptr<VoskADSDK>& self) {
    // The handler holds the bridge weakly, so the registered listener neither keeps it alive nor
    // reaches it after it is gone.
    std::weak_ptr<VoskADSDK> weak = self;
    context_.addStatusListener([weak](const std::string& code, const std::string& level) {
        if (auto me = weak.lock()) me->onStatus(code, level);
    });
}

void VoskADSDK::onStatus(const std::string& code, const std::string& level) {
    // The bridge can outlast its run, since ended ones are dropped only at the next getInstance,
    // so a late report may still arrive here.
    if (!context_.live()) return;
    if (code == "calljavatest") {
        context_.debug("calljavatest " + level);
        if (callback) callback("ok");
    } else if (code == "videoComplete") {
        // Nothing in the game waits for the end of the rewarded video.
        context_.debug("videoComplete " + level);
    }
}

std::string VoskADSDK::InitADSDK(const std::string& appId) {
    return context_.callLogged("initADSDK", {appId});
}

std::string VoskADSDK::ShowSplash(const std::string& appId, const std::string& splashId) {
    return context_.callLogged("showSplash", {appId, splashId});
}

std::string VoskADSDK::ShowBanner(const std::string& appId, const std::string& bannerId) {
    return context_.callLogged("showBanner", {appId, bannerId});
}

std::string VoskADSDK::LoadVideo(const std::string& appId, const std::string& videoId) {
    return context_.callLogged("loadVideo", {appId, videoId});
}

// Passes one argument without a value, which is not the same as an empty argument list.
std::string VoskADSDK::ShowVideo() { return context_.callLogged("showVideo", {std::nullopt}); }

std::string VoskADSDK::ShowInsertAD(const std::string& appId, const std::string& interstitialId) {
    return context_.callLogged("showInterstitial", {appId, interstitialId});
}

}  // namespace shell
