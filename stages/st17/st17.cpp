#include "stages/st17/st17.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/figures.h"
#include "stages/common/looks.h"

namespace stages::st17 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene and the touch on the path
// =================================================================================

// In shoes the boy walks the path and the stage is cleared; barefoot the thorns get him.
void Scene::dBoxTouchEnd() {
    if (aflag) {
        show("dBox", 3);
    } else {
        show("dBox", 2);
        show("boy", 3);
    }
    Reset();
}

// =================================================================================
// The shoes: on the boy's feet he wears them
// =================================================================================

const framework::ItemRulesOf<Scene> kKts{.targets = {{"boy.hMc"}},
                                         .blocks = {takes<Scene>(0, {}, "boy", 2, &Scene::aflag)}};
const ItemName kShoes{"ktsmc", 113, "shoes"};

// =================================================================================
// Objects by kind
// =================================================================================

const TwoTouchGiverParams kKtsGet{.item = kShoes.cls, .picture = kShoes.picture, .area = ""};
const FailClipParams kFail17{.last = 31, .picture = 17, .sounds = {{15, "gusaSE"}}};

namespace {
constexpr rt::Color kPath = 0xc9d3a8ff, kScenery = 0xe4e0d6ff, kFeet = 0xf4efe2ff;
}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st17bgmc",
                               .placements = {{"boy", "st17boymc", 1, 2, kBoyX, kUpperY},
                                              {"", "st17ktsgetmc", 1, 2, kBoxX, kLowerY},
                                              {"muki", "st17mukimc", 1, 2, kMukiX, kUpperY},
                                              {"dBox", "st17dboxmc", 1, 2, kPathX, kUpperY},
                                              {"tag", "st17tagmc", 1, 2, kSignX, kLowerY}},
                               .ground = 0xece6d8ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    const rt::Rect boy{0, 0, kBoyW, kBoyH};
    registry.add({.name = "st17boymc",
                  .frames = 3,
                  .placements = {{"hMc", "st17feetmc", 1, 3, kFeetX, kFeetY}, {"", "st17fail17mc", 3, 3, 0, 0}},
                  .looks = {{1, art::card(boy, kPersonFill, "boy\n(barefoot)", false)},
                            {2, art::card(boy, kDoneFill, "boy\n(wearing shoes)", false)},
                            {3, art::card(boy, kUpsetFill, "boy\n(thorns in\nhis feet!)", false)}}});
    registry.add({.name = "st17feetmc",
                  .looks = {{1, art::card({0, 0, kFeetW, kFeetH}, kFeet, "boy's feet", false, 20)}}});
    add<kFail17>(registry, {.name = "st17fail17mc",
                            .looks = {{1, said({0, 10, kBoyW, 60}, "\"Ouch! Ouch!\"", 20)}}});

    const rt::Rect box{0, 0, kBoxW, kBoxH};
    add<kKtsGet>(registry, {.name = "st17ktsgetmc",
                            .looks = {{1, art::card(box, kWoodFill, "shoe box\n(closed)\n(tap to open)")},
                                      {2, art::card(box, kWoodFill, "shoe box (open):\nshoes inside\n(tap to take)")},
                                      {3, art::card(box, kWoodFill, "shoe box\n(empty)")}}});

    const rt::Rect path{0, 0, kPathW, kPathH};
    registry.add({.name = "st17dboxmc",
                  .frames = 3,
                  .placements = {{"", "clearcuemc", 3, 3, 110, 90}},
                  .looks = {{1, art::card(path, kPath, "thorny path\n(tap to walk the boy across)")},
                            {2, art::card(path, kUpsetFill, "thorny path\n(the barefoot boy\nstepped on thorns!)")},
                            {3, art::card(path, kDoneFill, "thorny path\n(safely across!)")}}});

    // Scenery: they take no touches.
    registry.add({.name = "st17mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan, {0, 0, kMukiW, kBoyH}, kScenery)}}});
    registry.add({.name = "st17tagmc",
                  .looks = {{1, art::card({0, 0, kSignW, kSignH}, kScenery, "sign:\n\"Thorns ahead!\nWear shoes.\"", false)}}});

    addItem<Scene, kKts>(registry, content, kShoes);

    content.failurePictures = {{17, {.caption = "Walked on\nthorns barefoot"}}};
    content.hintPages = {
        "The path is full of thorns,\nand the boy has no shoes.",
        "The shoe box opens with\none touch; a second touch\ntakes what is inside.",
        "Open the shoe box, take\nthe shoes and drop them\non the boy's feet. Then\ntouch the thorny path.",
    };
}

}  // namespace stages::st17
