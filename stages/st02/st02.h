#pragma once
// Stage 2: a box holds a stove. Open the box, put the frying pan on the stove and then
// the popcorn: while it pops, a raccoon dog comes for it. Touch the raccoon dog once it
// has arrived. The sleeping man answers two touches, the second one ends the stage.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st02 {

class Scene : public framework::Scene {
public:
    bool fflag{false};  ///< the box has been opened
    bool aflag{false};  ///< the frying pan is on the stove

protected:
    [[nodiscard]] std::vector<Field> fields() const override { return {{"fflag", &fflag}, {"aflag", &aflag}}; }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890, so each thing lies between two of the edges at
// 514, 640, 814, 1154, 1250 and 1454 and is whole in every view that shows it). Things
// stand in a top row (y 100..410) or a bottom row (y 560..900), clear of the arrows and
// the item window's close button in between, of the menu button above and of the bar
// below. The box with its stove and the raccoon dog share view 1, so the raccoon dog is
// seen arriving while the popcorn pops; the man sleeps in views 2 and 3, the shelf with
// the pan stands in views 3 and 4, the popcorn in view 4.
namespace layout {
inline constexpr float kBoxX = 100, kBoxY = 100, kBoxW = 300, kBoxH = 310;        // view 1 (0..514), top
inline constexpr float kStoveX = 40, kStoveY = 80, kStoveW = 220, kStoveH = 210;  // in the box
inline constexpr float kTanukiX = 300, kTanukiY = 590, kTanukiW = 180, kTanukiH = 300;  // view 1, bottom
inline constexpr float kManX = 900, kManY = 590, kManW = 180, kManH = 300;        // views 2 and 3 (814..1154)
inline constexpr float kShelfX = 1252, kShelfY = 140, kShelfW = 200, kShelfH = 250;  // views 3 and 4 (1250..1454)
inline constexpr float kPanX = 20, kPanY = 30, kGiverSize = 160;                  // on the shelf
inline constexpr float kPopX = 1560, kPopY = 620;                                 // view 4 (1454..1890)
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st02
