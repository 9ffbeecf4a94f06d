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

// Scene positions, one trough to a view beside the horse in view 2; nothing lies in the
// arrows' band (y 420..540), under the menu button or the bar, and the carrot's four
// targets lie well over an item's width apart.
namespace layout {
inline constexpr float kGiverSize = 150;
inline constexpr float kBasketX = 80, kBasketY = 130, kBasketW = 190, kBasketH = 240;  // view 1
inline constexpr float kGiver2X = 350, kGiver2Y = 170;                                  // view 1
inline constexpr float kGiver3X = 1420, kGiver3Y = 620;                                 // view 4
inline constexpr float kTroughW = 190, kTroughH = 150;
inline constexpr float kTrough1X = 120, kTrough1Y = 640;  // view 1
inline constexpr float kTrough2X = 880, kTrough2Y = 140;  // view 2
inline constexpr float kTrough3X = 1120, kTrough3Y = 640; // view 3
inline constexpr float kHorseX = 630, kHorseY = 570, kHorseW = 300, kHorseH = 300;  // view 2
inline constexpr float kMouthW = 110, kMouthH = 80;   // the top left corner of the horse
inline constexpr float kBiteY = 110;  // the bite's words, across the horse, clear of its caption
inline constexpr float kTailX = 950, kTailY = 620, kTailW = 110, kTailH = 200;       // view 2
inline constexpr float kGateX = 1540, kGateY = 110, kGateW = 220, kGateH = 290;      // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st19
