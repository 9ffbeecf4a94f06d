#pragma once
#include "framework/content.h"
#include "runtime/registry.h"

namespace framework {
/// Declares the framework's classes. The item window, the failure pictures and the hint
/// panels take their captions and pages from `book`, which the stages have filled.
void registerClasses(rt::Registry& registry, const StageBook& book = StageBook{});
}  // namespace framework
