/*
 * Runs the in-stage menu and the Hint button logic it relies on. On frame 1 the menu is closed and
 * starts a network monitor, whose reports end up in `jflag`; on frame 2 it is open, silences the
 * game, arms its buttons and lets moveStage turn `jflag` into a bright or a dimmed Hint button.
 * Hint, close, home and retry all call reSet, which undoes what opening did, before the menu or
 * the root changes frame. The mute choice lives in the save, so reSet reads it afresh on the way
 * out.
 */
#include "framework/art.h"
#include "framework/links.h"
#include "framework/panels.h"
#include "framework/scene.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/music.h"
#include "shell/save_keys.h"

namespace framework {

using rt::EventType;

// =================================================================================
// The dimmed Hint button's note
// =================================================================================

namespace {

constexpr const char* kNote = "hintNote";
// The two keys stand for the two states of the button. At most one is armed at a time, and the
// armed one tells showHintButton which state is already set up.
constexpr const char* kOnlineKey = "hintBtnClick";
constexpr const char* kOfflineKey = "hintOffline";
constexpr int kNoteFrames = 90;  // about three seconds on screen, then gone

/// Frame 1 nothing; frames 2 to the last the note, then nothing again.
class HintNote : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame == 1) stop();
        if (frame == kNoteFrames) gotoAndStop(1);
    }
};

// A dimmed Hint button's answer to a tap: the panel's `hintNote` says for a few seconds
// that hints need the network.
void sayHintsNeedNetwork(rt::Clip& panel, rt::Point at) {
    // The note is created on the first tap and reused while the panel holds it: a later tap moves
    // the same clip and restarts it at frame 2, so it shows for its full time again.
    rt::Clip* note = panel.child(kNote);
    if (!note) {
        panel.addChild(panel.stage().create("hintnotemc", kNote));
        // Looked up again by name, so if no note could be added the pointer is still null and the
        // tap ends quietly.
        note = panel.child(kNote);
    }
    if (!note) return;
    note->x = at.x;
    note->y = at.y;
    note->gotoAndPlay(2);
    if (auto* log = panel.stage().services().log) log->debug("hint tapped while offline: hints need the network");
}

void hideHintNote(rt::Clip& panel) {
    if (rt::Clip* note = panel.child(kNote)) note->gotoAndStop(1);
}

}  // namespace

void showHintButton(rt::Clip& panel, rt::EventType type, bool online, const std::function<void()>& open,
                    rt::Point noteAt) {
    rt::Clip* hint = panel.child("hintBtn");
    if (!hint) return;
    hint->alpha = online ? 1.0f : 0.3f;
    const char* on = online ? kOnlineKey : kOfflineKey;
    // Drops the other state's listener. Without this, a button that went from offline to online
    // would answer one tap with both the note and `open`.
    hint->unlisten(type, online ? kOfflineKey : kOnlineKey);
    // An armed state ends here on later frames, so `open` and `noteAt` keep the values they had
    // when the state was armed.
    if (hint->listening(type, on)) return;
    if (online)
        hint->listen(type, on, [open](const rt::InputEvent&) { open(); });
    else
        hint->listen(type, on, [&panel, noteAt](const rt::InputEvent&) { sayHintsNeedNetwork(panel, noteAt); });
}

void disarmHintButton(rt::Clip& panel, rt::EventType type) {
    if (rt::Clip* hint = panel.child("hintBtn")) {
        hint->unlisten(type, kOnlineKey);
        hint->unlisten(type, kOfflineKey);
    }
    hideHintNote(panel);
}

// =================================================================================
// In-stage menu
// =================================================================================

void StageMenu::onFrame(int frame) {
    stop();
    rt::Stage& st = stage();
    if (frame == 1) {
        jflag = false;
        monitor = startProbe(st);
        if (monitor) {
            // Every monitor started here reports to checkHTTP, which reads the last one.
            std::weak_ptr<rt::Clip> weak = weak_from_this();
            // The menu owns the monitor and the monitor holds this callback, so a shared pointer
            // here would keep both alive in a cycle. With the weak one, a report that comes after
            // the menu is gone does nothing.
            monitor->onStatus([weak] {
                if (auto self = std::dynamic_pointer_cast<StageMenu>(weak.lock())) self->checkHTTP();
            });
        }
        return;
    }
    if (frame != 2) return;
    rt::Store& so = shell::openSave(st);
    parentObject = st.root();
    // `sound` takes the result of muted, so true means the sound is off. Only a game that is not
    // muted needs silencing here.
    sound = shell::muted(so);
    if (!sound) setVolume(st, 0);
    showAdBackdrop(*this, true);
    st.onEnterFrame(*this, "moveStage", [this] { moveStage(); });
    loadRewardedVideo(st);
    // Dimmed at once, because the button's real look comes only with the first moveStage call.
    if (Clip* hint = child("hintBtn")) hint->alpha = 0.3f;
    if (Clip* myu = child("myuBtn")) myu->gotoAndStop(sound ? 2 : 1);
    auto arm = [this](const char* name, const char* key, void (StageMenu::*fn)()) {
        if (Clip* c = child(name)) c->listen(EventType::TouchEnd, key, [this, fn](const rt::InputEvent&) { (this->*fn)(); });
    };
    arm("myuBtn", "myuBtnClick", &StageMenu::myuBtnClick);
    arm("closeBtn", "closeBtnClick", &StageMenu::closeBtnClick);
    arm("home", "homeClick", &StageMenu::homeClick);
    arm("reBtn", "reBtnClick", &StageMenu::reBtnClick);
}

