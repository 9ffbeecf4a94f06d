#pragma once
// Stage 21: the haunted house, two ways out. Road 1: wear the amulet, then open any of
// the three doors. Road 2: slap the sleeping friend awake (three slaps); he shows a
// secret passage (scene frame 3), which leads out. Without the amulet a ghost waits
// behind every door; the coffin, the cupboard, the painting and the old chest are traps.
// Two headless figures stand about; their head slots are stage 25's, and stay empty.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st21 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the amulet is on you (`syu`)
    int count{0};       ///< slaps so far

protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"count", &count}};
    }
};

// Scene positions by view. Tall things stand above the arrows' band (y 420..540), the
// rest below it, clear of the bar and the menu button.
namespace layout {
inline constexpr float kTopY = 120, kLowY = 580;
// view 1
inline constexpr float kYouX = 90, kYouW = 180, kYouH = 300;
inline constexpr float kCupboardX = 330, kCupboardW = 160, kCupboardH = 240;
inline constexpr float kSkeletonX = 100, kSkeletonW = 150, kSkeletonH = 270;
inline constexpr float kCoffinX = 300, kCoffinW = 200, kCoffinH = 270;
// view 2: door 1 alone between the edges at 640 and 814, doors 2 and 3 past it
inline constexpr float kDoorY = 180, kDoorW = 150, kDoorH = 230;  // the clear cue above, clear of the menu
inline constexpr float kDoor1X = 652, kDoor2X = 830, kDoor3X = 995;
inline constexpr float kFigure2X = 662, kFigure3X = 826, kFigureW = 120;
// view 3
inline constexpr float kShelfX = 956, kShelfW = 190, kShelfH = 230;
// view 4: the painting and the friend between the edges at 1250 and 1454, so that
// neither shows a sliver in view 3
inline constexpr float kPaintingX = 1252, kPaintingW = 200, kPaintingH = 240;
inline constexpr float kFriendX = 1257, kFriendW = 190, kFriendH = 200;
inline constexpr float kWakeY = kLowY + kFriendH + 10;
inline constexpr float kChestX = 1480, kChestW = 200, kChestH = 200;
inline constexpr float kPassageX = 1690, kPassageW = 170, kPassageH = 230;  // at kDoorY
inline constexpr float kBoxX = 1500, kBoxW = 180, kBoxH = 160;
// What comes out of a door or a trap is said beside it, clear of its picture and words.
inline constexpr float kSaidH = 50, kSaidGap = 6;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st21
