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
// man (view 1) to the chest (view 4). Whatever takes a touch lies between two view edges
// (514, 640, 814, 1154, 1250, 1454), so each view shows it whole or not at all. Upper
// things end above y 420, lower ones start below y 540, so the view arrows between cover
// none of them.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kBananaX = 100, kBananaY = 160;      // view 1
inline constexpr float kMukiX = 280, kMukiY = 590;          // view 1
inline constexpr float kMukiW = 220, kMukiH = 280;
// The blow is told beside the muscle man, not over him.
inline constexpr float kMukiNoteW = 200, kMukiNoteX = -kMukiNoteW - 20, kMukiNoteY = 100;
inline constexpr float kHalfX = 650, kHalfY = 620;          // view 2
inline constexpr float kMonkeyX = 818, kMonkeyY = 120;      // views 2 and 3, its key half beside it
inline constexpr float kMonkeyW = 180, kMonkeyH = 290;
inline constexpr float kMonkeyHalfSize = 148;
inline constexpr float kMonkeyHalfX = kMonkeyW + 4, kMonkeyHalfY = 70;
// The monkey's notes (munching, the bite) sit just above the caption strip at its foot,
// so they never cover its words.
inline constexpr float kMonkeyNoteY = kMonkeyH - 76;
inline constexpr float kPebbleX = 1272, kPebbleY = 160;     // views 3 and 4
inline constexpr float kChestX = 1660, kChestY = 580;       // view 4
inline constexpr float kChestW = 220, kChestH = 280;
// The chest's touch area: its picture, where the key goes and the opened lock is touched.
inline constexpr float kLockX = 8, kLockY = 8, kLockW = kChestW - 16, kLockH = kChestH - 70;
// Its words (unlocking, the cue) stand to its left.
inline constexpr float kChestNoteW = 190, kChestNoteX = -kChestNoteW - 10, kChestNoteY = 60;
inline constexpr float kChestCueX = -190, kChestCueY = 220;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st07
