#include "stages/st20/st20.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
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

const ItemName kHammer{"haemc", 56, "hammer", {{.emoji = "🔨"}}};
// A wig is shown as wigs are sold: the hair on a head, with the comb that dresses it;
// the fine one gleams, the cheap one still wears its price tag.
const ItemName kFineWig{"katu1mc", 111, "fine wig",
                        {{.emoji = "🧑‍🦱", .cx = 0.5f, .cy = 0.5f, .size = 0.8f},
                         {.emoji = "✨", .cx = 0.14f, .cy = 0.18f, .size = 0.3f},
                         {.emoji = "🪮", .cx = 0.86f, .cy = 0.8f, .size = 0.3f}}};
const ItemName kCheapWig{"katu2mc", 112, "cheap wig",
                         {{.emoji = "🧑‍🦰", .cx = 0.5f, .cy = 0.5f, .size = 0.8f},
                          {.emoji = "🏷️", .cx = 0.14f, .cy = 0.18f, .size = 0.3f},
                          {.emoji = "🪮", .cx = 0.86f, .cy = 0.8f, .size = 0.3f}}};
const ItemName kSuit{"hukumc", 110, "suit", {{.emoji = "👔"}}};

const TouchGiverParams kHaeGet{.item = kHammer.cls, .windowFrame = kHammer.windowFrame};
const TouchGiverParams kKatu1Get{.item = kFineWig.cls, .windowFrame = kFineWig.windowFrame};
const TouchGiverParams kKatu2Get{.item = kCheapWig.cls, .windowFrame = kCheapWig.windowFrame};
const TouchGiverParams kHukuGet{.item = kSuit.cls, .windowFrame = kSuit.windowFrame};

const OpenerParams kWardrobe{.katya = true};
const FailClipParams kFail19{.last = 30, .picture = 19};

namespace {

constexpr rt::Color kVase = 0xa7c4d9ff, kCamera = 0x9aa5b1ff;

// The friend is drawn as what he wears: his head bald or under a wig (the fine one gives
// him the curls he has in every other stage), his body in his vest or in the suit.
const std::string kBald = "🧑‍🦲";
const std::string kFineWigHead = kFineWig.glyphs.front().emoji;
const std::string kCheapWigHead = kCheapWig.glyphs.front().emoji;
const std::string kVest = "🎽";
const std::string kSuitBody = kSuit.glyphs.front().emoji;

// His head over his head's touch area, his clothes over his body's.
rt::Glyphs dressedIn(const std::string& head, const std::string& body, float cx = 0.5f) {
    return {{.emoji = head, .cx = cx, .cy = 0.2f, .size = 0.45f}, {.emoji = body, .cx = cx, .cy = 0.8f, .size = 0.5f}};
}

const rt::Thing kFriendThing{figures::kFriend.name, {}};
const rt::Thing kVaseThing{"vase", {{.emoji = "🏺", .size = 0.85f}}};
const rt::Thing kWardrobeThing{"wardrobe",
                          {{.emoji = "🚪", .cx = 0.36f, .size = 0.95f}, {.emoji = "🚪", .cx = 0.64f, .size = 0.95f}}};
const rt::Thing kCameraThing{"camera", {{.emoji = "📷", .size = 0.8f}}};
const rt::Thing kPhoto{"photo", {}};

// What he wears by the frames of syu and the outcome frames of the camera.
struct Outfit {
    const std::string& head;
    const std::string& body;
    const char* words;
};
const Outfit kNothing{kBald, kVest, "bald, vest"};
const Outfit kSuitOnly{kBald, kSuitBody, "bald, suit"};
const Outfit kFineOnly{kFineWigHead, kVest, "fine wig, vest"};
const Outfit kFineAndSuit{kFineWigHead, kSuitBody, "fine wig, suit"};
const Outfit kCheapOnly{kCheapWigHead, kVest, "cheap wig, vest"};
const Outfit kCheapAndSuit{kCheapWigHead, kSuitBody, "cheap wig, suit"};

rt::Look friendLook(const Outfit& o, rt::Color fill = kPersonFill, std::string words = {}, std::string badge = {}) {
    return kFriendThing.look({.rect = {0, 0, layout::kFriendW, layout::kFriendH},
                              .fill = fill,
                              .caption = words.empty() ? o.words : words,
                              .picture = dressedIn(o.head, o.body),
                              .badge = std::move(badge)});
}

// The friend posing (frame 7) wears whatever was placed on him.
class Friend : public rt::Clip {
public:
    [[nodiscard]] const rt::Look* look() const override {
        const auto* s = ancestor<Scene>();
        if (currentFrame() != 7 || !s) return rt::Clip::look();
        const Outfit& o = !s->aflag ? (s->bflag ? kSuitOnly : kNothing)
                          : s->sflag ? (s->bflag ? kFineAndSuit : kFineOnly)
                                     : (s->bflag ? kCheapAndSuit : kCheapOnly);
        look_ = friendLook(o, kBusyFill, "posing for the photo", "📸");
        return &look_;
    }

private:
    mutable rt::Look look_;
};

// The photo the camera takes: a poor one for every outfit but the fine wig with the suit.
rt::Look photoLook(const Outfit& o, bool good) {
    return kPhoto.look({.rect = {0, 0, layout::kCameraW, layout::kCameraH},
                        .fill = good ? kDoneFill : kFailFill,
                        .caption = good ? "looking sharp!" : o.words,
                        .picture = dressedIn(o.head, o.body),
                        .badge = good ? badge::kHappy : "👎",
                        .hit = true});
}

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
    registry.add<Friend>({.name = "st20syumc",
                          .frames = 7,
                          .placements = {{"hMc", "st20headmc", 1, 7, kHeadX, 0},
                                         {"hMc2", "st20bodymc", 1, 7, kBodyX, kBodyY}},
                          .looks = {{1, friendLook(kNothing)},
                                    {2, friendLook(kSuitOnly)},
                                    {3, friendLook(kFineOnly)},
                                    {4, friendLook(kFineAndSuit)},
                                    {5, friendLook(kCheapOnly)},
                                    {6, friendLook(kCheapAndSuit)},
                                    {7, friendLook(kNothing, kBusyFill, "posing for the photo", "📸")}}});
    // The head and the body are outlined over his picture: a wig goes on one, the suit on
    // the other.
    auto zone = [](rt::Rect r) {
        rt::Look l = art::hitArea(r);
        l.hit = false;
        return l;
    };
    registry.add({.name = "st20headmc", .looks = {{1, zone({0, 0, kHeadW, kHeadH})}}});
    registry.add({.name = "st20bodymc", .looks = {{1, zone({0, 0, kBodyW, kBodyH})}}});

