#include "stages/st15/st15.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st15 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene and the touch on the scooter
// =================================================================================

// With fuel and key the scooter rides off and play ends; otherwise nothing happens and
// the scooter goes on listening.
void Scene::dBoxTouchEnd() {
    if (!aflag || !bflag) return;
    show("dBox", 2);
    Reset();
}

// =================================================================================
// Items: one target each
// =================================================================================

using Rules = framework::ItemRulesOf<Scene>;

const Rules kP1{.targets = {{"p1.hMc"}}, .blocks = {takes<Scene>(0, {}, "p1", 2)}};
// The egg is not used up by its own rule: the hat's frame 2 ends play, which empties the bar.
const Rules kP2{.targets = {{"p2.hMc"}}, .blocks = {shows<Scene>(0, {}, "p2", 2)}};
const Rules kP3{.targets = {{"p3.hMc"}}, .blocks = {takes<Scene>(0, {}, "p3", 2, &Scene::aflag)}};
const Rules kP4{.targets = {{"p4.hMc"}}, .blocks = {takes<Scene>(0, {}, "p4", 2, &Scene::bflag)}};
const Rules kP5{.targets = {{"p5.hMc"}}, .blocks = {takes<Scene>(0, {}, "p5", 2)}};

const ItemName kSpray{"p1mc", 101, "spray paint"};
const ItemName kEgg{"p2mc", 102, "egg"};
const ItemName kFuel{"p3mc", 103, "fuel can"};
const ItemName kKey{"p4mc", 104, "scooter key"};
const ItemName kFlowers{"p5mc", 105, "flowers"};

// =================================================================================
// Objects by kind
// =================================================================================

// The gangster's car and hat: frame 2 ends play and sets the gangster off. Each is its
// own class on the same parameters, so each says what it is.
const ObjectParams kPTrap{.last = 2, .actions = {{2, sceneTo("yakuza", 2)}}, .endsPlayAt = {2}};
const FailClipParams kFail15{.last = 30, .picture = 15};
// The muscle man does not like being touched; he loses his temper like the gangster.
const TouchTrapParams kMuki{};
const FailClipParams kMukiFail{.last = 30, .picture = 15};

const TouchGiverParams kP1Get{.item = kSpray.cls, .picture = kSpray.picture};
const TouchGiverParams kP2Get{.item = kEgg.cls, .picture = kEgg.picture};
const TouchGiverParams kP3Get{.item = kFuel.cls, .picture = kFuel.picture};
const TouchGiverParams kP4Get{.item = kKey.cls, .picture = kKey.picture};
const TouchGiverParams kP5Get{.item = kFlowers.cls, .picture = kFlowers.picture};

