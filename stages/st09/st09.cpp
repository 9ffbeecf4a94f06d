#include "stages/st09/st09.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st09 {

namespace art = framework::art;
using namespace stages::common;

// The wrestler's frames: at rest, eating a meal, on the pill, in the bout.
namespace wrestler {
enum Frame : int { kAtRest = 1, kEating = 2, kOnADiet = 3, kInTheBout = 4 };
}
// His build's frames, one a meal eaten to its end.
namespace build {
enum Frame : int { kThin = 1, kOneMeal = 2, kTwoMeals = 3, kHuge = 4 };
}
// The gong's frames: waiting to start the bout, and the bout it started.
namespace gong {
enum Frame : int { kStartsTheBout = 1, kLost = 2, kWon = 3, kLostOnADiet = 4 };
}

// =================================================================================
// Scene and its touch rule: the gong
// =================================================================================

// The bout starts whatever the wrestler is doing: after the pill it is lost the long
// way, after the third meal it is won, otherwise lost.
void Scene::dBoxTouchEnd() {
    show("syu", wrestler::kInTheBout);
    show("dBox", cflag ? gong::kLostOnADiet : bflag ? gong::kWon : gong::kLost);
    Reset();
}

// =================================================================================
// Items: both go to the wrestler
// =================================================================================

const ItemName kRiceBall{"danmc", 122, "rice ball", {{.emoji = "🍙"}}};
const ItemName kPill{"yasemc", 121, "diet pill", {{.emoji = "💊"}}};

// A rice ball starts a meal (nothing while a meal runs) and comes
// back to the bar, except the one after two meals, which is eaten up. After the pill
// rice balls do nothing.
const framework::ItemRulesOf<Scene> kDanmc{
    .targets = {{"syu"}},
    .blocks = {{0, notYet(&Scene::cflag),
                [](Scene& s, framework::Item& item) {
                    s.show("syu", wrestler::kEating);
                    if (!s.aflag) return;
                    s.bflag = true;
                    item.use();
                }}},
};
// The pill cuts a meal short (that meal is not counted); after the third meal it is
// refused.
const framework::ItemRulesOf<Scene> kYasemc{
    .targets = {{"syu"}},
    .blocks = {takes<Scene>(0, notYet(&Scene::bflag), "syu", wrestler::kOnADiet, &Scene::cflag)},
};

// =================================================================================
// Objects by kind
// =================================================================================

namespace {

// The wrestler a step of his plays in; his counter is the meals eaten to their end (0 to 3).
Kind* wrestlerOf(const Kind& step) { return dynamic_cast<Kind*>(step.parent()); }

int mealsOf(const Kind& step) {
    const Kind* syu = wrestlerOf(step);
    return syu ? syu->counter : 0;
}

}  // namespace

// syu: at rest it shows the arrows and its build by the meals eaten; eating hides the
// arrows.
const ObjectParams kWrestler{
    .last = 4,
    .actions = {{wrestler::kAtRest, both(arrowsOn(), [](Kind& k) { k.showChild("body", build::kThin + k.counter); })},
                {wrestler::kEating, arrowsOff()}}};
// body: after two meals the next rice ball is the last.
const ObjectParams kBuild{.last = 4, .actions = {{build::kTwoMeals, sets(&Scene::aflag)}}};
// A meal: 30 frames, then one more meal eaten and the wrestler back at rest. Showing
// the rest frame removes this clip; the runtime keeps it alive until its end returns.
const StepClipParams kMeal{.last = 30, .end = [](Kind& k) {
                               if (Kind* syu = wrestlerOf(k)) {
                                   ++syu->counter;
                                   syu->gotoAndStop(wrestler::kAtRest);
                               }
                           }};
// The pill: the wrestler slims down, his build as the meals eaten left it.
const StepClipParams kSlimming{.last = 51,
                               .hidesArrows = true,
                               .sounds = {{1, "ninSE"}},
                               .actions = {{1, [](Kind& k) { k.showChild("body", build::kThin + mealsOf(k)); }}}};

const FailClipParams kFail10{.last = 30, .picture = 10};
const FailClipParams kFail10b{.last = 60, .picture = 10, .sounds = {{11, "ninSE"}}};

