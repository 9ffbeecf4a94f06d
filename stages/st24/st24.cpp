#include "stages/st24/st24.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/figures.h"
#include "stages/common/looks.h"

namespace stages::st24 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Frames that mean a state, by object
// =================================================================================

// The box: closed, open on its stove.
namespace box {
enum Frame : int { kClosed = 1, kOpen = 2 };
}
// The stove: empty, the pot on it, the water heating, the hot pot ready to take.
namespace stove {
enum Frame : int { kEmpty = 1, kPotOn = 2, kHeating = 3, kHotPotReady = 4 };
}
// The fridge: closed, open and offering the water, empty.
namespace fridge {
enum Frame : int { kClosed = 1, kOffers = 2, kEmpty = 3 };
}
// The block of ice: frozen, melting under the hot pot, melted, its treasure found.
namespace ice {
enum Frame : int { kFrozen = 1, kMelting = 2, kMelted = 3, kTreasureFound = 4 };
}

// =================================================================================
// Scene
// =================================================================================

std::vector<Scene::Field> Scene::fields() const { return {{"aflag", &aflag}, {"bflag", &bflag}}; }

// =================================================================================
// Items: each is used up on its one target
// =================================================================================

const ItemName kPot{"nabe1mc", 91, "pot", {{.emoji = "🍲"}}};
// No glyph draws a plain bottle of water (the bottle glyph reads as soap): a glass that
// pours, with its drops.
const ItemName kWater{"petmc", 90, "glass of water",
                       {{.emoji = "🫗", .cx = 0.45f, .cy = 0.5f, .size = 0.8f},
                        {.emoji = "💧", .cx = 0.82f, .cy = 0.8f, .size = 0.3f}}};
const ItemName kHotPot{"nabe2mc", 92, "hot pot",
                       {{.emoji = "🍲", .cx = 0.5f, .cy = 0.6f, .size = 0.75f},
                        {.emoji = "♨️", .cx = 0.5f, .cy = 0.18f, .size = 0.35f}}};

