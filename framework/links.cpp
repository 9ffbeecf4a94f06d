/*
 * Forwards what the framework needs from the shell clips and the runtime services, so that callers
 * need not know which of them are present. The clip functions look their target up by name below
 * the stage root at each call and keep nothing between calls. When a root, clip or service is
 * missing, a call does nothing, or returns null where it has a result.
 */
#include "framework/links.h"

#include "shell/music.h"
#include "shell/root.h"
#include "shell/services/service_ids.h"
#include "shell/services/vosk_ad_sdk.h"

namespace framework {

namespace {
// A child `bgmc` of another class comes back as null from the cast, just as a missing one does.
shell::MusicClip* music(rt::Stage& stage) {
    rt::Clip* root = stage.root();
    return root ? dynamic_cast<shell::MusicClip*>(root->child("bgmc")) : nullptr;
}
}  // namespace

void pauseMusic(const rt::Clip& holder) {
    if (auto* m = music(holder.stage())) m->pauseFor(holder);
}

void unpauseMusic(const rt::Clip& holder) {
    if (auto* m = music(holder.stage())) m->releaseFor(holder);
}

void showAdBackdrop(const rt::Clip& holder, bool shown) {
    rt::Clip* root = holder.stage().root();
    auto* ad = root ? dynamic_cast<shell::AdBackdrop*>(root->child("adMc")) : nullptr;
    if (!ad) return;
    if (shown)
        ad->showFor(holder);
    else
        ad->hideFor(holder);
}

void loadRewardedVideo(rt::Stage& stage) {
    if (!stage.services().settings || !stage.services().extensions) return;
    const auto ids = shell::AdIds::from(*stage.services().settings);
    shell::VoskADSDK::getInstance(stage).LoadVideo(ids.appId, ids.videoId);
}

void showRewardedVideo(rt::Stage& stage) {
    if (!stage.services().extensions) return;
    shell::VoskADSDK::getInstance(stage).ShowVideo();
}

// Null without a network service, so a caller tests the result before using it.
std::shared_ptr<rt::NetworkMonitor> startProbe(rt::Stage& stage) {
    if (!stage.services().network) return nullptr;
    std::string url = kDefaultProbe;
    if (const rt::Settings* s = stage.services().settings) url = s->get(kProbeSetting, kDefaultProbe);
    return stage.services().network->startMonitor(url);
}

void setVolume(rt::Stage& stage, float volume) {
    if (stage.services().audio) stage.services().audio->setVolume(volume);
}

void playEffect(rt::Stage& stage, const std::string& name) {
    if (stage.services().audio) stage.services().audio->playEffect(name);
}

}  // namespace framework
