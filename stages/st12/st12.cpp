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

// The switch's frames: off, turning on, whose turn it names, and switched off once the
// stick is given away.
namespace switcher {
enum Frame : int { kOff = 1, kTurningOn = 2, kOldMansTurn = 3, kWorkersTurn = 4, kSwitchedOff = 5 };
}
// The old man's frames, and his words under him: eyeing the stick, then holding it.
namespace oldMan {
enum Frame : int { kEyesTheStick = 1, kHasTheStick = 2 };
}
// The office worker's frames, and her words under her: hurt, getting up with the
// stick, walking again.
namespace worker {
enum Frame : int { kHurtFoot = 1, kGetsUp = 2, kWalking = 3 };
}

// `qb`, the switch: its first touch turns it on, and 16 frames later it names the old
// man. From then on the clip of the frame it shows answers: each touch names the other
// person. Once the stick is given away it switches no more.
const OpenerParams kSwitch{};
const StepClipParams kSwitchWakes{.last = 16, .end = parentTo(switcher::kOldMansTurn)};

// The two switch clips, made anew each time `qb` shows their frame: each writes both
// flags and listens once on itself.
const ObjectParams kNamesOldMan{
    .actions = {{1, both(sets(&Scene::ojiflag, true), sets(&Scene::olflag, false))}},
    .touches = {{.act = parentTo(switcher::kWorkersTurn)}}};
const ObjectParams kNamesWorker{
    .actions = {{1, both(sets(&Scene::olflag, true), sets(&Scene::ojiflag, false))}},
    .touches = {{.act = parentTo(switcher::kOldMansTurn)}}};

// `oji`, the old man: once he has the stick, play ends at once.
const ObjectParams kOldMan{.last = oldMan::kHasTheStick, .endsPlayAt = {oldMan::kHasTheStick}};
const FailClipParams kFail13{.last = 50, .picture = 13, .sounds = {{16, "shakinSE"}}};

// `ol`, the office worker, has no code of her own: getting up holds her change, walking
// again the clear cue. Her road calls no Reset: the arrows, the bar and the menu stay as
// in play until the clear panel covers them.
const StepClipParams kWorkerWalks{.last = 69, .sounds = {{11, "shakinSE"}}, .end = parentTo(worker::kWalking)};

const ItemName kStick{"stkimc", 96, "stick", {{.emoji = "🦯", .size = 0.9f}}};
const TouchGiverParams kStickGet{.item = kStick.cls, .windowFrame = kStick.windowFrame, .area = "stki"};

// =================================================================================
// The item: the stick goes to the person the switch names, and to nobody else
// =================================================================================

