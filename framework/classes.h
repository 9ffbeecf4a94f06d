#pragma once
#include "runtime/registry.h"

namespace framework {
void registerClasses(rt::Registry& registry);
}  // namespace framework
