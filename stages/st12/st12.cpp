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

const ItemName kStick{"stkimc", 96, "stick", {{.emoji = "🦯", .size = 0.9f}}};
const TouchGiverParams kStickGet{.item = kStick.cls, .windowFrame = kStick.windowFrame, .area = "stki"};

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

const rt::Thing kSwitchArt{"switch", {{.emoji = "🎚️", .cx = 0.5f, .cy = 0.5f, .size = 0.9f}}};
// When it names somebody, the switch points at that person.
rt::Glyphs pointsAt(const rt::Thing& who) {
    return {{.emoji = "👉", .cx = 0.36f, .cy = 0.55f, .size = 0.38f},
            {.emoji = who.picture.front().emoji, .cx = 0.64f, .cy = 0.5f, .size = 0.85f}};
}
const rt::Thing kNaming{"switch", {{.emoji = "🎚️", .cx = 0.14f, .cy = 0.5f, .size = 0.6f}}};
// People stand low in their cards, leaving the top left corner for what they say.
const rt::Thing kWorker = rt::Thing{"office worker", {{.emoji = "👩‍💼"}}}.placed(0.5f, 0.62f, 0.75f);
const rt::Thing kStand{"umbrella stand",
                       {{.emoji = "🏺", .cx = 0.5f, .cy = 0.62f, .size = 0.7f},
                        {.emoji = "🌂", .cx = 0.62f, .cy = 0.3f, .size = 0.5f}}};
const std::string kHurt = "🩹";

// What a person holds is drawn in the hand.
rt::Glyphs holding(const std::string& emoji) { return {{.emoji = emoji, .cx = 0.82f, .cy = 0.72f, .size = 0.42f}}; }

void fillContent(framework::StageContent& content) {
    content.failurePictures = {
        // The sword out of the stick and its flash beside the old man, clear of the
        // picture's right-hand corners (the album's close control, its NEW mark).
        {13, {.glyphs = {{.emoji = "👴", .cx = 0.28f, .cy = 0.5f, .size = 0.48f},
                         {.emoji = "🦯", .cx = 0.46f, .cy = 0.86f, .size = 0.24f},
                         {.emoji = "🗡️", .cx = 0.7f, .cy = 0.5f, .size = 0.4f},
                         {.emoji = "💥", .cx = 0.56f, .cy = 0.22f, .size = 0.26f}},
              .caption = "The old man got\nthe stick"}}};
    content.hintPages = {
        "Two people would take the\nstick, but only one should.\nThe switch decides whose\nturn it is.",
        "Tap the switch to turn it on\nand wait. After that, every\ntap changes whose turn it is.",
        "Take the stick from the\numbrella stand. Turn the\nswitch on, wait, then tap it\nonce more so that it names\nthe office worker. Give her\nthe stick.",
    };
}

