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

// Scene positions: the radio and the man in view 1, auntie and the door in view 4, all
// clear of the arrows' band (y 420..540), the menu button and the bar in every view.
namespace layout {
inline constexpr float kRadioX = 100, kRadioY = 600, kRadioSize = 200;     // view 1
inline constexpr float kManX = 360, kManY = 580, kManW = 190, kManH = 300;  // view 1
inline constexpr float kAuntieX = 1340, kAuntieY = 580, kAuntieW = 200, kAuntieH = 300;  // view 4
inline constexpr float kDoorX = 1560, kDoorY = 110, kDoorW = 220, kDoorH = 290;          // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st18