const framework::ItemRulesOf<Scene> kNabe1{
    .targets = {{"ybox1.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::aflag), "ybox1.conro", stove::kPotOn, &Scene::bflag)},
};
const framework::ItemRulesOf<Scene> kPet{
    .targets = {{"ybox1.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::bflag), "ybox1.conro", stove::kHeating)},
};
const framework::ItemRulesOf<Scene> kNabe2{
    .targets = {{"kori"}},
    .blocks = {takes<Scene>(0, {}, "kori", ice::kMelting)},
};

// =================================================================================
// Objects by kind
// =================================================================================

const OpenerParams kYBox1{.katya = true, .flag = sets(&Scene::aflag)};
// The stove: the pot on it, the water heating, then the hot pot waits to be taken;
// taking it empties the stove again.
const TouchGiverParams kConro{.item = kHotPot.cls,
                              .windowFrame = kHotPot.windowFrame,
                              .area = "hMc",
                              .armFrame = stove::kHotPotReady,
                              .afterGive = selfTo(stove::kEmpty),
                              .sounds = {{stove::kPotOn, "hipSE"}}};
const StepClipParams kConroStep3{.last = 30, .end = parentTo(stove::kHotPotReady)};

const TouchGiverParams kNabe1Get{.item = kPot.cls, .windowFrame = kPot.windowFrame};
const TwoTouchGiverParams kPetGet{.item = kWater.cls, .windowFrame = kWater.windowFrame, .area = "hMc"};

// The ice melts under the hot pot (85 frames, arrows hidden), then waits for the touch.
const ArmedTargetParams kKori{.armFrame = ice::kMelted, .endFrame = ice::kTreasureFound, .arrows = true, .area = "hMc"};
const StepClipParams kKoriStep2{.last = 85, .sounds = {{10, "jyuwaSE"}, {75, "truSE"}}, .end = parentTo(ice::kMelted)};

namespace {

const rt::Thing kBox{"box", {{.emoji = "📦"}}};
// The stove's flame; what stands on it takes the pan's place.
const rt::Glyph kFlame = figures::kStove.picture.back();
const rt::Glyph kPan = figures::kStove.picture.front();
// A tall white door with frost on it and ice at its foot: a fridge, not a room's door.
const rt::Thing kFridge{"fridge",
                        {{.emoji = "🚪", .cx = 0.42f, .cy = 0.52f, .size = 0.9f},
                         {.emoji = "❄️", .cx = 0.42f, .cy = 0.3f, .size = 0.34f},
                         {.emoji = "🧊", .cx = 0.82f, .cy = 0.84f, .size = 0.3f}}};
const rt::Thing kIce{"block of ice", {{.emoji = "🧊", .size = 0.8f}}};
const rt::Thing kMeltedIce{"melted ice", {{.emoji = "💧", .cx = 0.3f, .cy = 0.7f, .size = 0.35f}}};

void fillContent(framework::StageContent& content) {
    content.hintPages = {
        "The block of ice hides\nsomething. Something hot\nwould melt it.",
        "The box holds a stove.\nPut the pot on it, then\npour in the glass of\nwater from the fridge\n(it opens with one touch).",
        "Open the box, put the pot\non the stove and pour in\nthe water. When it is hot,\ntake the hot pot and put\nit on the ice. Once the\nice has melted, touch it.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st24bgmc",
                               .placements = {{"muki", "st24mukimc", 1, 0, kOnlookerX, kOnlookerY},
                                              {"ybox1", "st24ybox1mc", 1, 0, kBoxX, kBoxY},
                                              {"", "st24nabe1getmc", 1, 0, kPotX, kPotY},
                                              {"", "st24petgetmc", 1, 0, kFridgeX, kFridgeY},
                                              {"kori", "st24korimc", 1, 0, kIceX, kIceY}},
                               .ground = 0xf3e5f5ff});
    // An onlooker that no rule needs.
    registry.add({.name = "st24mukimc",
                  .looks = {{1, bystander(figures::kOldMan, {0, 0, 170, 220}, 0xd7ccc8ff)}}});

    // --- the box and its stove -----------------------------------------------------
    const rt::Rect boxRect{0, 0, kBoxW, kBoxH};
    add<kYBox1>(registry, {.name = "st24ybox1mc",
                           .placements = {{"conro", "st24conromc", box::kOpen, box::kOpen, kStoveX, kStoveY}},
                           .looks = {{box::kClosed, kBox.look({.rect = boxRect, .fill = kWoodFill, .caption = "closed",
                                                               .badge = badge::kTap, .hit = true})},
                                     {box::kOpen, kBox.look({.rect = {0, 0, kBoxW, 60}, .fill = 0xe0c48fff,
                                                             .caption = "open", .fontSize = 16})}}});
    const rt::Rect stoveRect{0, 0, kStoveW, kStoveH};
    constexpr rt::Color kCold = 0xb0bec5ff, kHot = 0xffab91ff;
    // On the stove, the pot stands where the empty stove shows its pan.
    const rt::Glyphs potOn = rt::placed(kPot.glyphs, kPan.cx, kPan.cy, kPan.size);
    auto stoveLook = [&](rt::Color fill, std::string state, rt::Glyphs on, std::string mark = {}) {
        on.insert(on.begin(), kFlame);
        return rt::Thing{figures::kStove.name, std::move(on)}.look({.rect = stoveRect, .fill = fill,
                                                                     .caption = std::move(state),
                                                                     .badge = std::move(mark), .fontSize = 16});
    };
    rt::Glyphs heating = potOn;
    heating.push_back({.emoji = "💧", .cx = 0.2f, .cy = 0.3f, .size = 0.25f});
    heating.push_back({.emoji = "💨", .cx = 0.8f, .cy = 0.22f, .size = 0.25f});
    // Ready, it offers the hot pot: its picture on the stove, its name and a tap.
    rt::Glyphs hotPot{kFlame};
    for (const rt::Glyph& g : rt::placed(kHotPot.glyphs, kPan.cx, kPan.cy - 0.04f, 0.7f)) hotPot.push_back(g);
    add<kConro>(registry,
                {.name = "st24conromc",
                 .placements = {{"hMc", "st24conrohmc", stove::kEmpty, stove::kHotPotReady, 0, 0},
                                {"", "st24conrostep3mc", stove::kHeating, stove::kHeating, 0, 0}},
                 .looks = {{stove::kEmpty, stoveLook(kCold, "empty", {kPan})},
                           {stove::kPotOn, stoveLook(kCold, "pot on it", potOn)},
                           {stove::kHeating, stoveLook(kHot, "water heating", std::move(heating), badge::kBusy)},
                           {stove::kHotPotReady,
                            rt::Thing{kHotPot.caption, hotPot}.look({.rect = stoveRect, .fill = kHot,
                                                                    .caption = "tap to take", .badge = badge::kTap,
                                                                    .fontSize = 16})}}});
    addHitArea(registry, "st24conrohmc", stoveRect);
    // The stove's own picture shows the water heating.
    add<kConroStep3>(registry, {.name = "st24conrostep3mc", .looks = {{1, art::nothing()}}});

    // --- givers --------------------------------------------------------------------
    const rt::Rect pot{0, 0, kPotSize, kPotSize};
    add<kNabe1Get>(registry, {.name = "st24nabe1getmc", .looks = giverLooks(pot, kPot)});
    const rt::Rect fridgeRect{0, 0, kFridgeW, kFridgeH};
    constexpr rt::Color kFridgeFill = 0xe3f2fdff;
    // Open, the fridge offers the water: the glass before its frosted door.
    rt::Glyphs waterInFridge = rt::placed(kFridge.picture, 0.3f, 0.55f, 0.6f);
    for (const rt::Glyph& g : rt::placed(kWater.glyphs, 0.66f, 0.5f, 0.6f)) waterInFridge.push_back(g);
    add<kPetGet>(registry, {.name = "st24petgetmc",
                            .placements = {{"hMc", "st24petgethmc", fridge::kClosed, fridge::kEmpty, 0, 0}},
                            .looks = {{fridge::kClosed, kFridge.look({.rect = fridgeRect, .fill = kFridgeFill,
                                                                      .caption = "closed", .badge = badge::kTap,
                                                                      .fontSize = 18})},
                                      {fridge::kOffers, rt::Thing{kWater.caption, waterInFridge}.look(
                                                            {.rect = fridgeRect, .fill = kGiverFill,
                                                             .caption = "tap to take", .badge = badge::kTap,
                                                             .fontSize = 18})},
                                      {fridge::kEmpty, kFridge.look({.rect = fridgeRect, .fill = kFridgeFill,
                                                                     .caption = "empty", .fontSize = 18})}}});
    addHitArea(registry, "st24petgethmc", fridgeRect);

    // --- the ice -------------------------------------------------------------------
    const rt::Rect iceRect{0, 0, kIceW, kIceH};
    constexpr rt::Color kIceFill = 0xb3e5fcff;
    const rt::Glyph shines{.emoji = "💎", .cx = 0.55f, .cy = 0.45f, .size = 0.5f};
    add<kKori>(registry,
               {.name = "st24korimc",
                .placements = {{"hMc", "st24korihmc", ice::kFrozen, ice::kTreasureFound, 0, 0},
                               {"", "st24koristep2mc", ice::kMelting, ice::kMelting, 0, 0},
                               // at its left, clear of it
                               {"", "clearcuemc", ice::kTreasureFound, ice::kTreasureFound, -200, 100}},
                .looks = {{ice::kFrozen, kIce.look({.rect = iceRect, .fill = kIceFill})},
                          {ice::kMelting, kIce.look({.rect = iceRect, .fill = kIceFill, .caption = "melting...",
                                         .picture = rt::placed(kHotPot.glyphs, 0.5f, 0.28f, 0.45f), .badge = badge::kBusy})},
                          {ice::kMelted, kMeltedIce.look({.rect = iceRect, .fill = 0xe1f5feff,
                                                          .caption = "something shines\ninside: tap it",
                                                          .picture = {shines}, .badge = badge::kTap})},
                          {ice::kTreasureFound,
                           kMeltedIce.look({.rect = iceRect, .fill = kDoneFill, .caption = "treasure found!",
                                            .picture = {shines, {.emoji = "✨", .cx = 0.82f, .cy = 0.25f, .size = 0.3f}},
                                            .badge = badge::kHappy, .fontSize = 18})}}});
    addHitArea(registry, "st24korihmc", iceRect);
    const rt::Rect note{-190, 10, 180, 40};  // at the ice's left, clear of its caption
    add<kKoriStep2>(registry, {.name = "st24koristep2mc",
                               .looks = {{1, art::card(note, kBusyFill, "the hot pot sits...", false, 18)},
                                         {10, art::card(note, kBusyFill, "sizzle!", false, 18)},
                                         {75, art::card(note, kBusyFill, "drip, drip...", false, 18)},
                                         {85, art::nothing()}}});

    addItem<Scene, kNabe1>(registry, content, kPot);
    addItem<Scene, kPet>(registry, content, kWater);
    addItem<Scene, kNabe2>(registry, content, kHotPot);
}

}  // namespace stages::st24
