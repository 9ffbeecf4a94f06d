/*
 * Takes a won stage from its cue to the clear panel and on to wherever the player goes next. A cue
 * clip plays 30 frames and then asks its Host for the panel, which does its work on frame 2: it
 * saves the win, plays the effect and wires the buttons. A celebration clip placed in the panel
 * hides those buttons by name and shows them again on its own frame 60. The panel keeps no stage
 * number; it reads it from its class name whenever it needs it, so class names and parsing must
 * stay in step.
 */
#include <cstdio>

#include "shell/shape.h"
#include "framework/art.h"
#include "framework/host.h"
#include "framework/panels.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/names.h"
#include "shell/press_button.h"
#include "shell/save_keys.h"

namespace framework {

namespace {

// =================================================================================
// Clear cues
// =================================================================================

/// Plays 30 frames and then opens the clear panel of the host `Levels` parents up.
template <int Levels>
class ClearCue : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 30) return;
        stop();
        // The cast gives null when the clip that many parents up is not a Host; the nearest Host
        // above is then used, and with none the cue just stops.
        auto* host = dynamic_cast<Host*>(up(Levels));
        if (!host) host = ancestor<Host>();  // placed at another depth
        if (host) host->showClear();
    }
};

// =================================================================================
// Clear panels: what varies between the stages
// =================================================================================

struct ClearRow {
    rt::EventType nextAndRetry{rt::EventType::Click};
    bool hidesMenuButton{true};
};

// Stage 2 listens for TouchEnd, the others for Click; stages up to 13 hide the menu button. So
// stage 2 gives TouchEnd and hidden, stage 14 Click and shown.
ClearRow clearRow(int stage) {
    ClearRow row;
    if (stage == 2) row.nextAndRetry = rt::EventType::TouchEnd;
    row.hidesMenuButton = stage <= 13;
    return row;
}

int stageOfPanel(const std::string& cls) {
    // "clearNNmc"
    if (cls.size() < 7) return 0;
    // For "clear07mc" characters 5 and 6 are '0' and '7', giving 7. They must be digits, which is
    // why the classes are registered with a two-digit number.
    return (cls[5] - '0') * 10 + (cls[6] - '0');
}

constexpr const char* kButtons[] = {"nextBtn", "reBtn", "home", "snsBtn"};
constexpr rt::Rect kButton{0, 0, 200, 90};

/// The panel's 60-frame animation; it holds the buttons back until its last frame.
class ClearAnim : public rt::Clip {
public:
    // Set on frame 1; while it is null setButtons does nothing.
    rt::Clip* parentObject{nullptr};

    [[nodiscard]] const rt::Look* look() const override {
        const int f = currentFrame();
        // Rebuilt on each call into a member, so the returned pointer outlives the call but its
        // contents change with the next one. The cup grows with the frame: 0.65 at frame 15, 0.9
        // from frame 30 on.
        look_ = rt::look({.rect = {120, 120, 400, 300},
                          .fill = 0x2e7d32ff,
                          .caption = f < 60 ? "STAGE CLEAR" : "STAGE CLEAR!",
                          .picture = {{.emoji = "🏆", .cx = 0.5f, .cy = 0.5f, .size = 0.4f + (f < 30 ? f : 30) / 60.0f},
                                      {.emoji = "🎉", .cx = 0.15f, .cy = 0.3f, .size = 0.4f},
                                      {.emoji = "✨", .cx = 0.85f, .cy = 0.3f, .size = 0.4f}},
                          .fontSize = 40,
                          .ink = 0xffffffff});
        return &look_;
    }

protected:
    void onFrame(int frame) override {
        if (frame == 1) {
            parentObject = parent();
            setButtons(false);
        }
        if (frame == 60) {
            stop();
            setButtons(true);
        }
    }

private:
    void setButtons(bool shown) {
        if (!parentObject) return;
        for (const char* name : kButtons)
            if (rt::Clip* b = parentObject->child(name)) b->visible = shown;
    }
    mutable rt::Look look_;
};

}  // namespace