void StageMenu::checkHTTP() { jflag = monitor && monitor->available(); }

void StageMenu::moveStage() {
    // The position is read from the button itself: placed at 200, 300 it puts the note at 180,
    // 295.
    const rt::Clip* hint = child("hintBtn");
    if (!hint) return;
    // Just left of and above the button, so the note reads beside it.
    showHintButton(*this, EventType::Click, jflag, [this] { hintBtnClick(); }, {hint->x - 20, hint->y - 5});
}

void StageMenu::hintBtnClick() {
    showRewardedVideo(stage());
    if (Clip* root = stage().root())
        if (Clip* hint = root->child("hint")) hint->gotoAndStop(2);
    // reSet finds the buttons as children of the open menu, so it comes before the jump to frame
    // 1.
    reSet();
    gotoAndStop(1);
}

void StageMenu::myuBtnClick() {
    playEffect(stage(), "ClickSE");
    rt::Store& so = shell::openSave(stage());
    // `sound` keeps the state from before the tap, which is why the frames are chosen the other
    // way round than in onFrame. If muted returns false, true is stored under kSoundOff and the
    // button goes to frame 2, "Sound: OFF". The volume itself waits for reSet.
    sound = shell::muted(so);
    so.setBool(shell::keys::kSoundOff, !sound);
    so.flush();
    if (Clip* myu = child("myuBtn")) myu->gotoAndStop(sound ? 1 : 2);
}

void StageMenu::closeBtnClick() {
    reSet();
    gotoAndStop(1);
}

void StageMenu::homeClick() {
    reSet();
    // Nothing of the menu is used after this jump, since the root's new frame may no longer hold
    // it.
    if (Clip* root = stage().root()) root->gotoAndStop("home");
}

void StageMenu::reBtnClick() {
    // Keeps the menu alive up to its last line, whatever the frame change of `game` releases.
    auto self = shared_from_this();
    reSet();
    if (Clip* root = stage().root())
        if (Clip* game = root->child("game")) {
            // Play is ended while `bg` can still be found; once `game` goes to frame 1 the old
            // scene may be gone.
            if (auto* scene = dynamic_cast<Scene*>(game->child("bg"))) scene->Reset();
            game->gotoAndStop(1);
        }
    gotoAndStop(1);
}

void StageMenu::reSet() {
    rt::Stage& st = stage();
    // Read again because myuBtnClick may have changed it. Opened with sound and then switched off,
    // the game stays at the volume 0 set on opening; opened muted and then switched on, it is
    // raised to kVolumeOn here.
    sound = shell::muted(shell::openSave(st));
    if (!sound) setVolume(st, shell::kVolumeOn);
    showAdBackdrop(*this, false);
    for (auto [name, key] : {std::pair{"home", "homeClick"}, {"closeBtn", "closeBtnClick"}, {"reBtn", "reBtnClick"}})
        if (Clip* c = child(name)) c->unlisten(EventType::TouchEnd, key);
    disarmHintButton(*this, EventType::Click);
    // Otherwise moveStage would keep running in the closed menu and arm the Hint button again
    // wherever it found one.
    st.offEnterFrame(*this, "moveStage");
}

std::optional<std::string> StageMenu::inspect(std::string_view field) const {
    if (field == "jflag") return jflag ? "true" : "false";
    if (field == "sound") return sound ? "true" : "false";
    return std::nullopt;
}

// The first name in a placement is the one StageMenu passes to child, so renaming it on one side
// leaves that button without a listener and without an error.
void registerMenu(rt::Registry& registry) {
    const rt::Rect btn{0, 0, 240, 90};
    registry.add<StageMenu>({.name = "memc",
                             .frames = 2,
                             .placements = {{"title", "metitlemc", 2, 2, 0, 0},
                                            {"hintBtn", "mehintbtnmc", 2, 2, 200, 300},
                                            {"myuBtn", "myubtnmc", 2, 2, 200, 420},
                                            {"reBtn", "meretrybtnmc", 2, 2, 200, 540},
                                            {"home", "mehomebtnmc", 2, 2, 200, 660},
                                            {"closeBtn", "meclosebtnmc", 2, 2, 200, 780}},
                             .looks = {{1, art::nothing()}, {2, art::fullScreen("", 0x202838e8)}}});
    registry.add({.name = "metitlemc",
                  .frames = 1,
                  .looks = {{1, art::card({170, 160, 300, 90}, art::kPaper, "MENU", false, 40)}}});
    // kNoteFrames is both the clip's length and the frame at which HintNote turns back, so the two
    // stay in step.
    registry.add<HintNote>({.name = "hintnotemc",
                            .frames = kNoteFrames,
                            .looks = {{1, art::nothing()},
                                      {2, [] {
                                           rt::Look l = art::card({0, 0, 280, 100}, 0x263238ff, kHintsNeedNetwork,
                                                                  false, 24, 0xffffffff);
                                           l.outline = 0xb0bec5ff;  // it stands out from the dark panel
                                           return l;
                                       }()}},
                            .loops = false});
    registry.add({.name = "mehintbtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Hint (video)", true)}}});
    // StageMenu picks these frames by number: 1 for sound on, 2 for sound off.
    registry.add({.name = "myubtnmc",
                  .frames = 2,
                  .looks = {{1, art::card(btn, art::kButton, "Sound: ON", true)}, {2, art::card(btn, art::kDim, "Sound: OFF", true)}}});
    registry.add({.name = "meretrybtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Retry", true)}}});
    registry.add({.name = "mehomebtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Home", true)}}});
    registry.add({.name = "meclosebtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Close", true)}}});
}

}  // namespace framework
