#pragma once
// Stage 4: a coin in the vending machine, then its button: the machine runs and a carton
// of juice drops, which a touch takes. The blender shows what it holds of ice, jam and ketchup;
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
    bool iceIn{false};  ///< the ice itself went into the blender (what its display says)
    bool pressed{false};  ///< the button started the machine's one run: both are done

protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}, {"iceIn", &iceIn}, {"pressed", &pressed}};
    }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890, so each thing lies between two of the edges at
// 514, 640, 814, 1154, 1250 and 1454 and is whole in every view that shows it). Things
// stand in a top row (y 100..410) or a bottom row (y 560..900), clear of the arrows and
// the item window's close button in between, of the menu button above and of the bar
// below. The blender and two of its items are in view 1, the coin on its table in view
// 2, the cupboard and the boy in views 2 and 3, where his failure is seen, the machine
// with its lamp, button and tray in view 4.
namespace layout {
inline constexpr float kBlenderX = 110, kBlenderY = 110, kBlenderW = 280, kBlenderH = 170;  // view 1 (0..514), top
inline constexpr float kDisplayY = 180, kDisplayH = 110;                                    // under it
inline constexpr float kGiverSize = 160;
inline constexpr float kIceX = 90, kIceY = 640;             // view 1, bottom
inline constexpr float kKetchupX = 320, kKetchupY = 640;    // view 1, bottom
inline constexpr float kTableX = 642, kTableY = 620, kTableW = 170, kTableH = 230;  // view 2 (640..814), bottom
inline constexpr float kCoinX = 5, kCoinY = 10;             // on the table
inline constexpr float kCupboardX = 854, kCupboardY = 110, kCupboardW = 260, kCupboardH = 290;  // views 2 and 3 (814..1154), top
inline constexpr float kJamX = 50, kJamY = 100;             // in the cupboard
inline constexpr float kBoyX = 904, kBoyY = 560, kBoyW = 160, kBoyH = 330;          // views 2 and 3, bottom
inline constexpr float kMachineX = 1464, kMachineY = 110, kMachineW = 300, kMachineH = 290;  // view 4 (1454..1890), top
inline constexpr float kSlotX = 205, kSlotY = 170, kSlotW = 80, kSlotH = 110;       // the coin slot
inline constexpr float kLampX = 1774, kLampY = 150, kLampW = 110, kLampH = 110;     // view 4, top
inline constexpr float kButtonX = 1470, kButtonY = 640;                             // view 4, bottom
inline constexpr float kTrayX = 1666, kTrayY = 620, kTrayW = 200, kTrayH = 200;     // view 4, bottom
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st04
