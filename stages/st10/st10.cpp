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
const ItemName kWood{"kimc", 93, "wood", {{.emoji = "🪵"}}};
const TouchGiverParams kReveal{.item = kWood.cls,
                               .windowFrame = kWood.windowFrame,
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
    // picture and the caption are true of both, a finger poking somebody cross.
    content.failurePictures = {{11, {.glyphs = {{.emoji = "👉", .cx = 0.26f, .cy = 0.55f, .size = 0.4f},
                                                {.emoji = "😠", .cx = 0.64f, .cy = 0.55f, .size = 0.56f},
                                                {.emoji = "💢", .cx = 0.84f, .cy = 0.16f, .size = 0.26f}},
                                     .caption = "You poked\nsomeone who\nwanted to be\nleft alone"}}};
    content.hintPages = {
        "The woodcarver has\nnothing to carve yet.\nDo not bother him\nempty-handed.",
        "Open the wooden box\nand wait a moment:\nsomething comes out.",
        "Open the box, wait, and\ntake the wood. Give it to\nthe woodcarver, wait until\nhe has carved it, then\ntouch the carving.",
    };
}

// Fresh wood and the carving made of it, lighter than the box.
constexpr rt::Color kTimberFill = 0xe2c290ff;

const rt::Thing& kBoxThing = figures::kWoodenBox;
const rt::Thing kCarverThing{"woodcarver", {{.emoji = "🧑", .cx = 0.45f, .cy = 0.35f, .size = 0.6f},
                                            {.emoji = "🪚", .cx = 0.8f, .cy = 0.55f, .size = 0.3f}}};
const rt::Thing kCarvingThing{"carving", {{.emoji = "🪆"}}};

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
                                   {2, kBoxThing.look({.rect = {0, 0, kBoxW, kWoodY - 10}, .fill = kWoodFill,
                                                       .caption = "open"})},
                                   {3, kBoxThing.look({.rect = box, .fill = kWoodFill, .caption = "empty", .badge = badge::kNo})}}});
    registry.add({.name = "st10boxlidmc",
                  .looks = {{1, kBoxThing.look({.rect = box, .fill = kWoodFill, .caption = "tap to open",
                                                .badge = badge::kTap,
                                                .hit = true})}}});
    const rt::Rect wood{kWoodX, kWoodY, kWoodW, kWoodH};
    auto stirring = [&](const char* words, const char* glyph) {
        return rt::look({.rect = wood, .fill = kBusyFill, .caption = words, .picture = {{.emoji = glyph, .size = 0.8f}},
                         .fontSize = 16});
    };
    add<kReveal>(registry, {.name = "st10kigetmc",
                            .placements = {{"ki", "st10kimc", 1, 71, kWoodX, kWoodY}},
                            .looks = {{1, stirring("opening...", "⏳")},
                                      {30, stirring("something\ncomes out...", "✨")},
                                      {71, kWood.thing().look({.rect = wood, .fill = kTimberFill, .caption = "tap to take",
                                                               .badge = badge::kTap, .fontSize = 15})}}});
    addHitArea(registry, "st10kimc", {0, 0, kWoodW, kWoodH});

    // --- the woodcarver ----------------------------------------------------------------
    const rt::Rect carver{0, 0, kCarverW, kCarverH};
    const rt::Rect bubble{0, kCarverBubbleY, kCarverW, kCarverBubbleH};
    auto carverLook = [&](rt::Rect r, rt::Color fill, const char* state, const std::string& badge,
                          rt::Glyphs more = {}) {
        return kCarverThing.look({.rect = r, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge, .hit = true});
    };
    add<kCarver>(registry,
                 {.name = "st10wamumc",
                  .placements = {{"", "st10fail11mc", 2, 2, 0, 0},
                                 {"", "st10wamustep3mc", 3, 3, 0, 0},
                                 {"hMc", "st10carvingmc", 4, 4, kCarvingX, kCarvingY},
                                 {"", "clearcuemc", 5, 5, 20, 300}},
                  .looks = {{1, carverLook(carver, kPersonFill, "nothing to carve", badge::kNo)},
                            {2, carverLook(carver, kUpsetFill, "annoyed", badge::kAngry)},
                            {3, carverLook(carver, kBusyFill, "carving", badge::kBusy,
                                           {{.emoji = "🪵", .cx = 0.2f, .cy = 0.6f, .size = 0.25f}})},
                            {4, carverLook({0, 0, kCarverW, kCarvingY}, kDoneFill, "finished", badge::kDone)},
                            {5, carverLook(carver, kDoneFill, "delighted!", badge::kHappy)}}});
    registry.add({.name = "st10carvingmc",
                  .looks = {{1, kCarvingThing.look({.rect = {0, 0, kCarvingW, kCarvingH}, .fill = kTimberFill,
                                                    .caption = "tap it", .badge = badge::kTap, .fontSize = 16, .hit = true})}}});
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
