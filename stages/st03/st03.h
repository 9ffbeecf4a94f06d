#pragma once
// Stage 3: a robot waits to be built. Three parts go into its slot: the first two are
// counted, the third starts the assembly; once it is ready, a touch on the robot clears
// the stage. The battery blows it up if it goes in before two parts are in.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st03 {

class Scene : public framework::Scene {
public:
    int roboflag{0};    ///< parts put in before the last one: 0, 1 or 2
    bool aflag{false};  ///< the robot is assembled and ready

    void dBoxTouchEnd();

protected:
    [[nodiscard]] std::vector<Field> fields() const override { return {{"roboflag", &roboflag}, {"aflag", &aflag}}; }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890, so each thing lies between two of the edges at
// 514, 640, 814, 1154, 1250 and 1454 and is whole in every view that shows it). Things
// stand in a top row (y 100..410) or a bottom row (y 560..900), clear of the arrows and
// the item window's close button in between, of the menu button above and of the bar
// below. The robot stands alone in views 2 and 3; the arm and the battery lie in view 1,
// the leg in views 3 and 4, the head in view 4.
namespace layout {
inline constexpr float kRobotX = 844, kRobotY = 560, kRobotW = 280;     // views 2 and 3 (814..1154), bottom
inline constexpr float kPlateH = 80;                                    // its caption
inline constexpr float kSlotY = 90, kSlotH = 170;                       // the parts' slot
inline constexpr float kCounterY = 270, kCounterH = 60;                 // below the slot
inline constexpr float kGiverSize = 160;
inline constexpr float kArmX = 120, kArmY = 170;                        // view 1 (0..514), top
inline constexpr float kBatteryX = 330, kBatteryY = 680;                // view 1, bottom
inline constexpr float kLegX = 1272, kLegY = 170;                       // views 3 and 4 (1250..1454), top
inline constexpr float kHeadX = 1560, kHeadY = 680;                     // view 4 (1454..1890), bottom
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st03
