#pragma once
// Stage 19: the hungry horse. Three carrots go into the troughs 1, 2 and 3 in turn;
// each feeding plays a 30-frame eating animation, and only its end opens the next
// trough. Once the horse has eaten the third, it leaves the gate and the gate clears
// the stage. A carrot held to the horse's mouth, or a pull on its tail, fails.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st19 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the first feeding has ended
    bool bflag{false};  ///< the second feeding has ended
    bool cflag{false};  ///< the third feeding has ended: the gate may be touched
    bool uflag{false};  ///< an eating animation is playing

    void dBoxTouchEnd();

protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}, {"uflag", &uflag}};
    }
};

// Scene positions: trough 1 with the basket and a carrot in view 1, trough 2 and the
// horse in views 2 and 3, trough 3 in views 3 and 4, the last carrot and the gate in
// view 4. Each thing that answers a touch or takes a carrot lies between two view edges
// (scene x 514, 640, 814, 1154, 1250, 1454), so that a view shows it whole or not at all;
// nothing lies in the arrows' band (y 420..540), under the menu button or the bar, and
// the carrot's four targets lie well over an item's width apart.
namespace layout {
inline constexpr float kGiverSize = 150;
inline constexpr float kBasketX = 80, kBasketY = 130, kBasketW = 190, kBasketH = 240;  // view 1
inline constexpr float kGiver2X = 330, kGiver2Y = 170;                                  // view 1
inline constexpr float kGiver3X = 1580, kGiver3Y = 640;                                 // view 4
inline constexpr float kTroughW = 190, kTroughH = 150;
inline constexpr float kTrough1X = 160, kTrough1Y = 640;   // view 1
inline constexpr float kTrough2X = 890, kTrough2Y = 150;   // views 2 and 3
inline constexpr float kTrough3X = 1257, kTrough3Y = 150;  // views 3 and 4
// The horse faces left: its mouth is over its head at the left of its picture, its tail
// at the right.
inline constexpr float kHorseX = 819, kHorseY = 636, kHorseW = 330, kHorseH = 244;  // views 2 and 3
inline constexpr float kMouthX = 76, kMouthY = 26, kMouthW = 80, kMouthH = 90;      // in the horse
inline constexpr float kTailX = kHorseX + 204, kTailY = kHorseY + 56, kTailW = 62, kTailH = 92;
// What the horse does to you, said above it.
inline constexpr float kSaidY = -60, kSaidH = 54;
inline constexpr float kGateX = 1560, kGateY = 110, kGateW = 220, kGateH = 290;      // view 4
// The clear cue's card hangs 80 above its origin and 10 left of it: it shows centred
// below the gate, in the empty band above the third carrot, not in the strip of the
// menu button.
inline constexpr float kCueX = kGateW / 2 - 90, kCueY = kGateH + 120;  // in the gate
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st19
