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
const TouchGiverParams kGetBone{.item = kBone.cls, .windowFrame = kBone.windowFrame, .afterGive = sceneTo("kajiki", 4)};

// zan: one touch opens it; the knife (frame 3) cuts the fish inside.
const OpenerParams kBox{.area = "", .flag = sets(&Scene::bflag)};
const TouchGiverParams kGetFillet{.item = kFillet.cls, .windowFrame = kFillet.windowFrame};
const TouchGiverParams kGetKnife{.item = kKnife.cls, .windowFrame = kKnife.windowFrame};

// neco: three touches play its hiss; the fourth of a play fails.
const TouchTrapParams kCat{.area = "", .failFrame = 3, .variant = TrapVariant::Counting};
const StepClipParams kHiss{.last = 30, .end = parentTo(1)};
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

// The cat's look says how much more it will take, so the counting can be seen.
rt::Look catLook(const Kind& cat) {
    struct Mood {
        const char* words;
        std::string badge;
    };
    static const Mood kMoods[] = {{"dozing", badge::kAsleep}, {"grumpy", ""}, {"cross", badge::kAngry},
                                  {"one more\nand...", badge::kAngry}};
    const rt::Rect r{0, 0, layout::kCatW, layout::kCatH};
    const int f = cat.currentFrame();
    if (f == 3) return figures::kCat.look({.rect = r, .fill = kFailFill, .caption = "furious!", .badge = badge::kAngry, .hit = true});
    if (f == 2) return figures::kCat.look({.rect = r, .fill = kCatFill, .caption = "hisses", .badge = badge::kAngry, .hit = true});
    const Mood& m = kMoods[std::min(cat.counter, 3)];
    const rt::Thing& cat_ = cat.counter == 0 ? kDozingCat : figures::kCat;
    return cat_.look({.rect = r, .fill = kCatFill, .caption = m.words, .badge = m.badge, .hit = true});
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
    auto fishLook = [&](rt::Color fill, const char* state, const std::string& badge, rt::Glyphs more = {}) {
        return kFish.look({.rect = fish, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge,
                           .fontSize = 18,
                           .hit = true});
    };
    add<kSwordfish>(registry, {.name = "st08kajikimc",
                               .placements = {{"hMc", "st08kajikihmc", 1, 6, kHeadX, kHeadY},
                                              {"", "st08fail8mc", 2, 2, 0, kNoteY},
                                              {"", "st08kajikianimmc", 3, 3, 0, kNoteY},
                                              {"", "clearcuemc", 5, 5, kFishCueX, kFishCueY},
                                              {"", "st08fail8bmc", 6, 6, 0, kNoteY}},
                               .looks = {{1, fishLook(kFishFill, "hungry", badge::kHungry)},
                                         {2, fishLook(kFailFill, "hates knives!", badge::kAngry,
                                                      {{.emoji = "🔪", .cx = 0.85f, .cy = 0.75f, .size = 0.25f}})},
                                         {3, fishLook(kFishFill, "eating", badge::kBusy)},
                                         {4, fishLook(kDoneFill, "full: pat its head", badge::kHappy)},
                                         {5, fishLook(kDoneFill, "happy!", badge::kHappy)},
                                         {6, fishLook(kFailFill, "lashes out!", badge::kAngry)}}});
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
                            .placements = {{"", "st08zangetmc", 3, 3, kFilletX, kFilletY}},
                            .looks = {{1, kBoxThing.look({.rect = box, .fill = kWoodFill, .caption = "closed",
                                                          .badge = badge::kTap,
                                                          .hit = true})},
                                      {2, kOpenBox.look({.rect = box, .fill = kWoodFill, .caption = "a fish inside",
                                                         .picture = {{.emoji = "🐟", .cx = 0.5f, .cy = 0.2f, .size = 0.4f}},
                                                         .hit = true})},
                                      {3, kOpenBox.look({.rect = box, .fill = kWoodFill, .caption = "fish cut up",
                                                         .picture = {{.emoji = "🔪", .cx = 0.5f, .cy = 0.2f, .size = 0.36f}},
                                                         .hit = true})}}});
    add<kGetFillet>(registry, {.name = "st08zangetmc", .looks = giverLooks(beside, kFillet)});
    add<kGetKnife>(registry, {.name = "st08houtyougetmc", .looks = giverLooks(giver, kKnife)});

    // --- the cat -------------------------------------------------------------------
    const rt::Rect catNote{0, 0, kCatNoteW, kNoteH};
    addDrawn<kCat, catLook>(registry, {.name = "st08necomc",
                                       .placements = {{"", "st08necoanimmc", 2, 2, 0, kNoteY},
                                                      {"", "st08fail9mc", 3, 3, 0, kNoteY}}});
    add<kHiss>(registry, {.name = "st08necoanimmc",
                          .looks = {{1, art::card(catNote, kBusyFill, "hisss...", false, 18)}}});
    add<kFail9>(registry, {.name = "st08fail9mc",
                           .looks = {{1, art::card(catNote, kFailFill, "SCRATCH!", false, 18)}}});

    // --- the pond and its rock -----------------------------------------------------
    registry.add({.name = "st08pondmc",
                  .placements = {{"", "st08trapmc", 1, 1, kRockX, kRockY}},
                  .looks = {{1, kPond.look({.rect = {0, 0, kPondW, kPondH}, .fill = kPondFill})}}});
    const rt::Rect rock{0, 0, kRockW, kRockH};
    add<kRock>(registry, {.name = "st08trapmc",
                          .placements = {{"", "st08fail24mc", 2, 2, 0, kRockNoteY}},
                          .looks = {{1, kRockThing.look({.rect = rock, .fill = kRockFill, .caption = "slippery",
                                                         .picture = {{.emoji = "💧", .cx = 0.85f, .cy = 0.3f, .size = 0.3f}},
                                                         .hit = true})},
                                    {2, kRockThing.look({.rect = rock, .fill = kFailFill, .caption = "slipped!",
                                                         .picture = {{.emoji = "💦", .cx = 0.85f, .cy = 0.6f, .size = 0.4f}},
                                                         .hit = true})}}});
    add<kFail24>(registry, {.name = "st08fail24mc",
                            .looks = {{1, art::card({0, 0, kRockNoteW, kNoteH}, kFailFill, "SPLASH!", false, 18)}}});

    addItem<Scene, kHoutyou>(registry, content, kKnife);
    addItem<Scene, kZanmc>(registry, content, kFillet);
    addPlainItem(registry, content, kBone);
}

}  // namespace stages::st08
