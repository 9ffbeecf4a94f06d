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
    bool bagTaken{false};    ///< the bag was taken from its giver (what the giver shows)
    bool juiceTaken{false};  ///< the juice was taken from its giver

    void dBoxTouchEnd();
    void dBox2TouchEnd();
    void dBox3TouchEnd();


protected:
    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}, {"baflag", &baflag}, {"jjflag", &jjflag},
                {"bagTaken", &bagTaken}, {"juiceTaken", &juiceTaken}};
    }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890, so each thing lies between two of the edges at
// 514, 640, 814, 1154, 1250 and 1454 and is whole in every view that shows it). Persons
// stand far more than an item's width apart, low enough that the words over their heads
// stay below the arrows; nothing a rule needs lies under the arrows, the bar or the menu
// button, in any view where it shows at all. Each view shows a person or a giver whole.
namespace layout {
inline constexpr float kPersonW = 180, kPersonH = 280, kPersonY = 610;
inline constexpr float kPerson1X = 310;   // view 1 (0..514)
inline constexpr float kPerson2X = 894;   // views 2 and 3 (814..1154), its words clear of both views' arrows
inline constexpr float kPerson3X = 1560;  // view 4 (1454..1890)
inline constexpr float kGiverSize = 160;
inline constexpr float kGiverAX = 130, kGiverAY = 330;     // view 1 (0..514)
inline constexpr float kGiverJJX = 1272, kGiverJJY = 250;  // views 3 and 4 (1250..1454), above the arrows
inline constexpr float kTrapW = 160, kTrapH = 240;
inline constexpr float kTrapX = 647, kTrapY = 620;         // view 2 (640..814)
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st01
