#include "stages/st10/st10.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/figures.h"
#include "stages/common/looks.h"

namespace stages::st10 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Objects by kind
// =================================================================================

// The box: one touch on its lid opens it; the reveal inside it runs, and once the wood
// has been taken the box shows itself emptied (frame 3).
const OpenerParams kBox{.area = "hMc"};

// The reveal, a giver armed at its end: the arrows stay hidden while it runs; at its
// last frame the wood `ki` answers a touch, which gives the wood and empties the box.
const ItemName kWood{"kimc", 93, "wood"};
const TouchGiverParams kReveal{.item = kWood.cls,
                               .picture = kWood.picture,
                               .area = "ki",
                               .armFrame = 71,
                               .reveals = true,
                               .afterGive = parentTo(3),
                               .sounds = {{30, "ninSE"}},
                               .actions = {{1, arrowsOff()}, {71, arrowsOn()}}};

// `wamu`, the woodcarver: a trap on its whole clip until the wood reaches it (frame 3
// disarms it), then an armed target on its carving `hMc` from frame 4. Frame 3 hides
// the arrows while he carves and frame 4 shows them again.
const ObjectParams kCarver{
    .last = 5,
    .actions = {{3, arrowsOff()}, {4, arrowsOn()}},
    .touches = {{.frame = 1, .key = "dBoxTouchEnd", .act = failsAt(2), .disarmedAt = {3}},
                {.frame = 4, .area = "hMc", .key = "dBox2TouchEnd", .act = endsAt(5)}}};
const StepClipParams kCarving{.last = 31, .sounds = {{15, "doreSE"}}, .end = parentTo(4)};
const FailClipParams kFail11{.last = 36, .picture = 11, .sounds = {{19, "doreSE"}}};

// =================================================================================
// The item: the wood goes to the woodcarver, anywhere on him
// =================================================================================

const framework::ItemRulesOf<Scene> kWoodRules{
    .targets = {{"wamu"}},
    .blocks = {takes<Scene>(0, {}, "wamu", 3)},
};

// =================================================================================
// Content and art
// =================================================================================

namespace {

void fillContent(framework::StageContent& content) {
    // Picture 11 also ends stage 13 (a girl touched again after she was taken): the
    // caption is true of both.
    content.failurePictures = {{11, {.caption = "You poked\nsomeone who\nwanted to be\nleft alone"}}};
    content.hintPages = {
        "The woodcarver has\nnothing to carve yet.\nDo not bother him\nempty-handed.",
        "Open the wooden box\nand wait a moment:\nsomething comes out.",
        "Open the box, wait, and\ntake the wood. Give it to\nthe woodcarver, wait until\nhe has carved it, then\ntouch the carving.",
    };
}

// Fresh wood and the carving made of it, lighter than the box.
constexpr rt::Color kTimberFill = 0xe2c290ff;

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st10bgmc",
                               .placements = {{"", "st10kiopenermc", 1, 2, kBoxX, kBoxY},
                                              {"wamu", "st10wamumc", 1, 2, kCarverX, kCarverY},
                                              {"muki", "st10mukimc", 1, 2, kMuscleManX, kMuscleManY}},
                               .ground = 0xefe6d4ff});

    // --- the box and the reveal ------------------------------------------------------
    const rt::Rect box{0, 0, kBoxW, kBoxH};
    add<kBox>(registry, {.name = "st10kiopenermc",
                         .frames = 3,
                         .placements = {{"hMc", "st10boxlidmc", 1, 1, 0, 0}, {"", "st10kigetmc", 2, 2, 0, 0}},
                         .looks = {{1, art::nothing()},
                                   {2, art::card({0, 0, kBoxW, kWoodY - 10}, kWoodFill, "wooden box\n(open)", false, 20)},
                                   {3, art::card(box, kWoodFill, "wooden box\n(empty)", false)}}});
    registry.add({.name = "st10boxlidmc",
                  .looks = {{1, art::card(box, kWoodFill, "wooden box\n(closed:\ntap to open)", true)}}});
    const rt::Rect wood{kWoodX, kWoodY, kWoodW, kWoodH};
    add<kReveal>(registry, {.name = "st10kigetmc",
                            .placements = {{"ki", "st10kimc", 1, 71, kWoodX, kWoodY}},
                            .looks = {{1, art::card(wood, kBusyFill, "opening...", false, 18)},
                                      {30, art::card(wood, kBusyFill, "something\ncomes out...", false, 16)},
                                      {71, art::card(wood, kTimberFill, kWood.caption + "\n(tap to take)", false, 18)}}});
    addHitArea(registry, "st10kimc", {0, 0, kWoodW, kWoodH});

    // --- the woodcarver ----------------------------------------------------------------
    const rt::Rect carver{0, 0, kCarverW, kCarverH};
    const rt::Rect bubble{0, kCarverH - 70, kCarverW, 60};
    add<kCarver>(registry,
                 {.name = "st10wamumc",
                  .placements = {{"", "st10fail11mc", 2, 2, 0, 0},
                                 {"", "st10wamustep3mc", 3, 3, 0, 0},
                                 {"hMc", "st10carvingmc", 4, 4, kCarvingX, kCarvingY},
                                 {"", "clearcuemc", 5, 5, 20, 300}},
                  .looks = {{1, art::card(carver, kPersonFill, "woodcarver\n(nothing to\ncarve)", true)},
                            {2, art::card(carver, kUpsetFill, "woodcarver\n(annoyed)", true)},
                            {3, art::card(carver, kBusyFill, "woodcarver\n(carving\nthe wood)", true)},
                            {4, art::card({0, 0, kCarverW, kCarvingY}, kDoneFill, "woodcarver\n(finished)", true)},
                            {5, art::card(carver, kDoneFill, "woodcarver\n(delighted!)", true)}}});
    registry.add({.name = "st10carvingmc",
                  .looks = {{1, art::card({0, 0, kCarvingW, kCarvingH}, kTimberFill, "carving\n(tap it)", true, 20)}}});
    add<kCarving>(registry, {.name = "st10wamustep3mc",
                             .looks = {{1, said(bubble, "scritch, scratch...")}}});
    add<kFail11>(registry, {.name = "st10fail11mc",
                            .looks = {{1, said(bubble, "\"Not now! I have\nnothing to carve!\"", 16)}}});

    // --- scenery -----------------------------------------------------------------------
    registry.add({.name = "st10mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan)}}});

    addItem<Scene, kWoodRules>(registry, content, kWood);
}

}  // namespace stages::st10
