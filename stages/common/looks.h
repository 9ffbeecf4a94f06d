#pragma once
// Looks that many stages' objects share: a thing offered to take shows what it is and
// that a tap takes it, and shows it was taken once it is gone; somebody who only watches;
// words said; the fills and the state badges that mean the same in every stage, so that
// a player learns them once. The recurring figures' pictures are in figures.h.

#include <map>
#include <string>
#include <utility>

#include "framework/art.h"
#include "runtime/looks.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"

namespace stages::common {

inline constexpr rt::Color kGiverFill = 0xfff7c2ff;
inline constexpr rt::Color kTakenFill = 0xeeeeeeff;

// The fills that say the same thing in every stage.
inline constexpr rt::Color kPersonFill = 0xd8cfe8ff;  ///< a person at rest
inline constexpr rt::Color kBusyFill = 0xfff2a8ff;    ///< something is happening
inline constexpr rt::Color kFailFill = 0xf2a7a7ff;    ///< it went wrong
inline constexpr rt::Color kDoneFill = 0xb9e4a8ff;    ///< done, pleased, the way out
inline constexpr rt::Color kUpsetFill = 0xf0b0a8ff;   ///< a person cross or hurt
inline constexpr rt::Color kWoodFill = 0xc8a36bff;    ///< boxes, crates, furniture
inline constexpr rt::Color kWordsFill = 0xffffffff;   ///< words said or heard

/// State badges: one glyph in a card's top right corner that says how a thing is.
namespace badge {
inline const std::string kAsleep = "💤";
inline const std::string kAngry = "💢";
inline const std::string kHappy = "💖";
inline const std::string kBusy = "⏳";
inline const std::string kDone = "✅";
inline const std::string kHungry = "🍽️";
inline const std::string kThirsty = "💦";
inline const std::string kDizzy = "💫";
inline const std::string kCold = "🥶";
inline const std::string kTap = "👆";   ///< a tap does something here
inline const std::string kLocked = "🔒";
inline const std::string kNo = "🚫";    ///< not yet, or nothing happens
inline const std::string kWarn = "⚠️";   ///< careful: touching this now goes wrong
}  // namespace badge

/// Somebody who stands by and plays no part: drawn only.
inline rt::Look bystander(const rt::Thing& who, rt::Rect r = {0, 0, 180, 240}, rt::Color fill = 0xd9d2c5ff) {
    return who.look({.rect = r, .fill = fill, .caption = "just watching"});
}

/// A part of a thing whose look follows the frame of the thing that holds it (its words
/// on a sign, who rides on its shoulders): its class's looks are keyed by the holder's
/// frames, not its own.
class FollowsHolder : public rt::Clip {
public:
    [[nodiscard]] const rt::Look* look() const override { return def().lookAt(parent() ? parent()->currentFrame() : 1); }
};

/// Declares such a part.
inline void addFollowing(rt::Registry& registry, rt::ClipDef def) { registry.add<FollowsHolder>(std::move(def)); }

/// Declares a touch area: a class that is nothing but the rectangle it answers in.
inline void addHitArea(rt::Registry& registry, std::string name, rt::Rect r) {
    registry.add({.name = std::move(name), .looks = {{1, framework::art::hitArea(r)}}});
}

/// A speech bubble: words said or heard, which take no touches.
inline rt::Look said(rt::Rect r, const std::string& text, int fontSize = 18) {
    return framework::art::card(r, kWordsFill, text, false, fontSize);
}

/// An item offered to take: its picture, "name (tap to take)", a card that takes touches.
inline rt::Look offered(rt::Rect r, const ItemName& item, rt::Color fill = kGiverFill, int fontSize = 18) {
    return item.thing().look({.rect = r, .fill = fill, .caption = "tap to take", .badge = badge::kTap,
                              .fontSize = fontSize,
                              .hit = true});
}

/// A touch giver's two looks: frame 1 offers the item, frame 2 says it was taken.
inline std::map<int, rt::Look> giverLooks(rt::Rect r, const ItemName& item, rt::Color fill = kGiverFill,
                                          int fontSize = 18) {
    const rt::Thing gone{item.caption, {{.emoji = "✔️", .size = 0.5f}}};
    return {{1, offered(r, item, fill, fontSize)},
            {2, gone.look({.rect = r, .fill = kTakenFill, .caption = "taken", .fontSize = fontSize, .hit = true})}};
}

}  // namespace stages::common