constexpr rt::Color kSwitchFill = 0xb8d4e8ff, kStandFill = 0xc9b48eff, kStickFill = 0xe2c290ff;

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
    const rt::Thing oldMan = figures::kOldMan.placed(0.5f, 0.62f, 0.75f);
    add<kSwitch>(registry, {.name = "st12qbmc",
                            .frames = 5,
                            .placements = {{"", "st12qbstep2mc", 2, 2, 0, 0},
                                           {"", "st12qbojimc", 3, 3, 0, 0},
                                           {"", "st12qbolmc", 4, 4, 0, 0}},
                            .looks = {{1, kSwitchArt.look({.rect = sw, .fill = kSwitchFill, .caption = "off:\ntap to turn on",
                                                        .badge = badge::kTap, .fontSize = 18, .hit = true})},
                                      {2, kSwitchArt.look({.rect = sw, .fill = kSwitchFill, .caption = "turning on...",
                                                        .badge = badge::kBusy, .fontSize = 18, .hit = true})},
                                      {3, art::nothing()},
                                      {5, kSwitchArt.look({.rect = sw, .fill = kSwitchFill, .caption = "stick given:\nswitched off",
                                                        .badge = badge::kDone, .fontSize = 18, .hit = true})}}});
    add<kSwitchWakes>(registry, {.name = "st12qbstep2mc"});
    add<kNamesOldMan>(registry, {.name = "st12qbojimc",
                                 .looks = {{1, kNaming.look({.rect = sw, .fill = kSwitchFill,
                                                             .caption = "the OLD MAN's turn\ntap to change",
                                                             .picture = pointsAt(oldMan), .badge = badge::kTap,
                                                             .fontSize = 18,
                                                             .hit = true})}}});
    add<kNamesWorker>(registry, {.name = "st12qbolmc",
                                 .looks = {{1, kNaming.look({.rect = sw, .fill = kSwitchFill,
                                                             .caption = "OFFICE WORKER's turn\ntap to change",
                                                             .picture = pointsAt(kWorker), .badge = badge::kTap,
                                                             .fontSize = 18,
                                                             .hit = true})}}});

    // --- the two people and their second looks ----------------------------------------------
    const rt::Rect person{0, 0, kPersonW, kPersonH};
    const rt::Rect words{0, 0, kPersonW, kBubbleH};
    // What happens to a person is said in the person's top left corner, clear of the
    // caption and the state badge.
    const rt::Rect low{0, 0, 130, 56};
    add<kOldMan>(registry, {.name = "st12ojimc",
                            .placements = {{"", "st12fail13mc", 2, 2, 0, 0}},
                            .looks = {{1, oldMan.look({.rect = person, .fill = kPersonFill, .caption = ""})},
                                      {2, oldMan.look({.rect = person, .fill = kUpsetFill, .caption = "with the stick",
                                                       .picture = holding("🗡️"), .badge = "😈"})}}});
    add<kFail13>(registry, {.name = "st12fail13mc",
                            .looks = {{1, said(low, "a sword hid\nin the stick!", 16)}}});
    registry.add({.name = "st12oji2mc",
                  .frames = 2,
                  .looks = {{1, said(words, "\"That stick\nlooks handy...\"")},
                            {2, said(words, "\"Heh heh heh!\"")}}});
    registry.add({.name = "st12olmc",
                  .frames = 3,
                  .placements = {{"", "st12olstep2mc", 2, 2, 0, 0}, {"", "clearcuemc", 3, 3, kCueX, kCueY}},
                  .looks = {{1, kWorker.look({.rect = person, .fill = kPersonFill, .caption = "hurt her foot",
                                              .badge = kHurt})},
                            {2, kWorker.look({.rect = person, .fill = kBusyFill, .caption = "gets up",
                                              .picture = holding(kStick.glyphs.front().emoji), .badge = badge::kBusy})},
                            {3, kWorker.look({.rect = person, .fill = kDoneFill, .caption = "walking again",
                                              .picture = holding(kStick.glyphs.front().emoji), .badge = badge::kHappy})}}});
    add<kWorkerWalks>(registry, {.name = "st12olstep2mc",
                                 .looks = {{1, said(low, "step...\nstep...", 16)}}});
    registry.add({.name = "st12ol2mc",
                  .frames = 2,
                  .looks = {{1, said(words, "\"If only I had\nsomething to\nlean on...\"", 16)},
                            {2, said(words, "\"Thank you!\"")}}});

    // --- the umbrella stand ------------------------------------------------------------------
    const rt::Rect stand{0, kStickSize + 10, kStandW, kStandH - kStickSize - 10};
    add<kStickGet>(registry, {.name = "st12stkigetmc",
                              .placements = {{"stki", "st12stkimc", 1, 1, kStickX, 0}},
                              .looks = {{1, kStand.look({.rect = stand, .fill = kStandFill, .caption = "", .fontSize = 18})}}});
    registry.add({.name = "st12stkimc",
                  .looks = {{1, offered({0, 0, kStickSize, kStickSize}, kStick, kStickFill, 16)}}});

    // --- scenery -----------------------------------------------------------------------------
    registry.add({.name = "st12mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan)}}});

    addItem<Scene, kStickRules>(registry, content, kStick);
}

}  // namespace stages::st12
