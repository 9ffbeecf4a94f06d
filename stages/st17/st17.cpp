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
const ItemName kShoes{"ktsmc", 113, "shoes", {{.emoji = "👟"}}};

// =================================================================================
// Objects by kind
// =================================================================================

const TwoTouchGiverParams kKtsGet{.item = kShoes.cls, .windowFrame = kShoes.windowFrame, .area = ""};
const FailClipParams kFail17{.last = 31, .picture = 17, .sounds = {{15, "gusaSE"}}};

namespace {

constexpr rt::Color kPath = 0xc9d3a8ff, kScenery = 0xe4e0d6ff;

// The boy stands in the upper part of his card; his feet, where the shoes go, show what
// they wear in the lower part, over his feet's touch area.
const rt::Thing kBoy{figures::kBoy.name, {{.emoji = figures::kBoy.picture.front().emoji, .cy = 0.36f, .size = 0.7f}}};
rt::Glyphs onBothFeet(const std::string& emoji) {
    return {{.emoji = emoji, .cx = 0.34f, .cy = 0.86f, .size = 0.26f}, {.emoji = emoji, .cx = 0.66f, .cy = 0.86f, .size = 0.26f}};
}
const rt::Glyph kThorn{.emoji = "🌵", .cx = 0.88f, .cy = 0.8f, .size = 0.3f};

const rt::Thing kShoeBox{"shoe box", {{.emoji = "📦", .cy = 0.6f, .size = 0.75f}}};
const rt::Glyph kShoesInBox{.emoji = "👟", .cx = 0.5f, .cy = 0.28f, .size = 0.5f};

const rt::Thing kThornyPath{"thorny path",
                            {{.emoji = "🌵", .cx = 0.15f, .cy = 0.68f, .size = 0.45f},
                             {.emoji = "🌵", .cx = 0.48f, .cy = 0.72f, .size = 0.45f},
                             {.emoji = "🌵", .cx = 0.8f, .cy = 0.68f, .size = 0.45f}}};
// The boy on the path: barefoot among the thorns, or across in his shoes.
const rt::Glyphs kBoyOnPath{{.emoji = figures::kBoy.picture.front().emoji, .cx = 0.5f, .cy = 0.32f, .size = 0.45f}};
const rt::Glyphs kBoyAcross{{.emoji = figures::kBoy.picture.front().emoji, .cx = 0.66f, .cy = 0.3f, .size = 0.42f},
                            {.emoji = "👟", .cx = 0.74f, .cy = 0.5f, .size = 0.2f}};

const rt::Thing kSign{"sign",
                      {{.emoji = "🪧", .cx = 0.2f, .cy = 0.5f, .size = 0.9f},
                       {.emoji = "⚠️", .cx = 0.55f, .cy = 0.5f, .size = 0.7f},
                       {.emoji = "🌵", .cx = 0.82f, .cy = 0.5f, .size = 0.7f}}};

rt::Glyphs with(rt::Glyphs a, const rt::Glyph& b) {
    a.push_back(b);
    return a;
}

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
                  .placements = {{"hMc", "st17feetmc", 1, 3, kFeetX, kFeetY}, {"", "st17fail17mc", 3, 3, kOuchX, kOuchY}},
                  .looks = {{1, kBoy.look({.rect = boy, .fill = kPersonFill, .caption = "barefoot",
                                           .picture = onBothFeet("🦶")})},
                            {2, kBoy.look({.rect = boy, .fill = kDoneFill, .caption = "wearing shoes",
                                           .picture = onBothFeet(kShoes.glyphs.front().emoji), .badge = badge::kHappy})},
                            {3, kBoy.look({.rect = boy, .fill = kUpsetFill, .caption = "stepped on thorns",
                                           .picture = with(onBothFeet("🦶"), kThorn), .badge = badge::kAngry})}}});
    // His feet: an outline over the feet of his picture, where the shoes are dropped.
    rt::Look feet = art::hitArea({0, 0, kFeetW, kFeetH});
    feet.hit = false;
    registry.add({.name = "st17feetmc", .looks = {{1, feet}}});
    add<kFail17>(registry, {.name = "st17fail17mc",
                            .looks = {{1, said({0, 0, kOuchW, kOuchH}, "\"Ouch! Ouch!\"", 20)}}});

    const rt::Rect box{0, 0, kBoxW, kBoxH};
    add<kKtsGet>(registry,
                 {.name = "st17ktsgetmc",
                  .looks = {{1, kShoeBox.look({.rect = box, .fill = kWoodFill, .caption = "tap to open",
                                               .badge = badge::kTap, .fontSize = 18, .hit = true})},
                            {2, kShoeBox.look({.rect = box, .fill = kWoodFill, .caption = "open: tap to take",
                                               .picture = {kShoesInBox}, .badge = badge::kTap, .fontSize = 18, .hit = true})},
                            {3, kShoeBox.look({.rect = box, .fill = kWoodFill, .caption = "empty", .fontSize = 18, .hit = true})}}});

    const rt::Rect path{0, 0, kPathW, kPathH};
    registry.add({.name = "st17dboxmc",
                  .frames = 3,
                  .placements = {{"", "clearcuemc", 3, 3, 20, 92}},
                  .looks = {{1, kThornyPath.look({.rect = path, .fill = kPath, .caption = "tap to walk the boy across",
                                                  .badge = badge::kTap,
                                                  .hit = true})},
                            {2, kThornyPath.look({.rect = path, .fill = kUpsetFill, .caption = "thorns! he was barefoot",
                                                  .picture = kBoyOnPath, .badge = badge::kAngry, .hit = true})},
                            {3, kThornyPath.look({.rect = path, .fill = kDoneFill, .caption = "safely across!",
                                                  .picture = kBoyAcross, .badge = badge::kDone, .hit = true})}}});

    // Scenery: they take no touches.
    registry.add({.name = "st17mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan, {0, 0, kMukiW, kBoyH}, kScenery)}}});
    registry.add({.name = "st17tagmc",
                  .looks = {{1, rt::look({.rect = {0, 0, kSignW, kSignH}, .fill = kScenery,
                                          .caption = "sign: \"Thorns ahead!\nWear shoes.\"",
                                          .picture = kSign.picture, .fontSize = 18})}}});

    addItem<Scene, kKts>(registry, content, kShoes);

    content.failurePictures = {{17, {.glyphs = {{.emoji = "🌵", .cx = 0.2f, .cy = 0.68f, .size = 0.4f},
                                                {.emoji = figures::kBoy.picture.front().emoji, .cx = 0.55f, .cy = 0.4f,
                                                 .size = 0.55f},
                                                {.emoji = "🦶", .cx = 0.5f, .cy = 0.84f, .size = 0.28f},
                                                {.emoji = "🌵", .cx = 0.82f, .cy = 0.75f, .size = 0.35f},
                                                {.emoji = "💢", .cx = 0.85f, .cy = 0.18f, .size = 0.25f}},
                                     .caption = "Walked on\nthorns barefoot"}}};
    content.hintPages = {
        "The path is full of thorns,\nand the boy has no shoes.",
        "The shoe box opens with\none touch; a second touch\ntakes what is inside.",
        "Open the shoe box, take\nthe shoes and drop them\non the boy's feet. Then\ntouch the thorny path.",
    };
}

}  // namespace stages::st17
