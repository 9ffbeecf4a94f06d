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
// window's close button and the bar (y 580..880). Each view holds one part of the story.
namespace layout {
inline constexpr float kUpperY = 110, kLowerY = 580;
inline constexpr float kPersonW = 220, kPersonH = 300;
inline constexpr float kPlaceW = 200, kPlaceH = 160;
inline constexpr float kGiverSize = 160;
// view 1: the gangster, his car and his hat, the spray paint
inline constexpr float kYakuzaX = 60, kCarX = 340, kHatX = 60, kSprayX = 360;
// view 2: the muscle man, the egg and the key
inline constexpr float kMukiX = 700, kEggX = 600, kKeyX = 820;
// view 3: the scooter and its fuel tank
inline constexpr float kScooterX = 1000, kScooterW = 300, kTankX = 1040;
// view 4: the scooter's key slot and basket, the fuel can and the flowers
inline constexpr float kSlotX = 1340, kBasketX = 1400, kFuelX = 1680, kFlowersX = 1660;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st15
