#include "stages/st08/st08.h"

#include <algorithm>

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st08 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Items: the knife serves the opened cooler box and angers the swordfish; the fillet
// feeds the swordfish; the bone acts on nothing
// =================================================================================

const ItemName kKnife{"houtyoumc", 87, "kitchen\nknife"};
const ItemName kFillet{"zanmc", 88, "fish fillet"};
const ItemName kBone{"honemc", 89, "fish bone"};

// The two blocks are independent: a release over both, with the box open, cuts the fish
// and still ends the stage through the swordfish.
const framework::ItemRulesOf<Scene> kHoutyou{
    .targets = {{"zan"}, {"kajiki"}},
    .blocks = {takes<Scene>(0, already(&Scene::bflag), "zan", 3),
               shows<Scene>(1, {}, "kajiki", 2)},
};
const framework::ItemRulesOf<Scene> kZanmc{.targets = {{"kajiki"}}, .blocks = {takes<Scene>(0, {}, "kajiki", 3)}};

// =================================================================================
// Objects by kind
// =================================================================================

// kajiki: a trap on its whole clip at frame 1 (lashing out, frame 6), gone once it meets
// the knife (frame 2, which ends play) or eats the fillet (frame 3); an armed target on
// its head from frame 4, when the bone has been taken (success, frame 5).
const ObjectParams kSwordfish{.last = 6,
                              .touches = {{.frame = 1, .area = "", .act = failsAt(6), .disarmedAt = {2, 3}},
                                          {.frame = 4, .area = "hMc", .key = "dBoxTouchEnd", .act = endsAt(5)}},
                              .endsPlayAt = {2}};
// The knife (frame 2) and a touch before the meal (frame 6) end in the same lash.
const FailClipParams kFail8{.last = 32, .picture = 8};
const StepClipParams kEating{.last = 31, .hidesArrows = true};
// Taking the bone makes the swordfish wait for the pat, which ends its meal.
const TouchGiverParams kGetBone{.item = kBone.cls, .picture = kBone.picture, .afterGive = sceneTo("kajiki", 4)};

// zan: one touch opens it; the knife (frame 3) cuts the fish inside.
const OpenerParams kCooler{.area = "", .flag = sets(&Scene::bflag)};
const TouchGiverParams kGetFillet{.item = kFillet.cls, .picture = kFillet.picture};
const TouchGiverParams kGetKnife{.item = kKnife.cls, .picture = kKnife.picture};

// neco: three touches play its hiss; the fourth of a play fails.
const TouchTrapParams kCat{.area = "", .failFrame = 3, .variant = TrapVariant::Counting};
const StepClipParams kHiss{.last = 30, .end = parentTo(1)};
const FailClipParams kFail9{.last = 30, .picture = 9, .sounds = {{1, "ikaSE"}}};

const TouchTrapParams kRock{.area = ""};
const FailClipParams kFail24{.last = 30, .picture = 24, .sounds = {{1, "zabaSE"}}};

