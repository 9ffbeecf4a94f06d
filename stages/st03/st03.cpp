#include "stages/st03/st03.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st03 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene and its touch rule: the robot, touched once it is ready
// =================================================================================

// Before the assembly has ended a touch does nothing, and the scene goes on listening.
void Scene::dBoxTouchEnd() {
    if (!aflag) return;
    show("dBox", 6);
    Reset();
}

// =================================================================================
// Items: everything goes into the robot's slot
// =================================================================================

namespace {

// A part: the first two are counted on the robot, the third starts the assembly. The
// counter exists only while the robot waits (frame 1): later, counting does nothing.
const std::vector<framework::BlockOf<Scene>> kPartBlocks = {counts<Scene>(0, &Scene::roboflag, 2, "dBox.me", "dBox", 2)};

const std::vector<framework::TargetOf<Scene>> kSlot = {{"dBox.h2Mc"}};

}  // namespace

const framework::ItemRulesOf<Scene> kPart{.targets = kSlot, .blocks = kPartBlocks};

// The battery before two parts are in: play ends (the bar is emptied, the battery with
// it) and the robot blows up. Later it only goes back to its slot.
const framework::ItemRulesOf<Scene> kCmc{
    .targets = kSlot,
    .blocks = {{0, [](const Scene& s) { return s.roboflag < 2; },
                [](Scene& s, framework::Item&) {
                    s.Reset();
                    s.show("dBox", 4);
                }}},
};

const ItemName kArm{"buhin4mc", 76, "robot arm", {{.emoji = "🦾"}}};
const ItemName kLeg{"buhin5mc", 77, "robot leg", {{.emoji = "🦿"}}};
const ItemName kHead{"buhin6mc", 78, "robot head", {{.emoji = "🤖"}}};
const ItemName kBattery{"cmc", 3, "battery", {{.emoji = "🔋"}}};

// =================================================================================
// Objects by kind
// =================================================================================

// The robot: waiting (1), assembling (2, 3), blown up (4), ready (5), working (6).
const ObjectParams kDBox{.last = 6,
                         .sounds = {{2, "gatyaSE"}},
                         .actions = {{2, arrowsOff()}, {5, both(arrowsOn(), sets(&Scene::aflag))}}};
// The counter of parts in: none, one, two.
const ObjectParams kMe{.last = 3, .sounds = {{2, "katkatSE"}, {3, "katkatSE"}}};
const StepClipParams kDBoxStep2{.last = 30, .end = parentTo(3)};
const StepClipParams kDBoxStep3{.last = 61, .end = parentTo(5)};
// One second a pass: two clanks each.
const StepClipParams kGatya{.last = 30, .sounds = {{5, "gatyaSE"}, {25, "gatyaSE"}}, .repeating = true};
const FailClipParams kFail5{.last = 45, .picture = 5, .sounds = {{36, "bomSE"}}};

const TouchGiverParams kCm{.item = kBattery.cls, .windowFrame = kBattery.windowFrame};
const TouchGiverParams kBuhin4Get{.item = kArm.cls, .windowFrame = kArm.windowFrame};
const TouchGiverParams kBuhin5Get{.item = kLeg.cls, .windowFrame = kLeg.windowFrame};
const TouchGiverParams kBuhin6Get{.item = kHead.cls, .windowFrame = kHead.windowFrame};

