#pragma once
// Stage 13: Mum holds two girls, Dad has free shoulders. Take each girl from Mum once,
// put both on Dad's shoulders in either order, then take Mum's hand. Poking Mum where a
// girl has already been taken ends the stage.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st13 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the big sister is on `kata`, and the little one was not there first
    bool bflag{false};  ///< the little sister is on `kata`, and the big one was not there first

    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}, {"bflag", &bflag}}; }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Whatever takes a touch or a drop lies between
// two view edges (x 514, 640, 814, 1154, 1250, 1454), so that each view shows it whole
// or not at all. Mum with the two girls in view 1, below the arrows and below the item
// window (y 245..565), so that the girl left in her arms and the empty arm stay in sight
// while the window shows the one taken; the dog, waiting for the walk, in views 2 and
// 3; Dad in view 4, above the arrows.
namespace layout {
inline constexpr float kMumX = 100, kMumY = 580, kMumW = 300, kMumHeadH = 120;  // x 0..514
inline constexpr float kArmY = kMumHeadH + 10, kArmW = 130, kArmH = 140;        // in Mum
inline constexpr float kBigArmX = 10, kLittleArmX = kMumW - kArmW - 10;
inline constexpr float kHandX = 10, kHandW = 160;
// "Well done!" (which hangs 80 above its origin) beside her hand, clear of the item
// window's close button above.
inline constexpr float kCueX = kHandX + kHandW + 20, kCueY = kArmY + 120;
inline constexpr float kDogX = 884, kDogY = 140, kDogW = 200, kDogH = 240;      // x 814..1154
inline constexpr float kDadX = 1480, kDadY = 130, kDadW = 240, kDadH = 340;     // x 1454..1890
inline constexpr float kShouldersX = 20, kShouldersW = 200, kShouldersH = 90;   // in Dad
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st13
