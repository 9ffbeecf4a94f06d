#include "stages/st04/st04.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st04 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene: no touch listener of its own
// =================================================================================

// =================================================================================
// Items: three into the blender, the coin into the machine's slot
// =================================================================================

namespace {

// Into the blender: the item is used up, its flag set, and the blender shows what it holds.
// The flag comes before the blender's frame 2, which reads it.
framework::ItemRulesOf<Scene> intoBlender(bool Scene::*flag) {
    return {.targets = {{"syu"}},
            .blocks = {{0, {}, [flag](Scene& s, framework::Item& item) {
                            item.use();
                            s.*flag = true;
                            s.show("syu", 2);
                        }}}};
}

}  // namespace

const framework::ItemRulesOf<Scene> kImc = intoBlender(&Scene::aflag);
const framework::ItemRulesOf<Scene> kKmc = intoBlender(&Scene::bflag);
const framework::ItemRulesOf<Scene> kJmc = intoBlender(&Scene::cflag);
// The slot is there only while the machine rests (frames 1 and 2): a coin dropped while
// it runs or shrugs goes back, so the run always ends and arms the can.
const framework::ItemRulesOf<Scene> kW4mc{
    .targets = {{"dBox2.hMc"}},
    .blocks = {takes<Scene>(0, {}, "dBox2", 2)},
};

const ItemName kIce{"imc", 9, "ice"};
const ItemName kJam{"jmc", 10, "jam"};
const ItemName kKetchup{"kmc", 11, "ketchup"};
const ItemName kCoin{"w4mc", 29, "coin"};

// =================================================================================
// Objects by kind
// =================================================================================

namespace {

// The display frame of each combination of ice, ketchup and jam in the blender, by
// ice + 2 * ketchup + 4 * jam; 0 keeps the frame it shows.
constexpr int kDisplayFrames[] = {0, 2, 7, 3, 4, 5, 6, 8};

void showContents(Kind& blender) {
    if (const Scene* s = blender.sceneAs<Scene>())
        if (const int frame = kDisplayFrames[s->aflag + 2 * s->bflag + 4 * s->cflag]; frame > 0)
            blender.showChild("k", frame);
}

// The view jumps to the boy by the offset alone: stflag and the arrows stay.
void toBoysView(Kind& k) {
    if (auto* s = k.scene()) s->x = -814;
}

}  // namespace

// The blender `syu`: shown frame 2, it sends its display `k` to the frame of what it
// holds and rests at frame 1 again.
const ObjectParams kSyu{.last = 2, .actions = {{2, both(showContents, selfTo(1))}}};

// The display: nothing, one combination each (2..7), all three (8), which ends play and
// sends the boy for a drink.
const ObjectParams kK{.last = 8, .endsPlayAt = {8}};
// 31 frames on, the view jumps to the boy, who drinks.
const StepClipParams kBoyCue{.last = 31, .end = both(toBoysView, scenePlays("boy", 2))};
const FailClipParams kBoy{.last = 128, .picture = 6, .standing = true};

// The machine: resting (1), armed (2), running (3), shrugging (4).
const ObjectParams kDBox2{.last = 4, .actions = {{2, sets(&Scene::aflag)}}};
const StepClipParams kDBox2Run{.last = 30,
                                .hidesArrows = true,
                                .end = steps({sceneTo("mik", 2), sceneTo("kan", 2), parentTo(2)})};
const StepClipParams kDBox2Idle{.last = 30, .hidesArrows = true, .end = parentTo(1)};
// Its button: with the machine armed it starts the run and is done; without, the machine
// only shrugs and the button can be pressed again.
const ObjectParams kSwitch{
    .touches = {{.when = holds(&Scene::aflag), .act = sceneTo("dBox2", 3), .otherwise = sceneTo("dBox2", 4)}}};

// The can in the tray: there once the machine has run; a touch takes it.
const ArmedTargetParams kGoal{.armFrame = 2, .endFrame = 3, .area = "hMc"};

