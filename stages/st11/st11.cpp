#include "stages/st11/st11.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/figures.h"
#include "stages/common/looks.h"

namespace stages::st11 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Objects by kind
// =================================================================================

// The man's frames: how warm he is, and what the cold water did to him.
namespace man {
enum Frame : int { kCold = 1, kSoaked = 2, kWarmingUp = 3, kWarm = 4 };
}
// His speech bubble's frames: what he says while the matches are counted.
namespace bubble {
enum Frame : int { kBrrr = 1, kLittleWarmer = 2, kNearlyWarm = 3 };
}
// The guest's frames: waiting while the man is cold, then ready to be greeted.
namespace guest {
enum Frame : int { kWaiting = 1, kReady = 2, kGreeted = 3 };
}

// `aka`, the man: soaked ends play, he hides the arrows while he warms up, and once
// warm he shows them again and readies the guest.
const ObjectParams kMan{.last = man::kWarm,
                        .actions = {{man::kWarmingUp, arrowsOff()},
                                    {man::kWarm, both(arrowsOn(), sceneTo("kyaku", guest::kReady))}},
                        .endsPlayAt = {man::kSoaked}};
const StepClipParams kWarmUp{.last = 70, .end = parentTo(man::kWarm)};
const FailClipParams kFail12{.last = 30, .picture = 12};

// `kyaku`, the guest: a touch on his hand greets him once he is ready. Once the cold
// water's failure runs, a touch on him does nothing, as with every armed target.
const ArmedTargetParams kGuest{.armFrame = guest::kReady, .endFrame = guest::kGreeted, .area = "hMc"};

// A match: a thin stick burning at its tip.
const ItemName kMatch{"matchmc", 95, "match",
                      {{.emoji = "🥢", .cx = 0.42f, .cy = 0.6f, .size = 0.72f},
                       {.emoji = "🔥", .cx = 0.72f, .cy = 0.28f, .size = 0.4f}}};
const ItemName kWater{"tukumc", 94, "cold water",
                      {{.emoji = "🪣", .cx = 0.45f, .cy = 0.55f, .size = 0.8f},
                       {.emoji = "🧊", .cx = 0.15f, .cy = 0.25f, .size = 0.35f}}};
const TouchGiverParams kMatchGet{.item = kMatch.cls, .windowFrame = kMatch.windowFrame};
const TouchGiverParams kWaterGet{.item = kWater.cls, .windowFrame = kWater.windowFrame};

// =================================================================================
// Items: both go to the man only, anywhere on him
// =================================================================================

// The first two matches move his speech bubble on and are counted; the third (and any
// later one) starts his warming up.
const framework::ItemRulesOf<Scene> kMatchRules{
    .targets = {{"aka"}},
    .blocks = {counts<Scene>(0, &Scene::matiflag, 2, "aka.huki", "aka", man::kWarmingUp)},
};

// The cold water fails the stage whatever he shows; the end of play takes it out of
// the bar with everything else.
const framework::ItemRulesOf<Scene> kWaterRules{
    .targets = {{"aka"}},
    .blocks = {shows<Scene>(0, {}, "aka", man::kSoaked)},
};

// =================================================================================
// Content and art
// =================================================================================

