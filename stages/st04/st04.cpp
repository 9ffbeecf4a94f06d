#include "stages/st04/st04.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/figures.h"
#include "stages/common/looks.h"

namespace stages::st04 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// The objects' states, by name
// =================================================================================

// The blender: standing, and the moment an item goes in (it shows what it holds and
// stands again).
namespace blender {
enum Frame : int { kStanding = 1, kTakesItem = 2 };
}

// The blender's display: what it holds of ice, ketchup and jam; full, the boy drinks.
namespace mix {
enum Frame : int { kEmpty = 1, kIce = 2, kIceKetchup = 3, kJam = 4, kIceJam = 5, kKetchupJam = 6, kKetchup = 7, kFull = 8 };
}

// The boy: thirsty, then drinking the mix (an animation in which he turns sick).
namespace boy {
enum Frame : int { kThirsty = 1, kDrinks = 2 };
}

// The vending machine: resting, armed by the coin, running (the juice drops), shrugging
// at a press without a coin.
namespace machine {
enum Frame : int { kResting = 1, kArmed = 2, kRunning = 3, kShrugging = 4 };
}

// The machine's lamp and its tray, which holds the juice once the machine has run.
namespace lamp {
enum Frame : int { kOff = 1, kOn = 2 };
}
namespace tray {
enum Frame : int { kEmpty = 1, kJuiceIn = 2, kTaken = 3 };
}

// The cupboard that holds the jam: shut, then open.
namespace cupboard {
enum Frame : int { kShut = 1, kOpen = 2 };
}

// =================================================================================
// Scene: no touch listener of its own
// =================================================================================

// =================================================================================
// Items: three into the blender, the coin into the machine's slot
// =================================================================================

namespace {

// Into the blender: the item is used up, its flag set, and the blender shows what it holds.
// The flag comes before the blender takes the item, which reads it. `alsoSets` marks what its
// display tells apart beyond the rule's flags (the ice itself, not the coin standing for it).
framework::ItemRulesOf<Scene> intoBlender(bool Scene::*flag, bool Scene::*alsoSets = nullptr) {
    return {.targets = {{"syu"}},
            .blocks = {{0, {}, [flag, alsoSets](Scene& s, framework::Item& item) {
                            item.use();
                            s.*flag = true;
                            if (alsoSets) s.*alsoSets = true;
                            s.show("syu", blender::kTakesItem);
                        }}}};
}

}  // namespace

const framework::ItemRulesOf<Scene> kImc = intoBlender(&Scene::aflag, &Scene::iceIn);
const framework::ItemRulesOf<Scene> kKmc = intoBlender(&Scene::bflag);
const framework::ItemRulesOf<Scene> kJmc = intoBlender(&Scene::cflag);
// The slot is there only while the machine rests or is armed: a coin dropped while it
// runs or shrugs goes back, so the run always ends and arms the juice.
const framework::ItemRulesOf<Scene> kW4mc{
    .targets = {{"dBox2.hMc"}},
    .blocks = {takes<Scene>(0, {}, "dBox2", machine::kArmed)},
};

const ItemName kIce{"imc", 9, "ice", {{.emoji = "🧊"}}};
// A jar with a strawberry on it; a red squeeze bottle with a tomato on it.
const ItemName kJam{"jmc", 10, "jam", {{.emoji = "🫙", .size = 0.9f}, {.emoji = "🍓", .cy = 0.56f, .size = 0.42f}}};
const ItemName kKetchup{"kmc", 11, "ketchup",
                        {{.emoji = "🔺", .cy = 0.16f, .size = 0.3f},
                         {.emoji = "🟥", .cy = 0.62f, .size = 0.72f},
                         {.emoji = "🍅", .cy = 0.62f, .size = 0.42f}}};
const ItemName kCoin{"w4mc", 29, "coin", {{.emoji = "🪙"}}};

// =================================================================================
// Objects by kind
// =================================================================================

