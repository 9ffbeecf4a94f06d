#include "stages/st15/st15.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st15 {

using namespace stages::common;

// The scooter's frames: parked, then riding off.
namespace scooter {
enum Frame : int { kParked = 1, kRidesOff = 2 };
}
// A place a thing goes onto (the gangster's car and hat, the fuel tank, the key slot,
// the basket): untouched, then with the thing landed on it.
namespace spot {
enum Frame : int { kUntouched = 1, kLanded = 2 };
}
// The gangster's frames: dozing, then furious at what was done to his things.
namespace gangster {
enum Frame : int { kDozing = 1, kFurious = 2 };
}
// The muscle man's frames: flexing, then angry at being touched.
namespace muscleMan {
enum Frame : int { kFlexing = 1, kAngry = 2 };
}

// =================================================================================
// Scene and the touch on the scooter
// =================================================================================

// With fuel and key the scooter rides off and play ends; otherwise nothing happens and
// the scooter goes on listening.
void Scene::dBoxTouchEnd() {
    if (!aflag || !bflag) return;
    show("dBox", scooter::kRidesOff);
    Reset();
}

// =================================================================================
// Items: one target each
// =================================================================================

using Rules = framework::ItemRulesOf<Scene>;

const Rules kP1{.targets = {{"p1.hMc"}}, .blocks = {takes<Scene>(0, {}, "p1", spot::kLanded)}};
// The egg is not used up by its own rule: the egged hat ends play, which empties the bar.
const Rules kP2{.targets = {{"p2.hMc"}}, .blocks = {shows<Scene>(0, {}, "p2", spot::kLanded)}};
const Rules kP3{.targets = {{"p3.hMc"}}, .blocks = {takes<Scene>(0, {}, "p3", spot::kLanded, &Scene::aflag)}};
const Rules kP4{.targets = {{"p4.hMc"}}, .blocks = {takes<Scene>(0, {}, "p4", spot::kLanded, &Scene::bflag)}};
const Rules kP5{.targets = {{"p5.hMc"}}, .blocks = {takes<Scene>(0, {}, "p5", spot::kLanded)}};

// Paint: a palette with its brush.
const ItemName kPaint{"p1mc", 101, "paint",
                      {{.emoji = "🎨", .cx = 0.42f, .cy = 0.56f, .size = 0.72f},
                       {.emoji = "🖌️", .cx = 0.72f, .cy = 0.36f, .size = 0.5f}}};
const ItemName kEgg{"p2mc", 102, "egg", {{.emoji = "🥚", .size = 0.85f}}};
// Fuel comes in a drum; the scooter's tank takes it.
const ItemName kFuel{"p3mc", 103, "fuel drum", {{.emoji = "🛢️", .size = 0.85f}}};
const ItemName kKey{"p4mc", 104, "scooter key", {{.emoji = "🔑", .size = 0.85f}}};
const ItemName kFlowers{"p5mc", 105, "flowers", {{.emoji = "💐", .size = 0.85f}}};

// =================================================================================
// Objects by kind
// =================================================================================

// The gangster's car and hat: whatever lands on them ends play and sets the gangster
// off. Each is its own class on the same parameters, so each says what it is.
const ObjectParams kPTrap{.last = spot::kLanded,
                          .actions = {{spot::kLanded, sceneTo("yakuza", gangster::kFurious)}},
                          .endsPlayAt = {spot::kLanded}};
const FailClipParams kFail15{.last = 30, .picture = 15};
// The muscle man does not like being touched; he loses his temper like the gangster.
const TouchTrapParams kMuki{.failFrame = muscleMan::kAngry};
const FailClipParams kMukiFail{.last = 30, .picture = 15};

const TouchGiverParams kP1Get{.item = kPaint.cls, .windowFrame = kPaint.windowFrame};
const TouchGiverParams kP2Get{.item = kEgg.cls, .windowFrame = kEgg.windowFrame};
const TouchGiverParams kP3Get{.item = kFuel.cls, .windowFrame = kFuel.windowFrame};
const TouchGiverParams kP4Get{.item = kKey.cls, .windowFrame = kKey.windowFrame};
const TouchGiverParams kP5Get{.item = kFlowers.cls, .windowFrame = kFlowers.windowFrame};

