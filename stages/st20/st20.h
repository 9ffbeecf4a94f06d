#pragma once
// Stage 20: dress the friend for his photo. His head takes one wig, the first that
// arrives (the fine one from the vase, or the cheap one from the wardrobe); his body
// takes the suit. The hammer breaks the vase open. The camera ends the stage: only the
// fine wig together with the suit makes a good photo.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st20 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< a wig (katu1mc or katu2mc) is on the friend's head
    bool sflag{false};  ///< that wig is the fine one, katu1mc
    bool bflag{false};  ///< the suit (hukumc) is on the friend's body

    void dBoxTouchEnd();

protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"sflag", &sflag}, {"bflag", &bflag}};
    }
};

// Scene positions: the hammer and the vase in view 1, the friend and the wardrobe in
// views 2 and 3, the camera in view 4, each between two view edges (scene x 514, 640,
// 814, 1154, 1250, 1454) so that a view shows it whole or not at all. What the wardrobe
// or the vase reveals lies below it, so that its name stays readable; nothing lies under
// a control.
namespace layout {
inline constexpr float kGiverSize = 130;
inline constexpr float kHammerX = 100, kHammerY = 150;                        // view 1
inline constexpr float kVaseX = 280, kVaseY = 570, kVaseW = 200, kVaseH = 150;  // view 1
inline constexpr float kRevealY = kVaseH + 20;                                  // below the vase
inline constexpr float kFriendX = 864, kFriendY = 100, kFriendW = 240, kFriendH = 310;  // views 2 and 3
inline constexpr float kHeadX = 50, kHeadW = 140, kHeadH = 80;
inline constexpr float kBodyX = 20, kBodyY = 180, kBodyW = 200, kBodyH = 130;
inline constexpr float kWardrobeX = 854, kWardrobeY = 560, kWardrobeW = 260, kWardrobeH = 140;  // views 2 and 3
inline constexpr float kShelfY = kWardrobeH + 20;                               // below the wardrobe
inline constexpr float kCameraX = 1560, kCameraY = 180, kCameraW = 220, kCameraH = 230;  // view 4
inline constexpr float kClickY = -64, kClickH = 50;                             // above the camera
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st20
