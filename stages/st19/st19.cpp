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
// Scene and its touch rule
// =================================================================================

// The gate answers only once the horse is full; before that a touch does nothing and
// the gate goes on listening.
void Scene::dBoxTouchEnd() {
    if (!cflag) return;
    show("dBox", 2);
    Reset();
}

// =================================================================================
// The carrot: three troughs in turn, and the mouth
// =================================================================================

namespace {

// A trough takes a carrot while its turn is open: it plays its feeding, the horse shows
// the eating animation of that trough, and the carrot is used up.
framework::BlockOf<Scene> feeds(int trough, std::function<bool(const Scene&)> open) {
    const std::string path = "t" + std::to_string(trough);
    return {trough - 1, std::move(open), [path, trough](Scene& s, framework::Item& carrot) {
                s.playFrom(path, 2);
                s.show("uma", trough + 1);
                carrot.use();
            }};
}

}  // namespace

// The mouth test is refreshed only while the horse is not eating: a carrot that was over
// the mouth when an eating animation began still counts as over it until the end.
const framework::ItemRulesOf<Scene> kNinjin{
    .targets = {{"t1.hMc"}, {"t2.hMc"}, {"t3.hMc"},
                {"uma.body.kuti.hMc", notYet(&Scene::uflag)}},
    .blocks = {feeds(1, notYet(&Scene::aflag)),
               feeds(2, [](const Scene& s) { return s.aflag && !s.bflag; }),
               feeds(3, [](const Scene& s) { return s.bflag && !s.cflag; }),
               shows<Scene>(3, {}, "uma.body.kuti", 2)},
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
    return {.last = 30, .actions = {{1, sets(&Scene::uflag)}}, .end = both(sets(fed), sets(&Scene::uflag, false))};
}
}  // namespace
const StepClipParams kBody1 = eatsAndSets(&Scene::aflag);
const StepClipParams kBody2 = eatsAndSets(&Scene::bflag);
const StepClipParams kBody3 = eatsAndSets(&Scene::cflag);

// The mouth: frame 2 ends play and holds the bite.
const ObjectParams kKuti{.last = 2, .endsPlayAt = {2}};
// Both ways of getting too close end on the same picture.
const FailClipParams kFail29{.last = 30, .picture = 29};

// A trough rests until a carrot goes in, then plays its feeding once.
const ObjectParams kTrough{.last = 30, .plays = true, .stops = {1}};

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

// The gate says whether it answers yet: shut until the horse has eaten its third carrot.
class Gate : public rt::Clip {
public:
    [[nodiscard]] const rt::Look* look() const override {
        const auto* s = ancestor<Scene>();
        if (currentFrame() != 1 || !s) return rt::Clip::look();
        const rt::Rect r{0, 0, layout::kGateW, layout::kGateH};
        look_ = s->cflag ? kGate.look({.rect = r, .fill = kWoodFill, .caption = "tap to ride out", .badge = badge::kTap, .hit = true})
                         : kGate.look({.rect = r, .fill = kWoodFill, .caption = "opens once the\nhorse is full",
                                       .badge = badge::kLocked,
                                       .hit = true});
        return &look_;
    }

private:
    mutable rt::Look look_;
};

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
    const rt::Rect mouth{0, 0, kMouthW, kMouthH};
    registry.add({.name = "st19umamc",
                  .frames = 4,
                  .placements = {{"body", "st19body0mc", 1, 1, 0, 0},
                                 {"body", "st19body1mc", 2, 2, 0, 0},
                                 {"body", "st19body2mc", 3, 3, 0, 0},
                                 {"body", "st19body3mc", 4, 4, 0, 0}}});
    registry.add({.name = "st19body0mc",
                  .placements = {{"kuti", "st19kutimc", 1, 1, kMouthX, kMouthY}},
                  .looks = {{1, kHorseThing.look({.rect = body, .fill = kHorse, .caption = "hungry: trough 1",
                                                  .badge = badge::kHungry})}}});
    auto eating = [&](const char* name, const char* trough, const char* after, const std::string& afterBadge) {
        return rt::ClipDef{.name = name,
                           .placements = {{"kuti", "st19kutimc", 1, 30, kMouthX, kMouthY}},
                           .looks = {{1, kHorseThing.look({.rect = body, .fill = kBusyFill,
                                                           .caption = std::string("eating at ") + trough,
                                                           .picture = {kEating}, .badge = badge::kBusy})},
                                     {30, kHorseThing.look({.rect = body, .fill = kHorse, .caption = after,
                                                            .badge = afterBadge})}}};
    };
    add<kBody1>(registry, eating("st19body1mc", "trough 1", "wants more: trough 2", badge::kHungry));
    add<kBody2>(registry, eating("st19body2mc", "trough 2", "wants more: trough 3", badge::kHungry));
    add<kBody3>(registry, eating("st19body3mc", "trough 3", "full at last", badge::kHappy));
    // The mouth is the horse's own head in its picture: only its touch area lies there.
    add<kKuti>(registry, {.name = "st19kutimc",
                          .placements = {{"hMc", "st19kutihmc", 1, 2, 0, 0},
                                         {"", "st19fail29mc", 2, 2, -kMouthX, kSaidY - kMouthY}}});
    addHitArea(registry, "st19kutihmc", mouth);
    add<kFail29>(registry, {.name = "st19fail29mc",
                            .looks = {{1, art::card({0, 0, kHorseW, kSaidH}, kFailFill, "CHOMP! It bit your hand!",
                                                    false, 20)}}});

    // --- the troughs ------------------------------------------------------------
    const rt::Rect trough{0, 0, kTroughW, kTroughH};
    for (const TroughName& t : kTroughs) {
        auto look = [&](rt::Color fill, const char* state, rt::Glyphs added) {
            return t.thing.look({.rect = trough, .fill = fill, .caption = state, .picture = std::move(added),
                                 .badge = t.number, .fontSize = 18});
        };
        add<kTrough>(registry, {.name = t.cls,
                                .placements = {{"hMc", "st19troughhmc", 1, 30, 0, 0}},
                                .looks = {{1, look(kTroughFill, "empty", {})},
                                          {2, look(kBusyFill, "carrot in", {{.emoji = "🥕", .cx = 0.5f, .cy = 0.5f, .size = 0.5f}})},
                                          {30, look(kTroughFill, "eaten", {})}}});
    }
    addHitArea(registry, "st19troughhmc", trough);

    // --- the gate ---------------------------------------------------------------
    const rt::Rect gate{0, 0, kGateW, kGateH};
    registry.add<Gate>({.name = "st19dboxmc",
                        .frames = 2,
                        .placements = {{"", "clearcuemc", 2, 2, 0, 0}},
                        .looks = {{1, kGate.look({.rect = gate, .fill = kWoodFill, .hit = true})},
                                  {2, rt::look({.rect = gate, .fill = kDoneFill, .caption = "gate (open)\nyou rode out!",
                                                .picture = {{.emoji = "🏇", .size = 0.8f}}, .badge = badge::kDone, .hit = true})}}});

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
