#pragma once
// Stage 22: four boxes, a fishing pole and a thug. Fish box 1 for a fish and box 2 for
// a crab; give the thug the fish while the crab is out, and once the crab has done its
// work, touch the thug.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st22 {

/// Box states in y1flag..y4flag.
inline constexpr int kClosed = 0, kOpen = 1, kCaught = 2;

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< the thug has received the fish
    bool bflag{false};  ///< box 2's closing sequence (the crab at the thug) has ended
    int y1flag{kClosed};
    int y2flag{kClosed};
    int y3flag{kClosed};
    int y4flag{kClosed};

    /// The state of box k (1..4).
    [[nodiscard]] int box(int k) const { return k == 1 ? y1flag : k == 2 ? y2flag : k == 3 ? y3flag : y4flag; }
    /// Whether the thug's decision over the fish is still open: he has it and has not
    /// yet failed the stage (his failure ends play).
    [[nodiscard]] bool decisionOpen() const { return aflag && !playIsOver(); }
    /// The joint step: box 2 plays its closing sequence and the thug its frame 4.
    void jointStep();

protected:
    [[nodiscard]] std::vector<Field> fields() const override;
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). The four boxes stand in a row above the arrows,
// far more than an item's width apart; box 2 shares view 4 with the thug, who stands
// low, below the arrows and the item window's button, so that the fish can reach him
// while box 2's catch plays (the catch hides the arrows).
namespace layout {
inline constexpr float kBoxY = 170, kBoxSize = 170;
inline constexpr float kPoleX = 60, kPoleY = 170, kPoleW = 170, kPoleH = 200;  // view 1
// Each box, its words below it included, lies between two view edges (514, 640, 814,
// 1154, 1250, 1454), so that no view shows a sliver of it.
inline constexpr float kBox1X = 330;    // view 1
inline constexpr float kBox4X = 642;    // view 2
inline constexpr float kBox3X = 980;    // views 2 and 3
inline constexpr float kBox2X = 1270;   // views 3 and 4
inline constexpr float kCrateX = 900, kCrateY = 600;   // scenery, views 2 and 3
inline constexpr float kThugX = 1560, kThugY = 580, kThugW = 200, kThugH = 300;  // view 4
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st22