namespace {

constexpr rt::Color kFishFill = 0xa9c4e0ff, kCoolerFill = 0xd6e4f0ff, kCatFill = 0xe8d2b0ff, kPondFill = 0x8fc1d9ff,
                    kRockFill = 0x9a9a8aff, kHeadFill = 0x8fb0d0ff;

// The cat's look says how much more it will take, so the counting can be seen.
rt::Look catLook(const Kind& cat) {
    static const char* const kMoods[] = {"cat\n(dozing)", "cat\n(grumpy)", "cat\n(cross)", "cat\n(one more\nand...)"};
    const int f = cat.currentFrame();
    const char* text = f == 3 ? "cat\n(furious!)" : f == 2 ? "cat\n(hisses)" : kMoods[std::min(cat.counter, 3)];
    return art::card({0, 0, layout::kCatW, layout::kCatH}, f == 3 ? kFailFill : kCatFill, text);
}

void fillContent(framework::StageContent& content) {
    content.failurePictures = {
        {8, {.caption = "The hungry\nswordfish\nlashed out"}},
        {9, {.caption = "The cat had\nhad enough"}},
        {24, {.caption = "Slipped into\nthe pond"}},
    };
    content.hintPages = {
        "The swordfish is hungry,\nand it does not like to be\ntouched. Look inside the\ncooler box.",
        "Open the cooler box, then\ncut the fish in it with the\nkitchen knife. Keep the\nknife away from the\nswordfish.",
        "Touch the cooler box, drop\nthe knife on it, feed the\nfillet to the swordfish,\ntake the bone it leaves and\npat its head.\nThe cat takes three touches,\nno more. Mind the rock.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st08bgmc",
                               .placements = {{"kajiki", "st08kajikimc", 1, 2, kFishX, kFishY},
                                              {"zan", "st08zanmc", 1, 2, kCoolerX, kCoolerY},
                                              {"neco", "st08necomc", 1, 2, kCatX, kCatY},
                                              {"", "st08pondmc", 1, 2, kPondX, kPondY},
                                              {"", "st08houtyougetmc", 1, 2, kKnifeX, kKnifeY}},
                               .ground = 0xe8eef0ff});

    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};

    // --- the swordfish -------------------------------------------------------------
    const rt::Rect fish{0, 0, kFishW, kFishH};
    const rt::Rect strip{0, 0, kFishW, 40};
    const std::string below = "\n\n\n\n\n";
    add<kSwordfish>(registry, {.name = "st08kajikimc",
                               .placements = {{"hMc", "st08kajikihmc", 1, 6, kHeadX, kHeadY},
                                              {"", "st08fail8mc", 2, 2, 0, kFishH - 50},
                                              {"", "st08kajikianimmc", 3, 3, 0, kFishH - 50},
                                              {"", "clearcuemc", 5, 5, 60, 300},
                                              {"", "st08fail8bmc", 6, 6, 0, kFishH - 50}},
                               .looks = {{1, art::card(fish, kFishFill, "swordfish\n(hungry)" + below)},
                                         {2, art::card(fish, kFailFill, "swordfish\n(hates knives!)" + below)},
                                         {3, art::card(fish, kFishFill, "swordfish\n(eating)" + below)},
                                         {4, art::card(fish, kDoneFill, "swordfish (full):\npat its head" + below)},
                                         {5, art::card(fish, kDoneFill, "swordfish\n(happy!)" + below)},
                                         {6, art::card(fish, kFailFill, "swordfish\n(lashes out!)" + below)}}});
    registry.add({.name = "st08kajikihmc",
                  .looks = {{1, art::card({0, 0, kHeadW, kHeadH}, kHeadFill, "head", true, 20)}}});
    for (const char* lash : {"st08fail8mc", "st08fail8bmc"})
        add<kFail8>(registry, {.name = lash, .looks = {{1, art::card(strip, kFailFill, "SWISH!", false)}}});
    add<kEating>(registry, {.name = "st08kajikianimmc",
                            .placements = {{"", "st08honegetmc", 1, 31, kBoneX, kBoneY - (kFishH - 50)}},
                            .looks = {{1, art::card(strip, kBusyFill, "gulp gulp...", false, 18)},
                                      {31, art::card(strip, kDoneFill, "all eaten: take the bone", false, 18)}}});
    add<kGetBone>(registry, {.name = "st08honegetmc", .looks = giverLooks(giver, kBone)});

    // --- the cooler box ------------------------------------------------------------
    const rt::Rect cooler{0, 0, kCoolerW, kCoolerH};
    add<kCooler>(registry, {.name = "st08zanmc",
                            .frames = 3,
                            .placements = {{"", "st08zangetmc", 3, 3, kFilletX, kFilletY}},
                            .looks = {{1, art::card(cooler, kCoolerFill, "cooler box\n(closed)")},
                                      {2, art::card(cooler, kCoolerFill, "cooler box\n(open: a big\nfish inside)")},
                                      {3, art::card(cooler, kCoolerFill, "cooler box\n(fish cut up)")}}});
    add<kGetFillet>(registry, {.name = "st08zangetmc", .looks = giverLooks(giver, kFillet)});
    add<kGetKnife>(registry, {.name = "st08houtyougetmc", .looks = giverLooks(giver, kKnife)});

    // --- the cat -------------------------------------------------------------------
    addDrawn<kCat, catLook>(registry, {.name = "st08necomc",
                                       .placements = {{"", "st08necoanimmc", 2, 2, 0, kCatH - 50},
                                                      {"", "st08fail9mc", 3, 3, 0, kCatH - 50}}});
    add<kHiss>(registry, {.name = "st08necoanimmc",
                          .looks = {{1, art::card({0, 0, kCatW, 40}, kBusyFill, "hisss...", false, 18)}}});
    add<kFail9>(registry, {.name = "st08fail9mc",
                           .looks = {{1, art::card({0, 0, kCatW, 40}, kFailFill, "SCRATCH!", false)}}});

    // --- the pond and its rock -----------------------------------------------------
    registry.add({.name = "st08pondmc",
                  .placements = {{"", "st08trapmc", 1, 1, kRockX, kRockY}},
                  .looks = {{1, art::card({0, 0, kPondW, kPondH}, kPondFill, "pond" + below + "\n", false)}}});
    add<kRock>(registry, {.name = "st08trapmc",
                          .placements = {{"", "st08fail24mc", 2, 2, 0, kRockH - 40}},
                          .looks = {{1, art::card({0, 0, kRockW, kRockH}, kRockFill, "slippery\nrock")},
                                    {2, art::card({0, 0, kRockW, kRockH}, kFailFill, "slipped!")}}});
    add<kFail24>(registry, {.name = "st08fail24mc",
                            .looks = {{1, art::card({0, 0, kRockW, 40}, kFailFill, "SPLASH!", false)}}});

    addItem<Scene, kHoutyou>(registry, content, kKnife);
    addItem<Scene, kZanmc>(registry, content, kFillet);
    addPlainItem(registry, content, kBone);
}

}  // namespace stages::st08
