#pragma once
// Stage 15: the scooter. Five things to take, each fits one place only. Fuel in the
// scooter's tank and its key in the key slot, then a touch on the scooter rides off.
// The gangster's car and hat set him off (failure picture 15), and so does a touch on
// the muscle man; the flowers only brighten the scooter's basket.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st15 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the fuel tank (p3) holds the fuel (p3mc)
    bool bflag{false};  ///< the key slot (p4) holds the key (p4mc)

    void dBoxTouchEnd();

    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}, {"bflag", &bflag}}; }
};

// Scene coordinates. Two bands keep clear of every control in every view: the upper one
// between the menu button and the arrows (y 110..410), the lower one between the item
// window's close button and the bar (y 580..880). Whatever takes a touch or a drop lies
// between two view edges (x 514, 640, 814, 1154, 1250, 1454), so that each view shows it
// whole or not at all. Each view holds one part of the story.
namespace layout {
inline constexpr float kUpperY = 110, kLowerY = 580;
inline constexpr float kPersonW = 220, kPersonH = 300;
inline constexpr float kPlaceW = 200, kPlaceH = 160;
inline constexpr float kGiverSize = 160;
// What somebody says stands under them, between the arrows.
inline constexpr float kWordsY = kPersonH + 10;
// view 1, x 0..514: the gangster, his car and his hat, the paint
inline constexpr float kYakuzaX = 20, kCarX = 290, kHatX = 30, kPaintX = 300;
// view 2, x 640..814: the muscle man and the key
inline constexpr float kMukiX = 642, kMukiW = 170, kKeyX = 647;
// views 2 and 3, x 814..1154: the scooter and its fuel tank
inline constexpr float kScooterX = 834, kScooterW = 300, kTankX = 884;
// "Well done!" hangs 80 above its origin: along the top of the scooter once it rides
// off, above its picture and left of its badge.
inline constexpr float kCueX = 40, kCueY = 90;
// views 3 and 4, x 1250..1454: the scooter's key slot and the egg
inline constexpr float kSlotX = 1252, kEggX = 1272;
// view 4, x 1454..1890: the fuel drum, the basket (an item's width from the key slot)
// and the flowers
inline constexpr float kFuelX = 1480, kBasketX = 1680, kFlowersX = 1560;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st15
