#pragma once
// Stage 18: no items. Auntie watches the door. Turn the radio on and tap the handsome
// man, in either order: once the music plays and he has been asked, he dances auntie
// away from the door (60 frames), and only then may the door be touched.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st18 {

class Scene : public framework::Scene {
public:
    bool ikeflag{false};  ///< the handsome man `ike` has been touched
    bool dkflag{false};   ///< the radio's 30-frame clip has ended
    bool aflag{false};    ///< the dance has ended: the door is safe

    void dBoxTouchEnd();

protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"ikeflag", &ikeflag}, {"dkflag", &dkflag}, {"aflag", &aflag}};
    }
};

// Scene positions: the radio and the man in view 1, the sofa (scenery) in views 2 and
// 3, auntie in views 3 and 4 and the door in view 4, each between two view edges (scene
// x 514, 640, 814, 1154, 1250, 1454) so that a view shows it whole or not at all, and all
// clear of the arrows' band (y 420..540), the menu button and the bar. Words said stand
// beside whoever says them.
namespace layout {
inline constexpr float kRadioX = 60, kRadioY = 150, kRadioSize = 200;     // view 1
inline constexpr float kTuneX = kRadioSize + 12, kTuneY = 70, kTuneW = 170, kTuneH = 44;  // beside the radio
inline constexpr float kManX = 120, kManY = 580, kManW = 180, kManH = 300;  // view 1
inline constexpr float kAskX = kManW + 6, kAskY = 30, kAskW = 136, kAskH = 60;  // beside the man
inline constexpr float kSofaX = 874, kSofaY = 580, kSofaW = 220, kSofaH = 200;  // views 2 and 3
inline constexpr float kAuntieX = 1254, kAuntieY = 580, kAuntieW = 196, kAuntieH = 300;  // views 3 and 4
inline constexpr float kDoorX = 1500, kDoorY = 110, kDoorW = 220, kDoorH = 290;          // view 4
inline constexpr float kShoutX = kDoorW + 10, kShoutW = 150, kShoutH = 70;              // beside the door
// The clear cue's card hangs 80 above its origin and 10 left of it: it shows centred
// below the door, in the empty band above auntie, not in the strip of the menu button.
inline constexpr float kCueX = kDoorW / 2 - 90, kCueY = kDoorH + 120;  // in the door
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st18
