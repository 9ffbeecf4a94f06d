#pragma once
// Stage 7: a hungry monkey, a locked chest and a muscle man. The banana goes to the
// monkey, which hands over one half of a key; the other half lies in the scene. Whichever
// half is taken second joins the first into the key, which opens the chest. Touching the
// monkey before it has eaten, or the muscle man at any time, fails the stage.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st07 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the monkey's key half has been taken
    bool bflag{false};  ///< the other key half has been taken

    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}, {"bflag", &bflag}}; }
};

// Scene positions: one thing to find or fear per view, from the banana and the muscle
// man (view 1) to the chest (view 4). Upper things end above y 420, lower ones start
// below y 540, so the view arrows between cover none of them.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kBananaX = 100, kBananaY = 160;      // view 1
inline constexpr float kMukiX = 300, kMukiY = 590;          // view 1
inline constexpr float kMukiW = 220, kMukiH = 280;
inline constexpr float kMonkeyX = 680, kMonkeyY = 120;      // view 2, its key half beside it
inline constexpr float kMonkeyW = 220, kMonkeyH = 290;
inline constexpr float kMonkeyHalfX = kMonkeyW + 20, kMonkeyHalfY = 70;
// Notes (the monkey munching, the bite, the muscle man's blow) sit just above the
// caption strip at a card's foot, so they never cover its words.
inline constexpr float kMonkeyNoteY = kMonkeyH - 76, kMukiNoteY = kMukiH - 100;
inline constexpr float kHalfX = 1000, kHalfY = 620;         // view 3
inline constexpr float kPebbleX = 1380, kPebbleY = 160;     // view 4
inline constexpr float kChestX = 1560, kChestY = 580;       // view 4
inline constexpr float kChestW = 240, kChestH = 280;
inline constexpr float kLockX = 50, kLockY = 130, kLockW = 140, kLockH = 95;  // the chest's hMc
inline constexpr float kChestNoteY = kLockY - 42;  // between the chest's picture and its lock
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st07
