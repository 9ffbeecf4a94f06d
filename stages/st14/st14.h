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
// 514..1154, 814..1454 and 1250..1890). Whatever takes a touch or a drop lies between
// two view edges (x 514, 640, 814, 1154, 1250, 1454), so that each view shows it whole
// or not at all, and between the menu button's height and the arrows' (y 100..415). The
// seller stands whole in view 1, what is said under him between the arrows; one coin
// lies in view 2, the other in views 3 and 4.
namespace layout {
inline constexpr float kSellerX = 80, kSellerY = 110;   // x 0..514, right of the left arrow
inline constexpr float kSellerW = 420, kSellerH = 300;
// Inside the seller: the coin tray and his sign along the bottom, under his picture.
inline constexpr float kTrayX = 20, kTrayY = 200, kTrayW = 180, kTrayH = 90;
inline constexpr float kSignX = 220, kSignY = 210, kSignW = 180, kSignH = 70;
// Under the seller, clear of his picture and his sign and above the item window's close
// button: your words and the short coin's note side by side; "Well done!" (which hangs
// 80 above its origin) where your words would be. His last words in his top left
// corner, beside his head.
inline constexpr float kWordsX = 20, kWordsY = kSellerH + 20, kWordsW = 200, kWordsH = 70;
inline constexpr float kShortX = kWordsX + kWordsW + 10, kShortY = kWordsY, kShortW = 180, kShortH = 70;
inline constexpr float kLastWordsX = 10, kLastWordsY = 10, kLastWordsW = 126, kLastWordsH = 64;
inline constexpr float kCueX = 120, kCueY = kWordsY + 80;
inline constexpr float kCoin30X = 647, kCoin30Y = 220;    // view 2, x 640..814
inline constexpr float kCoin10X = 1270, kCoin10Y = 220;   // views 3 and 4, x 1250..1454
inline constexpr float kCoinSize = 160;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st14
