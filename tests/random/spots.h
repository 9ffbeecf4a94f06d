#pragma once
// What a player can reach on the screen, shared by the random player and the explorer:
// the built stages, scenario paths of clips, and the clips that take a touch now.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "shell/shape.h"

namespace randomplay {

/// The stages whose scene places anything (a blank scene places nothing), read from the
/// root's positions "st1", "st2", ... and its host's scene.
std::vector<int> builtStages(const rt::Registry& registry);

/// A path that the scenario runner's resolvePath leads back to this clip: the instance
/// name where it finds this clip, else @CLASS#K among the parent's children.
std::string pathOf(const rt::Clip& clip, const rt::Clip& root);

bool onScreen(rt::Point p);

/// Whether a view arrow of the host answers: while one does, every view can be reached
/// (the view is no part of a state); once both are hidden or deaf, the player stays in
/// the view they are in.
bool arrowsAnswer(const rt::Clip& host);

/// Whether the stage's win is the ending, not a clear panel.
inline bool endsTheGame(int stage) { return stage == shell::shape::kEndingStage; }

/// The host's children that are not play: the item window (closed by the action that
/// opened it), the menu button and the first-play tutorial's holder.
inline bool notPlay(std::string_view name) { return name == "itWin" || name == "meBtn" || name == "tyu"; }
/// Whether the clip listens for any touch (begin, end, mouse down or up, click).
bool takesTouches(const rt::Clip& c);

struct Spots {
    std::vector<std::string> touchable;  // clips that listen for a touch
    std::vector<std::string> anywhere;   // every shown clip with an area on the screen
    std::vector<std::string> scene;      // the named ones in the scene: where items go
};

/// Every shown clip below `clip` whose centre lies on the screen, sorted into Spots.
void collect(const rt::Clip& clip, const rt::Clip& root, Spots& out);

}  // namespace randomplay
