#pragma once
// Stage 14: the bun seller. Two coins, a 30 and a 10, both go onto the seller's coin
// tray; touching the seller with both paid buys the bun, with less it starts a short
// lead-in that ends on failure picture 14.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st14 {

class Scene : public framework::Scene {
public:
    bool aflag{false};     ///< the 30 coin (h30mc) lies on the tray
    bool bflag{false};     ///< the 10 coin (h10mc) lies on the tray
    /// The failure lead-in has started: the seller takes no more coins and no more
    /// touches, so nothing cuts the lead-in short and leaves the arrows hidden for good.
    bool leadflag{false};

    void dBoxTouchEnd();

    [[nodiscard]] std::vector<Field> fields() const override {
        return {{"aflag", &aflag}, {"bflag", &bflag}, {"leadflag", &leadflag}};
    }
};

// Where the objects stand (x from the scene's left edge; the views show 0..640,
// 514..1154, 814..1454 and 1250..1890). Everything stands between the menu button's
// height and the arrows' (y 100..415), so no control covers it in any view. The seller
// lies whole in view 2; one coin lies in view 1, the other in view 4.
namespace layout {
inline constexpr float kSellerX = 600, kSellerY = 110;
inline constexpr float kSellerW = 420, kSellerH = 300;
// Inside the seller: your words and his last words along the top, the coin tray and the
// short coin's note along the bottom, his own caption in between.
inline constexpr float kWordsX = 10, kLastWordsX = 210, kWordsY = 10, kWordsW = 200, kWordsH = 70;
inline constexpr float kTrayX = 20, kTrayY = 200, kTrayW = 180, kTrayH = 90;
inline constexpr float kShortX = 220, kShortY = 210, kShortW = 180, kShortH = 70;
inline constexpr float kCueX = 120, kCueY = 90;  // the cue's card hangs 80 above its origin
inline constexpr float kCoin30X = 160, kCoin30Y = 220;    // view 1
inline constexpr float kCoin10X = 1560, kCoin10Y = 220;   // view 4
inline constexpr float kCoinSize = 160;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st14
