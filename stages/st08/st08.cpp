#include "stages/st08/st08.h"

#include <algorithm>

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st08 {

namespace art = framework::art;
using namespace stages::common;

// The swordfish's frames: hungry, met the knife, eating, full and waiting for the pat,
// patted, lashing out at a touch.
namespace swordfish {
enum Frame : int { kHungry = 1, kMetTheKnife = 2, kEating = 3, kFull = 4, kPatted = 5, kLashesOut = 6 };
}
// The wooden box's frames: closed, open with a fish inside, the fish cut up.
namespace woodenBox {
enum Frame : int { kClosed = 1, kFishInside = 2, kFishCut = 3 };
}
// The cat's frames: at rest (its mood counts the touches), hissing, furious.
namespace cat {
enum Frame : int { kAtRest = 1, kHisses = 2, kFurious = 3 };
}
// The rock's frames: slippery, and slipped on.
namespace rock {
enum Frame : int { kSlippery = 1, kSlipped = 2 };
}

// =================================================================================
// Items: the knife serves the opened wooden box and angers the swordfish; the fillet
// feeds the swordfish; the bone acts on nothing
// =================================================================================

const ItemName kKnife{"houtyoumc", 87, "kitchen\nknife", {{.emoji = "🔪"}}};
const ItemName kFillet{"zanmc", 88, "fish fillet", {{.emoji = "🍣"}}};
// What a fish leaves: a bone beside its fish, not a dog's bone.
const ItemName kBone{"honemc", 89, "fish bone",
                     {{.emoji = "🐟", .cx = 0.32f, .cy = 0.35f, .size = 0.5f},
                      {.emoji = "🦴", .cx = 0.58f, .cy = 0.62f, .size = 0.62f}}};

// The two blocks are independent: a release over both, with the box open, cuts the fish
// and still ends the stage through the swordfish.
const framework::ItemRulesOf<Scene> kHoutyou{
    .targets = {{"zan"}, {"kajiki"}},
    .blocks = {takes<Scene>(0, already(&Scene::bflag), "zan", woodenBox::kFishCut),
               shows<Scene>(1, {}, "kajiki", swordfish::kMetTheKnife)},
};
const framework::ItemRulesOf<Scene> kZanmc{.targets = {{"kajiki"}}, .blocks = {takes<Scene>(0, {}, "kajiki", swordfish::kEating)}};

// =================================================================================
// Objects by kind
// =================================================================================

// kajiki: a trap on its whole clip while hungry (it lashes out), gone once it meets the
// knife (which ends play) or eats the fillet; an armed target on its head once full, when
// the bone has been taken (patted: success).
const ObjectParams kSwordfish{
    .last = 6,
    .touches = {{.frame = swordfish::kHungry,
                 .area = "",
                 .act = failsAt(swordfish::kLashesOut),
                 .disarmedAt = {swordfish::kMetTheKnife, swordfish::kEating}},
                {.frame = swordfish::kFull, .area = "hMc", .key = "dBoxTouchEnd", .act = endsAt(swordfish::kPatted)}},
    .endsPlayAt = {swordfish::kMetTheKnife}};
// The knife and a touch before the meal end in the same lash.
const FailClipParams kFail8{.last = 32, .picture = 8};
const StepClipParams kEating{.last = 31, .hidesArrows = true};
// Taking the bone makes the swordfish wait for the pat, which ends its meal.
const TouchGiverParams kGetBone{.item = kBone.cls, .windowFrame = kBone.windowFrame, .afterGive = sceneTo("kajiki", swordfish::kFull)};

// zan: one touch opens it; the knife cuts the fish inside.
const OpenerParams kBox{.area = "", .flag = sets(&Scene::bflag)};
const TouchGiverParams kGetFillet{.item = kFillet.cls, .windowFrame = kFillet.windowFrame};
const TouchGiverParams kGetKnife{.item = kKnife.cls, .windowFrame = kKnife.windowFrame};

// neco: three touches play its hiss; the fourth of a play fails.
const TouchTrapParams kCat{.area = "", .failFrame = cat::kFurious, .variant = TrapVariant::Counting};
const StepClipParams kHiss{.last = 30, .end = parentTo(cat::kAtRest)};
const FailClipParams kFail9{.last = 30, .picture = 9, .sounds = {{1, "ikaSE"}}};

const TouchTrapParams kRock{.area = ""};
const FailClipParams kFail24{.last = 30, .picture = 24, .sounds = {{1, "zabaSE"}}};

namespace {

constexpr rt::Color kFishFill = 0xa9c4e0ff, kCatFill = 0xe8d2b0ff, kPondFill = 0x8fc1d9ff,
                    kRockFill = 0x9a9a8aff;
// A swordfish is a fish with a long bill: a bar out from its mouth.
const rt::Thing kFish{"swordfish",
                      {{.emoji = "🐟", .cx = 0.6f, .cy = 0.58f, .size = 0.62f},
                       {.emoji = "➖", .cx = 0.2f, .cy = 0.61f, .size = 0.34f}}};
const rt::Thing& kBoxThing = figures::kWoodenBox;
// Opened, the box shows the fish lying on it.
const rt::Thing kOpenBox = figures::kWoodenBox.placed(0.5f, 0.64f, 0.72f);
// Dozing, the cat lies curled in its basket with its eyes shut; woken, it stands.
const rt::Thing kDozingCat{"cat", {{.emoji = "🧺", .cx = 0.5f, .cy = 0.68f, .size = 0.62f},
                                   {.emoji = "😽", .cx = 0.5f, .cy = 0.4f, .size = 0.46f}}};
const rt::Thing kPond{"pond", {{.emoji = "🌊", .cx = 0.1f, .cy = 0.12f, .size = 0.22f},
                               {.emoji = "🌊", .cx = 0.9f, .cy = 0.88f, .size = 0.22f},
                               {.emoji = "🐸", .cx = 0.9f, .cy = 0.12f, .size = 0.18f}}};
const rt::Thing kRockThing{"rock", {{.emoji = "🪨", .cx = 0.4f, .cy = 0.6f, .size = 0.8f}}};

// The cat's look says how much more it will take, so the counting can be seen. Only the
// cat at rest listens: a hiss and the scratch are touches already taken.
rt::Look catLook(const Kind& theCat) {
    struct Mood {
        const char* words;
        std::string badge;
    };
    static const Mood kMoods[] = {{"dozing", badge::kAsleep}, {"grumpy", ""}, {"cross", badge::kAngry},
                                  {"one more\nand...", badge::kAngry}};
    const rt::Rect r{0, 0, layout::kCatW, layout::kCatH};
    const int f = theCat.currentFrame();
    if (f == cat::kFurious)
        return figures::kCat.look({.rect = r, .fill = kFailFill, .caption = "furious!", .badge = badge::kAngry});
    if (f == cat::kHisses)
        return figures::kCat.look({.rect = r, .fill = kCatFill, .caption = "hisses", .badge = badge::kAngry});
    const Mood& m = kMoods[std::min(theCat.counter, 3)];
    const rt::Thing& looks = theCat.counter == 0 ? kDozingCat : figures::kCat;
    return looks.look({.rect = r, .fill = kCatFill, .caption = m.words, .badge = m.badge, .hit = true});
}

void fillContent(framework::StageContent& content) {
    content.failurePictures = {
        {8, {.glyphs = {{.emoji = "🐟", .cx = 0.42f, .cy = 0.55f, .size = 0.42f},
                        {.emoji = "➖", .cx = 0.2f, .cy = 0.57f, .size = 0.3f},
                        {.emoji = "💢", .cx = 0.42f, .cy = 0.16f, .size = 0.24f},
                        {.emoji = "💨", .cx = 0.69f, .cy = 0.5f, .size = 0.2f},
                        {.emoji = "😵", .cx = 0.86f, .cy = 0.58f, .size = 0.26f}},
             .caption = "The hungry\nswordfish\nlashed out"}},
        {9, {.glyphs = {{.emoji = "🐈", .cx = 0.3f, .cy = 0.55f, .size = 0.56f},
                        {.emoji = "💢", .cx = 0.3f, .cy = 0.14f, .size = 0.24f},
                        {.emoji = "🐾", .cx = 0.6f, .cy = 0.4f, .size = 0.24f},
                        {.emoji = "🤕", .cx = 0.82f, .cy = 0.58f, .size = 0.34f}},
             .caption = "The cat had\nhad enough"}},
        {24, {.glyphs = {{.emoji = "🪨", .cx = 0.2f, .cy = 0.62f, .size = 0.38f},
                         {.emoji = "🌊", .cx = 0.6f, .cy = 0.7f, .size = 0.56f},
                         {.emoji = "😵", .cx = 0.6f, .cy = 0.3f, .size = 0.4f},
                         {.emoji = "💦", .cx = 0.86f, .cy = 0.2f, .size = 0.26f}},
              .caption = "Slipped into\nthe pond"}},
    };
    content.hintPages = {
        "The swordfish is hungry,\nand it does not like to be\ntouched. Look inside the\nwooden box.",
        "Open the wooden box, then\ncut the fish in it with the\nkitchen knife. Keep the\nknife away from the\nswordfish.",
        "Touch the wooden box, drop\nthe knife on it, feed the\nfillet to the swordfish,\ntake the bone it leaves and\npat its head.\nThe cat takes three touches,\nno more. Mind the rock.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st08bgmc",
                               .placements = {{"kajiki", "st08kajikimc", 1, 2, kFishX, kFishY},
                                              {"zan", "st08zanmc", 1, 2, kBoxX, kBoxY},
                                              {"neco", "st08necomc", 1, 2, kCatX, kCatY},
                                              {"", "st08pondmc", 1, 2, kPondX, kPondY},
                                              {"", "st08houtyougetmc", 1, 2, kKnifeX, kKnifeY}},
                               .ground = 0xe8eef0ff});

    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    const rt::Rect beside{0, 0, kBesideGiverSize, kBesideGiverSize};

    // --- the swordfish -------------------------------------------------------------
    // Its head is a see-through touch area over the front of its picture: the fish
    // shows through it.
    const rt::Rect fish{0, 0, kFishW, kFishH};
    const rt::Rect note{0, 0, kFishNoteW, kNoteH};
    // Only the hungry fish listens on its whole card; once full, its head does.
    auto fishLook = [&](rt::Color fill, const char* state, const std::string& badge, rt::Glyphs more = {},
                        bool touched = false) {
        return kFish.look({.rect = fish, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge,
                           .fontSize = 18,
                           .hit = touched});
    };
    add<kSwordfish>(registry, {.name = "st08kajikimc",
                               .placements = {{"hMc", "st08kajikihmc", swordfish::kHungry, swordfish::kLashesOut,
                                               kHeadX, kHeadY},
                                              {"", "st08fail8mc", swordfish::kMetTheKnife, swordfish::kMetTheKnife, 0,
                                               kNoteY},
                                              {"", "st08kajikianimmc", swordfish::kEating, swordfish::kEating, 0, kNoteY},
                                              {"", "clearcuemc", swordfish::kPatted, swordfish::kPatted, kFishCueX,
                                               kFishCueY},
                                              {"", "st08fail8bmc", swordfish::kLashesOut, swordfish::kLashesOut, 0,
                                               kNoteY}},
                               .looks = {{swordfish::kHungry, fishLook(kFishFill, "hungry", badge::kHungry, {}, true)},
                                         {swordfish::kMetTheKnife,
                                          fishLook(kFailFill, "hates knives!", badge::kAngry,
                                                   {{.emoji = "🔪", .cx = 0.85f, .cy = 0.75f, .size = 0.25f}})},
                                         {swordfish::kEating, fishLook(kFishFill, "eating", badge::kBusy)},
                                         {swordfish::kFull, fishLook(kDoneFill, "full: pat its head", badge::kHappy)},
                                         {swordfish::kPatted, fishLook(kDoneFill, "happy!", badge::kHappy)},
                                         {swordfish::kLashesOut, fishLook(kFailFill, "lashes out!", badge::kAngry)}}});
    addHitArea(registry, "st08kajikihmc", {0, 0, kHeadW, kHeadH});
    for (const char* lash : {"st08fail8mc", "st08fail8bmc"})
        add<kFail8>(registry, {.name = lash, .looks = {{1, art::card(note, kFailFill, "SWISH!", false)}}});
    add<kEating>(registry, {.name = "st08kajikianimmc",
                            .placements = {{"", "st08honegetmc", 1, 31, kBoneX, kBoneY - kNoteY}},
                            .looks = {{1, art::card(note, kBusyFill, "gulp gulp...", false, 18)},
                                      {31, art::card(note, kDoneFill, "all eaten!", false, 18)}}});
    add<kGetBone>(registry, {.name = "st08honegetmc", .looks = giverLooks(beside, kBone)});

    // --- the wooden box ------------------------------------------------------------
    const rt::Rect box{0, 0, kBoxW, kBoxH};
    add<kBox>(registry, {.name = "st08zanmc",
                            .frames = 3,
                            .placements = {{"", "st08zangetmc", woodenBox::kFishCut, woodenBox::kFishCut, kFilletX,
                                            kFilletY}},
                            // the touch that opened it was its only one
                            .looks = {{woodenBox::kClosed, kBoxThing.look({.rect = box, .fill = kWoodFill,
                                                                           .caption = "closed", .badge = badge::kTap,
                                                                           .hit = true})},
                                      {woodenBox::kFishInside,
                                       kOpenBox.look({.rect = box, .fill = kWoodFill, .caption = "a fish inside",
                                                      .picture = {{.emoji = "🐟", .cx = 0.5f, .cy = 0.2f, .size = 0.4f}}})},
                                      {woodenBox::kFishCut,
                                       kOpenBox.look({.rect = box, .fill = kWoodFill, .caption = "fish cut up",
                                                      .picture = {{.emoji = "🐟", .cx = 0.34f, .cy = 0.2f, .size = 0.34f},
                                                                  {.emoji = "🔪", .cx = 0.7f, .cy = 0.2f, .size = 0.3f}}})}}});
    add<kGetFillet>(registry, {.name = "st08zangetmc", .looks = giverLooks(beside, kFillet)});
    add<kGetKnife>(registry, {.name = "st08houtyougetmc", .looks = giverLooks(giver, kKnife)});

    // --- the cat -------------------------------------------------------------------
    const rt::Rect catNote{0, 0, kCatNoteW, kNoteH};
    addDrawn<kCat, catLook>(registry, {.name = "st08necomc",
                                       .placements = {{"", "st08necoanimmc", cat::kHisses, cat::kHisses, 0, kNoteY},
                                                      {"", "st08fail9mc", cat::kFurious, cat::kFurious, 0, kNoteY}}});
    add<kHiss>(registry, {.name = "st08necoanimmc",
                          .looks = {{1, art::card(catNote, kBusyFill, "hisss...", false, 18)}}});
    add<kFail9>(registry, {.name = "st08fail9mc",
                           .looks = {{1, art::card(catNote, kFailFill, "SCRATCH!", false, 18)}}});

    // --- the pond and its rock -----------------------------------------------------
    registry.add({.name = "st08pondmc",
                  .placements = {{"", "st08trapmc", 1, 1, kRockX, kRockY}},
                  .looks = {{1, kPond.look({.rect = {0, 0, kPondW, kPondH}, .fill = kPondFill})}}});
    const rt::Rect rockCard{0, 0, kRockW, kRockH};
    add<kRock>(registry, {.name = "st08trapmc",
                          .placements = {{"", "st08fail24mc", rock::kSlipped, rock::kSlipped, 0, kRockNoteY}},
                          .looks = {{rock::kSlippery,
                                     kRockThing.look({.rect = rockCard, .fill = kRockFill, .caption = "slippery",
                                                      .picture = {{.emoji = "💧", .cx = 0.85f, .cy = 0.3f, .size = 0.3f}},
                                                      .hit = true})},
                                    {rock::kSlipped,
                                     kRockThing.look({.rect = rockCard, .fill = kFailFill, .caption = "slipped!",
                                                      .picture = {{.emoji = "💦", .cx = 0.85f, .cy = 0.6f, .size = 0.4f}}})}}});
    add<kFail24>(registry, {.name = "st08fail24mc",
                            .looks = {{1, art::card({0, 0, kRockNoteW, kNoteH}, kFailFill, "SPLASH!", false, 18)}}});

    addItem<Scene, kHoutyou>(registry, content, kKnife);
    addItem<Scene, kZanmc>(registry, content, kFillet);
    addPlainItem(registry, content, kBone);
}

}  // namespace stages::st08
