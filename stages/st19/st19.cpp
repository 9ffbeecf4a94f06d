#include "stages/st19/st19.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st19 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// What each object's frames mean
// =================================================================================

// The horse: hungry, or eating at trough 1, 2 or 3 (each an eating animation of its own).
namespace horse {
enum Frame : int { kHungry = 1, kEatingAt1 = 2, kEatingAt2 = 3, kEatingAt3 = 4 };
}
// An eating animation: the horse eats, then is done with that trough.
namespace eating {
enum Frame : int { kEating = 1, kDone = 30 };
}
// The horse's mouth: left alone, or biting the hand that held a carrot to it.
namespace mouth {
enum Frame : int { kLeftAlone = 1, kBites = 2 };
}
// A trough: empty, a carrot in it while the horse eats, then eaten up.
namespace trough {
enum Frame : int { kEmpty = 1, kCarrotIn = 2, kEaten = 30 };
}
// The gate: shut, or opened when the horse is full and you ride out.
namespace gate {
enum Frame : int { kShut = 1, kOpen = 2 };
}

// =================================================================================
// Scene and its touch rule
// =================================================================================

// The gate answers only once the horse is full; before that a touch does nothing and
// the gate goes on listening.
void Scene::dBoxTouchEnd() {
    if (!cflag) return;
    show("dBox", gate::kOpen);
    Reset();
}

// =================================================================================
// The carrot: three troughs in turn, and the mouth
// =================================================================================

namespace {

// A trough takes a carrot while its turn is open: it plays its feeding, the horse shows
// the eating animation of that trough, and the carrot is used up.
framework::BlockOf<Scene> feeds(int number, horse::Frame eatingThere, std::function<bool(const Scene&)> open) {
    const std::string path = "t" + std::to_string(number);
    return {number - 1, std::move(open), [path, eatingThere](Scene& s, framework::Item& carrot) {
                s.playFrom(path, trough::kCarrotIn);
                s.show("uma", eatingThere);
                carrot.use();
            }};
}

}  // namespace

// The mouth test is refreshed only while the horse is not eating: a carrot that was over
// the mouth when an eating animation began still counts as over it until the end.
const framework::ItemRulesOf<Scene> kNinjin{
    .targets = {{"t1.hMc"}, {"t2.hMc"}, {"t3.hMc"},
                {"uma.body.kuti.hMc", notYet(&Scene::uflag)}},
    .blocks = {feeds(1, horse::kEatingAt1, notYet(&Scene::aflag)),
               feeds(2, horse::kEatingAt2, [](const Scene& s) { return s.aflag && !s.bflag; }),
               feeds(3, horse::kEatingAt3, [](const Scene& s) { return s.bflag && !s.cflag; }),
               shows<Scene>(3, {}, "uma.body.kuti", mouth::kBites)},
};

// =================================================================================
// Objects by kind
// =================================================================================

const ItemName kCarrot{"ninjinmc", 109, "carrot", {{.emoji = "🥕"}}};
// A carrot giver answers a touch anywhere on itself; the second one only on its hMc.
const TouchGiverParams kNinjinGet{.item = kCarrot.cls, .windowFrame = kCarrot.windowFrame};
const TouchGiverParams kNinjinGetByArea{.item = kCarrot.cls, .windowFrame = kCarrot.windowFrame, .area = "hMc"};

// Each eating animation marks the horse busy from its first frame and, at its last,
// sets its own feeding flag, which opens the next trough.
namespace {
StepClipParams eatsAndSets(bool Scene::*fed) {
    return {.last = eating::kDone,
            .actions = {{eating::kEating, sets(&Scene::uflag)}},
            .end = both(sets(fed), sets(&Scene::uflag, false))};
}
}  // namespace
const StepClipParams kBody1 = eatsAndSets(&Scene::aflag);
const StepClipParams kBody2 = eatsAndSets(&Scene::bflag);
const StepClipParams kBody3 = eatsAndSets(&Scene::cflag);