namespace {

constexpr rt::Color kThing = 0xe8dcc0ff;

const rt::Rect kPlace{0, 0, layout::kPlaceW, layout::kPlaceH};

/// A place a thing goes onto, before and after (`done` colours the after): its hit area
/// lies over all of it.
rt::ClipDef place(const std::string& cls, const std::string& before, const std::string& after, rt::Color done) {
    return {.name = cls,
            .frames = 2,
            .placements = {{"hMc", "st15placehmc", 1, 2, 0, 0}},
            .looks = {{1, art::card(kPlace, kThing, before, false)}, {2, art::card(kPlace, done, after, false)}}};
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st15bgmc",
                               .placements = {{"yakuza", "st15yakuzamc", 1, 2, kYakuzaX, kUpperY},
                                              {"p1", "st15carmc", 1, 2, kCarX, kUpperY},
                                              {"p2", "st15hatmc", 1, 2, kHatX, kLowerY},
                                              {"", "st15p1getmc", 1, 2, kSprayX, kLowerY},
                                              {"muki", "st15mukimc", 1, 2, kMukiX, kUpperY},
                                              {"", "st15p2getmc", 1, 2, kEggX, kLowerY},
                                              {"", "st15p4getmc", 1, 2, kKeyX, kLowerY},
                                              {"dBox", "st15dboxmc", 1, 2, kScooterX, kUpperY},
                                              {"p3", "st15p3mc", 1, 2, kTankX, kLowerY},
                                              {"p4", "st15p4mc", 1, 2, kSlotX, kLowerY},
                                              {"p5", "st15p5mc", 1, 2, kBasketX, kUpperY},
                                              {"", "st15p3getmc", 1, 2, kFuelX, kUpperY},
                                              {"", "st15p5getmc", 1, 2, kFlowersX, kLowerY}},
                               .ground = 0xdfe8e0ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    const rt::Rect person{0, 0, kPersonW, kPersonH};
    const rt::Rect words{0, kPersonH - 80, kPersonW, 70};
    registry.add({.name = "st15yakuzamc",
                  .frames = 2,
                  .placements = {{"", "st15fail15mc", 2, 2, 0, 0}},
                  .looks = {{1, art::card(person, kPersonFill, "gangster\n(dozing)", false)},
                            {2, art::card(person, kUpsetFill, "gangster\n(furious!)", false)}}});
    add<kFail15>(registry, {.name = "st15fail15mc",
                            .looks = {{1, said(words, "\"Who did that?!\"")}}});
    add<kPTrap>(registry, place("st15carmc", "gangster's\nshiny car", "gangster's car\n(sprayed!)", kUpsetFill));
    add<kPTrap>(registry, place("st15hatmc", "gangster's\nhat", "gangster's hat\n(egged!)", kUpsetFill));
    addHitArea(registry, "st15placehmc", kPlace);

    add<kMuki>(registry, {.name = "st15mukimc",
                          .placements = {{"", "st15fail15bmc", 2, 2, 0, 0}},
                          .looks = {{1, art::card(person, kPersonFill, "muscle man\n(flexing)")},
                                    {2, art::card(person, kUpsetFill, "muscle man\n(angry!)")}}});
    add<kMukiFail>(registry, {.name = "st15fail15bmc",
                              .looks = {{1, said(words, "\"Hands off!\"")}}});

    registry.add({.name = "st15dboxmc",
                  .frames = 2,
                  .placements = {{"", "clearcuemc", 2, 2, 50, 90}},
                  .looks = {{1, art::card({0, 0, kScooterW, kPersonH}, kThing, "your scooter\n(tap to ride off)")},
                            {2, art::card({0, 0, kScooterW, kPersonH}, kDoneFill, "your scooter\n(off you go!)")}}});
    registry.add(place("st15p3mc", "scooter's\nfuel tank\n(empty)", "fuel tank\n(full)", kDoneFill));
    registry.add(place("st15p4mc", "scooter's\nkey slot\n(empty)", "key slot\n(key in)", kDoneFill));
    registry.add(place("st15p5mc", "scooter's\nbasket\n(empty)", "basket\n(flowers in)", kDoneFill));

    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kP1Get>(registry, {.name = "st15p1getmc", .looks = giverLooks(giver, kSpray)});
    add<kP2Get>(registry, {.name = "st15p2getmc", .looks = giverLooks(giver, kEgg)});
    add<kP3Get>(registry, {.name = "st15p3getmc", .looks = giverLooks(giver, kFuel)});
    add<kP4Get>(registry, {.name = "st15p4getmc", .looks = giverLooks(giver, kKey)});
    add<kP5Get>(registry, {.name = "st15p5getmc", .looks = giverLooks(giver, kFlowers)});

    addItem<Scene, kP1>(registry, content, kSpray);
    addItem<Scene, kP2>(registry, content, kEgg);
    addItem<Scene, kP3>(registry, content, kFuel);
    addItem<Scene, kP4>(registry, content, kKey);
    addItem<Scene, kP5>(registry, content, kFlowers);

    // Picture 15 is also the muscle man's here and a tough guy's in stage 16.
    content.failurePictures = {{15, {.caption = "A tough guy\nlost his temper"}}};
    content.hintPages = {
        "Your scooter won't go yet.\nLeave the gangster's\nthings and the\nmuscle man alone.",
        "The scooter needs fuel\nand its key.",
        "Take the fuel can (view 4)\nand the scooter key\n(view 2). Pour the fuel\ninto the fuel tank, put\nthe key in the key slot,\nthen touch the scooter.",
    };
}

}  // namespace stages::st15
