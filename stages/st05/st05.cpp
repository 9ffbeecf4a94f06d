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

const ItemName kLid{"hutamc", 80, "lid"};
const ItemName kCrackedLid{"hibimc", 79, "cracked lid"};

// =================================================================================
// Objects by kind
// =================================================================================

const OpenerParams kStore{.katya = true};
const TouchGiverParams kHutaGet{.item = kLid.cls, .picture = kLid.picture};
const TouchGiverParams kHibiGet{.item = kCrackedLid.cls, .picture = kCrackedLid.picture};
// The crack: open (1), under the sound lid (2), under the cracked lid (3).
const ObjectParams kHibi{.last = 3, .actions = {{2, sets(&Scene::bflag)}}};
const FailClipParams kFail7{.last = 30, .picture = 7, .sounds = {{1, "bakiSE"}}};

namespace {

constexpr rt::Color kRoad = 0x9a9a9aff, kLidFill = 0x7d8a99ff, kTruckFill = 0x6fa8dcff;

void fillContent(framework::StageContent& content) {
    content.failurePictures = {{7, {.caption = "The truck fell\ninto the crack:\nthe lid was\nnot on it"}}};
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
                           .looks = {{1, art::card({0, 0, kShedW, kShedH}, kWoodFill, "shed (closed)", true, 26)},
                                     {2, art::card({0, 0, kShedW, kShedPlateH}, kWoodFill, "shed (open)", true, 26)}}});
    add<kHutaGet>(registry, {.name = "st05hutagetmc", .looks = giverLooks(giver, kLid)});
    add<kHibiGet>(registry, {.name = "st05hibigetmc", .looks = giverLooks(giver, kCrackedLid)});

    // --- the crack in the road ----------------------------------------------------------
    const rt::Rect crack{0, 0, kCrackW, kCrackH};
    add<kHibi>(registry,
               {.name = "st05hibimc",
                .looks = {{1, art::card(crack, kRoad, "crack in the road", false)},
                          {2, art::card(crack, kLidFill, "crack in the road\n(the lid covers it)", false)},
                          {3, art::card(crack, kLidFill, "crack in the road\n(under a cracked lid)", false)}}});

    // --- the truck ----------------------------------------------------------------------
    const rt::Rect truck{0, 0, kTruckW, kTruckH};
    const float low = kTruckH - 70;
    registry.add({.name = "st05dboxmc",
                  .frames = 3,
                  .placements = {{"", "st05fail7mc", 2, 2, 0, low}, {"", "clearcuemc", 3, 3, 60, low + 60}},
                  .looks = {{1, art::card(truck, kTruckFill, "truck\n(tap to drive\nacross the road)")},
                            {2, art::card(truck, kFailFill, "truck\n(fell into\nthe crack)")},
                            {3, art::card(truck, kDoneFill, "truck\n(safely across)")}}});
    add<kFail7>(registry, {.name = "st05fail7mc",
                           .looks = {{1, art::card({0, 0, kTruckW, 60}, 0xffffffff, "crack... CRASH!", false)}}});

    addItem<Scene, kHutamc>(registry, content, kLid);
    addItem<Scene, kHibimc>(registry, content, kCrackedLid);
}

}  // namespace stages::st05
