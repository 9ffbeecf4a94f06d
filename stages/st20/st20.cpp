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
// What each object's frames mean
// =================================================================================

// The friend, by what he wears, and posing for the photo.
namespace theFriend {
enum Frame : int {
    kUndressed = 1,
    kInSuit = 2,
    kFineWig = 3,
    kFineWigAndSuit = 4,
    kCheapWig = 5,
    kCheapWigAndSuit = 6,
    kPosing = 7,
};
}
// The camera: ready, then the photo it took: five wrong outfits, or the good one.
namespace camera {
enum Frame : int {
    kReady = 1,
    kPhotoUndressed = 2,
    kPhotoFineWig = 3,
    kPhotoCheapWig = 4,
    kPhotoSuit = 5,
    kPhotoCheapWigAndSuit = 6,
    kGoodPhoto = 7,
};
}
// The vase: whole, or broken open by the hammer.
namespace vase {
enum Frame : int { kWhole = 1, kBroken = 2 };
}
// The wardrobe: closed, or open on the suit and the cheap wig.
namespace wardrobe {
enum Frame : int { kClosed = 1, kOpen = 2 };
}

// =================================================================================
// Scene and its touch rule
// =================================================================================

// The camera: the friend poses whatever he wears, and the photo shows what was placed.
void Scene::dBoxTouchEnd() {
    show("syu", theFriend::kPosing);
    camera::Frame photo = camera::kReady;
    if (!aflag)
        photo = bflag ? camera::kPhotoSuit : camera::kPhotoUndressed;
    else if (!bflag)
        photo = sflag ? camera::kPhotoFineWig : camera::kPhotoCheapWig;
    else
        photo = sflag ? camera::kGoodPhoto : camera::kPhotoCheapWigAndSuit;
    show("dBox", photo);
    Reset();
}

// =================================================================================
// Items
// =================================================================================

using Rules = framework::ItemRulesOf<Scene>;

const Rules kHae{.targets = {{"okama"}}, .blocks = {takes<Scene>(0, {}, "okama", vase::kBroken)}};

