#pragma once
// Stage 8: a swordfish, a cooler box, a cat and a pond. Open the cooler box, cut the fish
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
    bool bflag{false};  ///< the cooler box has been opened

    [[nodiscard]] std::vector<Field> fields() const override { return {{"bflag", &bflag}}; }
};

// Scene positions, one view a step of the story: knife and cat (1), cooler box (2), pond
// (3), swordfish (4). The knife's two targets, the cooler box and the swordfish, are
// two views apart; nothing reaches the arrows' height (y 420..540) or the bar.
namespace layout {
inline constexpr float kGiverSize = 160;
inline constexpr float kKnifeX = 100, kKnifeY = 160;      // view 1
inline constexpr float kCatX = 360, kCatY = 580;          // view 1
inline constexpr float kCatW = 220, kCatH = 280;
inline constexpr float kCoolerX = 660, kCoolerY = 120;    // view 2, its fillet beside it
inline constexpr float kCoolerW = 240, kCoolerH = 290;
inline constexpr float kFilletX = kCoolerW + 20, kFilletY = 70;
inline constexpr float kPondX = 900, kPondY = 590;        // view 3
inline constexpr float kPondW = 320, kPondH = 280;
inline constexpr float kRockX = 70, kRockY = 90, kRockW = 180, kRockH = 140;
inline constexpr float kFishX = 1500, kFishY = 120;       // view 4, its bone to its left
inline constexpr float kFishW = 280, kFishH = 290;
inline constexpr float kHeadX = 20, kHeadY = 140, kHeadW = 130, kHeadH = 100;  // the fish's hMc
inline constexpr float kBoneX = -180, kBoneY = 70;
// Notes on a card (a meal, a lash, a hiss, a splash) sit in its picture, left of its
// state badge and clear of the caption strip at its foot.
inline constexpr float kNoteY = 8, kNoteH = 40;
inline constexpr float kFishNoteW = kFishW - 100, kCatNoteW = kCatW - 80, kRockNoteW = kRockW - 50;
}  // namespace layout

void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st08
