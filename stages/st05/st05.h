#pragma once
// Stage 5: the shed holds a lid and a cracked lid. The crack in the road takes the first
// lid put on it; with the sound lid there, the truck drives across. The truck ends the
// stage at its first touch, whatever lies on the crack.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st05 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< a lid lies on the crack, which takes no other
    bool bflag{false};  ///< the sound lid lies on the crack

    void dBoxTouchEnd();

protected:
    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}, {"bflag", &bflag}}; }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890, so each thing lies between two of the edges at
// 514, 640, 814, 1154, 1250 and 1454 and is whole in every view that shows it). Things
// stand in a top row (y 100..410) or a bottom row (y 560..900), clear of the arrows and
// the item window's close button in between, of the menu button above and of the bar
// below. The shed is in view 1, the crack in views 2 and 3; the truck stands alone in
// view 4, far from anything else a touch or a drop could be meant for, since any touch
// on it ends the stage.
namespace layout {
inline constexpr float kShedX = 100, kShedY = 110, kShedW = 340, kShedH = 290;  // view 1 (0..514), top
inline constexpr float kShedPlateH = 80;                                        // its caption, open
inline constexpr float kGiverSize = 150;
inline constexpr float kLidX = 10, kCrackedLidX = 180, kLidsY = 110;            // in the shed
inline constexpr float kCrackX = 824, kCrackY = 620, kCrackW = 320, kCrackH = 200;  // views 2 and 3 (814..1154), bottom
inline constexpr float kTruckX = 1480, kTruckY = 130, kTruckW = 300, kTruckH = 260;  // view 4 (1454..1890), top
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st05
