#pragma once
// Stage 10: a wooden box, and a woodcarver who must not be bothered empty-handed. Open
// the box, wait for the wood to come out, give it to the woodcarver, wait until he has
// carved it, then touch the carving.

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st10 {

// The stage keeps no flag of its own: its state lies in the frames of the box and of
// `wamu`. The scene arms no touch of its own.
class Scene : public framework::Scene {};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). The box in view 1, the woodcarver in view 4,
// both above the item window's close button; the muscle man is scenery in views 2 and 3.
namespace layout {
inline constexpr float kBoxX = 220, kBoxY = 180, kBoxW = 220, kBoxH = 260;   // view 1
inline constexpr float kWoodX = 50, kWoodY = 120, kWoodW = 120, kWoodH = 100;  // in the open box
inline constexpr float kCarverX = 1480, kCarverY = 130;                      // view 4
inline constexpr float kCarverW = 240, kCarverH = 340;
inline constexpr float kCarvingX = 60, kCarvingY = 150, kCarvingW = 120, kCarvingH = 110;  // in the carver
// What the woodcarver says sits above the two-line caption strip at his card's foot.
inline constexpr float kCarverBubbleY = kCarverH - 120, kCarverBubbleH = 60;
inline constexpr float kMuscleManX = 900, kMuscleManY = 580;                 // views 2 and 3
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st10
