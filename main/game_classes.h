#pragma once
#include "framework/content.h"
#include "runtime/registry.h"

namespace game {
/// Declares every clip class of the game: shell, album, framework and stages. Returns
/// what the stages said about themselves (captions and hints), for checks over it.
framework::StageBook registerClasses(rt::Registry& registry);
}  // namespace game
