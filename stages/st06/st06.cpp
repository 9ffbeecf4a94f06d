#include "stages/st06/st06.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st06 {

namespace art = framework::art;
using namespace stages::common;

// The machine's frames: waiting for a letter, done, shaking out the dice, blown up.
namespace machine {
enum Frame : int { kIdle = 1, kDone = 2, kShaking = 3, kBlownUp = 4 };
}
// The box's frames, from closed to open.
namespace box {
enum Frame : int { kClosed = 1, kWantsDice = 2, kRolling = 3, kReady = 4, kOpen = 5 };
}

// =================================================================================
// Scene and its touch rule
// =================================================================================

// Before the box has rolled the dice a touch does nothing and the box stays armed.
void Scene::dBoxTouchEnd() {
    if (!aflag) return;
    show("dBox", box::kOpen);
    Reset();
}

// =================================================================================
// Items: the three letters all go to the machine's slot, the dice to the box
// =================================================================================

const ItemName kItemM{"mmc", 13, "letter M", {{.emoji = "🇲"}}};
const ItemName kItemN{"nmc", 14, "letter N", {{.emoji = "🇳"}}};
const ItemName kItemO{"omc", 15, "letter O", {{.emoji = "🇴"}}};
const ItemName kDice{"saimc", 75, "dice", {{.emoji = "🎲"}}};

using Rules = framework::ItemRulesOf<Scene>;

const Rules kMmc{.targets = {{"af.hMc"}}, .blocks = {{0, {}, [](Scene& s, framework::Item& item) {
                                                          item.use();
                                                          s.show("af", machine::kShaking);
                                                          s.show("dBox", box::kWantsDice);
                                                      }}}};
// Letters N and O: a wrong letter blows the machine up; the Reset that ends play takes the
// letter away with the rest of the bar.
const Rules kWrongLetter{.targets = {{"af.hMc"}}, .blocks = {{0, {}, [](Scene& s, framework::Item&) {
                                                                  s.show("af", machine::kBlownUp);
                                                                  s.Reset();
                                                              }}}};
const Rules kSaimc{.targets = {{"dBox"}}, .blocks = {takes<Scene>(0, {}, "dBox", box::kRolling)}};

// =================================================================================
// Objects by kind
// =================================================================================

// af: done sets aflag.
const ObjectParams kMachine{.last = 4, .actions = {{machine::kDone, sets(&Scene::aflag)}}};
// Shakes once, then its tail 54..90 repeats while the machine is shaking. At frame
// 53 it brings the arrows back for the current view, should anything have hidden them.
const StepClipParams kShake{.last = 90,
                            .sounds = {{11, "shakinSE"}},
                            .actions = {{53, arrowsOn()}},
                            .loopFrom = 54};
const FailClipParams kFail5{.last = 30, .picture = 5, .sounds = {{25, "bomSE"}}};

// dBox: it rolls the dice with the arrows hidden; ready, it tells the machine it is
// done; open shows the clear cue.
//
// The dice roll cannot be stopped, so a wrong letter dropped in the machine while it
// runs has already begun the machine's failure by the time the roll ends: the roll's
// end then leaves the machine alone, or it would cut the failure clip short and leave
// the stage with no panel and no menu.
const ObjectParams kBox{.last = 5,
                        .actions = {{box::kRolling, arrowsOff()},
                                    {box::kReady, onScene<Scene>([](Scene& s) {
                                         if (s.frameOf("af") != machine::kBlownUp) s.show("af", machine::kDone);
                                     })}}};
const StepClipParams kRoll{.last = 40, .end = parentTo(box::kReady)};

const TouchGiverParams kGetM{.item = kItemM.cls, .windowFrame = kItemM.windowFrame};
const TouchGiverParams kGetN{.item = kItemN.cls, .windowFrame = kItemN.windowFrame};
const TouchGiverParams kGetO{.item = kItemO.cls, .windowFrame = kItemO.windowFrame};
const TouchGiverParams kGetDice{.item = kDice.cls, .windowFrame = kDice.windowFrame};

