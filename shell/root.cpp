#include "shell/root.h"

#include <cstdio>

#include "runtime/registry.h"
#include "shell/art.h"
#include "shell/names.h"
#include "shell/save_keys.h"
#include "shell/services/service_ids.h"
#include "shell/services/um_analytics_mgr.h"
#include "shell/services/vosk_ad_sdk.h"
#include "shell/services/vosk_game_sdk.h"

namespace shell {

namespace {
using shape::kAlbumFrame;
using shape::kEndFrame;
using shape::kFirstStageFrame;
using shape::kHomeFrame;
using shape::kInitFrame;
using shape::kSelectFrame;
using shape::kStartUpFrame;
constexpr int kInitClipLastFrame = 10;

/// How long the splash shows at least, in milliseconds; it ends on the first frame after.
constexpr double kSplashMs = 3 * 1000;

}  // namespace

void RootClip::onFrame(int frame) {
    if (frame == 1) {
        splash();
    } else if (frame == kStartUpFrame) {
        startUp();
    } else if (frame == kHomeFrame || frame == kSelectFrame || frame == kAlbumFrame ||
               frame >= kFirstStageFrame) {
        stop();
    }
}

// --- splash -----------------------------------------------------------------------

void RootClip::splash() {
    stop();
    auto& services = stage().services();
    appid = services.system->appId();
    rt::Store& so = stage().openStore(appid);
    splashStartTimeGet_ = services.clock->nowMs();
    so.setNumber(keys::kSplashStartTime, static_cast<double>(splashStartTimeGet_));
    so.flush();
    stage().onEnterFrame(*this, "timeOver", [this] { timeOver(); });
}

void RootClip::timeOver() {
    // Read back from the live store: it holds the moment whether or not the flush
    // reached the device.
    const rt::Store& so = stage().openStore(appid);
    double start = so.getNumber(keys::kSplashStartTime).value_or(static_cast<double>(splashStartTimeGet_));
    double now = static_cast<double>(stage().services().clock->nowMs());
    if (now - start > kSplashMs) {
        stage().offEnterFrame(*this, "timeOver");
        gotoAndPlay("init");
    }
}

// --- start-up ---------------------------------------------------------------------

void RootClip::startUp() {
    stop();
    opf = true;
    rt::Stage& st = stage();
    const rt::Settings empty;
    const rt::Settings& settings = st.services().settings ? *st.services().settings : empty;
    const AdIds ad = AdIds::from(settings);
    const StoreIds storeIds = StoreIds::from(settings);
    // The services are called all the same (they are taken to be there); a maintainer
    // learns which identifier the settings file lacks. Never the values: one is a secret.
    if (auto* log = st.services().log)
        for (const char* key : {"ad.appId", "ad.splashId", "ad.bannerId", "ad.interstitialId", "ad.videoId",
                                "store.appId", "store.appKey"})
            if (settings.get(key).empty()) log->debug(std::string("setting ") + key + " is not set");

    UMAnalyticsMgr::getInstance(st).Activate();
    VoskADSDK& adsdk = VoskADSDK::getInstance(st);
    VoskGameSDK& gamesdk = VoskGameSDK::getInstance(st);
    adsdk.InitADSDK(ad.appId);
    gamesdk.SDKListener();
    adsdk.ShowSplash(ad.appId, ad.splashId);
    // Each "calljavatest" asks for the banner and starts the game store's service again.
    rt::Stage* stagePtr = &st;
    adsdk.callback = [stagePtr, ad, storeIds](const std::string&) {
        VoskADSDK::getInstance(*stagePtr).ShowBanner(ad.appId, ad.bannerId);
        VoskGameSDK::getInstance(*stagePtr).InitGameSDK(storeIds.appId, storeIds.appKey);
    };
    adsdk.LoadVideo(ad.appId, ad.videoId);
    // Results of an earlier run never count. No flush of its own: the next write's
    // flush carries it.
    st.openStore(appid).setInt(keys::kCountTimes, 0);
    st.onEnterFrame(*this, "moveStage", [this] { moveStage(); });
    st.onApp(rt::AppEventType::BackKey, *this, "onExit", [this](rt::AppEvent& e) { onExit(e); });
    gamesdk.ExitSuccess = [stagePtr](const std::string&) {
        if (auto* system = stagePtr->services().system) system->quit();
    };
}

void RootClip::moveStage() {
    rt::Store& so = stage().openStore(appid);
    // Results are counted by frame scripts, which run before this check in the same
    // frame; the request waits for the next frame's check, the first displayed frame
    // after the result.
    bool due = so.intOr(keys::kCountTimes) >= keys::kResultsPerInterstitial;
    bool act = due && interstitialDue_;
    interstitialDue_ = due && !act;
    if (!act) return;
    const rt::Settings empty;
    const rt::Settings& settings = stage().services().settings ? *stage().services().settings : empty;
    const AdIds ad = AdIds::from(settings);
    VoskADSDK::getInstance(stage()).ShowInsertAD(ad.appId, ad.interstitialId);
    so.setInt(keys::kCountTimes, 0);
    so.flush();
}

void RootClip::onExit(rt::AppEvent& e) {
    if (e.type != rt::AppEventType::BackKey) return;
    // The back key never moves between screens: the game store asks whether to quit.
    e.preventDefault();
    VoskGameSDK::getInstance(stage()).SDKExit();
}

std::optional<std::string> RootClip::inspect(std::string_view field) const {
    if (field == "opf") return opf ? "true" : "false";
    return rt::Clip::inspect(field);
}

void InitClip::onFrame(int frame) {
    if (frame != kInitClipLastFrame) return;
    stop();
    parentObject = stage().root();
    stage().services().audio->setAmbientMode();
    if (parentObject) parentObject->gotoAndStop("home");
}

// --- the advertisement backdrop ----------------------------------------------------

void AdBackdrop::onFrame(int frame) {
    stop();
    if (frame == 1 && holders_.empty()) stage().onEnterFrame(*this, "follow", [this] { follow(); });
}

void AdBackdrop::showFor(const rt::Clip& holder) {
    holders_.hold(holder);
    follow();
}

void AdBackdrop::hideFor(const rt::Clip& holder) {
    holders_.letGo(holder);
    follow();
}

void AdBackdrop::follow() {
    holders_.dropGone();
    gotoAndStop(holders_.empty() ? 1 : 2);
}

// --- classes ----------------------------------------------------------------------

void registerRoot(rt::Registry& registry) {
    auto init = art::clipDef("initmc", kInitClipLastFrame, true);
    init.looks[1] = art::plate({170, 1000, 300, 40}, 0x00000000, "Loading...", 20);
    init.looks[1].labelColor = art::kLightInk;  // on the start-up's near-black screen
    registry.add<InitClip>(std::move(init));

    auto ad = art::clipDef("admc", 2);
    ad.looks[1] = art::nothing();
    // Below the bar and left of the corner mark: it covers no control of any screen.
    ad.looks[2] = art::plate({0, 1052, 496, 40}, 0x37474fe0, "advertisement", 18);
    ad.looks[2].hit = false;
    registry.add<AdBackdrop>(std::move(ad));

    auto root = art::clipDef("rootmc", kEndFrame, true);
    root.labels = {{"init", kInitFrame}, {"home", kHomeFrame}, {"select", kSelectFrame},
                   {"album", kAlbumFrame}, {"end", kEndFrame}};
    for (int n = 1; n <= shape::kStages; ++n) root.labels[stagePosition(n)] = shape::stageFrame(n);

    root.looks[1] = rt::look({.rect = {0, 0, rt::kScreenWidth, rt::kScreenHeight},
                              .fill = 0x1a237eff,
                              .caption = "HOLLOWMERE",
                              .picture = {{.emoji = "🏞️", .cy = 0.55f, .size = 0.5f}},
                              .fontSize = 48,
                              .shape = rt::Shape::Rect});
    root.looks[1].outline = 0;
    root.looks[kInitFrame] = art::backdrop(0x101010ff);

    auto& p = root.placements;
    p.push_back({"init", "initmc", kStartUpFrame, kStartUpFrame, 0, 0});
    p.push_back({"title", "titlemc", kHomeFrame, kHomeFrame, 0, 0});
    p.push_back({"cm", "cmmc", kHomeFrame, kHomeFrame, 0, 0});
    p.push_back({"select", "selectmc", kSelectFrame, kSelectFrame, 0, 0});
    p.push_back({"album", "albummc", kAlbumFrame, kAlbumFrame, 0, 0});
    // One placement per stage, so that every arrival at a stage builds its screen anew.
    for (int n = 1; n <= shape::kStages; ++n) {
        int f = shape::stageFrame(n);
        p.push_back({"game", "st" + twoDigits(n) + "hostmc", f, f, 0, 0});
        p.push_back({"adMc", "admc", f, f, 0, 0});
        p.push_back({"me", "memc", f, f, 0, 0});
        p.push_back({"hint", "hint" + twoDigits(n) + "mc", f, f, 0, 0});
    }
    p.push_back({"ending", "endmc", kEndFrame, kEndFrame, 0, 0});
    // Last, so that the touch ripple is drawn above every screen; one placement from the
    // first title on, so that no screen change rebuilds it.
    p.push_back({"bgmc", "bgmmc", kHomeFrame, kEndFrame, 0, 0});
    registry.add<RootClip>(std::move(root));
}

}  // namespace shell
