#include "stages/st02/st02.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st02 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// The objects' states, by name
// =================================================================================

// The box: shut, then open on the stove it holds.
namespace box {
enum Frame : int { kShut = 1, kOpen = 2 };
}

// The stove: bare, the pan on it, the popcorn heating, popping (which brings the raccoon
// dog), the popcorn ready.
namespace stove {
enum Frame : int { kBare = 1, kPanOn = 2, kHeating = 3, kPopping = 4, kReady = 5 };
}

// The raccoon dog: away, on its way (the arrows hidden for the walk), waiting for the
// popcorn (a touch now clears the stage), pleased.
namespace raccoon {
enum Frame : int { kAway = 1, kComing = 2, kWaiting = 3, kPleased = 4 };
}

// The sleeping man: asleep, woken by a first touch, furious at the second.
namespace sleeper {
enum Frame : int { kAsleep = 1, kGrumpy = 2, kFurious = 3 };
}

// =================================================================================
// Scene: no touch listener of its own
// =================================================================================

// =================================================================================
// Items: both go on the stove, the pan once the box is open, the popcorn once the pan
// is on it
// =================================================================================

const ItemName kPan{"fpanmc", 116, "frying pan", {{.emoji = "🍳"}}};
const ItemName kPopcorn{"popmc", 117, "popcorn", {{.emoji = "🍿"}}};