const OpenerParams kJBox{};
const TouchGiverParams kIGet{.item = kIce.cls, .picture = kIce.picture};
const TouchGiverParams kKGet{.item = kKetchup.cls, .picture = kKetchup.picture};
const TouchGiverParams kJGet{.item = kJam.cls, .picture = kJam.picture};
const TouchGiverParams kW4Get{.item = kCoin.cls, .picture = kCoin.picture};

namespace {

constexpr rt::Color kGlass = 0xd6eef5ff, kMachine = 0xe06060ff, kDark = 0x9a9a9aff;

void fillContent(framework::StageContent& content) {
    content.failurePictures = {{6, {.caption = "The blender\nwas full and\nthe boy drank\nthe awful mix"}}};
    content.hintPages = {
        "The vending machine could\ngive you something.\nHow do you start it?",
        "Its button does nothing\nuntil the machine has a coin.\nAnd mind the blender: the\nboy drinks whatever is\n"
        "in it once it is full.",
        "Put the coin in the machine's\nslot, press the button, wait,\nthen touch the can.\n\n"
        "Once the coin is in, the\nblender counts as holding\nice: then jam and ketchup\ntogether fill it up.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st04bgmc",
                               .placements = {{"syu", "st04syumc", 1, 2, kBlenderX, kBlenderY},
                                              {"", "st04igetmc", 1, 2, kIceX, kIceY},
                                              {"", "st04kgetmc", 1, 2, kKetchupX, kKetchupY},
                                              {"", "st04jboxmc", 1, 2, kCupboardX, kCupboardY},
                                              {"", "st04tablemc", 1, 2, kTableX, kTableY},
                                              {"boy", "st04boymc", 1, 2, kBoyX, kBoyY},
                                              {"dBox2", "st04dbox2mc", 1, 2, kMachineX, kMachineY},
                                              {"mik", "st04mikmc", 1, 2, kLampX, kLampY},
                                              {"", "st04switchmc", 1, 2, kButtonX, kButtonY},
                                              {"kan", "st04goalmc", 1, 2, kTrayX, kTrayY}},
                               .ground = 0xeef0e2ff});

    // --- the blender and what it holds ---------------------------------------------------
    const rt::Rect blender{0, 0, kBlenderW, kBlenderH};
    add<kSyu>(registry, {.name = "st04syumc",
                         .placements = {{"k", "st04syukmc", 1, 2, 0, kDisplayY}},
                         .looks = {{1, art::card(blender, kGlass, "blender", false, 26)}}});
    const rt::Rect display{0, 0, kBlenderW, kDisplayH};
    auto contents = [&](const char* what, rt::Color fill = kGlass) {
        return art::card(display, fill, std::string("holds:\n") + what, false);
    };
    add<kK>(registry, {.name = "st04syukmc",
                       .placements = {{"", "st04boycuemc", 8, 8, 0, 0}},
                       .looks = {{1, contents("nothing")},
                                 {2, contents("ice")},
                                 {3, contents("ice, ketchup")},
                                 {4, contents("jam")},
                                 {5, contents("ice, jam")},
                                 {6, contents("ketchup, jam")},
                                 {7, contents("ketchup")},
                                 {8, contents("ice, ketchup, jam", kFailFill)}}});
    add<kBoyCue>(
        registry,
        {.name = "st04boycuemc",
         .looks = {{1, art::card({0, kDisplayH, kBlenderW, 40}, kBusyFill, "the boy wants a sip...", false, 18)}}});
    const rt::Rect boy{0, 0, kBoyW, kBoyH};
    add<kBoy>(registry, {.name = "st04boymc",
                         .looks = {{1, art::card(boy, kPersonFill, "boy\n(thirsty)", false)},
                                   {2, art::card(boy, kBusyFill, "boy\n(drinks\nthe mix)", false)},
                                   {60, art::card(boy, kFailFill, "boy\n(sick!)", false)}}});