namespace {

constexpr rt::Color kThing = 0xe8dcc0ff;

const rt::Rect kPlace{0, 0, layout::kPlaceW, layout::kPlaceH};

const rt::Thing kGangster{"gangster", {{.emoji = "🕴️", .size = 0.9f}}};
const rt::Thing kScooter{"your scooter", {{.emoji = "🛵", .size = 0.8f}}};
const rt::Thing kCar{"gangster's car", {{.emoji = "🚗", .size = 0.8f}}};
const rt::Thing kHat{"gangster's hat", {{.emoji = "🎩", .size = 0.8f}}};
// The scooter's tank: the scooter with the fuel mark beside it.
const rt::Thing kTank{"fuel tank", {{.emoji = "🛵", .cx = 0.38f, .cy = 0.56f, .size = 0.7f},
                                    {.emoji = "⛽", .cx = 0.78f, .cy = 0.5f, .size = 0.4f}}};
const rt::Thing kSlot{"key slot", {{.emoji = "🔒", .size = 0.7f}}};
const rt::Thing kBasket{"basket", {{.emoji = "🧺", .size = 0.8f}}};

/// What lands on a place is drawn over it.
rt::Glyphs landed(const std::string& emoji) { return {{.emoji = emoji, .cx = 0.7f, .cy = 0.35f, .size = 0.55f}}; }

/// A place a thing goes onto, before and after: its hit area lies over all of it.
struct Landing {
    std::string state;
    rt::Color fill;
    rt::Glyphs more{};
    std::string badge{};
};
rt::ClipDef place(const std::string& cls, const rt::Thing& what, const std::string& before, const Landing& after) {
    return {.name = cls,
            .frames = spot::kLanded,
            .placements = {{"hMc", "st15placehmc", spot::kUntouched, spot::kLanded, 0, 0}},
            .looks = {{spot::kUntouched, what.look({.rect = kPlace, .fill = kThing, .caption = before, .fontSize = 18})},
                      {spot::kLanded, what.look({.rect = kPlace, .fill = after.fill, .caption = after.state, .picture = after.more,
                                     .badge = after.badge, .fontSize = 18})}}};
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st15bgmc",
                               .placements = {{"yakuza", "st15yakuzamc", 1, 2, kYakuzaX, kUpperY},
                                              {"p1", "st15carmc", 1, 2, kCarX, kUpperY},
                                              {"p2", "st15hatmc", 1, 2, kHatX, kLowerY},
                                              {"", "st15p1getmc", 1, 2, kPaintX, kLowerY},
                                              {"muki", "st15mukimc", 1, 2, kMukiX, kUpperY},
                                              {"", "st15p2getmc", 1, 2, kEggX, kLowerY},
                                              {"", "st15p4getmc", 1, 2, kKeyX, kLowerY},
                                              {"dBox", "st15dboxmc", 1, 2, kScooterX, kUpperY},
                                              {"p3", "st15p3mc", 1, 2, kTankX, kLowerY},
                                              {"p4", "st15p4mc", 1, 2, kSlotX, kUpperY},
                                              {"p5", "st15p5mc", 1, 2, kBasketX, kUpperY},
                                              {"", "st15p3getmc", 1, 2, kFuelX, kUpperY},
                                              {"", "st15p5getmc", 1, 2, kFlowersX, kLowerY}},
                               .ground = 0xdfe8e0ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    const rt::Rect person{0, 0, kPersonW, kPersonH};
    const rt::Rect words{0, 0, 150, 60};
    registry.add({.name = "st15yakuzamc",
                  .frames = gangster::kFurious,
                  .placements = {{"", "st15fail15mc", gangster::kFurious, gangster::kFurious, 60, kWordsY}},
                  .looks = {{gangster::kDozing, kGangster.look({.rect = person, .fill = kPersonFill, .caption = "dozing",
                                                .badge = badge::kAsleep})},
                            {gangster::kFurious, kGangster.look({.rect = person, .fill = kUpsetFill, .caption = "furious!",
                                                .badge = badge::kAngry})}}});
    add<kFail15>(registry, {.name = "st15fail15mc",
                            .looks = {{1, said(words, "\"Who did\nthat?!\"")}}});
    add<kPTrap>(registry, place("st15carmc", kCar, "shiny",
                                {.state = "painted!", .fill = kUpsetFill, .more = landed("🎨"), .badge = badge::kAngry}));
    add<kPTrap>(registry, place("st15hatmc", kHat, "",
                                {.state = "egged!", .fill = kUpsetFill, .more = landed("🍳"), .badge = badge::kAngry}));
    addHitArea(registry, "st15placehmc", kPlace);

    const rt::Thing& mukiMan = figures::kMuscleMan;
    const rt::Rect muki{0, 0, kMukiW, kPersonH};
    add<kMuki>(registry, {.name = "st15mukimc",
                          .placements = {{"", "st15fail15bmc", muscleMan::kAngry, muscleMan::kAngry, 10, kWordsY}},
                          .looks = {{muscleMan::kFlexing,
                                     mukiMan.look({.rect = muki, .fill = kPersonFill, .caption = "flexing", .hit = true})},
                                    {muscleMan::kAngry, mukiMan.look({.rect = muki, .fill = kUpsetFill, .caption = "angry!",
                                                                      .badge = badge::kAngry})}}});
    add<kMukiFail>(registry, {.name = "st15fail15bmc",
                              .looks = {{1, said(words, "\"Hands off!\"")}}});

    const rt::Rect scooterRect{0, 0, kScooterW, kPersonH};
    registry.add({.name = "st15dboxmc",
                  .frames = scooter::kRidesOff,
                  .placements = {{"", "clearcuemc", scooter::kRidesOff, scooter::kRidesOff, kCueX, kCueY}},
                  .looks = {{scooter::kParked, kScooter.look({.rect = scooterRect, .fill = kThing,
                                                              .caption = "tap to ride off", .hit = true})},
                            // Riding off, low in its card under "Well done!".
                            {scooter::kRidesOff, kScooter.placed(0.55f, 0.66f, 0.66f)
                                                     .look({.rect = scooterRect, .fill = kDoneFill, .caption = "off you go!",
                                                            .picture = {{.emoji = "💨", .cx = 0.18f, .cy = 0.72f,
                                                                         .size = 0.24f}},
                                                            .badge = badge::kHappy})}}});
    registry.add(place("st15p3mc", kTank, "empty", {.state = "full", .fill = kDoneFill, .badge = badge::kDone}));
    registry.add(place("st15p4mc", kSlot, "empty",
                       {.state = "key in", .fill = kDoneFill, .more = landed(kKey.firstEmoji()),
                        .badge = badge::kDone}));
    registry.add(place("st15p5mc", kBasket, "empty",
                       {.state = "flowers in", .fill = kDoneFill, .more = landed(kFlowers.firstEmoji())}));

    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kP1Get>(registry, {.name = "st15p1getmc", .looks = giverLooks(giver, kPaint)});
    add<kP2Get>(registry, {.name = "st15p2getmc", .looks = giverLooks(giver, kEgg)});
    add<kP3Get>(registry, {.name = "st15p3getmc", .looks = giverLooks(giver, kFuel)});
    add<kP4Get>(registry, {.name = "st15p4getmc", .looks = giverLooks(giver, kKey)});
    add<kP5Get>(registry, {.name = "st15p5getmc", .looks = giverLooks(giver, kFlowers)});

    addItem<Scene, kP1>(registry, content, kPaint);
    addItem<Scene, kP2>(registry, content, kEgg);
    addItem<Scene, kP3>(registry, content, kFuel);
    addItem<Scene, kP4>(registry, content, kKey);
    addItem<Scene, kP5>(registry, content, kFlowers);

    // Picture 15 is also the muscle man's here and a tough guy's in stage 16.
    content.failurePictures = {
        // Every glyph clear of the picture's right-hand corners (the album's close
        // control above, its NEW mark below).
        {15, {.glyphs = {{.emoji = "🤬", .cx = 0.36f, .cy = 0.52f, .size = 0.48f},
                         {.emoji = "💢", .cx = 0.15f, .cy = 0.2f, .size = 0.24f},
                         {.emoji = "👊", .cx = 0.75f, .cy = 0.52f, .size = 0.32f},
                         {.emoji = "💥", .cx = 0.56f, .cy = 0.24f, .size = 0.26f}},
              .caption = "A tough guy\nlost his temper"}}};
    content.hintPages = {
        "Your scooter won't go yet.\nLeave the gangster's\nthings and the\nmuscle man alone.",
        "The scooter needs fuel\nand its key.",
        "Take the fuel drum (view 4)\nand the scooter key\n(view 2). Pour the fuel\ninto the fuel tank, put\nthe key in the key slot,\nthen touch the scooter.",
    };
}

}  // namespace stages::st15
