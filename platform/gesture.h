#pragma once
#include "runtime/geometry.h"

namespace platform {

/// Logical pixels a drag must cover sideways to count as a swipe.
inline constexpr float kSwipeDistance = 60;

/// The horizontal swipe a finger or mouse drag from `start` to `end` makes: -1 to the
/// left, +1 to the right, 0 for none (too short, or more vertical than sideways).
inline int swipeDirection(rt::Point start, rt::Point end) {
    float dx = end.x - start.x, dy = end.y - start.y;
    float ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    if (ax < kSwipeDistance || ax <= 1.5f * ay) return 0;
    return dx < 0 ? -1 : 1;
}

}  // namespace platform
