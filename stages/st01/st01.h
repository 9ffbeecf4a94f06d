#pragma once
// Stage 1: three persons, two givers, one trap. Give the two items to two different
// persons, then touch the third.

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st01 {

class Scene : public framework::Scene {
public:
    bool aflag{false};   ///< dBox holds an item
    bool bflag{false};   ///< dBox2 holds an item
    bool cflag{false};   ///< dBox3 holds an item
    bool baflag{false};  ///< amc was released at least once
    bool jjflag{false};  ///< the item jjmc was released at least once

    void dBoxTouchEnd();
    void dBox2TouchEnd();
    void dBox3TouchEnd();


protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}, {"baflag", &baflag}, {"jjflag", &jjflag}};
    }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Persons stand one to a view, far more than an
// item's width apart; nothing a rule needs lies under the arrows, the bar or the menu
// button, in any view where it shows at all.
namespace layout {
inline constexpr float kPersonY = 580;
inline constexpr float kPerson1X = 330;   // view 1
inline constexpr float kPerson2X = 700;   // view 2
inline constexpr float kPerson3X = 1500;  // view 4
inline constexpr float kGiverAX = 130, kGiverAY = 330;     // view 1
inline constexpr float kGiverJJX = 1000, kGiverJJY = 250;  // view 3, above the arrows
inline constexpr float kTrapX = 950, kTrapY = 600;         // views 2 and 3
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st01
