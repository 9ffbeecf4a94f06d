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
// Scene
// =================================================================================

std::vector<Scene::Field> Scene::fields() const { return {{"aflag", &aflag}, {"bflag", &bflag}}; }

// =================================================================================
// Items: each is used up on its one target
// =================================================================================

const ItemName kPot{"nabe1mc", 91, "pot"};
const ItemName kBottle{"petmc", 90, "bottle of water"};
const ItemName kHotPot{"nabe2mc", 92, "hot pot"};

const framework::ItemRulesOf<Scene> kNabe1{
    .targets = {{"ybox1.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::aflag), "ybox1.conro", 2, &Scene::bflag)},
};
const framework::ItemRulesOf<Scene> kPet{
    .targets = {{"ybox1.conro"}},
    .blocks = {takes<Scene>(0, already(&Scene::bflag), "ybox1.conro", 3)},
};
const framework::ItemRulesOf<Scene> kNabe2{
    .targets = {{"kori"}},
    .blocks = {takes<Scene>(0, {}, "kori", 2)},
};

// =================================================================================
// Objects by kind
// =================================================================================

const OpenerParams kYBox1{.katya = true, .flag = sets(&Scene::aflag)};
// The stove: the pot on it (frame 2), the water heating (frame 3), then the hot pot
// waits to be taken (frame 4); taking it empties the stove again.
const TouchGiverParams kConro{.item = kHotPot.cls,
                              .picture = kHotPot.picture,
                              .area = "hMc",
                              .armFrame = 4,
                              .afterGive = selfTo(1),
                              .sounds = {{2, "hipSE"}}};
const StepClipParams kConroStep3{.last = 30, .end = parentTo(4)};

const TouchGiverParams kNabe1Get{.item = kPot.cls, .picture = kPot.picture};
const TwoTouchGiverParams kPetGet{.item = kBottle.cls, .picture = kBottle.picture, .area = "hMc"};

// The ice melts under the hot pot (85 frames, arrows hidden), then waits for the touch.
const ArmedTargetParams kKori{.armFrame = 3, .endFrame = 4, .arrows = true, .area = "hMc"};
const StepClipParams kKoriStep2{.last = 85, .sounds = {{10, "jyuwaSE"}, {75, "truSE"}}, .end = parentTo(3)};

namespace {

void fillContent(framework::StageContent& content) {
    content.hintPages = {
        "The block of ice hides\nsomething. Something hot\nwould melt it.",
        "The box holds a stove.\nPut the pot on it, then\npour in the bottle of\nwater from the fridge\n(it opens with one touch).",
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
    const rt::Rect box{0, 0, kBoxW, kBoxH};
    add<kYBox1>(registry, {.name = "st24ybox1mc",
                           .placements = {{"conro", "st24conromc", 2, 2, kStoveX, kStoveY}},
                           .looks = {{1, art::card(box, kWoodFill, "box (closed)")},
                                     {2, art::card({0, 0, kBoxW, 60}, 0xe0c48fff, "box (open)")}}});
    const rt::Rect stove{0, 0, kStoveW, kStoveH};
    constexpr rt::Color kStove = 0xb0bec5ff, kHot = 0xffab91ff;
    add<kConro>(registry, {.name = "st24conromc",
                           .placements = {{"hMc", "st24conrohmc", 1, 4, 0, 0}, {"", "st24conrostep3mc", 3, 3, 0, 0}},
                           .looks = {{1, art::card(stove, kStove, "stove\n(empty)", false)},
                                     {2, art::card(stove, kStove, "stove:\npot on it", false)},
                                     {3, art::card(stove, kHot, "stove:\nwater heating", false)},
                                     {4, art::card(stove, kHot, "stove:\nhot pot\n(tap to take)", false)}}});
    addHitArea(registry, "st24conrohmc", stove);
    add<kConroStep3>(registry, {.name = "st24conrostep3mc",
                                .looks = {{1, art::card({10, kStoveH - 40, kStoveW - 20, 32}, kBusyFill, "bubbling...",
                                                        false, 16)}}});

    // --- givers --------------------------------------------------------------------
    const rt::Rect pot{0, 0, kPotSize, kPotSize};
    add<kNabe1Get>(registry, {.name = "st24nabe1getmc", .looks = giverLooks(pot, kPot)});
    const rt::Rect fridge{0, 0, kFridgeW, kFridgeH};
    constexpr rt::Color kFridge = 0xe3f2fdff;
    add<kPetGet>(registry, {.name = "st24petgetmc",
                            .placements = {{"hMc", "st24petgethmc", 1, 3, 0, 0}},
                            .looks = {{1, art::card(fridge, kFridge, "fridge\n(closed)", false)},
                                      {2, art::card(fridge, kFridge, "fridge (open):\na bottle\nof water\n(tap to take)", false, 20)},
                                      {3, art::card(fridge, kFridge, "fridge\n(empty)", false)}}});
    addHitArea(registry, "st24petgethmc", fridge);

    // --- the ice -------------------------------------------------------------------
    const rt::Rect ice{0, 0, kIceW, kIceH};
    constexpr rt::Color kIce = 0xb3e5fcff;
    add<kKori>(registry, {.name = "st24korimc",
                          .placements = {{"hMc", "st24korihmc", 1, 4, 0, 0},
                                         {"", "st24koristep2mc", 2, 2, 0, 0},
                                         {"", "clearcuemc", 4, 4, 30, 100}},
                          .looks = {{1, art::card(ice, kIce, "block of ice", false)},
                                    {2, art::card(ice, kIce, "block of ice\n(melting...)", false)},
                                    {3, art::card(ice, 0xe1f5feff, "melted ice:\nsomething shines\ninside (tap it)",
                                                  false, 20)},
                                    {4, art::card(ice, kDoneFill, "melted ice\n(treasure found!)", false, 20)}}});
    addHitArea(registry, "st24korihmc", ice);
    const rt::Rect note{10, kIceH - 50, kIceW - 20, 40};
    add<kKoriStep2>(registry, {.name = "st24koristep2mc",
                               .looks = {{1, art::card(note, kBusyFill, "the hot pot sits...", false, 18)},
                                         {10, art::card(note, kBusyFill, "sizzle!", false, 18)},
                                         {75, art::card(note, kBusyFill, "drip, drip...", false, 18)},
                                         {85, art::nothing()}}});

    addItem<Scene, kNabe1>(registry, content, kPot);
    addItem<Scene, kPet>(registry, content, kBottle);
    addItem<Scene, kNabe2>(registry, content, kHotPot);
}

}  // namespace stages::st24
