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

// The box's frames: closed, open on the reveal, emptied of its wood.
namespace box {
enum Frame : int { kClosed = 1, kOpen = 2, kEmpty = 3 };
}
// The reveal's frames: opening, something coming out, the wood lying there to take.
namespace reveal {
enum Frame : int { kOpening = 1, kComesOut = 30, kWoodToTake = 71 };
}
// The woodcarver's frames: empty-handed, bothered so, carving, done with the carving to
// touch, delighted.
namespace carver {
enum Frame : int { kNothingToCarve = 1, kAnnoyed = 2, kCarving = 3, kFinished = 4, kDelighted = 5 };
}

// =================================================================================
// Objects by kind
// =================================================================================

// The box: one touch on its lid opens it; the reveal inside it runs, and once the wood
// has been taken the box shows itself emptied.
const OpenerParams kBox{.area = "hMc"};

// The reveal, a giver armed at its end: the arrows stay hidden while it runs; once the
// wood lies there to take, `ki` answers a touch, which gives the wood and empties the box.
const ItemName kWood{"kimc", 93, "wood", {{.emoji = "🪵"}}};
const TouchGiverParams kReveal{.item = kWood.cls,
                               .windowFrame = kWood.windowFrame,
                               .area = "ki",
                               .armFrame = reveal::kWoodToTake,
                               .reveals = true,
                               .afterGive = parentTo(box::kEmpty),
                               .sounds = {{reveal::kComesOut, "ninSE"}},
                               .actions = {{reveal::kOpening, arrowsOff()}, {reveal::kWoodToTake, arrowsOn()}}};

// `wamu`, the woodcarver: a trap on its whole clip until the wood reaches it and he
// carves, then an armed target on its carving `hMc` once finished. The arrows are hidden
// while he carves.
const ObjectParams kCarver{
    .last = 5,
    .actions = {{carver::kCarving, arrowsOff()}, {carver::kFinished, arrowsOn()}},
    .touches = {{.frame = carver::kNothingToCarve,
                 .key = "dBoxTouchEnd",
                 .act = failsAt(carver::kAnnoyed),
                 .disarmedAt = {carver::kCarving}},
                {.frame = carver::kFinished,
                 .area = "hMc",
                 .key = "dBox2TouchEnd",
                 .act = endsAt(carver::kDelighted)}}};
const StepClipParams kCarving{.last = 31, .sounds = {{15, "doreSE"}}, .end = parentTo(carver::kFinished)};
const FailClipParams kFail11{.last = 36, .picture = 11, .sounds = {{19, "doreSE"}}};

// =================================================================================
// The item: the wood goes to the woodcarver, anywhere on him
// =================================================================================

const framework::ItemRulesOf<Scene> kWoodRules{
    .targets = {{"wamu"}},
    .blocks = {takes<Scene>(0, {}, "wamu", carver::kCarving)},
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
    const rt::Rect boxCard{0, 0, kBoxW, kBoxH};
    add<kBox>(registry, {.name = "st10kiopenermc",
                         .frames = 3,
                         .placements = {{"hMc", "st10boxlidmc", box::kClosed, box::kClosed, 0, 0},
                                        {"", "st10kigetmc", box::kOpen, box::kOpen, 0, 0}},
                         .looks = {{box::kClosed, art::nothing()},
                                   {box::kOpen, kBoxThing.look({.rect = {0, 0, kBoxW, kWoodY - 10}, .fill = kWoodFill,
                                                                .caption = "open"})},
                                   {box::kEmpty, kBoxThing.look({.rect = boxCard, .fill = kWoodFill, .caption = "empty",
                                                                 .badge = badge::kNo})}}});
    registry.add({.name = "st10boxlidmc",
                  .looks = {{1, kBoxThing.look({.rect = boxCard, .fill = kWoodFill, .caption = "tap to open",
                                                .badge = badge::kTap,
                                                .hit = true})}}});
    const rt::Rect wood{kWoodX, kWoodY, kWoodW, kWoodH};
    auto stirring = [&](const char* words, const char* glyph) {
        return rt::look({.rect = wood, .fill = kBusyFill, .caption = words, .picture = {{.emoji = glyph, .size = 0.8f}},
                         .fontSize = 16});
    };
    add<kReveal>(registry, {.name = "st10kigetmc",
                            .placements = {{"ki", "st10kimc", reveal::kOpening, reveal::kWoodToTake, kWoodX, kWoodY}},
                            .looks = {{reveal::kOpening, stirring("opening...", "⏳")},
                                      {reveal::kComesOut, stirring("something\ncomes out...", "✨")},
                                      {reveal::kWoodToTake, kWood.thing().look({.rect = wood, .fill = kTimberFill, .caption = "tap to take",
                                                               .badge = badge::kTap, .fontSize = 15})}}});
    addHitArea(registry, "st10kimc", {0, 0, kWoodW, kWoodH});

    // --- the woodcarver ----------------------------------------------------------------
    const rt::Rect carverCard{0, 0, kCarverW, kCarverH};
    const rt::Rect bubble{0, kCarverBubbleY, kCarverW, kCarverBubbleH};
    // Only the empty-handed woodcarver listens on his whole card; once he has carved,
    // his carving does.
    auto carverLook = [&](rt::Rect r, rt::Color fill, const char* state, const std::string& badge,
                          rt::Glyphs more = {}, bool touched = false) {
        return kCarverThing.look(
            {.rect = r, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge, .hit = touched});
    };
    add<kCarver>(registry,
                 {.name = "st10wamumc",
                  .placements = {{"", "st10fail11mc", carver::kAnnoyed, carver::kAnnoyed, 0, 0},
                                 {"", "st10wamustep3mc", carver::kCarving, carver::kCarving, 0, 0},
                                 {"hMc", "st10carvingmc", carver::kFinished, carver::kFinished, kCarvingX, kCarvingY},
                                 {"", "clearcuemc", carver::kDelighted, carver::kDelighted, 20, 300}},
                  .looks = {{carver::kNothingToCarve,
                             carverLook(carverCard, kPersonFill, "nothing to carve", badge::kNo, {}, true)},
                            {carver::kAnnoyed, carverLook(carverCard, kUpsetFill, "annoyed", badge::kAngry)},
                            {carver::kCarving, carverLook(carverCard, kBusyFill, "carving", badge::kBusy,
                                                          {{.emoji = "🪵", .cx = 0.2f, .cy = 0.6f, .size = 0.25f}})},
                            {carver::kFinished,
                             carverLook({0, 0, kCarverW, kCarvingY}, kDoneFill, "finished", badge::kDone)},
                            {carver::kDelighted, carverLook(carverCard, kDoneFill, "delighted!", badge::kHappy)}}});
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
