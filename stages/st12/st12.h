#pragma once
// Stage 12: one stick, two people who could take it, and a switch that says whose turn
// it is. The stick goes to whomever the switch names: the office worker clears the
// stage, the old man ends it.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st12 {

// At most one of the two flags is true at any time.
class Scene : public framework::Scene {
public:
    bool ojiflag{false};  ///< the switch names the old man: he takes the stick
    bool olflag{false};   ///< the switch names the office worker: she takes the stick

    [[nodiscard]] std::vector<Field> fields() const override { return {{"ojiflag", &ojiflag}, {"olflag", &olflag}}; }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Whatever takes a touch or a drop lies between
// two view edges (x 514, 640, 814, 1154, 1250, 1454), so that each view shows it whole
// or not at all: the umbrella stand in view 1, the switch in views 2 and 3, the old man
// in views 3 and 4, the office worker in view 4, all above the arrows; each person's
// second look (a speech bubble) below the arrows, under the person.
namespace layout {
inline constexpr float kStandX = 160, kStandY = 160, kStandW = 160, kStandH = 280;  // x 0..514
inline constexpr float kStickX = 20, kStickSize = 120;                              // in the stand
inline constexpr float kSwitchX = 864, kSwitchY = 170, kSwitchW = 240, kSwitchH = 200;  // x 814..1154
inline constexpr float kPersonY = 110, kPersonW = 200, kPersonH = 300;
inline constexpr float kOldManX = 1252;   // x 1250..1454
inline constexpr float kWorkerX = 1570;   // x 1454..1890
inline constexpr float kBubbleY = 570, kBubbleH = 90;
// "Well done!" hangs 80 above its origin: under the office worker, above her bubble.
inline constexpr float kCueX = 10, kCueY = kPersonH + 100;
inline constexpr float kMuscleManX = 300, kMuscleManY = 580;  // view 1
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st12
