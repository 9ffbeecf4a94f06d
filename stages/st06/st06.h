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
// view 3 814..1454, view 4 1250..1890). One row of objects ends above the height of the
// view arrows (y 420..540), the other starts below it.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kGiverMX = 100, kGiverMY = 160;    // view 1
inline constexpr float kShelfX = 620, kShelfY = 130;      // view 2, holds the giver of N
inline constexpr float kShelfW = 200, kShelfH = 270;
inline constexpr float kShelfGiverX = 20, kShelfGiverY = 90;
// The machine and the box share view 3, so the dice go from the one to the other.
inline constexpr float kMachineX = 840, kMachineY = 120;
inline constexpr float kMachineW = 220, kMachineH = 290;
inline constexpr float kSlotX = 30, kSlotY = 80, kSlotW = 160, kSlotH = 150;  // its hMc
inline constexpr float kDiceGiverX = kMachineW + 20, kDiceGiverY = 70;  // beside the machine
inline constexpr float kBoxX = 1180, kBoxY = 580;
inline constexpr float kBoxW = 240, kBoxH = 280;
inline constexpr float kGiverOX = 1600, kGiverOY = 200;   // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st06
