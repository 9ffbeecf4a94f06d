/*
 * Declares the one call that registers the shell's clip classes.
 */
#pragma once
#include "runtime/registry.h"

namespace shell {
void registerClasses(rt::Registry& registry);
}  // namespace shell
