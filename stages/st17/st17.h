#pragma once
// Stage 17: the thorny path. The shoe box opens with one touch and gives the shoes with
// a second; the boy must wear them before the path is walked, or the thorns fail the
// stage (picture 17).

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st17 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the boy wears the shoes (ktsmc)

    void dBoxTouchEnd();

    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}}; }
};

// Scene coordinates, in the two bands that no control covers in any view: y 110..410
// (below the menu button, above the arrows) and y 580..880 (below the item window's
// close button, above the bar). The muscle man and the sign are scenery; the sign stands
// under the path it warns of.
namespace layout {
inline constexpr float kUpperY = 110, kLowerY = 580;
// Each thing that answers a touch lies between two view edges (scene x 514, 640, 814,
// 1154, 1250, 1454), so that every view shows it whole or not at all.
inline constexpr float kBoyX = 80, kBoyW = 240, kBoyH = 300;                        // view 1
inline constexpr float kFeetX = 20, kFeetY = 190, kFeetW = 200, kFeetH = 100;       // in the boy
// "Ouch!" beside the boy, clear of his picture.
inline constexpr float kOuchX = kBoyW + 16, kOuchY = 30, kOuchW = 170, kOuchH = 60;  // in the boy
inline constexpr float kBoxX = 890, kBoxW = 200, kBoxH = 160;                       // views 2 and 3
inline constexpr float kMukiX = 1257, kMukiW = 190;                                 // views 3 and 4
inline constexpr float kPathX = 1470, kPathW = 400, kPathH = 300;                   // view 4
inline constexpr float kSignX = 1540, kSignW = 260, kSignH = 140;                   // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st17