namespace {

// The machine's shaking animation, without code: it plays once and rests on its last
// frame. The shake clip and the dice are placed on every frame of it, so the dice are
// given once and the shake sounds once; the dice can be taken from the start.
constexpr int kShakeFrames = 20;

constexpr rt::Color kMachineFill = 0xb9c7d6ff, kShelfFill = 0xd9c9a8ff;

const rt::Thing kMachineThing{"machine", {{.emoji = "🎰", .cy = 0.5f, .size = 0.8f}}};
const rt::Thing& kBoxThing = figures::kWoodenBox;
// Opened, the box keeps its picture small at the top, so that the cue below it covers none of it.
const rt::Thing kOpenBox = figures::kWoodenBox.placed(0.45f, 0.3f, 0.55f);
// The shelf's books lie below the letter it holds, its caption at its foot.
const rt::Glyphs kBooks = {{.emoji = "📚", .cx = 0.3f, .cy = 0.84f, .size = 0.36f},
                           {.emoji = "📚", .cx = 0.7f, .cy = 0.84f, .size = 0.36f}};
const rt::Glyphs kTwoDice = {{.emoji = "🎲", .cx = 0.16f, .cy = 0.4f, .size = 0.26f},
                             {.emoji = "🎲", .cx = 0.84f, .cy = 0.5f, .size = 0.24f}};

void fillContent(framework::StageContent& content) {
    // Failure picture 5 is stage 3's too, and stage 3 captions it.
    content.hintPages = {
        "The machine has a slot.\nLook at what is written\nbeside it.",
        "Only letter M fits the\nmachine. Letters N and O\nblow it up. The machine\nthen shakes out dice.",
        "Drop letter M in the\nmachine's slot, take the\ndice, drop them on the\nwooden box and wait until\nit has rolled them.\nThen touch the box.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st06bgmc",
                               .placements = {{"af", "st06afmc", 1, 2, kMachineX, kMachineY},
                                              {"dBox", "st06dboxmc", 1, 2, kBoxX, kBoxY},
                                              {"", "st06mgetmc", 1, 2, kGiverMX, kGiverMY},
                                              {"", "st06ogetmc", 1, 2, kGiverOX, kGiverOY},
                                              {"", "st06shelfmc", 1, 2, kShelfX, kShelfY}},
                               .ground = 0xe6eef2ff},
                    {.touchPoints = false, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the machine -----------------------------------------------------------------
    const rt::Rect machineCard{0, 0, kMachineW, kMachineH};
    auto machineLook = [&](rt::Color fill, const char* state, const std::string& badge, rt::Glyphs more = {}) {
        return kMachineThing.look(
            {.rect = machineCard, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge});
    };
    add<kMachine>(registry, {.name = "st06afmc",
                             .placements = {{"hMc", "st06afhmc", machine::kIdle, machine::kBlownUp, kSlotX, kSlotY},
                                            {"", "st06afanimmc", machine::kShaking, machine::kShaking, 0, 0},
                                            {"", "st06fail5mc", machine::kBlownUp, machine::kBlownUp, 0, 0}},
                             .looks = {{machine::kIdle, machineLook(kMachineFill, "its slot says M", kItemM.glyphs[0].emoji)},
                                       {machine::kDone, machineLook(kDoneFill, "done", badge::kDone)},
                                       {machine::kShaking, machineLook(kMachineFill, "shaking!", badge::kBusy)},
                                       {machine::kBlownUp, machineLook(kFailFill, "wrong letter!", "",
                                                                       {{.emoji = "💥", .cy = 0.5f, .size = 0.7f}})}}});
    addHitArea(registry, "st06afhmc", {0, 0, kSlotW, kSlotH});
    registry.add({.name = "st06afanimmc",
                  .frames = kShakeFrames,
                  .plays = true,
                  .placements = {{"", "st06afloopmc", 1, kShakeFrames, 0, 0},
                                 {"", "st06saigetmc", 1, kShakeFrames, kDiceGiverX, kDiceGiverY}},
                  .loops = false});
    add<kShake>(registry, {.name = "st06afloopmc",
                           .looks = {{1, art::card({0, 0, kMachineW - 60, 36}, kBusyFill, "rattle rattle...", false, 14)}}});
    add<kFail5>(registry, {.name = "st06fail5mc",
                           .looks = {{1, art::card({0, 0, kMachineW - 60, 36}, kFailFill, "BOOM!", false)}}});

    // --- the box ---------------------------------------------------------------------
    const rt::Rect boxCard{0, 0, kBoxW, kBoxH};
    auto boxLook = [&](const rt::Thing& thing, rt::Color fill, const char* state, const std::string& badge,
                       rt::Glyphs more = {}, bool touched = true) {
        return thing.look({.rect = boxCard, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge,
                           .hit = touched});
    };
    add<kBox>(registry, {.name = "st06dboxmc",
                         .placements = {{"", "st06dboxstep3mc", box::kRolling, box::kRolling, 0, 0},
                                        {"", "clearcuemc", box::kOpen, box::kOpen, kCueX, kCueY}},
                         // open only once play has ended: nothing listens on it any more
                         .looks = {{box::kClosed, boxLook(kBoxThing, kWoodFill, "closed", "")},
                                   {box::kWantsDice, boxLook(kBoxThing, kWoodFill, "wants dice", kDice.glyphs[0].emoji)},
                                   {box::kRolling, boxLook(kBoxThing, kWoodFill, "rolling the dice", badge::kBusy, kTwoDice)},
                                   {box::kReady, boxLook(kBoxThing, kDoneFill, "ready: touch it", badge::kTap)},
                                   {box::kOpen, boxLook(kOpenBox, kDoneFill, "open!", badge::kHappy,
                                                        {{.emoji = "🎉", .cx = 0.15f, .cy = 0.3f, .size = 0.26f}},
                                                        false)}}});
    add<kRoll>(registry, {.name = "st06dboxstep3mc",
                          .looks = {{1, art::card({0, kRollNoteY, kBoxW, 36}, kBusyFill, "rolling...", false, 16)}}});

    // --- givers ----------------------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kGetM>(registry, {.name = "st06mgetmc", .looks = giverLooks(giver, kItemM)});
    add<kGetN>(registry, {.name = "st06ngetmc", .looks = giverLooks(giver, kItemN)});
    add<kGetO>(registry, {.name = "st06ogetmc", .looks = giverLooks(giver, kItemO)});
    add<kGetDice>(registry, {.name = "st06saigetmc", .looks = giverLooks({0, 0, kDiceGiverSize, kDiceGiverSize}, kDice)});
    registry.add({.name = "st06shelfmc",
                  .placements = {{"", "st06ngetmc", 1, 1, kShelfGiverX, kShelfGiverY}},
                  .looks = {{1, rt::look({.rect = {0, 0, kShelfW, kShelfH}, .fill = kShelfFill, .caption = "shelf",
                                          .picture = kBooks})}}});

    addItem<Scene, kMmc>(registry, content, kItemM);
    addItem<Scene, kWrongLetter>(registry, content, kItemN);
    addItem<Scene, kWrongLetter>(registry, content, kItemO);
    addItem<Scene, kSaimc>(registry, content, kDice);
}

}  // namespace stages::st06
