#pragma once
// Stage 24: a chain of cooking steps. Open the box to find the stove, put the pot on it,
// pour in the glass of water, take the hot pot off and put it on the block of ice;
// once the ice has melted, a touch on it wins. Nothing fails.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st24 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the box has been opened
    bool bflag{false};  ///< the pot has been put on the stove

protected:
    [[nodiscard]] std::vector<Field> fields() const override;
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). The box with its stove and the pot in view 1,
// the fridge in view 2, the ice low in view 4, below the arrows and the item window's
// button; all above the bar.
namespace layout {
inline constexpr float kBoxX = 90, kBoxY = 150, kBoxW = 240, kBoxH = 240;               // view 1
inline constexpr float kStoveX = 30, kStoveY = 70, kStoveW = 180, kStoveH = 150;       // in the box
// Whatever takes a touch lies between two view edges (514, 640, 814, 1154, 1250, 1454),
// so that no view shows a sliver of it.
inline constexpr float kPotX = 360, kPotY = 150, kPotSize = 140;                       // view 1
inline constexpr float kFridgeX = 646, kFridgeY = 140, kFridgeW = 160, kFridgeH = 230; // view 2
inline constexpr float kOnlookerX = 960, kOnlookerY = 600;                             // scenery, views 2 and 3
inline constexpr float kIceX = 1520, kIceY = 580, kIceW = 240, kIceH = 260;            // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st24
