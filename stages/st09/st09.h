#pragma once
// Stage 9: a sumo wrestler too light to win and a gong that starts the bout. Three
// rice ball meals, each eaten to its end, make him heavy enough; the diet pill spoils it.
// The gong, touched in any state, ends the stage: won after the third meal, lost
// otherwise.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st09 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< two meals have been eaten: the next rice ball is the last
    bool bflag{false};  ///< the third meal has begun
    bool cflag{false};  ///< the wrestler has taken the diet pill

    void dBoxTouchEnd();

    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"cflag", &cflag}};
    }
};

// Scene positions: the table (view 1), the wrestler and the gong together in views 2
// and 3, so the gong can be struck while he still eats, and the pill in view 4. Whatever
// takes a touch lies between two view edges (514, 640, 814, 1154, 1250, 1454), so each
// view shows it whole or not at all. Nothing reaches the arrows' height (y 420..540) or
// the bar.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kTableX = 100, kTableY = 130;       // view 1, holds the rice ball
inline constexpr float kTableW = 200, kTableH = 270;
inline constexpr float kTableGiverX = 20, kTableGiverY = 90;
inline constexpr float kWrestlerX = 840, kWrestlerY = 120;  // view 3
inline constexpr float kWrestlerW = 260, kWrestlerH = 290;
inline constexpr float kBodyX = 30, kBodyY = 120, kBodyW = 200, kBodyH = 100;
// Notes on the wrestler and the gong sit above the caption strip at the card's foot.
inline constexpr float kWrestlerNoteY = kBodyY + kBodyH + 2, kNoteH = 34;
inline constexpr float kGongX = 870, kGongY = 580;         // views 2 and 3, below him
inline constexpr float kGongW = 240, kGongH = 280;
// Once struck, the gong's picture keeps to the top of its card, and what it started is
// told below it: the bout lost, or "Well done!".
inline constexpr float kGongNoteX = 20, kGongNoteY = 158, kGongNoteW = 200, kGongNoteH = 56;
inline constexpr float kGongCueX = kGongNoteX + 10, kGongCueY = kGongNoteY + 80;
inline constexpr float kPillX = 1600, kPillY = 200;        // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st09