// The mouth: frame 2 ends play and holds the bite.
const ObjectParams kKuti{.last = mouth::kBites, .endsPlayAt = {mouth::kBites}};
// Both ways of getting too close end on the same picture.
const FailClipParams kFail29{.last = 30, .picture = 29};

// A trough rests until a carrot goes in, then plays its feeding once.
const ObjectParams kTrough{.last = trough::kEaten, .plays = true, .stops = {trough::kEmpty}};

// The tail: pulling it gets the player kicked.
const TouchTrapParams kTrap{.area = ""};

namespace {

constexpr rt::Color kHorse = 0xd9b38cff, kTroughFill = 0xa7c4d9ff, kBasket = 0xd8c29aff;

// The horse faces left, its head by the mouth in the card's top left corner.
const rt::Thing kHorseThing{"horse", {{.emoji = "🐎", .cx = 0.52f, .cy = 0.5f, .size = 0.9f}}};
const rt::Glyph kEating{.emoji = "🥕", .cx = 0.12f, .cy = 0.5f, .size = 0.25f};
const rt::Thing kGate{"gate", {{.emoji = "🚧", .cy = 0.5f, .size = 0.8f}}};

// A trough is a long wooden box with hay in it, and its number.
const rt::Glyphs kTroughPicture{{.emoji = "🌾", .cx = 0.36f, .cy = 0.4f, .size = 0.45f},
                                {.emoji = "🌾", .cx = 0.6f, .cy = 0.4f, .size = 0.45f},
                                {.emoji = "🟫", .cx = 0.29f, .cy = 0.76f, .size = 0.34f},
                                {.emoji = "🟫", .cx = 0.5f, .cy = 0.76f, .size = 0.34f},
                                {.emoji = "🟫", .cx = 0.71f, .cy = 0.76f, .size = 0.34f}};
struct TroughName {
    const char* cls;
    rt::Thing thing;
    const char* number;
};
const TroughName kTroughs[] = {{"st19t1mc", {"trough 1", kTroughPicture}, "1️⃣"},
                               {"st19t2mc", {"trough 2", kTroughPicture}, "2️⃣"},
                               {"st19t3mc", {"trough 3", kTroughPicture}, "3️⃣"}};

// The shut gate says whether it answers yet: not until the horse has eaten its third
// carrot.
rt::Look drawGate(const rt::Clip& clip) {
    const auto* s = clip.ancestor<Scene>();
    if (clip.currentFrame() != gate::kShut || !s) return *clip.def().lookAt(clip.currentFrame());
    const rt::Rect r{0, 0, layout::kGateW, layout::kGateH};
    return s->cflag ? kGate.look({.rect = r, .fill = kWoodFill, .caption = "tap to ride out", .badge = badge::kTap,
                                  .hit = true})
                    : kGate.look({.rect = r, .fill = kWoodFill, .caption = "opens once the\nhorse is full",
                                  .badge = badge::kLocked, .hit = true});
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st19bgmc",
                               .placements = {{"uma", "st19umamc", 1, 2, kHorseX, kHorseY},
                                              {"t1", "st19t1mc", 1, 2, kTrough1X, kTrough1Y},
                                              {"t2", "st19t2mc", 1, 2, kTrough2X, kTrough2Y},
                                              {"t3", "st19t3mc", 1, 2, kTrough3X, kTrough3Y},
                                              {"dBox", "st19dboxmc", 1, 2, kGateX, kGateY},
                                              {"", "st19basketmc", 1, 2, kBasketX, kBasketY},
                                              {"", "st19ninjinget2mc", 1, 2, kGiver2X, kGiver2Y},
                                              {"", "st19ninjinget3mc", 1, 2, kGiver3X, kGiver3Y},
                                              {"", "st19trapmc", 1, 2, kTailX, kTailY}},
                               .ground = 0xe6efd8ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the horse: a body per frame, each with its mouth ------------------------
    const rt::Rect body{0, 0, kHorseW, kHorseH};
    const rt::Rect mouthArea{0, 0, kMouthW, kMouthH};
    registry.add({.name = "st19umamc",
                  .frames = 4,
                  .placements = {{"body", "st19body0mc", horse::kHungry, horse::kHungry, 0, 0},
                                 {"body", "st19body1mc", horse::kEatingAt1, horse::kEatingAt1, 0, 0},
                                 {"body", "st19body2mc", horse::kEatingAt2, horse::kEatingAt2, 0, 0},
                                 {"body", "st19body3mc", horse::kEatingAt3, horse::kEatingAt3, 0, 0}}});
    registry.add({.name = "st19body0mc",
                  .placements = {{"kuti", "st19kutimc", 1, 1, kMouthX, kMouthY}},
                  .looks = {{1, kHorseThing.look({.rect = body, .fill = kHorse, .caption = "hungry: trough 1",
                                                  .badge = badge::kHungry})}}});
    auto eatingAt = [&](const char* name, const char* at, const char* after, const std::string& afterBadge) {
        return rt::ClipDef{.name = name,
                           .placements = {{"kuti", "st19kutimc", eating::kEating, eating::kDone, kMouthX, kMouthY}},
                           .looks = {{eating::kEating, kHorseThing.look({.rect = body, .fill = kBusyFill,
                                                                         .caption = std::string("eating at ") + at,
                                                                         .picture = {kEating}, .badge = badge::kBusy})},
                                     {eating::kDone, kHorseThing.look({.rect = body, .fill = kHorse, .caption = after,
                                                                       .badge = afterBadge})}}};
    };
    add<kBody1>(registry, eatingAt("st19body1mc", "trough 1", "wants more: trough 2", badge::kHungry));
    add<kBody2>(registry, eatingAt("st19body2mc", "trough 2", "wants more: trough 3", badge::kHungry));
    add<kBody3>(registry, eatingAt("st19body3mc", "trough 3", "full at last", badge::kHappy));
    // The mouth is the horse's own head in its picture: only its touch area lies there.
    add<kKuti>(registry, {.name = "st19kutimc",
                          .placements = {{"hMc", "st19kutihmc", mouth::kLeftAlone, mouth::kBites, 0, 0},
                                         {"", "st19fail29mc", mouth::kBites, mouth::kBites, -kMouthX, kSaidY - kMouthY}}});
    addHitArea(registry, "st19kutihmc", mouthArea);
    add<kFail29>(registry, {.name = "st19fail29mc",
                            .looks = {{1, art::card({0, 0, kHorseW, kSaidH}, kFailFill, "CHOMP! It bit your hand!",
                                                    false, 20)}}});

    // --- the troughs ------------------------------------------------------------
    const rt::Rect troughCard{0, 0, kTroughW, kTroughH};
    for (const TroughName& t : kTroughs) {
        auto look = [&](rt::Color fill, const char* state, rt::Glyphs added) {
            return t.thing.look({.rect = troughCard, .fill = fill, .caption = state, .picture = std::move(added),
                                 .badge = t.number, .fontSize = 18});
        };
        add<kTrough>(registry,
                     {.name = t.cls,
                      .placements = {{"hMc", "st19troughhmc", trough::kEmpty, trough::kEaten, 0, 0}},
                      .looks = {{trough::kEmpty, look(kTroughFill, "empty", {})},
                                {trough::kCarrotIn,
                                 look(kBusyFill, "carrot in", {{.emoji = "🥕", .cx = 0.5f, .cy = 0.5f, .size = 0.5f}})},
                                {trough::kEaten, look(kTroughFill, "eaten", {})}}});
    }
    addHitArea(registry, "st19troughhmc", troughCard);

    // --- the gate ---------------------------------------------------------------
    // Only the shut gate takes a touch: once it opens, play has ended.
    const rt::Rect gateCard{0, 0, kGateW, kGateH};
    addDrawnThing<&drawGate>(registry,
                             {.name = "st19dboxmc",
                              .frames = 2,
                              .placements = {{"", "clearcuemc", gate::kOpen, gate::kOpen, kCueX, kCueY}},
                              .looks = {{gate::kShut, kGate.look({.rect = gateCard, .fill = kWoodFill, .hit = true})},
                                        {gate::kOpen, rt::look({.rect = gateCard, .fill = kDoneFill,
                                                                .caption = "gate (open)\nyou rode out!",
                                                                .picture = {{.emoji = "🏇", .size = 0.8f}},
                                                                .badge = badge::kDone})}}});

    // --- the carrots ------------------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    // The basket shows itself in its top right corner, beside its name.
    registry.add({.name = "st19basketmc",
                  .placements = {{"", "st19basketcapmc", 1, 1, 0, 0}, {"", "st19ninjinget1mc", 1, 1, 20, 70}},
                  .looks = {{1, rt::look({.rect = {0, 0, kBasketW, kBasketH}, .fill = kBasket, .badge = "🧺"})}}});
    // The basket's name sits on a strip along its top edge, above the carrot it holds.
    registry.add({.name = "st19basketcapmc",
                  .looks = {{1, art::card({0, 0, kBasketW - 70, 60}, kBasket, "basket", false, 20)}}});
    add<kNinjinGet>(registry, {.name = "st19ninjinget1mc", .looks = giverLooks(giver, kCarrot)});
    auto looks2 = giverLooks(giver, kCarrot);
    for (auto& [f, l] : looks2) l.hit = false;  // it is touched through its hMc
    add<kNinjinGetByArea>(registry, {.name = "st19ninjinget2mc",
                                .placements = {{"hMc", "st19giverhmc", 1, 2, 0, 0}},
                                .looks = looks2});
    addHitArea(registry, "st19giverhmc", giver);
    add<kNinjinGet>(registry, {.name = "st19ninjinget3mc", .looks = giverLooks(giver, kCarrot)});

    // --- the tail ---------------------------------------------------------------
    // The tail is the horse's own, at the back of its picture: only its touch area lies
    // there.
    const rt::Rect tail{0, 0, kTailW, kTailH};
    add<kTrap>(registry, {.name = "st19trapmc",
                          .placements = {{"", "st19fail29bmc", 2, 2, kHorseX - kTailX, kHorseY + kSaidY - kTailY}},
                          .looks = {{1, art::hitArea(tail)}}});
    add<kFail29>(registry, {.name = "st19fail29bmc",
                             .looks = {{1, art::card({0, 0, kHorseW, kSaidH}, kFailFill, "KICK! It kicked you!",
                                                     false, 20)}}});

    addItem<Scene, kNinjin>(registry, content, kCarrot);

    // What the game-over panel and the hint panel say for this stage.
    content.failurePictures = {{29, {.glyphs = {{.emoji = "🐎", .cx = 0.32f, .cy = 0.45f, .size = 0.6f},
                                                {.emoji = "💥", .cx = 0.68f, .cy = 0.32f, .size = 0.32f},
                                                {.emoji = "🤕", .cx = 0.76f, .cy = 0.68f, .size = 0.42f}},
                                     .caption = "You got too close\nto the horse"}}};
    content.hintPages = {
        "The horse is hungry,\nbut it eats only from\nits troughs. Keep your\nhands off its mouth\nand its tail.",
        "The troughs take one\ncarrot each, in the\norder 1, 2, 3. Let the\nhorse finish eating\nbefore the next one.",
        "Take the three carrots.\nPut one in trough 1 and\nwait until the horse has\neaten it; then trough 2,\n"
        "wait; then trough 3,\nwait. Then tap the gate.",
    };
}

}  // namespace stages::st19
