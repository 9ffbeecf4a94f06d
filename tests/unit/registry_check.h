#pragma once
// A check over a whole registry of the game's classes, so that a misspelt class name, a
// member whose frames stop short of what its parameters name, an item target that its
// scene never holds, or a missing caption or hint page is found the day a stage lands,
// not by a player. Each problem is one line naming the class.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content.h"
#include "runtime/registry.h"

namespace regcheck {

[[nodiscard]] std::vector<std::string> problems(const rt::Registry& registry, const framework::StageBook& book);

/// Whether the picture font draws a glyph string as a real glyph.
using Provides = std::function<bool(std::string_view)>;

/// The pictures: every glyph a class's looks or the stage content name is one the font
/// draws (no empty boxes), and every thing a player must recognise has a picture: each
/// item and failure picture, each giver, and each owner of a touch area. A class whose
/// look follows its state (no looks of its own) is drawn by code and left to the play
/// tests.
[[nodiscard]] std::vector<std::string> pictureProblems(const rt::Registry& registry, const framework::StageBook& book,
                                                       const Provides& provides);

/// Why a glyph string is a bare component the font draws as a placeholder (a hair
/// component, a skin-tone modifier or a keycap base alone), or "" when it is a picture.
[[nodiscard]] std::string bareComponent(std::string_view glyph);

}  // namespace regcheck