    // --- the things to take --------------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kIGet>(registry, {.name = "st04igetmc", .looks = giverLooks(giver, kIce)});
    add<kKGet>(registry, {.name = "st04kgetmc", .looks = giverLooks(giver, kKetchup)});
    add<kJBox>(registry,
               {.name = "st04jboxmc",
                .placements = {{"", "st04jgetmc", 2, 2, kJamX, kJamY}},
                .looks = {{1, art::card({0, 0, kCupboardW, kCupboardH}, kWoodFill, "cupboard (closed)", true)},
                          {2, art::card({0, 0, kCupboardW, 80}, kWoodFill, "cupboard (open)", true)}}});
    add<kJGet>(registry, {.name = "st04jgetmc", .looks = giverLooks(giver, kJam)});
    registry.add({.name = "st04tablemc",
                  .placements = {{"", "st04w4getmc", 1, 1, kCoinX, kCoinY}},
                  .looks = {{1, art::card({0, kTableH - 50, kTableW, 50}, kWoodFill, "table", false)}}});
    add<kW4Get>(registry, {.name = "st04w4getmc", .looks = giverLooks(giver, kCoin)});

    // --- the vending machine, its lamp, its button, its tray -----------------------------
    const rt::Rect machine{0, 0, kMachineW, kMachineH};
    const rt::Rect note{0, kMachineH - 50, kMachineW, 50};
    add<kDBox2>(registry, {.name = "st04dbox2mc",
                           .placements = {{"hMc", "st04coinslotmc", 1, 2, kSlotX, kSlotY},
                                          {"", "st04dbox2runmc", 3, 3, 0, 0},
                                          {"", "st04dbox2idlemc", 4, 4, 0, 0}},
                           .looks = {{1, art::card(machine, kMachine, "vending\nmachine", false)},
                                     {2, art::card(machine, kMachine, "vending\nmachine\n(ready)", false)},
                                     {3, art::card(machine, kMachine, "vending\nmachine\n(working)", false)},
                                     {4, art::card(machine, kMachine, "vending\nmachine", false)}}});
    registry.add({.name = "st04coinslotmc",
                  .looks = {{1, art::card({0, 0, kSlotW, kSlotH}, 0x333333ff, "coin\nslot", true, 18, 0xffffffff)}}});
    add<kDBox2Run>(registry,
                   {.name = "st04dbox2runmc", .looks = {{1, art::card(note, kBusyFill, "whirr... clunk", false, 18)}}});
    add<kDBox2Idle>(registry, {.name = "st04dbox2idlemc",
                               .looks = {{1, art::card(note, kBusyFill, "no coin: nothing happens", false, 16)}}});
    const rt::Rect lamp{0, 0, kLampW, kLampH};
    registry.add({.name = "st04mikmc",
                  .frames = 2,
                  .looks = {{1, art::card(lamp, kDark, "lamp (off)", false, 18)},
                            {2, art::card(lamp, 0xffe066ff, "lamp (on)", false, 18)}}});
    add<kSwitch>(registry,
                 {.name = "st04switchmc",
                  .looks = {{1, art::card({0, 0, kGiverSize, kGiverSize}, 0xf2c14eff, "machine's\nbutton", true)}}});
    const rt::Rect tray{0, 0, kTrayW, kTrayH};
    add<kGoal>(registry, {.name = "st04goalmc",
                          .placements = {{"hMc", "st04canmc", 2, 2, 20, 60}, {"", "clearcuemc", 3, 3, 10, kTrayH + 20}},
                          .looks = {{1, art::card(tray, kDark, "tray (empty)", false)},
                                    {2, art::card({0, 0, kTrayW, 50}, kDoneFill, "tray", false)},
                                    {3, art::card(tray, kDoneFill, "can of juice\n(yours!)", false)}}});
    registry.add({.name = "st04canmc",
                  .looks = {{1, art::card({0, 0, kTrayW - 40, 120}, kGiverFill, "can of juice\n(tap it)", true)}}});

    addItem<Scene, kImc>(registry, content, kIce);
    addItem<Scene, kJmc>(registry, content, kJam);
    addItem<Scene, kKmc>(registry, content, kKetchup);
    addItem<Scene, kW4mc>(registry, content, kCoin);
}

}  // namespace stages::st04