void ClearPanel::onFrame(int frame) {
    // Stops on both frames, so the panel rests on frame 1, which draws nothing, until it is sent
    // to frame 2.
    stop();
    if (frame != 2) return;
    const int n = stageOfPanel(className());
    const ClearRow row = clearRow(n);
    rt::Store& so = shell::openSave(stage());
    // The key is one above the stage just won: clearing stage 3 sets the flag for 4.
    so.setBool(shell::keys::stageCleared(n + 1), true);
    so.flush();
    shell::countResult(so);
    // Null when the parent is not a Host; each later use checks for that.
    parentObject = dynamic_cast<Host*>(parent());
    sePlay();
    if (auto* share = dynamic_cast<shell::PressButton*>(child("snsBtn"))) {
        share->setCaption("Share");
        // In line with the panel's other buttons: the same face, the same left edge.
        share->setSize(kButton.w, kButton.h);
    }
    if (row.hidesMenuButton && parentObject)
        if (rt::Clip* me = parentObject->child("meBtn")) me->visible = false;
    // The event type and the key string must match those in reSet, or the listener stays on the
    // button.
    if (rt::Clip* b = child("nextBtn"))
        b->listen(row.nextAndRetry, "nextBtnClick", [this](const rt::InputEvent&) { nextBtnClick(); });
    if (rt::Clip* b = child("reBtn"))
        b->listen(row.nextAndRetry, "reBtnClick", [this](const rt::InputEvent&) { reBtnClick(); });
    if (rt::Clip* b = child("home"))
        b->listen(rt::EventType::Click, "homeClick", [this](const rt::InputEvent&) { homeClick(); });
}

void ClearPanel::sePlay() {
    if (auto* audio = stage().services().audio) audio->playEffect("seicouSE");
}

void ClearPanel::nextBtnClick() {
    const int n = stageOfPanel(className());
    // Moving the root can drop this panel from the tree, and reSet still needs it afterwards, so a
    // reference is held until the handler returns.
    auto self = shared_from_this();
    if (rt::Clip* root = stage().root()) root->gotoAndStop("st" + std::to_string(n + 1));
    reSet();
}

void ClearPanel::reBtnClick() {
    auto self = shared_from_this();
    if (parentObject) parentObject->gotoAndStop(1);
    reSet();
}

void ClearPanel::homeClick() {
    // Unwired before the root moves, and no member is touched after that, so no reference to the
    // panel is held here.
    reSet();
    if (rt::Clip* root = stage().root()) root->gotoAndStop("home");
}

void ClearPanel::reSet() {
    // Worked out again from the class name, so that it is the same type the listeners were added
    // with.
    const rt::EventType ev = clearRow(stageOfPanel(className())).nextAndRetry;
    if (rt::Clip* b = child("nextBtn")) b->unlisten(ev, "nextBtnClick");
    if (rt::Clip* b = child("reBtn")) b->unlisten(ev, "reBtnClick");
    if (rt::Clip* b = child("home")) b->unlisten(rt::EventType::Click, "homeClick");
}

void registerClear(rt::Registry& registry) {
    const rt::Look cue = art::card({-10, -80, 200, 60}, 0xb9e4a8ff, "Well done!", false, 26);
    // The two cues differ only in how many parents up the Host is looked for first: 3 or 4.
    registry.add<ClearCue<3>>({.name = "clearcuemc", .frames = 30, .plays = true, .looks = {{1, cue}}, .loops = false});
    registry.add<ClearCue<4>>(
        {.name = "deepclearcuemc", .frames = 30, .plays = true, .looks = {{1, cue}}, .loops = false});
    registry.add<ClearAnim>({.name = "clearanimmc", .frames = 60, .plays = true, .loops = false});

    const rt::Rect btn = kButton;
    registry.add({.name = "clearnextbtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Next stage", true)}}});
    registry.add({.name = "clearretrybtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Retry", true)}}});
    registry.add({.name = "clearhomebtnmc", .frames = 1, .looks = {{1, art::card(btn, art::kButton, "Home", true)}}});

    for (int n = 1; n <= shell::shape::kStages; ++n) {
        if (n == shell::shape::kEndingStage) continue;  // its win is the ending
        // The buttons and the celebration are placed on frame 2 alone, the frame on which onFrame
        // looks the buttons up.
        registry.add<ClearPanel>({.name = "clear" + shell::twoDigits(n) + "mc",
                                  .frames = 2,
                                  .placements = {{"nextBtn", "clearnextbtnmc", 2, 2, 220, 460},
                                                 {"reBtn", "clearretrybtnmc", 2, 2, 220, 580},
                                                 {"home", "clearhomebtnmc", 2, 2, 220, 700},
                                                 {"snsBtn", "sharebtnmc", 2, 2, 220, 820},
                                                 {"", "clearanimmc", 2, 2, 0, 0}},
                                  .looks = {{1, art::nothing()}, {2, art::fullScreen("", 0x10301af0)}}});
    }
}

}  // namespace framework
