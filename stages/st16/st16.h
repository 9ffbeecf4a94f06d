#pragma once
// Stage 16: the thug at the gate wants a lucky charm of three colours. Granny gives candy for
// her bag, the boy gives his yellow charm for the candy, and you fold the red and the
// blue paper into charms, one at a time. Each made charm goes into the bar; the third
// ties all three into one, which the thug takes; then the gate opens to a touch.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st16 {

class Scene : public framework::Scene {
public:
    bool aflag{false};  ///< granny (dBox2) has her bag back
    int huflag{0};      ///< charms made so far, 0 to 2; the third ties them into one

    void dBox2TouchEnd();

    [[nodiscard]] std::vector<Field> fields() const override { return {{"aflag", &aflag}, {"huflag", &huflag}}; }
};

// Scene coordinates. People and the thug stand in the upper band (y 110..410, between
// the menu button and the arrows); the givers and the motorbike lie in the lower band
// (y 580..880, between the item window's close button and the bar).
namespace layout {
inline constexpr float kUpperY = 110, kLowerY = 580;
inline constexpr float kPersonW = 240, kPersonH = 300;
inline constexpr float kGiverSize = 160;
inline constexpr float kGrannyX = 80, kBagX = 120;           // view 1
inline constexpr float kHandsX = 20, kHandsY = 190, kHandsW = 200, kHandsH = 100;  // in granny
inline constexpr float kBoyX = 620, kBlueX = 600, kRedX = 880;  // view 2
inline constexpr float kYouX = 960;                          // view 3
inline constexpr float kThugX = 1350, kBikeX = 1520;         // view 4
inline constexpr float kGateX = 20, kGateY = 200, kGateW = 200, kGateH = 90;  // in the thug
// The clear cue's card hangs 80 above its origin: it shows at the top of the thug, clear
// of his caption and the gate's.
inline constexpr float kCueX = 10, kCueY = -110;  // in the gate
// A person's words, low on it and clear of the one-line caption at its foot.
inline constexpr float kWordsY = 200, kWordsH = 66;
inline constexpr float kThugWordsH = 80;                     // the thug's words, at his top
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st16
