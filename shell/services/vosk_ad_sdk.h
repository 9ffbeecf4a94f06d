#pragma once
// `VoskADSDK`: the bridge to the advertising service's native extension. One instance
// per run, made on first use; each operation is one extension call.
//
//   InitADSDK(app)              "initADSDK"        app
//   ShowSplash(app, splash)     "showSplash"       app, splash
//   ShowBanner(app, banner)     "showBanner"       app, banner
//   LoadVideo(app, video)       "loadVideo"        app, video
//   ShowVideo()                 "showVideo"        null
//   ShowInsertAD(app, inter)    "showInterstitial" app, inter
//
// Status "calljavatest" runs `callback("ok")`; "videoComplete" only leaves a debug line.

#include <functional>
#include <memory>
#include <string>

#include "runtime/stage.h"
#include "shell/services/extension_context.h"

namespace shell {

class VoskADSDK {
public:
    static constexpr const char* EXTENSION_ID = "com.vosk.ad.manage.MainExtension";

    /// The single instance of this run, made on the first call.
    static VoskADSDK& getInstance(rt::Stage& stage);

    std::string InitADSDK(const std::string& appId);
    std::string ShowSplash(const std::string& appId, const std::string& splashId);
    std::string ShowBanner(const std::string& appId, const std::string& bannerId);
    std::string LoadVideo(const std::string& appId, const std::string& videoId);
    std::string ShowVideo();
    std::string ShowInsertAD(const std::string& appId, const std::string& interstitialId);

    /// Run (with "ok") on every status "calljavatest"; none by default.
    std::function<void(const std::string&)> callback;

    [[nodiscard]] const ExtensionContext& context() const { return context_; }

    explicit VoskADSDK(rt::Stage& stage);
    /// Registers the status handler (PerRun calls it once, right after making the bridge).
    void attach(const std::shared_ptr<VoskADSDK>& self);

private:
    void onStatus(const std::string& code, const std::string& level);
    ExtensionContext context_;
};

}  // namespace shell