const TouchGiverParams kGetRiceBall{.item = kRiceBall.cls, .windowFrame = kRiceBall.windowFrame};
const TouchGiverParams kGetPill{.item = kPill.cls, .windowFrame = kPill.windowFrame};

namespace {

constexpr rt::Color kWrestlerFill = 0xf0d0b8ff, kGongFill = 0xe0c060ff, kTableFill = 0xd9c9a8ff,
                    kBodyFill = 0xf7e3d3ff;

// The wrestler's picture sits above his build, which is a card of its own.
const rt::Thing kWrestlerThing{"wrestler", {{.emoji = "🤼‍♂️", .cx = 0.4f, .cy = 0.22f, .size = 0.4f}}};
// A gong: a golden disc hung in its frame, and the mallet that strikes it.
const rt::Thing kGong{"gong", {{.emoji = "⛩️", .cx = 0.45f, .cy = 0.5f, .size = 0.8f},
                               {.emoji = "🟡", .cx = 0.45f, .cy = 0.62f, .size = 0.34f},
                               {.emoji = "🔨", .cx = 0.86f, .cy = 0.72f, .size = 0.26f}}};

// His build counts the meals he has eaten to their end: a rice ball for each.
std::map<int, rt::Look> buildLooks() {
    const rt::Rect body{0, 0, layout::kBodyW, layout::kBodyH};
    auto card = [&](rt::Color fill, const char* words, rt::Glyphs glyphs) {
        return rt::look({.rect = body, .fill = fill, .caption = words, .picture = std::move(glyphs), .fontSize = 18});
    };
    const rt::Glyph ball{.emoji = "🍙", .size = 0.95f};
    auto at = [&](float cx) {
        rt::Glyph g = ball;
        g.cx = cx;
        return g;
    };
    return {{build::kThin, card(kBodyFill, "thin: no meal yet", {{.emoji = "🪶", .size = 0.95f}})},
            {build::kOneMeal, card(kBodyFill, "heavier: 1 meal", {at(0.5f)})},
            {build::kTwoMeals, card(kBodyFill, "heavier: 2 meals", {at(0.38f), at(0.62f)})},
            {build::kHuge, card(kDoneFill, "huge: 3 meals!", {at(0.26f), at(0.5f), at(0.74f)})}};
}

void fillContent(framework::StageContent& content) {
    content.failurePictures = {{10, {.glyphs = {{.emoji = "🪶", .cx = 0.15f, .cy = 0.25f, .size = 0.26f},
                                                {.emoji = "🤼‍♂️", .cx = 0.5f, .cy = 0.55f, .size = 0.6f},
                                                {.emoji = "💨", .cx = 0.84f, .cy = 0.5f, .size = 0.3f}},
                                     .caption = "The wrestler was\ntoo light to win"}}};
    content.hintPages = {
        "The wrestler is too light\nto win. Feed him up before\nyou strike the gong.",
        "Give him the rice ball\nthree times, and let him\nfinish each meal. The diet\npill does the opposite.",
        "Drop the rice ball on the\nwrestler, wait until he has\neaten it, and do that three\ntimes in all. Then strike\nthe gong. Never give him\nthe diet pill.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st09bgmc",
                               .placements = {{"syu", "st09syumc", 1, 2, kWrestlerX, kWrestlerY},
                                              {"dBox", "st09dboxmc", 1, 2, kGongX, kGongY},
                                              {"", "st09tablemc", 1, 2, kTableX, kTableY},
                                              {"", "st09yasegetmc", 1, 2, kPillX, kPillY}},
                               .ground = 0xf2ece0ff},
                    {.touchPoints = false, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};

    // --- the wrestler --------------------------------------------------------------
    const rt::Rect wrestlerCard{0, 0, kWrestlerW, kWrestlerH};
    const rt::Rect strip{0, kWrestlerNoteY, kWrestlerW, kNoteH};
    // Nothing listens on him: what he gets is dropped on him.
    auto wrestlerLook = [&](const char* state, const std::string& badge, rt::Glyphs more = {}) {
        return kWrestlerThing.look(
            {.rect = wrestlerCard, .fill = kWrestlerFill, .caption = state, .picture = std::move(more), .badge = badge});
    };
    add<kWrestler>(registry, {.name = "st09syumc",
                              .placements = {{"body", "st09bodymc", wrestler::kAtRest, wrestler::kAtRest, kBodyX,
                                              kBodyY},
                                             {"", "st09syustep2mc", wrestler::kEating, wrestler::kEating, 0, 0},
                                             {"", "st09syustep3mc", wrestler::kOnADiet, wrestler::kOnADiet, 0, 0}},
                              .looks = {{wrestler::kAtRest, wrestlerLook("", "")},
                                        // what he takes in, beside him and clear of the badge
                                        {wrestler::kEating,
                                         wrestlerLook("eating", badge::kBusy,
                                                      {{.emoji = "🍙", .cx = 0.62f, .cy = 0.3f, .size = 0.18f}})},
                                        {wrestler::kOnADiet,
                                         wrestlerLook("on a diet", badge::kNo,
                                                      {{.emoji = "💊", .cx = 0.62f, .cy = 0.3f, .size = 0.18f}})},
                                        {wrestler::kInTheBout, wrestlerLook("in the bout", "")}}});
    add<kBuild>(registry, {.name = "st09bodymc", .looks = buildLooks()});
    registry.add({.name = "st09bodypicmc", .frames = 4, .looks = buildLooks()});
    add<kMeal>(registry, {.name = "st09syustep2mc",
                          .looks = {{1, art::card(strip, kBusyFill, "munch munch...", false, 18)}}});
    add<kSlimming>(registry, {.name = "st09syustep3mc",
                              .placements = {{"body", "st09bodypicmc", 1, 51, kBodyX, kBodyY}},
                              .looks = {{1, art::card(strip, kBusyFill, "slimming down...", false, 18)},
                                        {51, art::card(strip, kFailFill, "will eat no more", false, 18)}}});

    // --- the gong ------------------------------------------------------------------
    const rt::Rect gongCard{0, 0, kGongW, kGongH};
    const rt::Rect banner{kGongNoteX, kGongNoteY, kGongNoteW, kGongNoteH};
    const rt::Thing struck = kGong.placed(0.5f, 0.32f, 0.6f);
    const rt::Glyphs bong{{.emoji = "💥", .cx = 0.12f, .cy = 0.2f, .size = 0.24f}};
    auto struckLook = [&](rt::Color fill) {
        return struck.look({.rect = gongCard, .fill = fill, .caption = "BONG!", .picture = bong});
    };
    registry.add({.name = "st09dboxmc",
                  .frames = 4,
                  .placements = {{"", "st09fail10mc", gong::kLost, gong::kLost, 0, 0},
                                 {"", "clearcuemc", gong::kWon, gong::kWon, kGongCueX, kGongCueY},
                                 {"", "st09fail10bmc", gong::kLostOnADiet, gong::kLostOnADiet, 0, 0}},
                  // struck once, it ends play, and the scene listens on it no more
                  .looks = {{gong::kStartsTheBout,
                             kGong.look({.rect = gongCard, .fill = kGongFill, .caption = "starts the bout", .hit = true})},
                            {gong::kLost, struckLook(kGongFill)},
                            {gong::kWon, struckLook(kDoneFill)},
                            {gong::kLostOnADiet, struckLook(kGongFill)}}});
    add<kFail10>(registry,
                 {.name = "st09fail10mc", .looks = {{1, art::card(banner, kFailFill, "wrestler pushed out!", false, 16)}}});
    add<kFail10b>(registry,
                  {.name = "st09fail10bmc",
                   .looks = {{1, art::card(banner, kFailFill, "too thin: pushed out!", false, 16)}}});

    // --- givers --------------------------------------------------------------------
    // The table's picture sits above the rice ball it holds; it needs no words.
    registry.add({.name = "st09tablemc",
                  .placements = {{"", "st09dangetmc", 1, 1, kTableGiverX, kTableGiverY}},
                  .looks = {{1, rt::look({.rect = {0, 0, kTableW, kTableH}, .fill = kTableFill,
                                          .picture = {{.emoji = "🍽️", .cy = 0.14f, .size = 0.4f}}})}}});
    add<kGetRiceBall>(registry, {.name = "st09dangetmc", .looks = giverLooks(giver, kRiceBall)});
    add<kGetPill>(registry, {.name = "st09yasegetmc", .looks = giverLooks(giver, kPill)});

    addItem<Scene, kDanmc>(registry, content, kRiceBall);
    addItem<Scene, kYasemc>(registry, content, kPill);
}

}  // namespace stages::st09
