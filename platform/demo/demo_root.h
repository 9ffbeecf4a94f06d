#pragma once
#include "runtime/registry.h"

namespace platform {

/// Registers a small demonstration root "rootmc" (a lamp switched by a button, a
/// blinking animation, a card to drag) for builds in which the game's own root is not
/// there yet. Registers nothing when a "rootmc" exists.
void registerDemoRoot(rt::Registry& registry);

}  // namespace platform
