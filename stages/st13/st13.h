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
// 514..1154, 814..1454 and 1250..1890). Mum with the two girls in view 1, Dad in view 4,
// both above the arrows and the item window's close button.
namespace layout {
inline constexpr float kMumX = 170, kMumY = 130, kMumW = 300, kMumHeadH = 120;  // view 1
inline constexpr float kArmY = kMumHeadH + 10, kArmW = 130, kArmH = 140;        // in Mum
inline constexpr float kBigArmX = 10, kLittleArmX = kMumW - kArmW - 10;
inline constexpr float kHandX = 70, kHandW = 160;
inline constexpr float kDadX = 1480, kDadY = 130, kDadW = 240, kDadH = 340;     // view 4
inline constexpr float kShouldersX = 20, kShouldersW = 200, kShouldersH = 90;   // in Dad
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st13
