#pragma once
#include "framework/content.h"
#include "runtime/registry.h"

namespace stages {
/// Declares every built stage's classes and fills in what each says about itself.
void registerClasses(rt::Registry& registry, framework::StageBook& book);
}  // namespace stages