namespace {

// The display frame of each combination of ice, ketchup and jam in the blender, by
// ice + 2 * ketchup + 4 * jam; 0 keeps the frame it shows.
constexpr int kDisplayFrames[] = {0, mix::kIce, mix::kKetchup, mix::kIceKetchup, mix::kJam, mix::kIceJam, mix::kKetchupJam,
                                  mix::kFull};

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

// The blender `syu`: taking an item, it sends its display `k` to the frame of what it
// holds and stands again.
const ObjectParams kSyu{.last = blender::kTakesItem,
                        .actions = {{blender::kTakesItem, both(showContents, selfTo(blender::kStanding))}}};

// The display: full ends play and sends the boy for a drink.
const ObjectParams kK{.last = mix::kFull, .endsPlayAt = {mix::kFull}};
// 31 frames on, the view jumps to the boy, who drinks.
const StepClipParams kBoyCue{.last = 31, .end = both(toBoysView, scenePlays("boy", boy::kDrinks))};
const FailClipParams kBoy{.last = 128, .picture = 6, .standing = true};

const ObjectParams kDBox2{.last = machine::kShrugging, .actions = {{machine::kArmed, sets(&Scene::aflag)}}};
const StepClipParams kDBox2Run{
    .last = 30,
    .hidesArrows = true,
    .end = steps({sceneTo("mik", lamp::kOn), sceneTo("kan", tray::kJuiceIn), parentTo(machine::kArmed)})};
const StepClipParams kDBox2Idle{.last = 30, .hidesArrows = true, .end = parentTo(machine::kResting)};
// Its button: with the machine armed it starts the run and is done; without, the machine
// only shrugs and the button can be pressed again.
const ObjectParams kSwitch{
    .touches = {{.when = holds(&Scene::aflag),
                 .act = both(sets(&Scene::pressed), sceneTo("dBox2", machine::kRunning)),
                 .otherwise = sceneTo("dBox2", machine::kShrugging)}}};

// The juice in the tray: there once the machine has run; a touch takes it.
const ArmedTargetParams kGoal{.armFrame = tray::kJuiceIn, .endFrame = tray::kTaken, .area = "hMc"};

const OpenerParams kJBox{};
const TouchGiverParams kIGet{.item = kIce.cls, .windowFrame = kIce.windowFrame};
const TouchGiverParams kKGet{.item = kKetchup.cls, .windowFrame = kKetchup.windowFrame};
const TouchGiverParams kJGet{.item = kJam.cls, .windowFrame = kJam.windowFrame};
const TouchGiverParams kW4Get{.item = kCoin.cls, .windowFrame = kCoin.windowFrame};

namespace {

constexpr rt::Color kGlass = 0xd6eef5ff, kMachine = 0xe06060ff, kDark = 0x9a9a9aff;

// A jar on a motor base with its knobs, its blades whirling inside.
const rt::Thing kBlender{"blender",
                         {{.emoji = "🫙", .cy = 0.36f, .size = 0.72f},
                          {.emoji = "🌀", .cy = 0.44f, .size = 0.3f},
                          {.emoji = "🎛️", .cy = 0.86f, .size = 0.28f}}};
// The blender's jar in his hand, the mix whirling in it: not the jam jar.
const rt::Glyphs kBlenderInHand = {{.emoji = "🫙", .cx = 0.72f, .cy = 0.78f, .size = 0.45f},
                                   {.emoji = "🌀", .cx = 0.72f, .cy = 0.8f, .size = 0.2f}};
// Drinks behind the glass, left of the coin slot.
const rt::Thing kVending{"vending machine",
                         {{.emoji = "🥤", .cx = 0.14f, .cy = 0.3f, .size = 0.32f},
                          {.emoji = "🧃", .cx = 0.42f, .cy = 0.3f, .size = 0.32f},
                          {.emoji = "🧃", .cx = 0.14f, .cy = 0.75f, .size = 0.32f},
                          {.emoji = "🥤", .cx = 0.42f, .cy = 0.75f, .size = 0.32f}}};
const rt::Thing kLamp{"lamp", {{.emoji = "💡", .size = 0.9f}}};
const rt::Thing kButton{"machine's\nbutton", {{.emoji = "🔴", .size = 0.8f}}};
const rt::Thing kTray{"tray", {{.emoji = "📥", .size = 0.8f}}};
// What the machine drops: a carton of juice, like those behind its glass.
const rt::Thing kJuice{"juice", {{.emoji = "🧃", .size = 0.9f}}};

// The ice's place in the blender's count is taken by the coin once the machine is armed
// (one flag serves both): the display then shows the coin there and says so.
const ItemName kCoinAsIce{"", 0, "", {{.emoji = "🪙"}}};

// What the blender holds, shown by its display: the items' own pictures in a row, and
// whether the coin stands for the ice.
rt::Look contents(std::vector<const ItemName*> held, bool coinAsIce, rt::Color fill = kGlass) {
    std::string words;
    rt::Glyphs row;
    const float n = static_cast<float>(held.size() + 1);
    for (std::size_t i = 0; i < held.size(); ++i) {
        const bool coin = coinAsIce && held[i] == &kIce;
        const ItemName& shown = coin ? kCoinAsIce : *held[i];
        if (!coin) words += (words.empty() ? "" : ", ") + shown.caption;
        for (rt::Glyph g : rt::placed(shown.glyphs, static_cast<float>(i + 1) / n, 0.5f, 1.0f)) row.push_back(g);
    }
    std::string caption = held.empty() ? "holds nothing" : (held.size() == 3 ? "full: " : "holds: ") + words;
    if (std::find(held.begin(), held.end(), &kIce) != held.end() && coinAsIce)
        caption += (words.empty() ? "" : "\n") + std::string("(the coin counts as ice)");
    return rt::look({.rect = {0, 0, layout::kBlenderW, layout::kDisplayH}, .fill = fill, .caption = caption,
                     .picture = row, .fontSize = 18});
}

// The display by its frame: nothing, each combination of ice, ketchup and jam, all three.
rt::Look display(const Kind& k) {
    const Scene* s = k.sceneAs<Scene>();
    const bool coinAsIce = s && !s->iceIn;
    switch (k.currentFrame()) {
        case mix::kIce: return contents({&kIce}, coinAsIce);
        case mix::kIceKetchup: return contents({&kIce, &kKetchup}, coinAsIce);
        case mix::kJam: return contents({&kJam}, coinAsIce);
        case mix::kIceJam: return contents({&kIce, &kJam}, coinAsIce);
        case mix::kKetchupJam: return contents({&kKetchup, &kJam}, coinAsIce);
        case mix::kKetchup: return contents({&kKetchup}, coinAsIce);
        case mix::kFull: return contents({&kIce, &kKetchup, &kJam}, coinAsIce, kFailFill);
        default: return contents({}, coinAsIce);
    }
}

// The machine's name stands on two lines left of its coin slot, its state below them.
rt::Look vendingLook(const std::string& state, const std::string& badge = "") {
    const std::string name = "vending\nmachine";
    return rt::look({.rect = {0, 0, layout::kMachineW, layout::kMachineH}, .fill = kMachine,
                     .caption = state.empty() ? name : name + "\n(" + state + ")", .picture = kVending.picture,
                     .badge = badge});
}

// Armed it is ready for the button; back at rest after its one run it is done, and so
// is the button, which no longer answers.
rt::Look machineLook(const Kind& k) {
    const Scene* s = k.sceneAs<Scene>();
    const bool pressed = s && s->pressed;
    switch (k.currentFrame()) {
        case machine::kArmed: return pressed ? vendingLook("done") : vendingLook("ready", badge::kDone);
        case machine::kRunning: return vendingLook("working", badge::kBusy);
        default: return vendingLook("");
    }
}
rt::Look buttonLook(const Kind& k) {
    const Scene* s = k.sceneAs<Scene>();
    const rt::Rect r{0, 0, layout::kGiverSize, layout::kGiverSize};
    if (s && s->pressed) return kButton.look({.rect = r, .fill = kDark, .caption = "pressed"});
    return kButton.look({.rect = r, .fill = 0xf2c14eff, .badge = badge::kTap, .hit = true});
}

void fillContent(framework::StageContent& content) {
    // The boy sick beside the blender, the ketchup and the jam that went into it.
    rt::Glyphs picture6 = {{.emoji = "🤢", .cx = 0.26f, .cy = 0.56f, .size = 0.5f}};
    for (const rt::Glyphs& part : {rt::placed(kBlender.picture, 0.74f, 0.64f, 0.56f), rt::placed(kKetchup.glyphs, 0.6f, 0.2f, 0.36f),
                                   rt::placed(kJam.glyphs, 0.86f, 0.2f, 0.36f)})
        picture6.insert(picture6.end(), part.begin(), part.end());
    content.failurePictures = {{6, {.glyphs = picture6,
                                    .caption = "The blender\nwas full and\nthe boy drank\nthe awful mix"}}};
    content.hintPages = {
        "The vending machine could\ngive you something.\nHow do you start it?",
        "Its button does nothing\nuntil the machine has a coin.\nAnd mind the blender: the\nboy drinks whatever is\n"
        "in it once it is full.",
        "Put the coin in the machine's\nslot, press the button, wait,\nthen touch the juice.\n\n"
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
    const rt::Rect blenderCard{0, 0, kBlenderW, kBlenderH};
    add<kSyu>(registry, {.name = "st04syumc",
                         .placements = {{"k", "st04syukmc", blender::kStanding, blender::kTakesItem, 0, kDisplayY}},
                         .looks = {{blender::kStanding, kBlender.look({.rect = blenderCard, .fill = kGlass, .fontSize = 26})}}});
    addDrawn<kK, display>(registry,
                          {.name = "st04syukmc", .placements = {{"", "st04boycuemc", mix::kFull, mix::kFull, 0, 0}}});
    add<kBoyCue>(
        registry,
        {.name = "st04boycuemc",
         .looks = {{1, art::card({0, kDisplayH, kBlenderW, 40}, kBusyFill, "the boy wants a sip...", false, 18)}}});
    const rt::Rect boyCard{0, 0, kBoyW, kBoyH};
    add<kBoy>(registry, {.name = "st04boymc",
                         .looks = {{boy::kThirsty, figures::kBoy.look({.rect = boyCard, .fill = kPersonFill,
                                                                       .caption = "thirsty", .badge = badge::kThirsty})},
                                   {boy::kDrinks, figures::kBoy.look({.rect = boyCard, .fill = kBusyFill,
                                                                      .caption = "drinks the mix",
                                                                      .picture = kBlenderInHand, .badge = badge::kBusy})},
                                   {60, figures::kBoy.look({.rect = boyCard, .fill = kFailFill, .caption = "sick!",
                                                            .picture = kBlenderInHand, .badge = "🤢"})}}});

    // --- the things to take --------------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kIGet>(registry, {.name = "st04igetmc", .looks = giverLooks(giver, kIce)});
    add<kKGet>(registry, {.name = "st04kgetmc", .looks = giverLooks(giver, kKetchup)});
    add<kJBox>(registry,
               {.name = "st04jboxmc",
                .placements = {{"", "st04jgetmc", cupboard::kOpen, cupboard::kOpen, kJamX, kJamY}},
                .looks = {{cupboard::kShut, figures::kCupboard.look({.rect = {0, 0, kCupboardW, kCupboardH},
                                                                     .fill = kWoodFill, .caption = "closed",
                                                                     .badge = badge::kTap, .hit = true})},
                          {cupboard::kOpen, figures::kCupboard.look({.rect = {0, 0, kCupboardW, 80}, .fill = kWoodFill,
                                                                     .caption = "open"})}}});
    add<kJGet>(registry, {.name = "st04jgetmc", .looks = giverLooks(giver, kJam)});
    registry.add({.name = "st04tablemc",
                  .placements = {{"", "st04w4getmc", 1, 1, kCoinX, kCoinY}},
                  .looks = {{1, art::card({0, kTableH - 50, kTableW, 50}, kWoodFill, "table")}}});
    add<kW4Get>(registry, {.name = "st04w4getmc", .looks = giverLooks(giver, kCoin)});

    // --- the vending machine, its lamp, its button, its tray -----------------------------
    // Its notes stand just below it, clear of its drinks, its caption and its slot.
    const rt::Rect note{40, kMachineH + 8, kMachineW - 80, 44};
    addDrawn<kDBox2, machineLook>(registry, {.name = "st04dbox2mc",
                           .placements = {{"hMc", "st04coinslotmc", machine::kResting, machine::kArmed, kSlotX, kSlotY},
                                          {"", "st04dbox2runmc", machine::kRunning, machine::kRunning, 0, 0},
                                          {"", "st04dbox2idlemc", machine::kShrugging, machine::kShrugging, 0, 0}}});
    // The coin goes in by a drop, which meets the slot by its bounds: it takes no touch.
    registry.add({.name = "st04coinslotmc",
                  .looks = {{1, rt::look({.rect = {0, 0, kSlotW, kSlotH}, .fill = 0x333333ff, .caption = "coin\nslot",
                                          .picture = {{.emoji = "⬇️", .size = 0.8f}}, .fontSize = 18})}}});
    add<kDBox2Run>(registry,
                   {.name = "st04dbox2runmc", .looks = {{1, art::card(note, kBusyFill, "whirr... clunk", false, 16)}}});
    add<kDBox2Idle>(registry, {.name = "st04dbox2idlemc",
                               .looks = {{1, art::card(note, kBusyFill, "not ready yet...", false, 16)}}});
    const rt::Rect lampCard{0, 0, kLampW, kLampH};
    registry.add({.name = "st04mikmc",
                  .frames = lamp::kOn,
                  .looks = {{lamp::kOff, kLamp.look({.rect = lampCard, .fill = kDark, .caption = "off", .fontSize = 18})},
                            {lamp::kOn, kLamp.look({.rect = lampCard, .fill = 0xffe066ff, .caption = "on", .fontSize = 18})}}});
    addDrawn<kSwitch, buttonLook>(registry, {.name = "st04switchmc"});
    const rt::Rect trayCard{0, 0, kTrayW, kTrayH};
    add<kGoal>(registry, {.name = "st04goalmc",
                          // the praise above the tray, clear of the juice it praises
                          .placements = {{"hMc", "st04canmc", tray::kJuiceIn, tray::kJuiceIn, 20, 56},
                                         {"", "clearcuemc", tray::kTaken, tray::kTaken, 10, 0}},
                          .looks = {{tray::kEmpty, kTray.look({.rect = trayCard, .fill = kDark, .caption = "empty"})},
                                    {tray::kJuiceIn, art::card({0, 0, kTrayW, 50}, kDoneFill, "tray")},
                                    {tray::kTaken, kJuice.look({.rect = trayCard, .fill = kDoneFill, .caption = "yours!",
                                                                .badge = badge::kHappy})}}});
    // The juice is the stage's goal, not an item for the bar: it is drawn as the way out.
    registry.add({.name = "st04canmc",
                  .looks = {{1, kJuice.look({.rect = {0, 0, kTrayW - 40, kTrayH - 64}, .fill = kDoneFill, .caption = "tap it!",
                                           .badge = badge::kTap,
                                           .hit = true})}}});

    addItem<Scene, kImc>(registry, content, kIce);
    addItem<Scene, kJmc>(registry, content, kJam);
    addItem<Scene, kKmc>(registry, content, kKetchup);
    addItem<Scene, kW4mc>(registry, content, kCoin);
}

}  // namespace stages::st04