    // --- the vase and the fine wig it hides -----------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    const rt::Rect vase{0, 0, kVaseW, kVaseH};
    registry.add({.name = "st20okamamc",
                  .frames = 2,
                  .placements = {{"", "st20vaseinsidemc", 2, 2, 35, kRevealY}},
                  .looks = {{1, kVaseThing.look({.rect = vase, .fill = kVase})},
                            {2, kVaseThing.look({.rect = vase, .fill = kVase, .caption = "broken open",
                                                 .picture = {{.emoji = "💥", .cx = 0.75f, .cy = 0.3f, .size = 0.5f}}})}}});
    registry.add({.name = "st20vaseinsidemc", .placements = {{"", "st20katu1getmc", 1, 1, 0, 0}}});
    add<kKatu1Get>(registry, {.name = "st20katu1getmc", .looks = giverLooks(giver, kFineWig)});
    add<kHaeGet>(registry, {.name = "st20haegetmc", .looks = giverLooks(giver, kHammer)});

    // --- the wardrobe: the suit and the cheap wig -----------------------------------
    const rt::Rect wardrobe{0, 0, kWardrobeW, kWardrobeH};
    add<kWardrobe>(registry, {.name = "st20openermc",
                              .placements = {{"", "st20hukugetmc", 2, 2, 0, kShelfY},
                                             {"", "st20katu2getmc", 2, 2, kWardrobeW - kGiverSize, kShelfY}},
                              .looks = {{1, kWardrobeThing.look({.rect = wardrobe, .fill = kWoodFill,
                                                            .caption = "closed: tap to open", .badge = badge::kTap,
                                                            .fontSize = 18,
                                                            .hit = true})},
                                        {2, kWardrobeThing.look({.rect = wardrobe, .fill = kWoodFill, .caption = "open",
                                                            .picture = {{.emoji = "🧥", .size = 0.8f}},
                                                            .fontSize = 18,
                                                            .hit = true})}}});
    add<kHukuGet>(registry, {.name = "st20hukugetmc", .looks = giverLooks(giver, kSuit)});
    add<kKatu2Get>(registry, {.name = "st20katu2getmc", .looks = giverLooks(giver, kCheapWig)});

    // --- the camera -----------------------------------------------------------------
    const rt::Rect camera{0, 0, kCameraW, kCameraH};
    const rt::Rect flash{0, 0, kCameraW, kClickH};
    registry.add({.name = "st20dboxmc",
                  .frames = 7,
                  .placements = {{"", "st20fail19mc", 2, 6, 0, kClickY}, {"", "clearcuemc", 7, 7, 0, 0}},
                  .looks = {{1, kCameraThing.look({.rect = camera, .fill = kCamera, .caption = "tap for the photo",
                                                   .badge = badge::kTap,
                                                   .hit = true})},
                            {2, photoLook(kNothing, false)},
                            {3, photoLook(kFineOnly, false)},
                            {4, photoLook(kCheapOnly, false)},
                            {5, photoLook(kSuitOnly, false)},
                            {6, photoLook(kCheapAndSuit, false)},
                            {7, photoLook(kFineAndSuit, true)}}});
    add<kFail19>(registry, {.name = "st20fail19mc",
                            .looks = {{1, said(flash, "click!", 20)}}});

    addItem<Scene, kHae>(registry, content, kHammer);
    addItem<Scene, kKatu1>(registry, content, kFineWig);
    addItem<Scene, kKatu2>(registry, content, kCheapWig);
    addItem<Scene, kHuku>(registry, content, kSuit);

    // What the game-over panel and the hint panel say for this stage.
    // Every wrong outfit ends here, so the picture shows what they share: a poor photo.
    content.failurePictures = {{19, {.glyphs = {{.emoji = "📷", .cx = 0.28f, .cy = 0.45f, .size = 0.42f},
                                                {.emoji = "🖼️", .cx = 0.72f, .cy = 0.4f, .size = 0.46f},
                                                {.emoji = "👎", .cx = 0.76f, .cy = 0.8f, .size = 0.3f}},
                                     .caption = "Not dressed right\nfor the photo"}}};
    content.hintPages = {
        "Your friend needs a\nwig and a suit for\nhis photo. The wig in\nthe wardrobe looks\nrather cheap...",
        "A fine wig is hidden\nsomewhere. What could\nthe hammer break?",
        "Break the vase with the\nhammer and put the fine\nwig on his head. Open the\nwardrobe and put the suit\n"
        "on his body (either\norder). Leave the cheap\nwig. Then tap the camera.",
    };
}

}  // namespace stages::st20
