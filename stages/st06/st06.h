#pragma once
// Stage 6: a machine and a box. Of the three letter items only M suits the machine,
// which then shakes out a pair of dice; the dice go into the box, and once the box has
// rolled them the machine is done and a touch on the box clears the stage. Letters N and O
// in the machine blow it up.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st06 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the box has rolled the dice: a touch on it clears the stage

    void dBoxTouchEnd();

    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}}; }
};

// Scene positions, x from the scene's left edge (view 1 shows 0..640, view 2 514..1154,
// view 3 814..1454, view 4 1250..1890). Whatever takes a touch lies between two view
// edges (514, 640, 814, 1154, 1250, 1454), so each view shows it whole or not at all. One
// row of objects ends above the height of the view arrows (y 420..540), the other starts
// below it.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kGiverMX = 100, kGiverMY = 160;    // view 1
inline constexpr float kShelfX = 642, kShelfY = 110;      // view 2, holds the giver of N
inline constexpr float kShelfW = 170, kShelfH = 300;
inline constexpr float kShelfGiverX = 5, kShelfGiverY = 10;  // above the shelf's books
// The machine and the dice it shakes out stand in views 2 and 3; the box is in views 3
// and 4, so the dice go from the one to the other in view 3 without a step.
inline constexpr float kMachineX = 820, kMachineY = 120;
inline constexpr float kMachineW = 180, kMachineH = 290;
inline constexpr float kSlotX = 10, kSlotY = 80, kSlotW = 160, kSlotH = 150;  // its hMc
inline constexpr float kDiceGiverSize = 148;
inline constexpr float kDiceGiverX = kMachineW + 4, kDiceGiverY = 70;  // beside the machine
inline constexpr float kBoxX = 1262, kBoxY = 580;
inline constexpr float kBoxW = 180, kBoxH = 280;
// Words on the box: the roll's just above it, the cue on it below its opened picture.
inline constexpr float kRollNoteY = -40;
inline constexpr float kCueX = 0, kCueY = 230;
inline constexpr float kGiverOX = 1600, kGiverOY = 200;   // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st06
