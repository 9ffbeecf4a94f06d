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
// The objects' states, by name
// =================================================================================

// The robot: waiting for parts, being put together (two steps, the arrows hidden), blown
// up by the battery, ready to be touched, working.
namespace robot {
enum Frame : int { kWaiting = 1, kAssembling = 2, kFinishing = 3, kBlownUp = 4, kReady = 5, kWorking = 6 };
}

// The counter of parts in before the last one.
namespace counter {
enum Frame : int { kNoParts = 1, kOnePart = 2, kTwoParts = 3 };
}

// =================================================================================
// Scene and its touch rule: the robot, touched once it is ready
// =================================================================================

// Before the assembly has ended a touch does nothing, and the scene goes on listening.
void Scene::dBoxTouchEnd() {
    if (!aflag) return;
    show("dBox", robot::kWorking);
    Reset();
}

// =================================================================================
// Items: everything goes into the robot's slot
// =================================================================================

namespace {

// A part: the first two are counted on the robot, the third starts the assembly. The
// counter exists only while the robot waits: later, counting does nothing.
const std::vector<framework::BlockOf<Scene>> kPartBlocks = {
    counts<Scene>(0, &Scene::roboflag, 2, "dBox.me", "dBox", robot::kAssembling)};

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
                    s.show("dBox", robot::kBlownUp);
                }}},
};

const ItemName kArm{"buhin4mc", 76, "robot arm", {{.emoji = "🦾"}}};
const ItemName kLeg{"buhin5mc", 77, "robot leg", {{.emoji = "🦿"}}};
const ItemName kHead{"buhin6mc", 78, "robot head", {{.emoji = "🤖"}}};
const ItemName kBattery{"cmc", 3, "battery", {{.emoji = "🔋"}}};

// =================================================================================
// Objects by kind
// =================================================================================

const ObjectParams kDBox{.last = robot::kWorking,
                         .sounds = {{robot::kAssembling, "gatyaSE"}},
                         .actions = {{robot::kAssembling, arrowsOff()},
                                     {robot::kReady, both(arrowsOn(), sets(&Scene::aflag))}}};
const ObjectParams kMe{.last = counter::kTwoParts,
                       .sounds = {{counter::kOnePart, "katkatSE"}, {counter::kTwoParts, "katkatSE"}}};
const StepClipParams kDBoxStep2{.last = 30, .end = parentTo(robot::kFinishing)};
const StepClipParams kDBoxStep3{.last = 61, .end = parentTo(robot::kReady)};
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
                          .placements = {{"h2Mc", "st03slotmc", robot::kWaiting, robot::kWorking, 0, kSlotY},
                                         {"me", "st03memc", robot::kWaiting, robot::kWaiting, 0, kCounterY},
                                         {"", "st03dboxstep2mc", robot::kAssembling, robot::kAssembling, 0, kCounterY},
                                         {"", "st03dboxstep3mc", robot::kFinishing, robot::kFinishing, 0, kCounterY},
                                         {"", "st03gatyamc", robot::kFinishing, robot::kFinishing, 0, kCounterY},
                                         {"", "st03fail5mc", robot::kBlownUp, robot::kBlownUp, 0, kCounterY},
                                         {"", "clearcuemc", robot::kWorking, robot::kWorking, 50, kCounterY + 80}},
                          // The scene listens on the robot from the start of play until it
                          // ends: its name plate and its slot take the touch while it does.
                          .looks = {{robot::kWaiting, art::card(plate, kMetal, "robot\n(waiting for parts)", true)},
                                    {robot::kAssembling, art::card(plate, kBusyFill, "robot\n(assembling)", true)},
                                    {robot::kBlownUp, art::card(plate, kFailFill, "robot\n(blown up)")},
                                    {robot::kReady, art::card(plate, kDoneFill, "robot\n(ready: touch it)", true)},
                                    {robot::kWorking, art::card(plate, kDoneFill, "robot\n(working!)")}}});
    // The slot shows what stands there, by the robot's frame: the open slot while it
    // waits, tools while it is put together, the blast, and the robot once it is built.
    const rt::Rect slot{0, 0, kRobotW, kSlotH};
    addFollowing(registry,
                 {.name = "st03slotmc",
                  .looks = {{robot::kWaiting, rt::look({.rect = slot, .fill = kSlotFill, .caption = "slot for robot parts",
                                                        .picture = {{.emoji = "📥", .size = 0.9f}},
                                                        .hit = true})},
                            {robot::kAssembling, rt::look({.rect = slot, .fill = kBusyFill, .caption = "assembling...",
                                                           .picture = {{.emoji = "🔧", .cx = 0.3f, .size = 0.6f},
                                                                       {.emoji = "⚙️", .cx = 0.7f, .size = 0.6f}},
                                                           .badge = badge::kBusy,
                                                           .hit = true})},
                            {robot::kBlownUp, rt::look({.rect = slot, .fill = kFailFill,
                                                        .picture = {{.emoji = "💥", .size = 0.9f},
                                                                    {.emoji = "🔩", .cx = 0.15f, .cy = 0.3f, .size = 0.3f},
                                                                    {.emoji = "💨", .cx = 0.85f, .cy = 0.7f, .size = 0.35f}}})},
                            {robot::kReady, rt::look({.rect = slot, .fill = kDoneFill, .picture = kBuilt,
                                                      .badge = badge::kTap, .hit = true})},
                            {robot::kWorking, rt::look({.rect = slot, .fill = kDoneFill, .picture = kBuilt,
                                                        .badge = badge::kHappy})}}});
    add<kMe>(registry, {.name = "st03memc",
                        .looks = {{counter::kNoParts, art::card(note, kMetal, "parts in: 0 of 3")},
                                  {counter::kOnePart, art::card(note, kMetal, "parts in: 1 of 3")},
                                  {counter::kTwoParts, art::card(note, kMetal, "parts in: 2 of 3")}}});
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
