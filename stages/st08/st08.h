#pragma once
// Stage 8: a swordfish, a wooden box, a cat and a pond. Open the wooden box, cut the fish
// inside it with the kitchen knife, feed the fillet to the swordfish, take the bone it
// leaves and pat its head. The swordfish lashes out when touched before it has eaten or
// when it meets the knife; the cat puts up with three touches; the slippery rock in the
// pond drops you in the water.

#include <vector>

#include "framework/content.h"
#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st08 {

class Scene : public framework::Scene {
public:
    bool bflag{false};  ///< the wooden box has been opened

    [[nodiscard]] std::vector<Field> fields() const override { return {{"bflag", &bflag}}; }
};

// Scene positions, one view a step of the story: knife and cat (1), the wooden box and
// the pond (2 and 3), swordfish (4). Whatever takes a touch lies between two view edges
// (514, 640, 814, 1154, 1250, 1454), so each view shows it whole or not at all. The
// knife's two targets, the box and the swordfish, are views apart; nothing reaches the
// arrows' height (y 420..540) or the bar.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kBesideGiverSize = 148;            // a giver beside what gives it
inline constexpr float kKnifeX = 100, kKnifeY = 160;      // view 1
inline constexpr float kCatX = 280, kCatY = 580;          // view 1
inline constexpr float kCatW = 220, kCatH = 280;
inline constexpr float kBoxX = 818, kBoxY = 120;    // views 2 and 3, its fillet beside it
inline constexpr float kBoxW = 180, kBoxH = 290;
inline constexpr float kFilletX = kBoxW + 4, kFilletY = 70;
inline constexpr float kPondX = 830, kPondY = 590;        // views 2 and 3
inline constexpr float kPondW = 310, kPondH = 280;
inline constexpr float kRockX = 65, kRockY = 60, kRockW = 180, kRockH = 140;
inline constexpr float kFishX = 1462, kFishY = 120;       // view 4, its bone to its right
inline constexpr float kFishW = 260, kFishH = 290;
// The fish's head (its hMc): the front of its picture, bill and face.
inline constexpr float kHeadX = 14, kHeadY = 60, kHeadW = 140, kHeadH = 150;
inline constexpr float kBoneX = kFishW + 8, kBoneY = 70;
// "Well done!" below the fish, in the middle of the view.
inline constexpr float kFishCueX = 60, kFishCueY = kFishH + 95;
// Notes on a card (a meal, a lash, a hiss) sit in its picture, left of its state badge
// and clear of the caption strip at its foot; the splash below the rock, in the pond.
inline constexpr float kNoteY = 8, kNoteH = 40;
inline constexpr float kRockNoteY = kRockH + 6;
inline constexpr float kFishNoteW = kFishW - 100, kCatNoteW = kCatW - 80, kRockNoteW = kRockW - 50;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st08
