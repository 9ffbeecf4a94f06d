#pragma once
// What the screen shows against what a touch does, in a state where play waits for the
// player. Each view is a crop of a scene wider than the screen; the rules hold in every
// view the player can step to (once the arrows are gone, in the view they stay in):
//
//   * touch:   a thing that answers a touch or takes a drop, in a view where any of it
//              is on the screen, is wholly on it; nothing answers a touch off screen;
//   * area:    a see-through touch area lies within a card that is drawn (no touch lands
//              on nothing visible), and draws no outline;
//   * cover:   no card, caption, speech bubble or cue covers another thing's glyphs or
//              caption, in the scene or from the host's controls above it;
//   * glyphs:  a picture's glyphs lie inside their picture area and clear of the badge;
//   * view:    every view shows at least one whole thing;
//   * window:  a touch on a window or panel drawn over the scene (the item window, the
//              panels, the menu) reaches that window, never what it covers.
//
// The rules read the display list alone, so that a fixture of a few clips shows each
// one failing (tests/unit/screen_watch_test.cpp); `screenOf` reads the game's host.

#include <string>
#include <vector>

#include "runtime/stage.h"

namespace screenwatch {

/// What one look of the screen is: its clip, its look and where it is drawn.
struct Screen {
    const rt::Stage* stage{nullptr};
    /// The clip that moves with the view, and the x it stands at in each view to check.
    const rt::Clip* scene{nullptr};
    std::vector<float> viewX{};
    /// Controls drawn above the scene (the arrows, the bar, the menu button).
    std::vector<const rt::Clip*> controls{};
    /// Windows and panels drawn above the scene, which take the touches that land on them.
    std::vector<const rt::Clip*> windows{};
    /// Clips that an item in the bar can be dropped on now.
    std::vector<const rt::Clip*> dropTargets{};
    /// Nothing moves: play waits for the player. While an animation plays, only the words
    /// said over things (bubbles, cues) and the windows are held to their rules.
    bool still{true};
};

/// Each broken rule once, as "rule: what" (the rule's name as above).
[[nodiscard]] std::vector<std::string> problems(const Screen& screen);

/// The glyph rule alone, on one look drawn at `origin` ("" when it holds).
[[nodiscard]] std::string glyphProblem(const rt::Look& look);

/// The game's screen now: the scene of the host in play, the views the player can step
/// to, its controls, its open windows and the targets of the bar's items. No scene when
/// no play is on.
[[nodiscard]] Screen screenOf(const rt::Stage& stage);

}  // namespace screenwatch
