#include "shell/music.h"

#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/art.h"
#include "shell/save_keys.h"

namespace shell {

namespace {
constexpr const char* kRippleKey = "bgmmc.onTouchBegin";
constexpr int kRippleFrames = 10;  // 2..9 the ring grows, 10 is empty again
}  // namespace

void MusicClip::onFrame(int frame) {
    auto& services = stage().services();
    if (frame == 1) {
        stop();
        on_ = true;
        // A new load each time the music is turned on.
        if (!services.audio->loadMusic(kMusicFile) && services.log)
            services.log->debug(std::string("music file missing or unreadable: ") + kMusicFile);
        SoundSwich();
        stage().onApp(rt::AppEventType::Deactivate, *this, "onDeactivate",
                      [this](rt::AppEvent&) { Pause(); });
        stage().onApp(rt::AppEventType::Activate, *this, "onActivate", [this](rt::AppEvent&) {
            dropGoneHolders();
            if (holders_.empty()) unPause();
        });
        stage().onEnterFrame(*this, "holders", [this] { dropGoneHolders(); });
        if (!sflag_) startMusic();
        stage().setInputMode(rt::InputMode::TouchPoint);
        armRipple();
    } else if (frame == 2) {
        stop();
        moff();
        stopMusic();
        services.audio->unloadMusic();
        on_ = false;
        // The ripple stays armed on every screen.
        armRipple();
    }
}

void MusicClip::SoundSwich() {
    sound_ = muted(openSave(stage()));
    stage().services().audio->setVolume(sound_ ? 0.0f : kVolumeOn);
}

void MusicClip::startMusic() {
    auto* audio = stage().services().audio;
    audio->playMusic(kMusicLoops);
    listenForCompletion();
    sflag_ = true;
}

void MusicClip::listenForCompletion() {
    std::weak_ptr<rt::Clip> weak = weak_from_this();
    stage().services().audio->onMusicComplete([weak] {
        if (auto me = weak.lock()) static_cast<MusicClip*>(me.get())->rePlayBGM();
    });
}

void MusicClip::rePlayBGM() {
    // A completion already on its way when the music was paused or turned off must not
    // start it again.
    if (!on_ || !sflag_) return;
    stage().services().audio->playMusic(kMusicLoops);
    listenForCompletion();
}

void MusicClip::stopMusic() {
    auto* audio = stage().services().audio;
    audio->onMusicComplete({});
    audio->stopMusic();
    sflag_ = false;
}

void MusicClip::Pause() {
    if (!on_) return;
    stopMusic();
}

void MusicClip::unPause() {
    if (!on_ || sflag_) return;
    startMusic();
}

void MusicClip::pauseFor(const rt::Clip& holder) {
    dropGoneHolders();
    holders_.hold(holder);
    Pause();
}

void MusicClip::releaseFor(const rt::Clip& holder) {
    holders_.letGo(holder);
    dropGoneHolders();
    if (holders_.empty()) unPause();
}

void MusicClip::dropGoneHolders() {
    if (holders_.dropGone() > 0 && holders_.empty()) unPause();
}

void MusicClip::moff() {
    stage().offApp(rt::AppEventType::Deactivate, *this, "onDeactivate");
    stage().offApp(rt::AppEventType::Activate, *this, "onActivate");
}

void MusicClip::armRipple() {
    std::weak_ptr<rt::Clip> weak = weak_from_this();
    stage().top().listen(rt::EventType::TouchEnd, kRippleKey, [weak](const rt::InputEvent& e) {
        if (auto me = weak.lock()) static_cast<MusicClip*>(me.get())->showRipple(e);
    });
}

void MusicClip::showRipple(const rt::InputEvent& e) {
    rt::Clip* ripple = child("pointMc");
    if (!ripple) return;
    rt::Point local = globalToLocal(e.stage);
    ripple->x = local.x;
    ripple->y = local.y;
    ripple->gotoAndPlay(2);
}

std::optional<std::string> MusicClip::inspect(std::string_view field) const {
    if (field == "sflag") return sflag_ ? "true" : "false";
    if (field == "sound") return sound_ ? "true" : "false";
    return rt::Clip::inspect(field);
}

namespace {
// The corner mark: what can be heard now, in white on a dark plate.
rt::Look cornerMark(rt::Color plate, std::string text, int fontSize = 16) {
    rt::Look l = art::plate({504, 1100, 128, 28}, plate, std::move(text), fontSize, rt::Shape::RoundRect);
    l.labelColor = 0xffffffff;
    return l;
}
}  // namespace

const rt::Look* MusicClip::look() const {
    if (currentFrame() != 1) return rt::Clip::look();
    // Muted by the sound switch; silenced while the menu is open, or stopped by a panel.
    const auto* audio = stage().services().audio;
    if (muted(openSave(stage()))) {
        static const rt::Look mutedMark = cornerMark(0x424242ff, "muted");
        return &mutedMark;
    }
    if (!sflag_ || (audio && audio->volume() <= 0.0f)) {
        static const rt::Look paused = cornerMark(0x6d4c00ff, "music paused");
        return &paused;
    }
    // Started, yet nothing plays: no sound device, or no music file beside the game.
    if (audio && !audio->musicPlaying()) {
        static const rt::Look silent = cornerMark(0x424242ff, "music off");
        return &silent;
    }
    return rt::Clip::look();
}

void registerMusic(rt::Registry& registry) {
    auto ripple = art::clipDef("pointmc", kRippleFrames);
    ripple.loops = false;
    ripple.looks[1] = art::nothing();
    for (int f = 2; f < kRippleFrames; ++f) {
        float r = 8.0f * static_cast<float>(f);
        // A thin ring, not a filled disc: the words under a touch stay readable.
        ripple.looks[f] = art::plate({-r, -r, 2 * r, 2 * r}, 0x00000000, "", 12, rt::Shape::Ellipse);
        ripple.looks[f].outline = 0x3c3c5080;
    }
    ripple.looks[kRippleFrames] = art::nothing();
    registry.add(std::move(ripple));

    auto music = art::clipDef("bgmmc", 2);
    music.placements.push_back({"pointMc", "pointmc", 1, 2, 0, 0});
    music.looks[1] = cornerMark(0x2e7d32ff, "music on");
    music.looks[2] = cornerMark(0x424242ff, "music off");
    registry.add<MusicClip>(std::move(music));
}

}  // namespace shell