namespace {

void fillContent(framework::StageContent& content) {
    // Every glyph inside the picture, clear of its right-hand corners (the album's close
    // control above, its NEW mark below).
    content.failurePictures = {{12, {.glyphs = {{.emoji = "🪣", .cx = 0.25f, .cy = 0.36f, .size = 0.44f},
                                                {.emoji = "💦", .cx = 0.48f, .cy = 0.2f, .size = 0.26f},
                                                {.emoji = "🥶", .cx = 0.6f, .cy = 0.52f, .size = 0.48f}},
                                     .caption = "You threw cold\nwater on the man"}}};
    content.hintPages = {
        "The man is too cold to\nwelcome his guest.\nWhat could warm him?",
        "Each match warms him\na little. Keep the cold\nwater away from him!",
        "Take three matches (two in\nthe room, one in the\ncupboard) and give them to\nthe man one by one. When\nhe is warm, greet the guest.",
    };
}

constexpr rt::Color kCold = 0xc4dcf0ff, kSkin = 0xf5d2a8ff;

const rt::Thing kManThing{"man", {{.emoji = "👨", .cx = 0.45f, .cy = 0.33f, .size = 0.6f}}};
const rt::Thing kGuestThing{"guest", {{.emoji = "👩", .cx = 0.4f, .cy = 0.5f, .size = 0.8f},
                                      {.emoji = "🧳", .cx = 0.82f, .cy = 0.72f, .size = 0.4f}}};
const rt::Thing kHand{"hand", {{.emoji = "🤝"}}};

// The man shows how warm the matches have made him: snow while he is cold, a flame for
// each match he was given.
rt::Look manLook(const Kind& man) {
    const rt::Rect r{0, 0, layout::kManW, layout::kManH};
    const rt::Glyph snow{.emoji = "❄️", .cx = 0.12f, .cy = 0.12f, .size = 0.2f};
    const rt::Glyph flame{.emoji = "🔥", .cx = 0.85f, .cy = 0.55f, .size = 0.22f};
    switch (man.currentFrame()) {
        case man::kSoaked:
            return kManThing.look({.rect = r, .fill = kUpsetFill, .caption = "soaked!",
                                   .picture = {{.emoji = "💦", .cx = 0.2f, .cy = 0.15f, .size = 0.3f}},
                                   .badge = badge::kCold});
        case man::kWarmingUp:
            return kManThing.look({.rect = r, .fill = kBusyFill, .caption = "warming up", .picture = {flame},
                                   .badge = badge::kBusy});
        case man::kWarm:
            return kManThing.look({.rect = r, .fill = kDoneFill, .caption = "warm again", .badge = badge::kHappy});
        default: break;
    }
    const Scene* s = man.sceneAs<Scene>();
    const int matches = s ? s->matiflag : 0;
    rt::Glyphs shows{snow};
    for (int i = 0; i < matches; ++i) {
        rt::Glyph f = flame;
        f.cy -= 0.2f * static_cast<float>(i);
        shows.push_back(f);
    }
    return kManThing.look(
        {.rect = r, .fill = kCold, .caption = matches == 0 ? "cold" : "warmer", .picture = shows, .badge = badge::kCold});
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    // The givers and the cupboard carry names for the tests only: no rule addresses them.
    addScene<Scene>(registry, {.name = "st11bgmc",
                               .placements = {{"aka", "st11akamc", 1, 2, kManX, kManY},
                                              {"kyaku", "st11kyakumc", 1, 2, kGuestX, kGuestY},
                                              {"match1", "st11matchgetmc", 1, 2, kMatch1X, kMatch1Y},
                                              {"match2", "st11matchgetmc", 1, 2, kMatch2X, kMatch2Y},
                                              {"water1", "st11tukugetmc", 1, 2, kWaterX, kWaterY},
                                              {"cupboard", "st11cupboardmc", 1, 2, kCupboardX, kCupboardY},
                                              {"muki", "st11mukimc", 1, 2, kMuscleManX, kMuscleManY}},
                               .ground = 0xdde6eeff});

    // --- the man and his speech bubble ---------------------------------------------------
    const rt::Rect bubble{0, kBubbleY, kManW, 65};
    addDrawn<kMan, manLook>(registry, {.name = "st11akamc",
                                       .placements = {{"huki", "st11hukimc", man::kCold, man::kCold, 0, kBubbleY},
                                                      {"", "st11fail12mc", man::kSoaked, man::kSoaked, 0, 0},
                                                      {"", "st11akastep3mc", man::kWarmingUp, man::kWarmingUp, 0, 0}}});
    const rt::Rect words{0, 0, kManW, 65};
    registry.add({.name = "st11hukimc",
                  .frames = bubble::kNearlyWarm,
                  .looks = {{bubble::kBrrr, said(words, "\"Brrr! So cold...\"")},
                            {bubble::kLittleWarmer, said(words, "\"A little warmer...\"")},
                            {bubble::kNearlyWarm, said(words, "\"Nearly warm...\"")}}});
    add<kWarmUp>(registry, {.name = "st11akastep3mc",
                            .looks = {{1, said(bubble, "\"Ahh, the flame...\"")}}});
    add<kFail12>(registry, {.name = "st11fail12mc",
                            .looks = {{1, said(bubble, "\"BRRRRRR!!\"", 20)}}});

    // --- the guest -------------------------------------------------------------------------
    const rt::Rect guestTop{0, 0, kGuestW, kGuestHandY - 10};
    add<kGuest>(registry, {.name = "st11kyakumc",
                           .placements = {{"hMc", "st11guesthandmc", guest::kWaiting, guest::kGreeted, kGuestHandX,
                                           kGuestHandY},
                                          {"", "clearcuemc", guest::kGreeted, guest::kGreeted, 20, 380}},
                           .looks = {{guest::kWaiting, kGuestThing.look({.rect = guestTop, .fill = kPersonFill,
                                                           .caption = "waits for the man", .badge = badge::kBusy,
                                                           .fontSize = 18})},
                                     {guest::kReady, kGuestThing.look({.rect = guestTop, .fill = kDoneFill, .caption = "ready",
                                                           .fontSize = 18})},
                                     {guest::kGreeted, kGuestThing.look({.rect = guestTop, .fill = kDoneFill, .caption = "greeted!",
                                                           .badge = badge::kHappy, .fontSize = 18})}}});
    registry.add({.name = "st11guesthandmc",
                  .looks = {{1, kHand.look({.rect = {0, 0, kGuestHandSize, kGuestHandSize}, .fill = kSkin,
                                            .caption = "greet", .fontSize = 16, .hit = true})}}});

    // --- givers and the cupboard ---------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kMatchGet>(registry, {.name = "st11matchgetmc", .looks = giverLooks(giver, kMatch, kGiverFill, 16)});
    add<kMatchGet>(registry, {.name = "st11matchget2mc", .looks = giverLooks(giver, kMatch, kGiverFill, 16)});
    add<kWaterGet>(registry, {.name = "st11tukugetmc", .looks = giverLooks(giver, kWater, kGiverFill, 16)});
    add<kWaterGet>(registry, {.name = "st11tukuget2mc", .looks = giverLooks(giver, kWater, kGiverFill, 16)});
    registry.add({.name = "st11cupboardmc",
                  .placements = {{"", "st11cupboardlabelmc", 1, 1, 0, 0},
                                 {"match3", "st11matchget2mc", 1, 1, kShelfMatchX, kShelfY},
                                 {"water2", "st11tukuget2mc", 1, 1, kShelfWaterX, kShelfY}},
                  .looks = {{1, art::card({0, 0, kCupboardW, kCupboardH}, kWoodFill, "")}}});
    // Its name and doors along the top; what it holds stands on the shelf below.
    registry.add({.name = "st11cupboardlabelmc",
                  .looks = {{1, figures::kCupboard.look({.rect = {0, 0, kCupboardW, kCupboardTopH}, .fill = kWoodFill,
                                                         .caption = "open"})}}});

    // --- scenery -------------------------------------------------------------------------
    registry.add({.name = "st11mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan)}}});

    addItem<Scene, kMatchRules>(registry, content, kMatch);
    addItem<Scene, kWaterRules>(registry, content, kWater);
}

}  // namespace stages::st11