// The office worker is tested first, then the old man; at most one flag is true, so at
// most one block runs. The old man with the stick ends play, which takes it away.
const framework::ItemRulesOf<Scene> kStickRules{
    .targets = {{"ol"}, {"oji"}},
    .blocks = {{0, already(&Scene::olflag),
                [](Scene& s, framework::Item& item) {
                    // Her road ends no play, yet it is this play's outcome.
                    s.decideOutcome();
                    s.show("ol", worker::kGetsUp);
                    s.show("ol2", worker::kGetsUp);
                    s.show("qb", switcher::kSwitchedOff);
                    item.use();
                }},
               {1, already(&Scene::ojiflag),
                [](Scene& s, framework::Item&) {
                    s.show("oji", oldMan::kHasTheStick);
                    s.show("oji2", oldMan::kHasTheStick);
                    s.show("qb", switcher::kSwitchedOff);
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
            {.emoji = who.firstEmoji(), .cx = 0.64f, .cy = 0.5f, .size = 0.85f}};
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
    const rt::Thing oldManThing = figures::kOldMan.placed(0.5f, 0.62f, 0.75f);
    add<kSwitch>(registry, {.name = "st12qbmc",
                            .frames = switcher::kSwitchedOff,
                            .placements = {{"", "st12qbstep2mc", switcher::kTurningOn, switcher::kTurningOn, 0, 0},
                                           {"", "st12qbojimc", switcher::kOldMansTurn, switcher::kOldMansTurn, 0, 0},
                                           {"", "st12qbolmc", switcher::kWorkersTurn, switcher::kWorkersTurn, 0, 0}},
                            .looks = {{switcher::kOff,
                                       kSwitchArt.look({.rect = sw, .fill = kSwitchFill, .caption = "off:\ntap to turn on",
                                                        .badge = badge::kTap, .fontSize = 18, .hit = true})},
                                      {switcher::kTurningOn,
                                       kSwitchArt.look({.rect = sw, .fill = kSwitchFill, .caption = "turning on...",
                                                        .badge = badge::kBusy, .fontSize = 18})},
                                      // Whose turn it is: the naming clip of the frame draws it.
                                      {switcher::kOldMansTurn, art::nothing()},
                                      {switcher::kSwitchedOff,
                                       kSwitchArt.look({.rect = sw, .fill = kSwitchFill, .caption = "stick given:\nswitched off",
                                                        .badge = badge::kDone, .fontSize = 18})}}});
    add<kSwitchWakes>(registry, {.name = "st12qbstep2mc"});
    add<kNamesOldMan>(registry, {.name = "st12qbojimc",
                                 .looks = {{1, kNaming.look({.rect = sw, .fill = kSwitchFill,
                                                             .caption = "the OLD MAN's turn:\ntap to change",
                                                             .picture = pointsAt(oldManThing), .badge = badge::kTap,
                                                             .fontSize = 18,
                                                             .hit = true})}}});
    add<kNamesWorker>(registry, {.name = "st12qbolmc",
                                 .looks = {{1, kNaming.look({.rect = sw, .fill = kSwitchFill,
                                                             .caption = "OFFICE WORKER's turn:\ntap to change",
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
                            .placements = {{"", "st12fail13mc", oldMan::kHasTheStick, oldMan::kHasTheStick, 0, 0}},
                            .looks = {{oldMan::kEyesTheStick,
                                       oldManThing.look({.rect = person, .fill = kPersonFill, .caption = ""})},
                                      {oldMan::kHasTheStick,
                                       oldManThing.look({.rect = person, .fill = kUpsetFill, .caption = "with the stick",
                                                         .picture = holding("🗡️"), .badge = "😈"})}}});
    add<kFail13>(registry, {.name = "st12fail13mc",
                            .looks = {{1, said(low, "a sword hid\nin the stick!", 16)}}});
    registry.add({.name = "st12oji2mc",
                  .frames = oldMan::kHasTheStick,
                  .looks = {{oldMan::kEyesTheStick, said(words, "\"That stick\nlooks handy...\"")},
                            {oldMan::kHasTheStick, said(words, "\"Heh heh heh!\"")}}});
    registry.add({.name = "st12olmc",
                  .frames = worker::kWalking,
                  .placements = {{"", "st12olstep2mc", worker::kGetsUp, worker::kGetsUp, 0, 0},
                                 {"", "clearcuemc", worker::kWalking, worker::kWalking, kCueX, kCueY}},
                  .looks = {{worker::kHurtFoot,
                             kWorker.look({.rect = person, .fill = kPersonFill, .caption = "hurt her foot",
                                           .badge = kHurt})},
                            {worker::kGetsUp,
                             kWorker.look({.rect = person, .fill = kBusyFill, .caption = "gets up",
                                           .picture = holding(kStick.firstEmoji()), .badge = badge::kBusy})},
                            {worker::kWalking,
                             kWorker.look({.rect = person, .fill = kDoneFill, .caption = "walking again",
                                           .picture = holding(kStick.firstEmoji()), .badge = badge::kHappy})}}});
    add<kWorkerWalks>(registry, {.name = "st12olstep2mc",
                                 .looks = {{1, said(low, "step...\nstep...", 16)}}});
    registry.add({.name = "st12ol2mc",
                  .frames = worker::kGetsUp,
                  .looks = {{worker::kHurtFoot, said(words, "\"If only I had\nsomething to\nlean on...\"", 16)},
                            {worker::kGetsUp, said(words, "\"Thank you!\"")}}});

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
