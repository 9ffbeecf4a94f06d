#pragma once
#include "runtime/registry.h"

namespace game {
/// Declares every clip class of the game: shell, album, framework and stages.
void registerClasses(rt::Registry& registry);
}  // namespace game
