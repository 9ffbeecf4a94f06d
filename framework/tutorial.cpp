/*
 * Runs a 500-frame guided tour as a clip, with a holder clip that puts it on and takes it off. The
 * frame handler hides the two buttons on frame 1, then on frame 500 stops, shows them and hooks up
 * their touch listeners. Closing notes in the save that the tour was seen and sends the holder
 * back to its empty frame; replaying plays the same clip from frame 1. Either way the listeners
 * are removed first, because frame 500 adds them again.
 */
#include "framework/art.h"
#include "framework/panels.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/save_keys.h"

namespace framework {

using rt::EventType;

void Tutorial::onFrame(int frame) {
    // The buttons show only once they answer, so that nobody taps a dead button.
    if (frame == 1)
        for (const char* name : {"closeBtn", "repBtn"})
            if (Clip* b = child(name)) b->visible = false;
    // Frames 2 to 499 need no code, as the looks given at registration change the card by
    // themselves.
    if (frame != 500) return;
    stop();
    for (const char* name : {"closeBtn", "repBtn"})
        if (Clip* b = child(name)) b->visible = true;
    shell::openSave(stage());
    stage().setInputMode(rt::InputMode::TouchPoint);
    if (Clip* close = child("closeBtn"))
        close->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) {
            reSet();
            rt::Store& so = shell::openSave(stage());
            so.setBool(shell::keys::kTutorialSeen, true);
            so.flush();
            if (Clip* holder = parent()) holder->gotoAndStop(1);
        });
    if (Clip* rep = child("repBtn"))
        rep->listen(EventType::TouchEnd, "onTouch2End", [this](const rt::InputEvent&) {
            reSet();
            // Back on frame 1, onFrame hides both buttons again until the tour ends.
            gotoAndPlay(1);
        });
}

// Undoes the listening of frame 500, matching each listener by event type and name, so these must
// stay equal to those given to listen. Both buttons are unhooked whichever was tapped.
void Tutorial::reSet() {
    if (Clip* close = child("closeBtn")) close->unlisten(EventType::TouchEnd, "onTouchEnd");
    if (Clip* rep = child("repBtn")) rep->unlisten(EventType::TouchEnd, "onTouch2End");
}

void registerTutorial(rt::Registry& registry) {
    // Frame 1 is empty and frame 2 places the tour, so the gotoAndStop(1) of the close handler
    // takes the tour away.
    registry.add({.name = "tyuholdermc",
                  .frames = 2,
                  .placements = {{"tyuMc", "tyumc", 2, 2, 0, 0}},
                  .looks = {{1, art::nothing()}}});
    // The tour runs over the live stage; only its two buttons take touches, so play
    // goes on beneath it.
    // Clear of the item window below it, which opens while the tour runs.
    const rt::Rect strip{10, 90, 440, 150};
    const rt::Color fill = 0xfffbe8e0;
    // The cards change every 125 frames (1, 126, 251, 376), and the closing card comes on frame
    // 500, where onFrame stops. The buttons are placed from frame 1 on, so that onFrame finds them
    // there to hide.
    registry.add<Tutorial>(
        {.name = "tyumc",
         .frames = 500,
         .plays = true,
         .placements = {{"closeBtn", "tyuclosebtnmc", 1, 500, 465, 100},
                        {"repBtn", "tyurepbtnmc", 1, 500, 465, 175}},
         .looks = {{1, art::card(strip, fill, "Welcome! Tap an item\nto take it.", false, 24)},
                   {126, art::card(strip, fill, "Drag an item from the bar\nonto a person.", false, 24)},
                   {251, art::card(strip, fill, "Use the arrows < >\nto look around.", false, 24)},
                   {376, art::card(strip, fill, "Give two people an item,\nthen touch the third.", false, 24)},
                   {500, art::card(strip, fill, "That's all!\nClose, or watch again.", false, 24)}},
         .loops = false});
    registry.add({.name = "tyuclosebtnmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 160, 65}, art::kButton, "Close tour", true)}}});
    registry.add({.name = "tyurepbtnmc",
                  .frames = 1,
                  .looks = {{1, art::card({0, 0, 160, 65}, art::kButton, "Replay", true)}}});
}

}  // namespace framework
