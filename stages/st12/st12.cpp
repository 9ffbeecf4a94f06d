#include "stages/st12/st12.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/figures.h"
#include "stages/common/looks.h"

namespace stages::st12 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Objects by kind
// =================================================================================

// `qb`, the switch: its first touch wakes it (frame 2), and 16 frames later it names
// the old man (frame 3). From then on the clip of the frame it shows answers: each
// touch names the other person. Frame 5: the stick is given away, it switches no more.
const OpenerParams kSwitch{};
const StepClipParams kSwitchWakes{.last = 16, .end = parentTo(3)};

// The two switch clips, made anew each time `qb` shows their frame: each writes both
// flags and listens once on itself.
const ObjectParams kNamesOldMan{
    .actions = {{1, both(sets(&Scene::ojiflag, true), sets(&Scene::olflag, false))}},
    .touches = {{.act = parentTo(4)}}};
const ObjectParams kNamesWorker{
    .actions = {{1, both(sets(&Scene::olflag, true), sets(&Scene::ojiflag, false))}},
    .touches = {{.act = parentTo(3)}}};

// `oji`, the old man: his frame 2 ends play at once.
const ObjectParams kOldMan{.last = 2, .endsPlayAt = {2}};
const FailClipParams kFail13{.last = 50, .picture = 13, .sounds = {{16, "shakinSE"}}};

// `ol`, the office worker, has no code of her own: frame 2 holds her change, frame 3
// the clear cue. Her road calls no Reset: the arrows, the bar and the menu stay as in
// play until the clear panel covers them.
const StepClipParams kWorkerWalks{.last = 69, .sounds = {{11, "shakinSE"}}, .end = parentTo(3)};

const ItemName kStick{"stkimc", 96, "stick"};
const TouchGiverParams kStickGet{.item = kStick.cls, .picture = kStick.picture, .area = "stki"};

// =================================================================================
// The item: the stick goes to the person the switch names, and to nobody else
// =================================================================================

// The office worker is tested first, then the old man; at most one flag is true, so at
// most one block runs. The old man's frame 2 ends play, which takes the stick away.
const framework::ItemRulesOf<Scene> kStickRules{
    .targets = {{"ol"}, {"oji"}},
    .blocks = {{0, already(&Scene::olflag),
                [](Scene& s, framework::Item& item) {
                    // Her road ends no play, yet it is this play's outcome.
                    s.decideOutcome();
                    s.show("ol", 2);
                    s.show("ol2", 2);
                    s.show("qb", 5);
                    item.use();
                }},
               {1, already(&Scene::ojiflag),
                [](Scene& s, framework::Item&) {
                    s.show("oji", 2);
                    s.show("oji2", 2);
                    s.show("qb", 5);
                }}},
};

// =================================================================================
// Content and art
// =================================================================================

