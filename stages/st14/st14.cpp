#include "stages/st14/st14.h"

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st14 {

namespace art = framework::art;
using namespace stages::common;

// The seller's frames: waiting while the tray holds nothing, one coin or both, then the
// sale, or his frown and his cross last words.
namespace seller {
enum Frame : int {
    kWaiting = 1,
    k30OnTray = 2,
    k10OnTray = 3,
    kBothOnTray = 4,
    kSold = 5,
    kFrowning = 6,
    kCross = 7,
};
}
// Your words under the seller: nothing yet, then wondering whether a coin is enough.
namespace yourWords {
enum Frame : int { kNothingSaid = 1, kNotEnough = 2 };
}
// A short coin's note: blank, then saying that coin alone is too little.
namespace note {
enum Frame : int { kBlank = 1, kTooLittle = 2 };
}

// =================================================================================
// Scene and the touch on the seller
// =================================================================================

// Both coins on the tray: the seller hands over the bun and play ends. One coin: you
// wonder (`syu`) and that coin shows it is short, then the seller frowns; nothing: the
// seller frowns at once. The listener stays until Reset, but once a lead-in runs a
// touch does nothing.
void Scene::dBoxTouchEnd() {
    if (leadflag) return;
    if (aflag && bflag) {
        show("dBox", seller::kSold);
        Reset();
        return;
    }
    leadflag = true;
    if (aflag || bflag) {
        show("dBox.syu", yourWords::kNotEnough);
        show(aflag ? "dBox.h30" : "dBox.h10", note::kTooLittle);
    } else {
        show("dBox", seller::kFrowning);
    }
}

// =================================================================================
// Items: each coin goes onto the tray, which shows what it holds
// =================================================================================

namespace {

// The coin's own flag becomes true; the tray shows both coins when the other is there
// already, else this one alone. Once the lead-in has started the coin stays in the bar.
framework::BlockOf<Scene> onTray(bool Scene::*own, bool Scene::*other, seller::Frame aloneFrame) {
    return {0, notYet(&Scene::leadflag), [own, other, aloneFrame](Scene& s, framework::Item& item) {
                s.show("dBox", s.*other ? seller::kBothOnTray : aloneFrame);
                s.*own = true;
                item.use();
            }};
}

}  // namespace

const framework::ItemRulesOf<Scene> kH30{.targets = {{"dBox.hMc"}},
                                         .blocks = {onTray(&Scene::aflag, &Scene::bflag, seller::k30OnTray)}};
const framework::ItemRulesOf<Scene> kH10{.targets = {{"dBox.hMc"}},
                                         .blocks = {onTray(&Scene::bflag, &Scene::aflag, seller::k10OnTray)}};

// =================================================================================
// Objects by kind
// =================================================================================

// The seller: his frown and his cross words are the lead-in's end. Cross, he shows the
// arrows for the view, then ends play.
const ObjectParams kDBox{.last = seller::kCross,
                         .actions = {{seller::kFrowning, arrowsOff()}, {seller::kCross, arrowsOn()}},
                         .endsPlayAt = {seller::kCross}};
const ObjectParams kSyu{.last = yourWords::kNotEnough, .actions = {{yourWords::kNotEnough, arrowsOff()}}};
const StepClipParams kSyuStep2{.last = 25, .end = sceneTo("dBox", seller::kFrowning)};
const StepClipParams kDBoxStep6{.last = 31, .end = parentTo(seller::kCross)};
const FailClipParams kFail14{.last = 30, .picture = 14};

// A coin says its worth in keycap digits under it.
const ItemName kCoin30{"h30mc", 99, "30 coin",
                       {{.emoji = "🪙", .cx = 0.5f, .cy = 0.4f, .size = 0.75f},
                        {.emoji = "3️⃣", .cx = 0.36f, .cy = 0.84f, .size = 0.3f},
                        {.emoji = "0️⃣", .cx = 0.64f, .cy = 0.84f, .size = 0.3f}}};
const ItemName kCoin10{"h10mc", 100, "10 coin",
                       {{.emoji = "🪙", .cx = 0.5f, .cy = 0.4f, .size = 0.75f},
                        {.emoji = "1️⃣", .cx = 0.36f, .cy = 0.84f, .size = 0.3f},
                        {.emoji = "0️⃣", .cx = 0.64f, .cy = 0.84f, .size = 0.3f}}};
// A taken coin's place answers one more touch by showing the scene's frame 2, which the
// scene already shows: nothing changes.
const TouchGiverParams kH30Get{.item = kCoin30.cls, .windowFrame = kCoin30.windowFrame, .staysLive = true};
const TouchGiverParams kH10Get{.item = kCoin10.cls, .windowFrame = kCoin10.windowFrame, .staysLive = true};

namespace {

constexpr rt::Color kTray = 0xf4efe2ff;

const rt::Glyphs kSellerArt{{.emoji = "🧑‍🍳", .cx = 0.5f, .cy = 0.45f, .size = 0.42f},
                            {.emoji = "🍞", .cx = 0.76f, .cy = 0.56f, .size = 0.22f}};
const rt::Glyphs kBunHandedOver{{.emoji = "🍞", .cx = 0.27f, .cy = 0.5f, .size = 0.3f},
                                {.emoji = "💖", .cx = 0.62f, .cy = 0.22f, .size = 0.14f}};
const rt::Glyphs kCross{{.emoji = "💢", .cx = 0.36f, .cy = 0.33f, .size = 0.14f}};

rt::Glyph placed(const ItemName& coin, float cx) {
    return {.emoji = coin.firstEmoji(), .cx = cx, .cy = 0.5f, .size = 0.9f};
}

// The tray shows the coins that lie on it, whatever the seller does meanwhile. A drop
// lands on it by its bounds; a touch on it is the seller's.
rt::Look trayLook(const rt::Clip& tray) {
    const Scene* s = tray.ancestor<Scene>();
    const bool has30 = s && s->aflag, has10 = s && s->bflag;
    const auto holding = [](const std::string& holds, rt::Glyphs coins) {
        return rt::look({.rect = {0, 0, layout::kTrayW, layout::kTrayH}, .fill = kTray, .caption = "coin tray" + holds,
                         .picture = std::move(coins), .fontSize = 18});
    };
    if (has30 && has10) return holding(": 30 + 10", {placed(kCoin30, 0.35f), placed(kCoin10, 0.65f)});
    if (has30) return holding(": 30", {placed(kCoin30, 0.5f)});
    if (has10) return holding(": 10", {placed(kCoin10, 0.5f)});
    return holding(" (empty)", {});
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st14bgmc",
                               .placements = {{"dBox", "st14dboxmc", 1, 2, kSellerX, kSellerY},
                                              {"", "st14h30getmc", 1, 2, kCoin30X, kCoin30Y},
                                              {"", "st14h10getmc", 1, 2, kCoin10X, kCoin10Y}},
                               .ground = 0xe9e4d4ff},
                    {.touchPoints = true, .targets = {{"dBox", &Scene::dBoxTouchEnd}}});

    // The seller: every frame holds the tray, your words and the two short-coin notes,
    // which the touch rule addresses whatever the seller shows. He takes touches while
    // he waits to be paid; once he has sold or frowned, a touch has nothing more to say.
    const rt::Rect sellerRect{0, 0, kSellerW, kSellerH};
    auto sellerLook = [&](rt::Color fill, rt::Glyphs more = {}, bool waits = false) {
        rt::Glyphs all = kSellerArt;
        all.insert(all.end(), more.begin(), more.end());
        return rt::look({.rect = sellerRect, .fill = fill, .picture = std::move(all), .hit = waits});
    };
    add<kDBox>(registry,
               {.name = "st14dboxmc",
                .placements = {{"hMc", "st14traymc", seller::kWaiting, seller::kCross, kTrayX, kTrayY},
                               {"", "st14signmc", seller::kWaiting, seller::kCross, kSignX, kSignY},
                               {"syu", "st14syumc", seller::kWaiting, seller::kCross, kWordsX, kWordsY},
                               {"h30", "st14h30mc", seller::kWaiting, seller::kCross, kShortX, kShortY},
                               {"h10", "st14h10mc", seller::kWaiting, seller::kCross, kShortX, kShortY},
                               {"", "clearcuemc", seller::kSold, seller::kSold, kCueX, kCueY},
                               {"", "st14dboxstep6mc", seller::kFrowning, seller::kFrowning, 0, 0},
                               {"", "st14fail14mc", seller::kCross, seller::kCross, kLastWordsX, kLastWordsY}},
                // Waiting is his look whatever the tray holds.
                .looks = {{seller::kWaiting, sellerLook(kPersonFill, {}, true)},
                          {seller::kSold, sellerLook(kDoneFill, kBunHandedOver)},
                          {seller::kFrowning, sellerLook(kUpsetFill)},
                          {seller::kCross, sellerLook(kUpsetFill, kCross)}}});
    const rt::Rect sign{0, 0, kSignW, kSignH};
    auto signLook = [&](const std::string& words) { return art::card(sign, kWordsFill, words, false, 18); };
    // The seller's words sit on a sign in his lower right corner: his own caption strip
    // would lie under the coin tray.
    addFollowing(registry, {.name = "st14signmc",
                        .looks = {{seller::kWaiting, signLook("bun seller\n\"A bun is 40.\"\n(tap to buy)")},
                                  {seller::kSold, signLook("bun seller\n\"Here's\nyour bun!\"")},
                                  {seller::kFrowning, signLook("bun seller\n(frowning...)")},
                                  {seller::kCross, signLook("bun seller\n(cross!)")}}});
    addDrawnThing<&trayLook>(registry, {.name = "st14traymc"});

    const rt::Rect words{0, 0, kWordsW, kWordsH};
    add<kSyu>(registry, {.name = "st14syumc",
                         .placements = {{"", "st14syustep2mc", yourWords::kNotEnough, yourWords::kNotEnough, 0, 0}},
                         .looks = {{yourWords::kNothingSaid, art::nothing()},
                                   {yourWords::kNotEnough, said(words, "you: \"Is that\nnot enough?\"")}}});
    add<kSyuStep2>(registry, {.name = "st14syustep2mc", .looks = {{1, art::nothing()}}});
    const rt::Rect noteRect{0, 0, kShortW, kShortH};
    // A short coin's note: blank until the seller finds that coin alone on the tray.
    auto shortNote = [&](const std::string& cls, const std::string& text) {
        registry.add({.name = cls,
                      .frames = note::kTooLittle,
                      .looks = {{note::kBlank, art::nothing()},
                                {note::kTooLittle, art::card(noteRect, kUpsetFill, text, false, 18)}}});
    };
    shortNote("st14h30mc", "30 is\nnot enough");
    shortNote("st14h10mc", "10 is\nnot enough");
    add<kDBoxStep6>(registry, {.name = "st14dboxstep6mc", .looks = {{1, art::nothing()}}});
    add<kFail14>(registry, {.name = "st14fail14mc",
                            .looks = {{1, said({0, 0, kLastWordsW, kLastWordsH}, "\"Too little!\nOff you go!\"", 16)}}});

    const rt::Rect coin{0, 0, kCoinSize, kCoinSize};
    add<kH30Get>(registry, {.name = "st14h30getmc", .looks = giverLooks(coin, kCoin30)});
    add<kH10Get>(registry, {.name = "st14h10getmc", .looks = giverLooks(coin, kCoin10)});

    addItem<Scene, kH30>(registry, content, kCoin30);
    addItem<Scene, kH10>(registry, content, kCoin10);

    // Picture 14 is shown by stage 16 too, when granny is touched before she has her bag.
    content.failurePictures = {
        // Every glyph clear of the picture's right-hand corners (the album's close
        // control above, its NEW mark below): the empty hands under the two faces.
        {14, {.glyphs = {{.emoji = "😠", .cx = 0.27f, .cy = 0.45f, .size = 0.46f},
                         {.emoji = "🗯️", .cx = 0.48f, .cy = 0.15f, .size = 0.28f},
                         {.emoji = "😣", .cx = 0.7f, .cy = 0.48f, .size = 0.36f},
                         {.emoji = "🤲", .cx = 0.46f, .cy = 0.84f, .size = 0.26f}},
              .caption = "Told off:\nyou did not bring\nwhat was wanted"}}};
    content.hintPages = {
        "The bun seller wants 40.\nLook for money\nin every view.",
        "There is a 30 coin and\na 10 coin. Both go on\nthe seller's coin tray.",
        "Take the 30 coin (view 2)\nand the 10 coin (view 4).\nDrop both on the coin tray,\nthen touch the seller.",
    };
}

}  // namespace stages::st14
