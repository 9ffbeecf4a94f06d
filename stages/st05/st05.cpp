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
// The objects' states, by name
// =================================================================================

// The shed: shut, then open on its two lids.
namespace shed {
enum Frame : int { kShut = 1, kOpen = 2 };
}

// The crack in the road: open, under the sound lid, under the cracked lid.
namespace crack {
enum Frame : int { kOpen = 1, kUnderLid = 2, kUnderCrackedLid = 3 };
}

// The truck: waiting to drive, fallen into the crack, safely across.
namespace truck {
enum Frame : int { kWaiting = 1, kFellIn = 2, kAcross = 3 };
}

// =================================================================================
// Scene and its touch rule: the truck ends play at its first touch
// =================================================================================

// Across with the sound lid on the crack, into the crack otherwise.
void Scene::dBoxTouchEnd() {
    show("dBox", bflag ? truck::kAcross : truck::kFellIn);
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
    .blocks = {takes<Scene>(0, crackFree, "hibi", crack::kUnderLid, &Scene::aflag)},
};

const framework::ItemRulesOf<Scene> kHibimc{
    .targets = {{"hibi"}},
    .blocks = {takes<Scene>(0, crackFree, "hibi", crack::kUnderCrackedLid, &Scene::aflag)},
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
const ObjectParams kHibi{.last = crack::kUnderCrackedLid, .actions = {{crack::kUnderLid, sets(&Scene::bflag)}}};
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
                           .placements = {{"", "st05hutagetmc", shed::kOpen, shed::kOpen, kLidX, kLidsY},
                                          {"", "st05hibigetmc", shed::kOpen, shed::kOpen, kCrackedLidX, kLidsY}},
                           .looks = {{shed::kShut, kShed.look({.rect = {0, 0, kShedW, kShedH}, .fill = kWoodFill,
                                                               .caption = "closed", .badge = badge::kTap, .fontSize = 26,
                                                               .hit = true})},
                                     {shed::kOpen, kShed.look({.rect = {0, 0, kShedW, kShedPlateH}, .fill = kWoodFill,
                                                               .caption = "open", .fontSize = 26})}}});
    add<kHutaGet>(registry, {.name = "st05hutagetmc", .looks = giverLooks(giver, kLid)});
    add<kHibiGet>(registry, {.name = "st05hibigetmc", .looks = giverLooks(giver, kCrackedLid)});

    // --- the crack in the road ----------------------------------------------------------
    const rt::Rect crackCard{0, 0, kCrackW, kCrackH};
    add<kHibi>(registry,
               {.name = "st05hibimc",
                .looks = {{crack::kOpen, kCrack.look({.rect = crackCard, .fill = kRoad, .badge = badge::kWarn})},
                          {crack::kUnderLid, kCrack.look({.rect = crackCard, .fill = kLidFill, .caption = "the lid covers it",
                                                          .picture = over(kLid), .badge = badge::kDone})},
                          {crack::kUnderCrackedLid,
                           kCrack.look({.rect = crackCard, .fill = kLidFill, .caption = "under a cracked lid",
                                        .picture = over(kCrackedLid), .badge = badge::kWarn})}}});

    // --- the truck ----------------------------------------------------------------------
    const rt::Rect truckCard{0, 0, kTruckW, kTruckH};
    // What happens to it is said just below it, clear of its picture and its words. Only
    // the waiting truck takes a touch: the first one ends play.
    registry.add({.name = "st05dboxmc",
                  .frames = truck::kAcross,
                  .placements = {{"", "st05fail7mc", truck::kFellIn, truck::kFellIn, 45, kTruckH + 8},
                                 {"", "clearcuemc", truck::kAcross, truck::kAcross, 60, kTruckH + 90}},
                  .looks = {{truck::kWaiting, kTruck.look({.rect = truckCard, .fill = kTruckFill,
                                                           .caption = "tap to drive across", .badge = badge::kTap,
                                                           .hit = true})},
                            {truck::kFellIn, kTruck.look({.rect = truckCard, .fill = kFailFill,
                                                          .caption = "fell into the crack",
                                                          .picture = {{.emoji = "🕳️", .cy = 0.85f, .size = 0.5f}},
                                                          .badge = "💥"})},
                            {truck::kAcross, kTruck.look({.rect = truckCard, .fill = kDoneFill, .caption = "safely across",
                                                          .badge = badge::kDone})}}});
    add<kFail7>(registry, {.name = "st05fail7mc",
                           .looks = {{1, art::card({0, 0, kTruckW - 90, 44}, 0xffffffff, "crack... CRASH!", false, 18)}}});

    addItem<Scene, kHutamc>(registry, content, kLid);
    addItem<Scene, kHibimc>(registry, content, kCrackedLid);
}

}  // namespace stages::st05
