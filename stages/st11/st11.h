#pragma once
// Stage 11: a freezing man who cannot welcome his guest. Three matches, one after the
// other, warm him (his speech bubble counts the first two); once he is warm the guest
// can be greeted. Cold water on him ends the stage.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st11 {

class Scene : public framework::Scene {
public:
    int matiflag{0};  ///< matches used on `aka` so far, counting up to 2

    [[nodiscard]] std::vector<Field> fields() const override { return {{"matiflag", &matiflag}}; }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Whatever takes a touch lies between two view
// edges (x 514, 640, 814, 1154, 1250, 1454), so that each view shows it whole or not at
// all: the man in view 1, a match in view 2, the other match and the cupboard (a match
// and cold water inside) in views 2 and 3, the other cold water in views 3 and 4 with
// the muscle man below it as scenery, the guest in view 4.
namespace layout {
inline constexpr float kManX = 180, kManY = 140, kManW = 240, kManH = 340;  // view 1
// His speech bubble, in the man above the caption strip at his card's foot.
inline constexpr float kBubbleY = kManH - 102;
inline constexpr float kGiverSize = 130;
inline constexpr float kMatch1X = 662, kMatch1Y = 170;   // view 2, x 640..814
inline constexpr float kMatch2X = 990, kMatch2Y = 170;   // views 2 and 3, x 814..1154
inline constexpr float kWaterX = 1290, kWaterY = 170;    // views 3 and 4, x 1250..1454
inline constexpr float kCupboardX = 824, kCupboardY = 560, kCupboardW = 320, kCupboardH = 300;  // x 814..1154
// The cupboard's name and doors along its top, its shelf with the givers below.
inline constexpr float kCupboardTopH = 120;
inline constexpr float kShelfY = kCupboardTopH + 20;
inline constexpr float kShelfMatchX = 20, kShelfWaterX = 170;
inline constexpr float kGuestX = 1560, kGuestY = 140, kGuestW = 220, kGuestH = 340;  // view 4
inline constexpr float kGuestHandX = 50, kGuestHandY = 170, kGuestHandSize = 120;
inline constexpr float kMuscleManX = 1262, kMuscleManY = 580;  // views 3 and 4, x 1250..1454
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st11
