#pragma once
// Stage 23: a fishing relay. Four rods, each worked by touches on its float; rods 1 to 3
// catch their fish only with bait on the float, and each catch starts the next rod. Rod 4
// brings up the big fish, and a touch on the big fish clears the stage. Nothing fails.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/content.h"
#include "framework/scene.h"
#include "stages/common/kinds.h"

namespace rt {
class Registry;
}

namespace stages::st23 {

class Scene : public framework::Scene {
public:
    /// Whether rod k (1..3) holds bait on its float.
    [[nodiscard]] bool baited(int k) const;
};

/// A rod: a playing object whose frames listen on its float, check for a catch and hand
/// play on; `ebiflag` is set by its float once baited. Its look, drawn by the stage,
/// says how many taps of its float its next catch check is away.
class Rod : public common::Object {
public:
    using Object::Object;
    bool ebiflag{false};  ///< the float holds bait
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;
    /// The fish rod k (1..3) catches, `fishk`, or null (rod 4 has none): found once and
    /// again only once it has left the stage, not on every frame the rod is drawn.
    [[nodiscard]] const rt::Clip* fish() const;

private:
    mutable rt::FoundClip fish_;
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Rods and their floats stand above the arrows,
// one to a view and far more than an item's width apart; their fish swim below them.
// Rod 4 and the big fish share view 4. Whatever takes a touch lies between two view
// edges (514, 640, 814, 1154, 1250, 1454), so that no view shows a sliver of it.
namespace layout {
inline constexpr float kRodY = 120, kRodW = 150, kRodH = 170;
inline constexpr float kFloatX = 25, kFloatY = 185, kFloatW = 100, kFloatH = 90;  // in the rod
inline constexpr float kFishY = 600, kFishW = 150, kFishH = 120;
inline constexpr float kRod1X = 90;     // view 1
inline constexpr float kRod2X = 660;    // view 2
inline constexpr float kRod3X = 1000;   // views 2 and 3
inline constexpr float kRod4X = 1480;   // view 4
inline constexpr float kGiverY = 150, kGiverSize = 130;
inline constexpr float kGiver1X = 370;  // view 1
inline constexpr float kGiver2X = 830;  // views 2 and 3, between rods 2 and 3
inline constexpr float kGiver3X = 1290; // views 3 and 4
inline constexpr float kOpenerX = 350, kOpenerY = 600, kOpenerSize = 150;  // view 1
inline constexpr float kBigFishX = 1560, kBigFishY = 580, kBigFishW = 240, kBigFishH = 220;  // view 4
inline constexpr float kAnglerX = 1680, kAnglerY = 120, kAnglerW = 140, kAnglerH = 260;     // view 4
inline constexpr float kLidX = 1270, kLidY = 780;  // scenery, views 3 and 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st23
