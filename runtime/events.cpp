/*
 * Turns an event type into fixed text through one switch.
 */
#include "runtime/events.h"

namespace rt {

const char* toString(EventType type) {
    switch (type) {
        case EventType::TouchBegin: return "touch begin";
        case EventType::TouchEnd: return "touch end";
        case EventType::MouseDown: return "mouse down";
        case EventType::MouseUp: return "mouse up";
        case EventType::Click: return "click";
        case EventType::RollOut: return "roll out";
        case EventType::Swipe: return "swipe";
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return "?";
}

}  // namespace rt