namespace {

constexpr rt::Color kMetal = 0xb8c4d0ff, kSlotFill = 0x8a97a6ff;

// The robot itself once its head, arms and leg are on.
const rt::Glyphs kBuilt = {{.emoji = "🦾", .cx = 0.2f, .cy = 0.5f, .size = 0.4f},
                           {.emoji = "🦾", .cx = 0.8f, .cy = 0.5f, .size = 0.4f},
                           {.emoji = "🦿", .cx = 0.5f, .cy = 0.78f, .size = 0.42f},
                           {.emoji = "🤖", .cx = 0.5f, .cy = 0.36f, .size = 0.6f}};

void fillContent(framework::StageContent& content) {
    // Picture 5 is also the failure of stage 6, where a machine blows up: parts fly out
    // of a blast.
    content.failurePictures = {{5, {.glyphs = {{.emoji = "💥", .cx = 0.5f, .cy = 0.5f, .size = 0.62f},
                                               {.emoji = "⚙️", .cx = 0.14f, .cy = 0.22f, .size = 0.26f},
                                               {.emoji = "🔩", .cx = 0.86f, .cy = 0.24f, .size = 0.24f},
                                               {.emoji = "💨", .cx = 0.84f, .cy = 0.8f, .size = 0.3f},
                                               {.emoji = "⚙️", .cx = 0.14f, .cy = 0.78f, .size = 0.2f}},
                                    .caption = "Boom!\nThe wrong thing\nwent in and\nit blew up"}}};
    content.hintPages = {
        "The robot is not finished.\nWhat is it missing?",
        "Three robot parts lie about\nin the views. Each one goes\ninto the robot's slot.\n"
        "The battery is not a part.",
        "Put the arm, the leg and the\nhead into the slot, in any\norder. Wait until the robot\n"
        "is ready, then touch it.\n\nThe battery blows the robot\nup while it has fewer than\ntwo parts: leave it be.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st03bgmc",
                               .placements = {{"dBox", "st03dboxmc", 1, 2, kRobotX, kRobotY},
                                              {"cm", "st03cmmc", 1, 2, kBatteryX, kBatteryY},
                                              {"", "st03buhin4getmc", 1, 2, kArmX, kArmY},
                                              {"", "st03buhin5getmc", 1, 2, kLegX, kLegY},
                                              {"", "st03buhin6getmc", 1, 2, kHeadX, kHeadY}},
                               .ground = 0xe4e8ecff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the robot: its name plate, the slot for parts, the counter --------------------
    const rt::Rect plate{0, 0, kRobotW, kPlateH};
    const rt::Rect note{0, 0, kRobotW, kCounterH};
    add<kDBox>(registry, {.name = "st03dboxmc",
                          .placements = {{"h2Mc", "st03slotmc", 1, 6, 0, kSlotY},
                                         {"me", "st03memc", 1, 1, 0, kCounterY},
                                         {"", "st03dboxstep2mc", 2, 2, 0, kCounterY},
                                         {"", "st03dboxstep3mc", 3, 3, 0, kCounterY},
                                         {"", "st03gatyamc", 3, 3, 0, kCounterY},
                                         {"", "st03fail5mc", 4, 4, 0, kCounterY},
                                         {"", "clearcuemc", 6, 6, 50, kCounterY + 80}},
                          .looks = {{1, art::card(plate, kMetal, "robot\n(waiting for parts)", true)},
                                    {2, art::card(plate, kBusyFill, "robot\n(assembling)", true)},
                                    {4, art::card(plate, kFailFill, "robot\n(blown up)", true)},
                                    {5, art::card(plate, kDoneFill, "robot\n(ready: touch it)", true)},
                                    {6, art::card(plate, kDoneFill, "robot\n(working!)", true)}}});
    // The slot shows what stands there, by the robot's frame: the open slot while it
    // waits, tools while it is put together, the blast, and the robot once it is built.
    const rt::Rect slot{0, 0, kRobotW, kSlotH};
    addFollowing(registry,
                 {.name = "st03slotmc",
                  .looks = {{1, rt::look({.rect = slot, .fill = kSlotFill, .caption = "slot for robot parts",
                                          .picture = {{.emoji = "📥", .size = 0.9f}},
                                          .hit = true})},
                            {2, rt::look({.rect = slot, .fill = kBusyFill, .caption = "assembling...",
                                          .picture = {{.emoji = "🔧", .cx = 0.3f, .size = 0.6f},
                                                      {.emoji = "⚙️", .cx = 0.7f, .size = 0.6f}},
                                          .badge = badge::kBusy,
                                          .hit = true})},
                            {4, rt::look({.rect = slot, .fill = kFailFill,
                                          .picture = {{.emoji = "💥", .size = 0.9f},
                                                      {.emoji = "🔩", .cx = 0.15f, .cy = 0.3f, .size = 0.3f},
                                                      {.emoji = "💨", .cx = 0.85f, .cy = 0.7f, .size = 0.35f}},
                                          .hit = true})},
                            {5, rt::look({.rect = slot, .fill = kDoneFill, .picture = kBuilt, .badge = badge::kTap, .hit = true})},
                            {6, rt::look({.rect = slot, .fill = kDoneFill, .picture = kBuilt,
                                          .badge = badge::kHappy,
                                          .hit = true})}}});
    add<kMe>(registry, {.name = "st03memc",
                        .looks = {{1, art::card(note, kMetal, "parts in: 0 of 3", false)},
                                  {2, art::card(note, kMetal, "parts in: 1 of 3", false)},
                                  {3, art::card(note, kMetal, "parts in: 2 of 3", false)}}});
    add<kDBoxStep2>(registry, {.name = "st03dboxstep2mc",
                               .looks = {{1, art::card(note, kBusyFill, "putting it together...", false, 18)}}});
    add<kDBoxStep3>(registry, {.name = "st03dboxstep3mc",
                               .looks = {{1, art::card(note, kBusyFill, "almost there...", false, 18)}}});
    add<kGatya>(registry, {.name = "st03gatyamc", .looks = {{1, art::nothing()}}});
    add<kFail5>(registry, {.name = "st03fail5mc",
                           .looks = {{1, art::card(note, kFailFill, "sparks...", false, 20)},
                                     {36, art::card(note, kFailFill, "BOOM!", false, 26)}}});

    // --- the things to take ------------------------------------------------------------
    const rt::Rect giverRect{0, 0, kGiverSize, kGiverSize};
    auto giver = [&](const char* cls, const ItemName& item) {
        return rt::ClipDef{.name = cls, .looks = giverLooks(giverRect, item)};
    };
    add<kCm>(registry, giver("st03cmmc", kBattery));
    add<kBuhin4Get>(registry, giver("st03buhin4getmc", kArm));
    add<kBuhin5Get>(registry, giver("st03buhin5getmc", kLeg));
    add<kBuhin6Get>(registry, giver("st03buhin6getmc", kHead));

    addItem<Scene, kPart>(registry, content, kArm);
    addItem<Scene, kPart>(registry, content, kLeg);
    addItem<Scene, kPart>(registry, content, kHead);
    addItem<Scene, kCmc>(registry, content, kBattery);
}

}  // namespace stages::st03
