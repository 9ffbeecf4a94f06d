#pragma once
#include "runtime/registry.h"

namespace shell {
void registerAlbum(rt::Registry& registry);
}  // namespace shell
