#pragma once
// Input events as the game's handlers see them.

#include <functional>
#include <string>

#include "runtime/geometry.h"

namespace rt {

class Clip;

enum class EventType {
    TouchBegin,  ///< a finger touched (touch-point mode only)
    TouchEnd,    ///< a finger was lifted; goes to the clip under the release point (touch-point mode only)
    MouseDown,   ///< the primary finger or the mouse pressed (both modes)
    MouseUp,     ///< the primary finger or the mouse released, over this clip (both modes)
    Click,       ///< a press and a release on the same clip (both modes)
    RollOut,     ///< the pointer left the clip (sent to each clip left, no bubbling)
    Swipe,       ///< a swipe gesture (gesture mode only)
};

/// The global touch input mode; it stays until set again.
enum class InputMode {
    TouchPoint,  ///< single touches are reported, no swipes are recognised
    Gesture,     ///< swipes are recognised, no single touches are reported
};

struct InputEvent {
    EventType type{EventType::Click};
    int touchId{0};        ///< the touch point; the mouse is touch point 0
    Point stage;           ///< where it happened, in screen coordinates
    int offsetX{0};        ///< Swipe only: -1 to the left, +1 to the right, 0 no horizontal part
    int offsetY{0};        ///< Swipe only: -1 up, +1 down, 0 no vertical part
    Clip* target{nullptr};         ///< the innermost clip the event was sent to
    Clip* currentTarget{nullptr};  ///< the clip whose listener runs now
};

using Handler = std::function<void(const InputEvent&)>;

/// A name for an event type, for logs and the scenario runner.
const char* toString(EventType type);

}  // namespace rt
