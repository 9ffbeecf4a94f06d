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
// What each object's frames mean
// =================================================================================

// The boy: barefoot, in his shoes, or hurt by the thorns.
namespace boy {
enum Frame : int { kBarefoot = 1, kInShoes = 2, kOnThorns = 3 };
}
// The thorny path: waiting for the boy, the thorns got him, or he is safely across.
namespace path {
enum Frame : int { kAhead = 1, kThorns = 2, kAcross = 3 };
}
// The shoe box: closed, open with the shoes inside, or empty.
namespace shoeBox {
enum Frame : int { kClosed = 1, kOpen = 2, kEmpty = 3 };
}

// =================================================================================
// Scene and the touch on the path
// =================================================================================

// In shoes the boy walks the path and the stage is cleared; barefoot the thorns get him.
void Scene::dBoxTouchEnd() {
    if (aflag) {
        show("dBox", path::kAcross);
    } else {
        show("dBox", path::kThorns);
        show("boy", boy::kOnThorns);
    }
    Reset();
}

// =================================================================================
// The shoes: on the boy's feet he wears them
// =================================================================================

const framework::ItemRulesOf<Scene> kKts{.targets = {{"boy.hMc"}},
                                         .blocks = {takes<Scene>(0, {}, "boy", boy::kInShoes, &Scene::aflag)}};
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
const rt::Thing kBoy{figures::kBoy.name, {{.emoji = figures::kBoy.firstEmoji(), .cy = 0.36f, .size = 0.7f}}};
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
// The boy on the path: barefoot among the thorns, or across in his shoes, at the right,
// clear of the clear cue that shows at the top left of the path.
const rt::Glyphs kBoyOnPath{{.emoji = figures::kBoy.firstEmoji(), .cx = 0.5f, .cy = 0.32f, .size = 0.45f}};
const rt::Glyphs kBoyAcross{{.emoji = figures::kBoy.firstEmoji(), .cx = 0.72f, .cy = 0.3f, .size = 0.42f},
                            {.emoji = "👟", .cx = 0.8f, .cy = 0.5f, .size = 0.2f}};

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

    const rt::Rect boyCard{0, 0, kBoyW, kBoyH};
    registry.add({.name = "st17boymc",
                  .frames = 3,
                  .placements = {{"hMc", "st17feetmc", boy::kBarefoot, boy::kOnThorns, kFeetX, kFeetY},
                                 {"", "st17fail17mc", boy::kOnThorns, boy::kOnThorns, kOuchX, kOuchY}},
                  .looks = {{boy::kBarefoot, kBoy.look({.rect = boyCard, .fill = kPersonFill, .caption = "barefoot",
                                           .picture = onBothFeet("🦶")})},
                            {boy::kInShoes, kBoy.look({.rect = boyCard, .fill = kDoneFill, .caption = "wearing shoes",
                                           .picture = onBothFeet(kShoes.firstEmoji()), .badge = badge::kHappy})},
                            {boy::kOnThorns, kBoy.look({.rect = boyCard, .fill = kUpsetFill, .caption = "stepped on thorns",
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
                  .looks = {{shoeBox::kClosed, kShoeBox.look({.rect = box, .fill = kWoodFill, .caption = "tap to open",
                                                              .badge = badge::kTap, .fontSize = 18, .hit = true})},
                            {shoeBox::kOpen, kShoeBox.look({.rect = box, .fill = kWoodFill, .caption = "open: tap to take",
                                                            .picture = {kShoesInBox}, .badge = badge::kTap,
                                                            .fontSize = 18, .hit = true})},
                            {shoeBox::kEmpty,
                             kShoeBox.look({.rect = box, .fill = kWoodFill, .caption = "empty", .fontSize = 18})}}});

    // Only the path ahead takes a touch: either touch ends play.
    const rt::Rect pathCard{0, 0, kPathW, kPathH};
    registry.add({.name = "st17dboxmc",
                  .frames = 3,
                  .placements = {{"", "clearcuemc", path::kAcross, path::kAcross, 20, 92}},
                  .looks = {{path::kAhead, kThornyPath.look({.rect = pathCard, .fill = kPath,
                                                             .caption = "tap to walk the boy across",
                                                             .badge = badge::kTap, .hit = true})},
                            {path::kThorns, kThornyPath.look({.rect = pathCard, .fill = kUpsetFill,
                                                              .caption = "thorns! he was barefoot",
                                                              .picture = kBoyOnPath, .badge = badge::kAngry})},
                            {path::kAcross, kThornyPath.look({.rect = pathCard, .fill = kDoneFill, .caption = "safely across!",
                                                              .picture = kBoyAcross, .badge = badge::kDone})}}});

    // Scenery: they take no touches.
    registry.add({.name = "st17mukimc",
                  .looks = {{1, bystander(figures::kMuscleMan, {0, 0, kMukiW, kBoyH}, kScenery)}}});
    registry.add({.name = "st17tagmc",
                  .looks = {{1, rt::look({.rect = {0, 0, kSignW, kSignH}, .fill = kScenery,
                                          .caption = "sign: \"Thorns ahead!\nWear shoes.\"",
                                          .picture = kSign.picture, .fontSize = 18})}}});

    addItem<Scene, kKts>(registry, content, kShoes);

    content.failurePictures = {{17, {.glyphs = {{.emoji = "🌵", .cx = 0.2f, .cy = 0.68f, .size = 0.4f},
                                                {.emoji = figures::kBoy.firstEmoji(), .cx = 0.55f, .cy = 0.4f,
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
