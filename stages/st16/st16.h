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
// (y 580..880, between the item window's close button and the bar). Each thing that
// answers a touch or takes a drop lies between two view edges (scene x 514, 640, 814,
// 1154, 1250, 1454), so that every view shows it whole or not at all.
namespace layout {
inline constexpr float kUpperY = 110, kLowerY = 580;
inline constexpr float kPersonW = 240, kPersonH = 300;
inline constexpr float kGiverSize = 160;
inline constexpr float kGrannyX = 100, kBagX = 140;                               // view 1
inline constexpr float kHandsX = 20, kHandsY = 190, kHandsW = 200, kHandsH = 100;  // in granny
inline constexpr float kBlueX = 647;                                              // view 2
inline constexpr float kBoyX = 864, kRedX = 904;                                  // views 2 and 3
inline constexpr float kYouX = 1254, kYouW = 196;                                 // views 3 and 4
// The thug stands at the right of view 4; his gate and his words stand at his left,
// clear of his picture, and the motorbike below.
inline constexpr float kThugX = 1680, kThugW = 200;                               // view 4
inline constexpr float kThugWordsX = -204, kThugWordsW = 196, kThugWordsH = 110;  // beside the thug
inline constexpr float kGateX = -204, kGateY = 120, kGateW = 196, kGateH = 180;   // beside the thug
inline constexpr float kBikeX = 1560, kBikeW = 220, kBikeH = 200;                 // view 4
// The clear cue's card hangs 80 above its origin and 10 left of it: it shows below the
// gate, over the empty band the arrows leave free in view 4.
inline constexpr float kCueX = 10, kCueY = kGateH + 100;  // in the gate
// A person's words, low on it and clear of the one-line caption at its foot.
inline constexpr float kWordsY = 200, kWordsH = 66;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st16
