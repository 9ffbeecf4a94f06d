#pragma once
// What must hold at every displayed frame of a stage, whatever the player does:
//
//   * once play has ended (the scene's Reset ran), the game-over panel or the clear
//     panel opens, or the game leaves the stage for a screen (stage 25 hands over to
//     the ending), within kEndWithin frames (10 seconds) of game time;
//   * while play goes on, the menu button is shown, armed, and the topmost thing under
//     its centre, except while the in-stage menu or a hint panel is open (each covers
//     the whole screen) or an item is held over it; the first-play tutorial and the
//     item window leave it free;
//   * no item is in the bar once a panel is open;
//   * one item object is never in the bar twice;
//   * one play, one outcome: once a panel (the game-over or the clear panel) has
//     opened in a play, the other one does not open in it, nor does the ending begin
//     after its game-over panel; and no unlock key (stc2..stc26, endf) is written
//     after a play showed its game-over panel first;
//   * the music and the banner follow the screen: wherever the music clip is on
//     (from the title on, but for the ending), while no game-over panel and no hint
//     panel (the hint's video) is open, the game-over banner is hidden (the in-stage
//     menu shows it too, as its own backdrop) and the music plays unless the mute
//     switch (`soundd`) is on. Headless, the interstitial advertisement shows nothing
//     and takes no time, so no frame is passed over for it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/stage.h"

namespace randomplay {

inline constexpr int kEndWithin = 300;

class PlayWatch {
public:
    /// "" while everything holds, else what went wrong.
    std::string operator()(rt::Stage& stage);

private:
    const rt::Stage* stage_{nullptr};      // the run watched; a relaunch makes a new one
    std::uint64_t frames_{0};              // its displayed frames at the last look
    std::weak_ptr<rt::Clip> endedScene_;  // the scene whose play ended, until a panel opens
    int waited_{0};                       // frames since, the menu and the hint panel closed
    bool settled_{false};                 // a panel opened for that scene
    bool waiting_{false};                 // that play ended and no panel has opened yet
    bool leftUnseen_{false};              // it left the stage for a frame that is no screen

    // The latest play, from the start-up of its scene until the next play starts.
    std::weak_ptr<rt::Clip> play_;
    bool playGameOver_{false};             // its game-over panel has opened
    bool playClear_{false};                // its clear panel has opened
    std::map<std::string, bool> unlocks_;  // the unlock keys when its game-over panel opened

    std::string outcomeProblem(rt::Stage& stage);
    std::string soundAndBannerProblem(rt::Stage& stage);
};

}  // namespace randomplay
