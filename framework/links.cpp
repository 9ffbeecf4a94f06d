#include "framework/links.h"

#include "shell/music.h"
#include "shell/services/service_ids.h"
#include "shell/services/vosk_ad_sdk.h"

namespace framework {

namespace {
shell::MusicClip* music(rt::Stage& stage) {
    rt::Clip* root = stage.root();
    return root ? dynamic_cast<shell::MusicClip*>(root->child("bgmc")) : nullptr;
}
}  // namespace

void pauseMusic(rt::Stage& stage) {
    if (auto* m = music(stage)) m->Pause();
}

void unpauseMusic(rt::Stage& stage) {
    if (auto* m = music(stage)) m->unPause();
}

void showAdBackdrop(rt::Stage& stage, int frame) {
    if (rt::Clip* root = stage.root())
        if (rt::Clip* ad = root->child("adMc")) ad->gotoAndStop(frame);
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