namespace {

void fillContent(framework::StageContent& content) {
    content.failurePictures = {{13, {.caption = "The old man got\nthe stick"}}};
    content.hintPages = {
        "Two people would take the\nstick, but only one should.\nThe switch decides whose\nturn it is.",
        "Tap the switch to turn it on\nand wait. After that, every\ntap changes whose turn it is.",
        "Take the stick from the\numbrella stand. Turn the\nswitch on, wait, then tap it\nonce more so that it names\nthe office worker. Give her\nthe stick.",
    };
}

constexpr rt::Color kSwitchFill = 0xb8d4e8ff, kStandFill = 0x9e8a6aff, kStickFill = 0xe2c290ff;

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st12bgmc",
                               .placements = {{"qb", "st12qbmc", 1, 2, kSwitchX, kSwitchY},
                                              {"oji", "st12ojimc", 1, 2, kOldManX, kPersonY},
                                              {"oji2", "st12oji2mc", 1, 2, kOldManX, kBubbleY},
                                              {"ol", "st12olmc", 1, 2, kWorkerX, kPersonY},
                                              {"ol2", "st12ol2mc", 1, 2, kWorkerX, kBubbleY},
                                              {"", "st12stkigetmc", 1, 2, kStandX, kStandY},
                                              {"muki", "st12mukimc", 1, 2, kMuscleManX, kMuscleManY}},
                               .ground = 0xe6e1eeff});

    // --- the switch ----------------------------------------------------------------------
    const rt::Rect sw{0, 0, kSwitchW, kSwitchH};
    add<kSwitch>(registry, {.name = "st12qbmc",
                            .frames = 5,
                            .placements = {{"", "st12qbstep2mc", 2, 2, 0, 0},
                                           {"", "st12qbojimc", 3, 3, 0, 0},
                                           {"", "st12qbolmc", 4, 4, 0, 0}},
                            .looks = {{1, art::card(sw, kSwitchFill, "switch (off)\ntap to turn on", true, 22)},
                                      {2, art::card(sw, kSwitchFill, "switch\n(turning on...)", true)},
                                      {3, art::nothing()},
                                      {5, art::card(sw, kSwitchFill, "switch\n(stick given:\nswitched off)", true, 20)}}});
    add<kSwitchWakes>(registry, {.name = "st12qbstep2mc"});
    add<kNamesOldMan>(registry, {.name = "st12qbojimc",
                                 .looks = {{1, art::card(sw, kSwitchFill, "switch: the\nOLD MAN takes\nthe stick\n(tap to change)", true, 20)}}});
    add<kNamesWorker>(registry, {.name = "st12qbolmc",
                                 .looks = {{1, art::card(sw, kSwitchFill, "switch: the\nOFFICE WORKER\ntakes the stick\n(tap to change)", true, 20)}}});

    // --- the two people and their second looks ----------------------------------------------
    const rt::Rect person{0, 0, kPersonW, kPersonH};
    const rt::Rect words{0, 0, kPersonW, kBubbleH};
    const rt::Rect low{0, kPersonH - 70, kPersonW, 60};
    add<kOldMan>(registry, {.name = "st12ojimc",
                            .placements = {{"", "st12fail13mc", 2, 2, 0, 0}},
                            .looks = {{1, art::card(person, kPersonFill, "old man", false)},
                                      {2, art::card(person, kUpsetFill, "old man\n(with the stick)", false, 20)}}});
    add<kFail13>(registry, {.name = "st12fail13mc",
                            .looks = {{1, said(low, "a sword hid\nin the stick!")}}});
    registry.add({.name = "st12oji2mc",
                  .frames = 2,
                  .looks = {{1, said(words, "\"That stick\nlooks handy...\"")},
                            {2, said(words, "\"Heh heh heh!\"")}}});
    registry.add({.name = "st12olmc",
                  .frames = 3,
                  .placements = {{"", "st12olstep2mc", 2, 2, 0, 0}, {"", "clearcuemc", 3, 3, 0, 90}},
                  .looks = {{1, art::card(person, kPersonFill, "office worker\n(hurt her foot)", false, 20)},
                            {2, art::card(person, kBusyFill, "office worker\n(gets up with\nthe stick)", false, 20)},
                            {3, art::card(person, kDoneFill, "office worker\n(walking again)", false, 20)}}});
    add<kWorkerWalks>(registry, {.name = "st12olstep2mc",
                                 .looks = {{1, said(low, "step... step...")}}});
    registry.add({.name = "st12ol2mc",
                  .frames = 2,
                  .looks = {{1, said(words, "\"If only I had\nsomething to\nlean on...\"", 16)},
                            {2, said(words, "\"Thank you!\"")}}});

    // --- the umbrella stand ------------------------------------------------------------------
    const rt::Rect stand{0, kStickSize + 10, kStandW, kStandH - kStickSize - 10};
    add<kStickGet>(registry, {.name = "st12stkigetmc",
                              .placements = {{"stki", "st12stkimc", 1, 1, kStickX, 0}},
                              .looks = {{1, art::card(stand, kStandFill, "umbrella\nstand", false)},
                                        {2, art::card(stand, kStandFill, "umbrella\nstand\n(empty)", false)}}});
    registry.add({.name = "st12stkimc",
                  .looks = {{1, offered({0, 0, kStickSize, kStickSize}, kStick, kStickFill, 20)}}});

    // --- scenery -----------------------------------------------------------------------------
    registry.add({.name = "st12mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan)}}});

    addItem<Scene, kStickRules>(registry, content, kStick);
}

}  // namespace stages::st12
