/*
 * Runs the title, its badge, the ending and the cross-promotion window, and registers the clip
 * definitions they are built from. Behaviour hangs on frames: onFrame gets a frame number and each
 * clip stops itself where it should rest. The badge takes its state from the save store, the
 * window from the root's `opf`. registerScreens ties each class name to its looks, its placed
 * children and, where there is behaviour, a C++ class. Child names given there must match those
 * the methods look up, such as "stBtn".
 */
#include "shell/screens.h"

#include <string>
#include <tuple>

#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/art.h"
#include "shell/root.h"
#include "shell/save_keys.h"

namespace shell {

// --- title ------------------------------------------------------------------------

void TitleClip::onFrame(int frame) {
    if (frame != 1) return;
    stop();
    if (rt::Clip* st = child("stBtn"))
        st->listen(rt::EventType::Click, "stBtnClick", [this](const rt::InputEvent&) { stBtnClick(); });
}

void TitleClip::stBtnClick() {
    if (rt::Clip* root = stage().root()) root->gotoAndStop("select");
    reSet();
}

void TitleClip::reSet() {
    // The listener is taken off by the event and name it was added under, so the name must stay
    // the same in onFrame and here.
    if (rt::Clip* st = child("stBtn")) st->unlisten(rt::EventType::Click, "stBtnClick");
}

void EndBadge::onFrame(int frame) {
    stop();
    // The save is read on frame 1 alone; arriving on frame 2 only stops, so the jump below leads
    // to no second read.
    if (frame != 1) return;
    flag = openSave(stage()).boolOr(keys::kEndingSeen);
    if (flag) gotoAndStop(2);
}

// --- ending -----------------------------------------------------------------------

void EndingClip::onFrame(int frame) {
    // Each sound is tied to one exact frame, so a jump past frame 66 would leave the first one
    // out.
    if (frame == kEndSoundFrame) {
        stage().services().audio->playEffect("endSE");
    } else if (frame == kFrames) {
        stop();
        stage().services().audio->playEffect("shakinSE");
    }
}

const rt::Look* EndingClip::look() const {
    const rt::Look* base = rt::Clip::look();
    if (!base) return nullptr;
    // The base look is const and is copied afresh on every call, so the text added below never
    // piles up. The returned pointer refers to this member: it stays valid after the call, but the
    // next call overwrites what it shows.
    look_ = *base;
    // What the ending is, whichever frame of it shows; the thanks come once it has run.
    look_.label = "The last box is open:\nall " + std::to_string(shape::kStages) + " stages are solved.";
    if (currentFrame() >= kFrames) look_.label += "\n\nThank you for playing!";
    return &look_;
}

// --- cross-promotion window -------------------------------------------------------

void CrossPromoClip::onFrame(int frame) {
    stop();
    if (frame == 1) {
        // The cast gives null when there is no root or it is another kind of clip; the window then
        // stays on frame 1.
        auto* root = dynamic_cast<RootClip*>(stage().root());
        if (root && root->opf) {
            // Cleared before the jump, because frame 2 sends the clip straight back to frame 1.
            // With the flag still set, the two frames would send each other on without end.
            root->opf = false;
            gotoAndStop(2);
        }
    } else if (frame == 2) {
        // Closed again at once: the open frame is never displayed. The web view is
        // left out: nothing of the page would ever show.
        gotoAndStop(1);
    }
}

// --- classes ----------------------------------------------------------------------

void registerScreens(rt::Registry& registry) {
    auto stBtn = art::clipDef("stbtnmc", 1);
    stBtn.looks[1] = art::button({0, 0, 300, 110}, 0xffb300ff, "START", 40);
    // The definition is moved into the registry, so its looks and placements must be complete by
    // then; the same holds for each definition below.
    registry.add(std::move(stBtn));

    // Words on the backdrop, no plate: it says how far the player got and is not a
    // control, so it must not look like one.
    auto badge = art::clipDef("endbadgemc", 2);
    // Both tuples must deduce to one type for the braced list to compile; the two literals differ
    // in length but decay to the same pointer type.
    for (auto [frame, words, size, ink] : {std::tuple{1, "ending not yet seen", 20, 0xc5cae9ffu},
                                           std::tuple{2, "ENDING SEEN", 26, 0xffd54fffu}}) {
        badge.looks[frame] = art::plate({0, 0, 240, 60}, 0x00000000, words, size);
        badge.looks[frame].outline = 0;
        badge.looks[frame].labelColor = ink;
    }
    registry.add<EndBadge>(std::move(badge));

    auto title = art::clipDef("titlemc", 1);
    title.looks[1] = art::backdrop(0x283593ff, "");
    // A placement gives the child's name, its class, its first and last frame, then x and y. The
    // three children share the centre line x = 320: 70 + 500 / 2, 170 + 300 / 2 and 200 + 240 / 2.
    title.placements.push_back({"logo", "titlelogomc", 1, 1, 70, 160});
    title.placements.push_back({"stBtn", "stbtnmc", 1, 1, 170, 700});
    title.placements.push_back({"badge", "endbadgemc", 1, 1, 200, 880});
    registry.add<TitleClip>(std::move(title));

    // A mere full of puzzles: what the 25 stages are about, at a glance.
    auto logo = art::clipDef("titlelogomc", 1);
    logo.looks[1] = rt::look({.rect = {0, 0, 500, 300},
                              .fill = 0x5c6bc0ff,
                              .caption = "HOLLOWMERE",
                              .picture = {{.emoji = "🏞️", .cx = 0.5f, .cy = 0.5f, .size = 1.0f},
                                          {.emoji = "🧩", .cx = 0.18f, .cy = 0.62f, .size = 0.5f},
                                          {.emoji = "🔍", .cx = 0.82f, .cy = 0.62f, .size = 0.5f}},
                              .fontSize = 56});
    registry.add(std::move(logo));

    auto ending = art::clipDef("endmc", EndingClip::kFrames, true);
    ending.loops = false;
    ending.looks[1] = art::backdrop(0x3e2723ff);
    // Both children span frame 1 to kFrames, so the way home is there during the animation as well
    // as on the last frame.
    ending.placements.push_back({"art", "endartmc", 1, EndingClip::kFrames, 70, 60});
    ending.placements.push_back({"closeBtn", "endhomebtnmc", 1, EndingClip::kFrames, 230, 980});
    registry.add<EndingClip>(std::move(ending));

    // Home at last, the stages behind you.
    auto endArt = art::clipDef("endartmc", 1);
    endArt.looks[1] = rt::look({.rect = {0, 0, 500, 400},
                                .fill = 0x5d4037ff,
                                .caption = "THE END",
                                .picture = {{.emoji = "🌅", .cx = 0.5f, .cy = 0.5f, .size = 0.75f},
                                            {.emoji = "🎉", .cx = 0.12f, .cy = 0.15f, .size = 0.28f},
                                            {.emoji = "🏆", .cx = 0.88f, .cy = 0.15f, .size = 0.28f}},
                                .fontSize = 48});
    registry.add(std::move(endArt));

    auto cmBtn = art::clipDef("cmwindbtnmc", 2);
    cmBtn.labels = {{"off", 1}, {"on", 2}};
    cmBtn.looks[1] = art::button({0, 0, 80, 80}, 0xef5350ff, "x");
    registry.add(std::move(cmBtn));

    auto cm = art::clipDef("cmmc", 2);
    cm.looks[1] = art::nothing();
    cm.looks[2] = art::plate({40, 200, 560, 700}, 0xffffffff, "cross promotion", 30);
    // Placed on frame 2 alone, so the closed window has no button. Its right edge, 500 + 80 = 580,
    // stays inside the plate's, 40 + 560 = 600.
    cm.placements.push_back({"cmwind_btn", "cmwindbtnmc", 2, 2, 500, 210});
    registry.add<CrossPromoClip>(std::move(cm));
}

}  // namespace shell