// The head takes the first wig only; the other one goes back to the bar for good. A wig
// shows the friend wearing it, in his vest or, once the suit is on, in the suit.
namespace {
Rules wig(bool fine, theFriend::Frame inVest, theFriend::Frame inSuit) {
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
const Rules kKatu1 = wig(true, theFriend::kFineWig, theFriend::kFineWigAndSuit);
const Rules kKatu2 = wig(false, theFriend::kCheapWig, theFriend::kCheapWigAndSuit);
const Rules kHuku{.targets = {{"syu.hMc2"}},
                  .blocks = {{0, notYet(&Scene::bflag), [](Scene& s, framework::Item& suit) {
                                  if (s.aflag)
                                      s.show("syu", s.sflag ? theFriend::kFineWigAndSuit : theFriend::kCheapWigAndSuit);
                                  else
                                      s.show("syu", theFriend::kInSuit);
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
const std::string kFineWigHead = kFineWig.firstEmoji();
const std::string kCheapWigHead = kCheapWig.firstEmoji();
const std::string kVest = "🎽";
const std::string kSuitBody = kSuit.firstEmoji();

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

// The friend posing wears whatever was placed on him.
rt::Look drawFriend(const rt::Clip& clip) {
    const auto* s = clip.ancestor<Scene>();
    if (clip.currentFrame() != theFriend::kPosing || !s) return *clip.def().lookAt(clip.currentFrame());
    const Outfit& o = !s->aflag  ? (s->bflag ? kSuitOnly : kNothing)
                      : s->sflag ? (s->bflag ? kFineAndSuit : kFineOnly)
                                 : (s->bflag ? kCheapAndSuit : kCheapOnly);
    return friendLook(o, kBusyFill, "posing for the photo", "📸");
}

// The photo the camera takes: a poor one for every outfit but the fine wig with the suit.
// Play has ended once it shows: it takes no touches.
rt::Look photoLook(const Outfit& o, bool good) {
    return kPhoto.look({.rect = {0, 0, layout::kCameraW, layout::kCameraH},
                        .fill = good ? kDoneFill : kFailFill,
                        .caption = good ? "looking sharp!" : o.words,
                        .picture = dressedIn(o.head, o.body),
                        .badge = good ? badge::kHappy : "👎"});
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
    addDrawnThing<&drawFriend>(
        registry, {.name = "st20syumc",
                   .frames = 7,
                   .placements = {{"hMc", "st20headmc", theFriend::kUndressed, theFriend::kPosing, kHeadX, 0},
                                  {"hMc2", "st20bodymc", theFriend::kUndressed, theFriend::kPosing, kBodyX, kBodyY}},
                   .looks = {{theFriend::kUndressed, friendLook(kNothing)},
                             {theFriend::kInSuit, friendLook(kSuitOnly)},
                             {theFriend::kFineWig, friendLook(kFineOnly)},
                             {theFriend::kFineWigAndSuit, friendLook(kFineAndSuit)},
                             {theFriend::kCheapWig, friendLook(kCheapOnly)},
                             {theFriend::kCheapWigAndSuit, friendLook(kCheapAndSuit)},
                             {theFriend::kPosing, friendLook(kNothing, kBusyFill, "posing for the photo", "📸")}}});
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
    const rt::Rect vaseCard{0, 0, kVaseW, kVaseH};
    registry.add({.name = "st20okamamc",
                  .frames = 2,
                  .placements = {{"", "st20vaseinsidemc", vase::kBroken, vase::kBroken, 35, kRevealY}},
                  .looks = {{vase::kWhole, kVaseThing.look({.rect = vaseCard, .fill = kVase})},
                            {vase::kBroken, kVaseThing.look({.rect = vaseCard, .fill = kVase, .caption = "broken open",
                                                 .picture = {{.emoji = "💥", .cx = 0.75f, .cy = 0.3f, .size = 0.5f}}})}}});
    registry.add({.name = "st20vaseinsidemc", .placements = {{"", "st20katu1getmc", 1, 1, 0, 0}}});
    add<kKatu1Get>(registry, {.name = "st20katu1getmc", .looks = giverLooks(giver, kFineWig)});
    add<kHaeGet>(registry, {.name = "st20haegetmc", .looks = giverLooks(giver, kHammer)});

    // --- the wardrobe: the suit and the cheap wig -----------------------------------
    // Only the closed wardrobe takes a touch: the one that opens it.
    const rt::Rect wardrobeCard{0, 0, kWardrobeW, kWardrobeH};
    add<kWardrobe>(registry,
                   {.name = "st20openermc",
                    .placements = {{"", "st20hukugetmc", wardrobe::kOpen, wardrobe::kOpen, 0, kShelfY},
                                   {"", "st20katu2getmc", wardrobe::kOpen, wardrobe::kOpen, kWardrobeW - kGiverSize,
                                    kShelfY}},
                    .looks = {{wardrobe::kClosed, kWardrobeThing.look({.rect = wardrobeCard, .fill = kWoodFill,
                                                                       .caption = "closed: tap to open",
                                                                       .badge = badge::kTap, .fontSize = 18,
                                                                       .hit = true})},
                              {wardrobe::kOpen, kWardrobeThing.look({.rect = wardrobeCard, .fill = kWoodFill,
                                                                     .caption = "open",
                                                                     .picture = {{.emoji = "🧥", .size = 0.8f}},
                                                                     .fontSize = 18})}}});
    add<kHukuGet>(registry, {.name = "st20hukugetmc", .looks = giverLooks(giver, kSuit)});
    add<kKatu2Get>(registry, {.name = "st20katu2getmc", .looks = giverLooks(giver, kCheapWig)});

    // --- the camera -----------------------------------------------------------------
    const rt::Rect cameraCard{0, 0, kCameraW, kCameraH};
    const rt::Rect flash{0, 0, kCameraW, kClickH};
    registry.add({.name = "st20dboxmc",
                  .frames = 7,
                  .placements = {{"", "st20fail19mc", camera::kPhotoUndressed, camera::kPhotoCheapWigAndSuit, 0, kClickY},
                                 {"", "clearcuemc", camera::kGoodPhoto, camera::kGoodPhoto, 0, 0}},
                  .looks = {{camera::kReady, kCameraThing.look({.rect = cameraCard, .fill = kCamera,
                                                                .caption = "tap for the photo", .badge = badge::kTap,
                                                                .hit = true})},
                            {camera::kPhotoUndressed, photoLook(kNothing, false)},
                            {camera::kPhotoFineWig, photoLook(kFineOnly, false)},
                            {camera::kPhotoCheapWig, photoLook(kCheapOnly, false)},
                            {camera::kPhotoSuit, photoLook(kSuitOnly, false)},
                            {camera::kPhotoCheapWigAndSuit, photoLook(kCheapAndSuit, false)},
                            {camera::kGoodPhoto, photoLook(kFineAndSuit, true)}}});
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
