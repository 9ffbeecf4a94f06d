#include "stages/st20/st20.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st20 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Scene and its touch rule
// =================================================================================

// The camera: the friend poses (frame 7) whatever he wears, and the photo shows what was
// placed. Frames 2 to 6 are the five wrong outfits, frame 7 the fine wig with the suit.
void Scene::dBoxTouchEnd() {
    show("syu", 7);
    int outcome = 0;
    if (!aflag)
        outcome = bflag ? 5 : 2;  // nothing, or the suit alone
    else if (!bflag)
        outcome = sflag ? 3 : 4;  // a wig alone: the fine one, or the cheap one
    else
        outcome = sflag ? 7 : 6;  // the suit with the fine wig, or with the cheap one
    show("dBox", outcome);
    Reset();
}

// =================================================================================
// Items. syu's frames: 1 nothing, 2 suit, 3 fine wig, 4 fine wig and suit, 5 cheap wig,
// 6 cheap wig and suit, 7 posing.
// =================================================================================

using Rules = framework::ItemRulesOf<Scene>;

const Rules kHae{.targets = {{"okama"}}, .blocks = {takes<Scene>(0, {}, "okama", 2)}};

// The head takes the first wig only; the other one goes back to the bar for good. A wig
// shows the friend wearing it, in his vest or, once the suit is on, in the suit.
namespace {
Rules wig(bool fine, int inVest, int inSuit) {
    return {.targets = {{"syu.hMc"}},
            .blocks = {{0, notYet(&Scene::aflag),
                        [fine, inVest, inSuit](Scene& s, framework::Item& item) {
                            s.show("syu", s.bflag ? inSuit : inVest);
                            s.aflag = true;
                            s.sflag = fine;
                            item.use();
                        }}}};
}
}  // namespace
const Rules kKatu1 = wig(true, 3, 4);
const Rules kKatu2 = wig(false, 5, 6);
const Rules kHuku{.targets = {{"syu.hMc2"}},
                  .blocks = {{0, notYet(&Scene::bflag), [](Scene& s, framework::Item& suit) {
                                  if (s.aflag)
                                      s.show("syu", s.sflag ? 4 : 6);
                                  else
                                      s.show("syu", 2);
                                  s.bflag = true;
                                  suit.use();
                              }}}};

// =================================================================================
// Objects by kind
// =================================================================================

const ItemName kHammer{"haemc", 56, "hammer"};
const ItemName kFineWig{"katu1mc", 111, "fine wig"};
const ItemName kCheapWig{"katu2mc", 112, "cheap wig"};
const ItemName kSuit{"hukumc", 110, "suit"};

const TouchGiverParams kHaeGet{.item = kHammer.cls, .picture = kHammer.picture};
const TouchGiverParams kKatu1Get{.item = kFineWig.cls, .picture = kFineWig.picture};
const TouchGiverParams kKatu2Get{.item = kCheapWig.cls, .picture = kCheapWig.picture};
const TouchGiverParams kHukuGet{.item = kSuit.cls, .picture = kSuit.picture};

const OpenerParams kWardrobe{.katya = true};
const FailClipParams kFail19{.last = 30, .picture = 19};

namespace {

constexpr rt::Color kVase = 0xa7c4d9ff, kCamera = 0x9aa5b1ff;

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st20bgmc",
                               .placements = {{"syu", "st20syumc", 1, 2, kFriendX, kFriendY},
                                              {"okama", "st20okamamc", 1, 2, kVaseX, kVaseY},
                                              {"dBox", "st20dboxmc", 1, 2, kCameraX, kCameraY},
                                              {"", "st20haegetmc", 1, 2, kHammerX, kHammerY},
                                              {"", "st20openermc", 1, 2, kWardrobeX, kWardrobeY}},
                               .ground = 0xf1e9dcff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // --- the friend: a head for a wig, a body for the suit, in every frame ----------
    const rt::Rect friendRect{0, 0, kFriendW, kFriendH};
    auto dressed = [&](const char* what, rt::Color fill = kPersonFill) {
        return art::card(friendRect, fill, std::string("friend\n") + what, false);
    };
    registry.add({.name = "st20syumc",
                  .frames = 7,
                  .placements = {{"hMc", "st20headmc", 1, 7, kHeadX, 0}, {"hMc2", "st20bodymc", 1, 7, kBodyX, kBodyY}},
                  .looks = {{1, dressed("(bald, in\nhis vest)")},
                            {2, dressed("(bald,\nin the suit)")},
                            {3, dressed("(fine wig,\nin his vest)")},
                            {4, dressed("(fine wig\nand suit)")},
                            {5, dressed("(cheap wig,\nin his vest)")},
                            {6, dressed("(cheap wig\nand suit)")},
                            {7, dressed("(smiling for\nthe photo)", kBusyFill)}}});
    // The head and the body say which they are: a wig goes on one, the suit on the other.
    auto zone = [](rt::Rect r, const char* what) {
        rt::Look l = art::hitArea(r);
        l.label = what;
        l.fontSize = 16;
        l.labelColor = 0x55555dff;
        return l;
    };
    registry.add({.name = "st20headmc", .looks = {{1, zone({0, 0, kHeadW, kHeadH}, "head")}}});
    registry.add({.name = "st20bodymc", .looks = {{1, zone({0, 0, kBodyW, kBodyH}, "body")}}});

