#pragma once
// A check over a whole registry of the game's classes, so that a misspelt class name, a
// member whose frames stop short of what its parameters name, an item target that its
// scene never holds, or a missing caption or hint page is found the day a stage lands,
// not by a player. Each problem is one line naming the class.

#include <string>
#include <vector>

#include "framework/content.h"
#include "runtime/registry.h"

namespace regcheck {

[[nodiscard]] std::vector<std::string> problems(const rt::Registry& registry, const framework::StageBook& book);

}  // namespace regcheck
