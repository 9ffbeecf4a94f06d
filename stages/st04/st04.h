#pragma once
// Stage 4: a coin in the vending machine, then its button: the machine runs and a can
// drops, which a touch takes. The blender shows what it holds of ice, jam and ketchup;
// all three at once and the boy drinks the mix. Ice in the blender also counts as the
// coin (one flag serves both), so once the machine is armed, jam and ketchup make all
// three.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st04 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the machine is armed; also ice in the blender
    bool bflag{false};  ///< ketchup in the blender
    bool cflag{false};  ///< jam in the blender

protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}};
    }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Things stand in a top row (y 100..410) or a
// bottom row (y 560..900), clear of the arrows and the item window's close button in
// between, of the menu button above and of the bar below. The blender and two of its
// items are in view 1, the cupboard and the coin in view 2, the boy in view 3, where his
// failure is seen, the machine with its button, lamp and tray in view 4.
namespace layout {
inline constexpr float kBlenderX = 110, kBlenderY = 110, kBlenderW = 280, kBlenderH = 170;  // view 1, top
inline constexpr float kDisplayY = 180, kDisplayH = 90;                                     // under it
inline constexpr float kGiverSize = 160;
inline constexpr float kIceX = 90, kIceY = 640;             // view 1, bottom
inline constexpr float kKetchupX = 360, kKetchupY = 640;    // view 1, bottom
inline constexpr float kCupboardX = 590, kCupboardY = 110, kCupboardW = 260, kCupboardH = 290;  // view 2, top
inline constexpr float kJamX = 50, kJamY = 100;             // in the cupboard
inline constexpr float kTableX = 590, kTableY = 620, kTableW = 260, kTableH = 230;  // view 2, bottom
inline constexpr float kCoinX = 50, kCoinY = 10;            // on the table
inline constexpr float kBoyX = 890, kBoyY = 560, kBoyW = 160, kBoyH = 330;          // view 3, bottom
inline constexpr float kMachineX = 1380, kMachineY = 110, kMachineW = 300, kMachineH = 290;  // view 4, top
inline constexpr float kSlotX = 205, kSlotY = 170, kSlotW = 80, kSlotH = 110;       // the coin slot
inline constexpr float kLampX = 1720, kLampY = 150, kLampW = 130, kLampH = 110;     // view 4, top
inline constexpr float kButtonX = 1360, kButtonY = 640;                             // view 4, bottom
inline constexpr float kTrayX = 1600, kTrayY = 620, kTrayW = 200, kTrayH = 200;     // view 4, bottom
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st04
