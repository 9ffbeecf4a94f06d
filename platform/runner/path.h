#pragma once
// Scenario paths: instance names from the root joined by dots ("game.bg.dBox"; a
// leading "root." is allowed), where "@CLASS" stands for the first clip of that class
// below the path so far, breadth-first, and "@CLASS#K" for the K-th.

#include <string>
#include <string_view>

#include "runtime/clip.h"

namespace platform::runner {

struct Found {
    rt::Clip* clip{nullptr};
    std::string why;  ///< when not found: which step failed, and what was there instead
};

Found resolvePath(rt::Clip* root, std::string_view path);

/// True when the clip and every ancestor are visible.
bool shownOnScreen(const rt::Clip& clip);

}  // namespace platform::runner
