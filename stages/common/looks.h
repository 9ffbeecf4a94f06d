#pragma once
// Placeholder looks that many stages' objects share: a thing offered to take says what it
// is and that a tap takes it, and says it was taken once it is gone.

#include <map>
#include <string>
#include <utility>

#include "framework/art.h"
#include "runtime/registry.h"

namespace stages::common {

inline constexpr rt::Color kGiverFill = 0xfff7c2ff;
inline constexpr rt::Color kTakenFill = 0xeeeeeeff;

// The fills that say the same thing in every stage, so a player learns them once.
inline constexpr rt::Color kPersonFill = 0xd8cfe8ff;  ///< a person at rest
inline constexpr rt::Color kBusyFill = 0xfff2a8ff;    ///< something is happening
inline constexpr rt::Color kFailFill = 0xf2a7a7ff;    ///< it went wrong
inline constexpr rt::Color kDoneFill = 0xb9e4a8ff;    ///< done, pleased, the way out
inline constexpr rt::Color kUpsetFill = 0xf0b0a8ff;   ///< a person cross or hurt
inline constexpr rt::Color kWoodFill = 0xc8a36bff;    ///< boxes, crates, furniture
inline constexpr rt::Color kWordsFill = 0xffffffff;   ///< words said or heard

/// Somebody who stands by and plays no part: drawn only.
inline rt::Look bystander(const std::string& who, rt::Rect r = {0, 0, 180, 240}, rt::Color fill = 0xd9d2c5ff) {
    return framework::art::card(r, fill, who + "\n(just\nwatching)", false);
}

/// Declares a touch area: a class that is nothing but the rectangle it answers in.
inline void addHitArea(rt::Registry& registry, std::string name, rt::Rect r) {
    registry.add({.name = std::move(name), .looks = {{1, framework::art::hitArea(r)}}});
}

/// A speech bubble: words said or heard, which take no touches.
inline rt::Look said(rt::Rect r, const std::string& text, int fontSize = 18) {
    return framework::art::card(r, kWordsFill, text, false, fontSize);
}

/// "what (tap to take)", a card that takes touches.
inline rt::Look offered(rt::Rect r, const std::string& what, rt::Color fill = kGiverFill, int fontSize = 22) {
    return framework::art::card(r, fill, what + "\n(tap to take)", true, fontSize);
}

/// A touch giver's two looks: frame 1 offers the item, frame 2 says it was taken.
inline std::map<int, rt::Look> giverLooks(rt::Rect r, const std::string& what, rt::Color fill = kGiverFill,
                                          int fontSize = 22) {
    return {{1, offered(r, what, fill, fontSize)},
            {2, framework::art::card(r, kTakenFill, what + "\n(taken)", true, fontSize)}};
}

}  // namespace stages::common
