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
// close button, above the bar). The muscle man and the sign are scenery.
namespace layout {
inline constexpr float kUpperY = 110, kLowerY = 580;
inline constexpr float kBoyX = 80, kBoyW = 240, kBoyH = 300;                        // view 1
inline constexpr float kFeetX = 20, kFeetY = 190, kFeetW = 200, kFeetH = 100;       // in the boy
inline constexpr float kBoxX = 660, kBoxW = 200, kBoxH = 160;                       // view 2
inline constexpr float kMukiX = 720, kMukiW = 220;                                  // view 2
inline constexpr float kPathX = 1000, kPathW = 400, kPathH = 300;                   // view 3
inline constexpr float kSignX = 1500, kSignW = 260, kSignH = 140;                   // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st17
