#pragma once
#include "runtime/registry.h"

namespace stages {
void registerClasses(rt::Registry& registry);
}  // namespace stages