const framework::ItemRulesOf<Scene> kFpanmc{
    .targets = {{"ybox.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::fflag), "ybox.conro", stove::kPanOn, &Scene::aflag)},
};

const framework::ItemRulesOf<Scene> kPopmc{
    .targets = {{"ybox.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::aflag), "ybox.conro", stove::kHeating)},
};

// =================================================================================
// Objects by kind
// =================================================================================

const OpenerParams kYBox{.katya = true, .flag = sets(&Scene::fflag)};

const ObjectParams kConro{.last = stove::kReady,
                          .sounds = {{stove::kPanOn, "hipSE"}},
                          .actions = {{stove::kPopping, sceneTo("tanuki", raccoon::kComing)}}};
const StepClipParams kConroStep3{.last = 20, .end = parentTo(stove::kPopping)};
const StepClipParams kConroStep4{.last = 30, .end = parentTo(stove::kReady)};
// Ten frames a pass: three pops while the stove pops.
const StepClipParams kPon{.last = 10, .sounds = {{1, "ponSE"}}, .repeating = true};

const ArmedTargetParams kTanuki{.armFrame = raccoon::kWaiting, .endFrame = raccoon::kPleased, .arrows = true,
                                .hidesArrowsAt = raccoon::kComing, .area = "hMc"};
const StepClipParams kTanukiAnim{.last = 110, .sounds = {{21, "ninSE"}, {97, "truSE"}}, .end = parentTo(raccoon::kWaiting)};

const TouchTrapParams kTrap{.area = "hMc", .failFrame = sleeper::kFurious, .variant = TrapVariant::TwoTouch};
const FailClipParams kFail4{.last = 30, .picture = 4};

const TouchGiverParams kFpanGet{.item = kPan.cls, .windowFrame = kPan.windowFrame};
const TouchGiverParams kPopGet{.item = kPopcorn.cls, .windowFrame = kPopcorn.windowFrame};

namespace {

constexpr rt::Color kStoveFill = 0xb8c4d0ff, kHot = 0xf6c48aff, kTanukiFill = 0xc9a27aff, kShelfFill = 0xd9c2a0ff;

const rt::Thing kBox{"box", {{.emoji = "📦", .cy = 0.55f, .size = 0.8f}}};
// The shared stove, a pan over a flame, taken apart by state: the flame alone until the
// pan is put on, then what cooks in the pan, and the flame out once the popcorn is done.
const rt::Glyph kPanOnStove = figures::kStove.picture[0];
const rt::Glyph kFlame = figures::kStove.picture[1];
const rt::Glyph kPopcornInPan{.emoji = "🍿", .cx = 0.6f, .cy = 0.32f, .size = 0.34f};
const rt::Glyph kPopping{.emoji = "💥", .cx = 0.18f, .cy = 0.16f, .size = 0.28f};
const rt::Glyph kPopcornHeaped{.emoji = "🍿", .cx = 0.5f, .cy = 0.26f, .size = 0.46f};
const rt::Thing kRaccoonDog{"raccoon dog", {{.emoji = "🦝", .cy = 0.5f, .size = 0.8f}}};
const rt::Thing kMan{"man", {{.emoji = "🛌", .cy = 0.55f, .size = 0.9f}}};

// The stove stands inside the box: while the box is shut it is not seen, and an item
// dropped on the shut box meets nothing.
class Stove : public Member<Object, kConro> {
public:
    [[nodiscard]] const rt::Look* look() const override {
        static const rt::Look hidden = art::nothing();
        if (parent() && parent()->currentFrame() == box::kShut) return &hidden;
        return Member<Object, kConro>::look();
    }
};

void fillContent(framework::StageContent& content) {
    // Picture 4 is also the failure of stage 16, where a boy is bothered too soon: a
    // finger pokes somebody who is cross about it.
    content.failurePictures = {{4, {.glyphs = {{.emoji = "😠", .cx = 0.6f, .cy = 0.52f, .size = 0.55f},
                                               {.emoji = "👉", .cx = 0.2f, .cy = 0.56f, .size = 0.34f},
                                               {.emoji = "💢", .cx = 0.86f, .cy = 0.2f, .size = 0.26f},
                                               {.emoji = "✋", .cx = 0.88f, .cy = 0.78f, .size = 0.26f}},
                                    .caption = "Pestered someone\nwho wanted to be\nleft alone"}}};
    content.hintPages = {
        "Someone nearby is hungry.\nWhat could you cook here?",
        "The box holds a stove.\nA frying pan lies on the\nshelf, popcorn in the\nlast view.",
        "Open the box. Put the frying\npan on the stove, then the\npopcorn. Wait for the raccoon\n"
        "dog to arrive and touch it.\n\nDo not wake the sleeping man\ntwice!",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st02bgmc",
                               .placements = {{"ybox", "st02yboxmc", 1, 2, kBoxX, kBoxY},
                                              {"tanuki", "st02tanukimc", 1, 2, kTanukiX, kTanukiY},
                                              {"", "st02trapmc", 1, 2, kManX, kManY},
                                              {"", "st02shelfmc", 1, 2, kShelfX, kShelfY},
                                              {"", "st02popgetmc", 1, 2, kPopX, kPopY}},
                               .ground = 0xf1e7d6ff});

    // --- the box and its stove ---------------------------------------------------------
    add<kYBox>(registry,
               {.name = "st02yboxmc",
                .placements = {{"conro", "st02conromc", box::kShut, box::kOpen, kStoveX, kStoveY}},
                .looks = {{box::kShut, kBox.look({.rect = {0, 0, kBoxW, kBoxH}, .fill = kWoodFill, .caption = "closed",
                                                  .badge = badge::kTap, .fontSize = 26, .hit = true})},
                          // open: the lid's strip above the stove it shows
                          {box::kOpen, kBox.look({.rect = {0, 0, kBoxW, kStoveY - 10}, .fill = kWoodFill,
                                                  .caption = "open", .fontSize = 22})}}});
    const rt::Rect stove{0, 0, kStoveW, kStoveH};
    // Cooking, it is the shared stove with what the pan holds; before the pan and once
    // done it is the same stove in part.
    const rt::Thing stoveParts{figures::kStove.name, {}};
    auto stoveLook = [&](const rt::Thing& drawn, const char* state, rt::Color fill, rt::Glyphs on,
                         std::string badge = "") {
        return drawn.look({.rect = stove, .fill = fill, .caption = state, .picture = std::move(on),
                           .badge = std::move(badge)});
    };
    addAs<Stove>(registry, kConro,
                 {.name = "st02conromc",
                  .placements = {{"", "st02conrostep3mc", stove::kHeating, stove::kHeating, 0, 0},
                                 {"", "st02conrostep4mc", stove::kPopping, stove::kPopping, 0, 0},
                                 {"", "st02ponmc", stove::kPopping, stove::kPopping, 0, 0}},
                  .looks = {{stove::kBare, stoveLook(stoveParts, "no pan on it", kStoveFill, {kFlame})},
                            {stove::kPanOn, stoveLook(figures::kStove, "pan on it", kStoveFill, {})},
                            {stove::kHeating, stoveLook(figures::kStove, "heating", kHot, {kPopcornInPan}, badge::kBusy)},
                            {stove::kPopping,
                             stoveLook(figures::kStove, "popping!", kHot, {kPopcornInPan, kPopping}, badge::kBusy)},
                            {stove::kReady, stoveLook(stoveParts, "popcorn ready", kStoveFill,
                                                      {kPanOnStove, kPopcornHeaped}, badge::kDone)}}});
    // Its notes stand just below it, clear of its picture and its words.
    const rt::Rect note{30, kStoveH + 6, kStoveW - 60, 34};
    add<kConroStep3>(
        registry, {.name = "st02conrostep3mc", .looks = {{1, art::card(note, kBusyFill, "heating up...", false, 16)}}});
    add<kConroStep4>(registry, {.name = "st02conrostep4mc", .looks = {{1, art::nothing()}}});
    add<kPon>(registry, {.name = "st02ponmc",
                         .looks = {{1, art::card(note, kBusyFill, "pop!", false, 18)},
                                   {6, art::card(note, kBusyFill, "pop! pop!", false, 18)}}});

    // --- the raccoon dog ---------------------------------------------------------------
    const rt::Rect tanuki{0, 0, kTanukiW, kTanukiH};
    add<kTanuki>(registry,
                 {.name = "st02tanukimc",
                  .placements = {{"", "st02tanukianimmc", raccoon::kComing, raccoon::kComing, 0, 0},
                                 {"hMc", "st02tanukihmc", raccoon::kWaiting, raccoon::kPleased, 10, 10},
                                 {"", "clearcuemc", raccoon::kPleased, raccoon::kPleased, 0, 0}},
                  .looks = {{raccoon::kAway, art::nothing()},
                            {raccoon::kComing, kRaccoonDog.look({.rect = tanuki, .fill = kTanukiFill,
                                                                 .caption = "on its way", .badge = "🐾"})},
                            {raccoon::kWaiting, kRaccoonDog.look({.rect = tanuki, .fill = kTanukiFill,
                                                                  .caption = "wants popcorn", .badge = badge::kTap})},
                            {raccoon::kPleased,
                             kRaccoonDog.look({.rect = tanuki, .fill = kDoneFill, .caption = "happy!",
                                               .picture = {{.emoji = "🍿", .cx = 0.78f, .cy = 0.8f, .size = 0.4f}},
                                               .badge = badge::kHappy})}}});
    addHitArea(registry, "st02tanukihmc", {0, 0, kTanukiW - 20, kTanukiH - 20});
    // What it says stands over its head, clear of its picture.
    const rt::Rect sniff{0, -46, kTanukiW, 40};
    add<kTanukiAnim>(registry, {.name = "st02tanukianimmc",
                                .looks = {{1, art::card(sniff, kBusyFill, "sniff, sniff...", false, 18)},
                                          {97, art::card(sniff, kBusyFill, "here it is!", false, 18)}}});

    // --- the sleeping man --------------------------------------------------------------
    const rt::Rect man{0, 0, kManW, kManH};
    add<kTrap>(registry,
               {.name = "st02trapmc",
                .placements = {{"hMc", "st02traphmc", sleeper::kAsleep, sleeper::kFurious, 10, 10},
                               {"", "st02fail4mc", sleeper::kFurious, sleeper::kFurious, 0, 0}},
                .looks = {{sleeper::kAsleep, kMan.look({.rect = man, .fill = kPersonFill, .caption = "asleep",
                                                        .badge = badge::kAsleep})},
                          {sleeper::kGrumpy, kMan.look({.rect = man, .fill = kPersonFill, .caption = "woken, grumpy",
                                                        .badge = badge::kAngry})},
                          {sleeper::kFurious,
                           kMan.look({.rect = man, .fill = kUpsetFill, .caption = "furious!",
                                      .picture = {{.emoji = "🤬", .cx = 0.3f, .cy = 0.3f, .size = 0.34f}},
                                      .badge = badge::kAngry})}}});
    addHitArea(registry, "st02traphmc", {0, 0, kManW - 20, kManH - 20});
    add<kFail4>(registry,
                {.name = "st02fail4mc",
                 .looks = {{1, said({0, -66, kManW, 60}, "\"Leave me\nalone!\"")}}});

    // --- the things to take ------------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    registry.add({.name = "st02shelfmc",
                  .placements = {{"", "st02fpangetmc", 1, 1, kPanX, kPanY}},
                  // the shelf is the board under the pan, its caption clear of it
                  .looks = {{1, art::card({0, kShelfH - 50, kShelfW, 50}, kShelfFill, "shelf")}}});
    add<kFpanGet>(registry, {.name = "st02fpangetmc", .looks = giverLooks(giver, kPan)});
    add<kPopGet>(registry, {.name = "st02popgetmc", .looks = giverLooks(giver, kPopcorn)});

    addItem<Scene, kFpanmc>(registry, content, kPan);
    addItem<Scene, kPopmc>(registry, content, kPopcorn);
}

}  // namespace stages::st02