    // --- the vase and the fine wig it hides -----------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    const rt::Rect vase{0, 0, kVaseW, kVaseH};
    registry.add({.name = "st20okamamc",
                  .frames = 2,
                  .placements = {{"", "st20vaseinsidemc", 2, 2, 35, kRevealY}},
                  .looks = {{1, art::card(vase, kVase, "vase", false)},
                            {2, art::card(vase, kVase, "vase (broken;\nsomething fell out)", false, 18)}}});
    registry.add({.name = "st20vaseinsidemc", .placements = {{"", "st20katu1getmc", 1, 1, 0, 0}}});
    add<kKatu1Get>(registry, {.name = "st20katu1getmc", .looks = giverLooks(giver, kFineWig)});
    add<kHaeGet>(registry, {.name = "st20haegetmc", .looks = giverLooks(giver, kHammer)});

    // --- the wardrobe: the suit and the cheap wig -----------------------------------
    const rt::Rect wardrobe{0, 0, kWardrobeW, kWardrobeH};
    add<kWardrobe>(registry, {.name = "st20openermc",
                              .placements = {{"", "st20hukugetmc", 2, 2, 0, kShelfY},
                                             {"", "st20katu2getmc", 2, 2, kWardrobeW - kGiverSize, kShelfY}},
                              .looks = {{1, art::card(wardrobe, kWoodFill, "wardrobe\n(closed)")},
                                        {2, art::card(wardrobe, kWoodFill, "wardrobe (open)")}}});
    add<kHukuGet>(registry, {.name = "st20hukugetmc", .looks = giverLooks(giver, kSuit)});
    add<kKatu2Get>(registry, {.name = "st20katu2getmc", .looks = giverLooks(giver, kCheapWig)});

    // --- the camera -----------------------------------------------------------------
    const rt::Rect camera{0, 0, kCameraW, kCameraH};
    const rt::Rect flash{0, kCameraH - 70, kCameraW, 60};
    registry.add({.name = "st20dboxmc",
                  .frames = 7,
                  .placements = {{"", "st20fail19mc", 2, 6, 0, 0}, {"", "clearcuemc", 7, 7, 0, 0}},
                  .looks = {{1, art::card(camera, kCamera, "camera\n(tap to take\nthe photo)")},
                            {2, art::card(camera, kFailFill, "photo:\nbald, in\nhis vest")},
                            {3, art::card(camera, kFailFill, "photo:\nfine wig,\nno suit")},
                            {4, art::card(camera, kFailFill, "photo:\ncheap wig,\nno suit")},
                            {5, art::card(camera, kFailFill, "photo:\nsuit, but\nbald")},
                            {6, art::card(camera, kFailFill, "photo:\nsuit, but a\ncheap wig")},
                            {7, art::card(camera, kDoneFill, "photo:\nlooking\nsharp!")}}});
    add<kFail19>(registry, {.name = "st20fail19mc",
                            .looks = {{1, said(flash, "click!", 20)}}});

    addItem<Scene, kHae>(registry, content, kHammer);
    addItem<Scene, kKatu1>(registry, content, kFineWig);
    addItem<Scene, kKatu2>(registry, content, kCheapWig);
    addItem<Scene, kHuku>(registry, content, kSuit);

    // What the game-over panel and the hint panel say for this stage.
    content.failurePictures = {{19, {.caption = "He was not\ndressed right\nfor the photo"}}};
    content.hintPages = {
        "Your friend needs a\nwig and a suit for\nhis photo. The wig in\nthe wardrobe looks\nrather cheap...",
        "A fine wig is hidden\nsomewhere. What could\nthe hammer break?",
        "Break the vase with the\nhammer and put the fine\nwig on his head. Open the\nwardrobe and put the suit\n"
        "on his body (either\norder). Leave the cheap\nwig. Then tap the camera.",
    };
}

}  // namespace stages::st20
