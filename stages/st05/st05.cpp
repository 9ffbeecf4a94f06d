#include "stages/st05/st05.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st05 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene and its touch rule: the truck ends play at its first touch
// =================================================================================

// Across with the sound lid on the crack (3), into the crack otherwise (2).
void Scene::dBoxTouchEnd() {
    show("dBox", bflag ? 3 : 2);
    Reset();
}

// =================================================================================
// Items: the crack takes the first lid put on it, and no other
// =================================================================================

namespace {
bool crackFree(const Scene& s) { return !s.aflag; }
}  // namespace

const framework::ItemRulesOf<Scene> kHutamc{
    .targets = {{"hibi"}},
    .blocks = {takes<Scene>(0, crackFree, "hibi", 2, &Scene::aflag)},
};

const framework::ItemRulesOf<Scene> kHibimc{
    .targets = {{"hibi"}},
    .blocks = {takes<Scene>(0, crackFree, "hibi", 3, &Scene::aflag)},
};

// Round metal covers seen from above, a rim round a plate: the cracked one has a crack
// across it.
const rt::Glyph kCover{.emoji = "🔘", .size = 0.9f};
const rt::Glyph kCrackAcross{.emoji = "〽️", .size = 0.62f};
const ItemName kLid{"hutamc", 80, "lid", {kCover}};
const ItemName kCrackedLid{"hibimc", 79, "cracked lid", {kCover, kCrackAcross}};

// =================================================================================
// Objects by kind
// =================================================================================

const OpenerParams kStore{.katya = true};
const TouchGiverParams kHutaGet{.item = kLid.cls, .windowFrame = kLid.windowFrame};
const TouchGiverParams kHibiGet{.item = kCrackedLid.cls, .windowFrame = kCrackedLid.windowFrame};
// The crack: open (1), under the sound lid (2), under the cracked lid (3).
const ObjectParams kHibi{.last = 3, .actions = {{2, sets(&Scene::bflag)}}};
const FailClipParams kFail7{.last = 30, .picture = 7, .sounds = {{1, "bakiSE"}}};

namespace {

constexpr rt::Color kRoad = 0x9a9a9aff, kLidFill = 0x7d8a99ff, kTruckFill = 0x6fa8dcff;

const rt::Thing kShed{"shed", {{.emoji = "🛖", .cy = 0.55f, .size = 0.85f}}};
const rt::Thing kCrack{"crack in the road", {{.emoji = "🕳️", .cy = 0.55f, .size = 0.9f}}};
const rt::Thing kTruck{"truck", {{.emoji = "🚚", .cy = 0.5f, .size = 0.85f}}};

// A cover as it lies over the crack.
rt::Glyphs over(const ItemName& lid) { return rt::placed(lid.glyphs, 0.5f, 0.55f, 0.8f); }

void fillContent(framework::StageContent& content) {
    // The crack was open or under the cracked lid: either way no sound lid covered it.
    content.failurePictures = {{7, {.glyphs = {{.emoji = "🕳️", .cx = 0.5f, .cy = 0.78f, .size = 0.55f},
                                               {.emoji = "🚚", .cx = 0.42f, .cy = 0.42f, .size = 0.5f},
                                               {.emoji = "💥", .cx = 0.8f, .cy = 0.24f, .size = 0.32f}},
                                    .caption = "The truck fell\ninto the crack:\nno sound lid\ncovered it"}}};
    content.hintPages = {
        "The truck has to cross the\nroad. Is the road safe to\ndrive on?",
        "The crack in the road needs\na cover before the truck\ndrives. Look in the shed.",
        "Open the shed and take the\nlid (not the cracked one).\nPut it on the crack, then\n"
        "touch the truck.\n\nThe crack takes only the\nfirst lid put on it.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st05bgmc",
                               .placements = {{"", "st05storemc", 1, 2, kShedX, kShedY},
                                              {"hibi", "st05hibimc", 1, 2, kCrackX, kCrackY},
                                              {"dBox", "st05dboxmc", 1, 2, kTruckX, kTruckY}},
                               .ground = 0xe9e4d8ff},
                    {.touchPoints = false, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the shed and its two lids ------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kStore>(registry, {.name = "st05storemc",
                           .placements = {{"", "st05hutagetmc", 2, 2, kLidX, kLidsY},
                                          {"", "st05hibigetmc", 2, 2, kCrackedLidX, kLidsY}},
                           .looks = {{1, kShed.look({.rect = {0, 0, kShedW, kShedH}, .fill = kWoodFill,
                                                     .caption = "closed", .badge = badge::kTap, .fontSize = 26, .hit = true})},
                                     {2, kShed.look({.rect = {0, 0, kShedW, kShedPlateH}, .fill = kWoodFill,
                                                     .caption = "open", .fontSize = 26, .hit = true})}}});
    add<kHutaGet>(registry, {.name = "st05hutagetmc", .looks = giverLooks(giver, kLid)});
    add<kHibiGet>(registry, {.name = "st05hibigetmc", .looks = giverLooks(giver, kCrackedLid)});

    // --- the crack in the road ----------------------------------------------------------
    const rt::Rect crack{0, 0, kCrackW, kCrackH};
    add<kHibi>(registry,
               {.name = "st05hibimc",
                .looks = {{1, kCrack.look({.rect = crack, .fill = kRoad, .badge = badge::kWarn})},
                          {2, kCrack.look({.rect = crack, .fill = kLidFill, .caption = "the lid covers it",
                                           .picture = over(kLid), .badge = badge::kDone})},
                          {3, kCrack.look({.rect = crack, .fill = kLidFill, .caption = "under a cracked lid",
                                           .picture = over(kCrackedLid), .badge = badge::kWarn})}}});

    // --- the truck ----------------------------------------------------------------------
    const rt::Rect truck{0, 0, kTruckW, kTruckH};
    // What happens to it is said just below it, clear of its picture and its words.
    registry.add({.name = "st05dboxmc",
                  .frames = 3,
                  .placements = {{"", "st05fail7mc", 2, 2, 45, kTruckH + 8}, {"", "clearcuemc", 3, 3, 60, kTruckH + 90}},
                  .looks = {{1, kTruck.look({.rect = truck, .fill = kTruckFill, .caption = "tap to drive across",
                                             .badge = badge::kTap,
                                             .hit = true})},
                            {2, kTruck.look({.rect = truck, .fill = kFailFill, .caption = "fell into the crack",
                                             .picture = {{.emoji = "🕳️", .cy = 0.85f, .size = 0.5f}},
                                             .badge = "💥",
                                             .hit = true})},
                            {3, kTruck.look({.rect = truck, .fill = kDoneFill, .caption = "safely across",
                                             .badge = badge::kDone,
                                             .hit = true})}}});
    add<kFail7>(registry, {.name = "st05fail7mc",
                           .looks = {{1, art::card({0, 0, kTruckW - 90, 44}, 0xffffffff, "crack... CRASH!", false, 18)}}});

    addItem<Scene, kHutamc>(registry, content, kLid);
    addItem<Scene, kHibimc>(registry, content, kCrackedLid);
}

}  // namespace stages::st05
