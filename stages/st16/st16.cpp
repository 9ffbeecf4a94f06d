#include "stages/st16/st16.h"

#include "framework/art.h"
#include "framework/giver.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st16 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// What each object's frames mean
// =================================================================================

// Granny: waiting for her bag, finding the candy in it, content, or cross.
namespace granny {
enum Frame : int { kWantsBag = 1, kFindsCandy = 2, kHasBag = 3, kCross = 4 };
}
// The boy: sulking for something sweet, wailing when touched, or eating the candy.
namespace boy {
enum Frame : int { kSulking = 1, kWailing = 2, kEatingCandy = 3 };
}
// The boy's words over the candy: said while his charm comes, then gone.
namespace yum {
enum Frame : int { kSaying = 1, kSaid = 31 };
}
// You: free to fold, folding the red or the blue paper, or told off by granny.
namespace you {
enum Frame : int { kFree = 1, kFoldingRed = 2, kFoldingBlue = 3, kToldOff = 4 };
}
// The thug: blocking the gate, admiring the lucky charm, then out of the way.
namespace thug {
enum Frame : int { kBlocking = 1, kAdmiring = 2, kSteppedAside = 3 };
}
// His gate: shut, or opened by the touch that clears the stage.
namespace gate {
enum Frame : int { kClosed = 1, kOpen = 2 };
}
// The motorbike: standing, or knocked over by a touch.
namespace bike {
enum Frame : int { kStanding = 1, kKnockedOver = 2 };
}

// =================================================================================
// Scene and the touch on granny's hands
// =================================================================================

// Granny touched before she has her bag back: she is cross and play ends. Granny's own
// listener on her whole clip answers the same touch after this one and finds it done.
void Scene::dBox2TouchEnd() {
    if (aflag) return;
    show("dBox2", granny::kCross);
    Reset();
}

// =================================================================================
// Items
// =================================================================================

using Rules = framework::ItemRulesOf<Scene>;

const Rules kBag{.targets = {{"dBox2.hMc"}}, .blocks = {takes<Scene>(0, {}, "dBox2", granny::kFindsCandy, &Scene::aflag)}};
const Rules kCandy{.targets = {{"boy"}}, .blocks = {takes<Scene>(0, {}, "boy", boy::kEatingCandy)}};
const Rules kRedPaper{.targets = {{"syu"}}, .blocks = {takes<Scene>(0, {}, "syu", you::kFoldingRed)}};
const Rules kBluePaper{.targets = {{"syu"}}, .blocks = {takes<Scene>(0, {}, "syu", you::kFoldingBlue)}};
const Rules kCharm3{.targets = {{"dqn"}}, .blocks = {takes<Scene>(0, {}, "dqn", thug::kAdmiring)}};

// The bag is stage 1's bag, item picture 1: drawn alike.
const ItemName kBagName{"bamc", 1, "bag", {{.emoji = "👜"}}};
const ItemName kCandyName{"ame2mc", 58, "candy", {{.emoji = "🍬", .size = 0.85f}}};
const ItemName kBlue{"hu1amc", 81, "blue paper", {{.emoji = "🟦", .size = 0.8f}}};
const ItemName kRed{"hu2amc", 82, "red paper", {{.emoji = "🟥", .size = 0.8f}}};
// The charms made on the way test nothing: a release only returns them to their slot.
const ItemName kBlueCharm{"hu1bmc", 83, "blue charm", {{.emoji = "💙", .size = 0.8f}}};
const ItemName kYellowCharm{"hu3bmc", 84, "yellow charm", {{.emoji = "💛", .size = 0.8f}}};
const ItemName kRedCharm{"hu2bmc", 85, "red charm", {{.emoji = "❤️", .size = 0.8f}}};
const ItemName kAllCharms{"hu4mc", 86, "lucky charm",
                          {{.emoji = "❤️", .cx = 0.3f, .cy = 0.32f, .size = 0.48f},
                           {.emoji = "💙", .cx = 0.7f, .cy = 0.32f, .size = 0.48f},
                           {.emoji = "💛", .cx = 0.5f, .cy = 0.72f, .size = 0.48f}}};

// =================================================================================
// Objects by kind
// =================================================================================

const TouchGiverParams kBaGet{.item = kBagName.cls, .windowFrame = kBagName.windowFrame};
const TouchGiverParams kHu1aGet{.item = kBlue.cls, .windowFrame = kBlue.windowFrame};
const TouchGiverParams kHu2aGet{.item = kRed.cls, .windowFrame = kRed.windowFrame};

// Granny: at frame 1 a touch anywhere on her, before the bag, ends play (the scene
// listens on her hands as well); frame 2 takes the bag and finds candy, frame 3 is
// done, frame 4 tells you off.
const ObjectParams kDBox2{
    .last = 4,
    .actions = {{granny::kFindsCandy, arrowsOff()},
                {granny::kHasBag, arrowsOn()},
                {granny::kCross, sceneTo("syu", you::kToldOff)}},
    .touches = {{.frame = granny::kWantsBag, .when = lacks(&Scene::aflag), .act = failsAt(granny::kCross)}}};
const FrameGiverParams kAme2Get{.giveFrame = 40, .item = kCandyName.cls, .windowFrame = kCandyName.windowFrame,
                                .end = parentTo(granny::kHasBag)};

// The boy wails when touched before he has his candy; with it he makes his charm.
const TouchTrapParams kBoy{.failFrame = boy::kWailing, .disarmFrame = boy::kEatingCandy};
const FailClipParams kFail4{.last = 30, .picture = 4};

// A made charm goes into the bar and is counted, unless two are made already: then the
// bar empties and the lucky charm of all three colours comes instead.
const framework::CombineRule kTieThree = framework::combineOf<Scene>(
    kAllCharms.cls, kAllCharms.windowFrame, [](const Scene& s) { return s.huflag >= 2; },
    [](Scene& s) { ++s.huflag; });

// Folding at `syu`: arrows hidden while it runs, shown again before the charm comes;
// then `syu` is free for the other paper. The boy's clip shows the arrows only after.
const FrameGiverParams kSyuStep2{.giveFrame = 30, .item = kRedCharm.cls, .windowFrame = kRedCharm.windowFrame,
                                 .hidesArrows = true, .end = sceneTo("syu", you::kFree), .combine = &kTieThree};
const FrameGiverParams kSyuStep3{.giveFrame = 30, .item = kBlueCharm.cls, .windowFrame = kBlueCharm.windowFrame,
                                 .hidesArrows = true, .end = sceneTo("syu", you::kFree), .combine = &kTieThree};
const FrameGiverParams kBoyStep3{.giveFrame = 30, .item = kYellowCharm.cls, .windowFrame = kYellowCharm.windowFrame,
                                 .actions = {{yum::kSaying, arrowsOff()}, {yum::kSaid, arrowsOn()}},
                                 .end = selfTo(yum::kSaid),
                                 .combine = &kTieThree, .extraFrames = 1};
// Told off by granny.
const FailClipParams kFail14{.last = 30, .picture = 14};

// The thug takes the charm, admires it and steps aside; then his gate opens to a touch.
const ArmedTargetParams kDqn{.armFrame = thug::kSteppedAside, .arrows = true, .area = "dBox", .endChild = "dBox"};
const StepClipParams kDqnStep2{.last = 57, .sounds = {{34, "truSE"}}, .end = parentTo(thug::kSteppedAside)};

const TouchTrapParams kTrap{.failFrame = bike::kKnockedOver};
const FailClipParams kFail15{.last = 30, .picture = 15};

namespace {

constexpr rt::Color kThing = 0xe8dcc0ff;

const rt::Rect kGiverCard{0, 0, layout::kGiverSize, layout::kGiverSize};

// People stand in the upper part of their cards: their words come below them, their
// one-line caption at the foot.
const rt::Thing kGranny = rt::Thing{"granny", {{.emoji = "👵"}}}.placed(0.5f, 0.36f, 0.55f);
const rt::Thing kBoyArt = figures::kBoy.placed(0.5f, 0.36f, 0.55f);
const rt::Thing kYou = rt::Thing{"you", {{.emoji = "🧑"}}}.placed(0.5f, 0.36f, 0.55f);
const rt::Thing kBike{"thug's motorbike", {{.emoji = "🏍️", .size = 0.85f}}};
const rt::Thing kGate{"gate",
                      {{.emoji = "⛩️", .cx = 0.5f, .cy = 0.5f, .size = 1.0f}}};
const std::string kSulking = "😤", kWailing = "😭", kToldOff = "😣";

/// What a person holds, drawn in the hand.
rt::Glyphs holding(const ItemName& item) {
    return {{.emoji = item.firstEmoji(), .cx = 0.78f, .cy = 0.5f, .size = 0.3f}};
}

/// Glyphs laid over another card: no fill, no frame, and no touches of their own.
rt::Look overlay(rt::Rect r, rt::Glyphs picture) {
    rt::Look l = rt::look({.rect = r, .fill = 0x00000000, .picture = std::move(picture)});
    l.outline = 0;
    return l;
}

/// Words with a picture of what they are about.
rt::Look saying(rt::Rect r, const std::string& words, rt::Glyphs picture) {
    return rt::look({.rect = r, .fill = kBusyFill, .caption = words, .picture = std::move(picture), .fontSize = 16});
}

/// Folding a paper: the paper, an arrow, the charm it becomes.
rt::Glyphs folding(const ItemName& paper, const ItemName& charm) {
    return {{.emoji = paper.firstEmoji(), .cx = 0.3f, .size = 1.0f},
            {.emoji = "➡️", .cx = 0.5f, .size = 0.7f},
            {.emoji = charm.firstEmoji(), .cx = 0.7f, .size = 1.0f}};
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st16bgmc",
                               .placements = {{"dBox2", "st16dbox2mc", 1, 2, kGrannyX, kUpperY},
                                              {"", "st16bagetmc", 1, 2, kBagX, kLowerY},
                                              {"boy", "st16boymc", 1, 2, kBoyX, kUpperY},
                                              {"", "st16hu1agetmc", 1, 2, kBlueX, kLowerY},
                                              {"", "st16hu2agetmc", 1, 2, kRedX, kLowerY},
                                              {"syu", "st16syumc", 1, 2, kYouX, kUpperY},
                                              {"dqn", "st16dqnmc", 1, 2, kThugX, kUpperY},
                                              {"", "st16trapmc", 1, 2, kBikeX, kLowerY}},
                               .ground = 0xe6e0ecff},
                    {.touchPoints = true, .targets = {{"dBox2.hMc", &Scene::dBox2TouchEnd}}});

    const rt::Rect words{0, kWordsY, kPersonW, kWordsH};
    auto say = [&](const std::string& text) {
        return std::map<int, rt::Look>{{1, said(words, text)}};
    };
    auto personLook = [&](const rt::Thing& who, rt::Color fill, const std::string& state, rt::Glyphs more = {},
                          std::string mark = {}, bool hit = false, rt::Rect card = {0, 0, kPersonW, kPersonH}) {
        return who.look({.rect = card, .fill = fill, .caption = state, .picture = std::move(more),
                         .badge = std::move(mark), .fontSize = 18, .hit = hit});
    };

    // --- granny and her bag -------------------------------------------------------
    // Her hands, where the bag goes, lie over the foot of her card: only their picture
    // is drawn, so that her caption reads below it. Her listener stays on her whole card
    // in every frame, so every frame of it takes the touch.
    add<kDBox2>(registry, {.name = "st16dbox2mc",
                           .placements = {{"hMc", "st16handsmc", granny::kWantsBag, granny::kCross, kHandsX, kHandsY},
                                          {"", "st16ame2getmc", granny::kFindsCandy, granny::kFindsCandy, 0, 0}},
                           .looks = {{granny::kWantsBag, personLook(kGranny, kPersonFill, "wants her bag", {}, {}, true)},
                                     {granny::kFindsCandy, personLook(kGranny, kBusyFill, "finds candy", holding(kBagName),
                                                                      badge::kBusy, true)},
                                     {granny::kHasBag, personLook(kGranny, kDoneFill, "has her bag", holding(kBagName),
                                                                  badge::kHappy, true)},
                                     {granny::kCross, personLook(kGranny, kUpsetFill, "cross!", {}, badge::kAngry, true)}}});
    const rt::Rect hands{0, 0, kHandsW, kHandsH};
    rt::Look openHands = rt::look({.rect = hands, .fill = 0x00000000,
                                   .picture = {{.emoji = "🤲", .cx = 0.5f, .cy = 0.38f, .size = 0.75f}},
                                   .hit = true});
    openHands.outline = 0;
    registry.add({.name = "st16handsmc", .looks = {{1, openHands}}});
    add<kAme2Get>(registry, {.name = "st16ame2getmc",
                             .looks = {{1, overlay({kHandsX, kHandsY, kHandsW, kHandsH},
                                                   {{.emoji = kCandyName.firstEmoji(), .cx = 0.82f,
                                                     .cy = 0.38f, .size = 0.6f}})}}});
    add<kBaGet>(registry, {.name = "st16bagetmc", .looks = giverLooks(kGiverCard, kBagName)});

    // --- the boy --------------------------------------------------------------------
    // Only the sulking boy listens for a touch: the wailing ends play, and with his candy
    // he no longer minds.
    add<kBoy>(registry, {.name = "st16boymc",
                         .placements = {{"", "st16fail4mc", boy::kWailing, boy::kWailing, 0, 0},
                                        {"", "st16boystep3mc", boy::kEatingCandy, boy::kEatingCandy, 0, 0}},
                         .looks = {{boy::kSulking, personLook(kBoyArt, kPersonFill, "sulking", holding(kYellowCharm),
                                                              kSulking, true)},
                                   {boy::kWailing, personLook(kBoyArt, kUpsetFill, "wailing!", {}, kWailing)},
                                   {boy::kEatingCandy, personLook(kBoyArt, kDoneFill, "eating candy", holding(kCandyName),
                                                                  badge::kHappy)}}});
    add<kFail4>(registry, {.name = "st16fail4mc", .looks = say("\"Waaah!\"")});
    add<kBoyStep3>(registry, {.name = "st16boystep3mc",
                              .looks = {{yum::kSaying,
                                         saying(words, "\"Yum! Have my charm...\"", {kYellowCharm.glyphs.front()})},
                                        {yum::kSaid, art::nothing()}}});

    // --- you, folding charms --------------------------------------------------------
    const rt::Rect yourCard{0, 0, kYouW, kPersonH};
    const rt::Rect yourWords{0, kWordsY, kYouW, kWordsH};
    registry.add({.name = "st16syumc",
                  .frames = 4,
                  .placements = {{"", "st16syustep2mc", you::kFoldingRed, you::kFoldingRed, 0, 0},
                                 {"", "st16syustep3mc", you::kFoldingBlue, you::kFoldingBlue, 0, 0},
                                 {"", "st16fail14mc", you::kToldOff, you::kToldOff, 0, 0}},
                  .looks = {{you::kFree, personLook(kYou, kPersonFill, "can fold paper", {}, {}, false, yourCard)},
                            {you::kFoldingRed,
                             personLook(kYou, kBusyFill, "folding", holding(kRed), badge::kBusy, false, yourCard)},
                            {you::kFoldingBlue,
                             personLook(kYou, kBusyFill, "folding", holding(kBlue), badge::kBusy, false, yourCard)},
                            {you::kToldOff, personLook(kYou, kUpsetFill, "told off", {}, kToldOff, false, yourCard)}}});
    add<kSyuStep2>(registry, {.name = "st16syustep2mc",
                              .looks = {{1, saying(yourWords, "folding red...", folding(kRed, kRedCharm))}}});
    add<kSyuStep3>(registry, {.name = "st16syustep3mc",
                              .looks = {{1, saying(yourWords, "folding blue...", folding(kBlue, kBlueCharm))}}});
    add<kFail14>(registry, {.name = "st16fail14mc", .looks = {{1, said(yourWords, "\"No bag, no candy!\"")}}});
    add<kHu1aGet>(registry, {.name = "st16hu1agetmc", .looks = giverLooks(kGiverCard, kBlue)});
    add<kHu2aGet>(registry, {.name = "st16hu2agetmc", .looks = giverLooks(kGiverCard, kRed)});

    // --- the thug, his gate and his motorbike ---------------------------------------
    const rt::Rect thug{0, 0, kThugW, kPersonH};
    const rt::Thing thugArt = figures::kThug.placed(0.42f, 0.5f, 0.84f);
    auto thugLook = [&](rt::Color fill, const std::string& state, rt::Glyphs more, std::string mark) {
        return thugArt.look({.rect = thug, .fill = fill, .caption = state, .picture = std::move(more),
                                    .badge = std::move(mark), .fontSize = 18});
    };
    // While he admires it, the lucky charm is in his hand.
    rt::Glyphs charmInHand;
    for (rt::Glyph g : kAllCharms.glyphs)
        charmInHand.push_back({.emoji = g.emoji, .cx = 0.68f + g.cx * 0.28f, .cy = 0.56f + g.cy * 0.28f, .size = 0.14f});
    rt::Glyphs admiring = charmInHand;
    admiring.push_back({.emoji = "✨", .cx = 0.9f, .cy = 0.5f, .size = 0.14f});
    add<kDqn>(registry, {.name = "st16dqnmc",
                         .placements = {{"", "st16thugsaysmc", thug::kBlocking, thug::kSteppedAside, kThugWordsX, 0},
                                        {"dBox", "st16gatemc", thug::kBlocking, thug::kSteppedAside, kGateX, kGateY},
                                        {"", "st16dqnstep2mc", thug::kAdmiring, thug::kAdmiring, 0, 0}},
                         .looks = {{thug::kBlocking, thugLook(kPersonFill, "blocks the gate", {}, "")},
                                   {thug::kAdmiring, thugLook(kBusyFill, "admiring the charm", admiring, badge::kBusy)},
                                   {thug::kSteppedAside, thugLook(kDoneFill, "stepped aside", {}, badge::kHappy)}}});
    const rt::Rect thugWords{0, 0, kThugWordsW, kThugWordsH};
    auto thugSays = [&](const std::string& text) { return said(thugWords, text, 16); };
    // What the thug says stands beside him: it follows what he does.
    addFollowing(registry, {.name = "st16thugsaysmc",
                            .looks = {{thug::kBlocking, thugSays("\"Bring me a lucky\ncharm of three\ncolours!\"")},
                                      {thug::kAdmiring, thugSays("\"Ooh, lucky...\"")},
                                      {thug::kSteppedAside, thugSays("\"Fine. You may\nopen the gate.\"")}}});
    const rt::Rect gateCard{0, 0, kGateW, kGateH};
    registry.add({.name = "st16gatemc",
                  .frames = 2,
                  .placements = {{"", "deepclearcuemc", gate::kOpen, gate::kOpen, kCueX, kCueY}},
                  .looks = {{gate::kClosed, kGate.look({.rect = gateCard, .fill = kThing, .caption = "closed",
                                                        .badge = badge::kLocked, .fontSize = 18, .hit = true})},
                            {gate::kOpen, kGate.look({.rect = gateCard, .fill = kDoneFill, .caption = "open!",
                                                      .badge = badge::kDone, .fontSize = 18})}}});
    // The admiring runs its course on the thug's own card, which shows the charm.
    add<kDqnStep2>(registry, {.name = "st16dqnstep2mc", .looks = {{1, art::nothing()}}});
    const rt::Rect bikeCard{0, 0, kBikeW, kBikeH};
    add<kTrap>(registry, {.name = "st16trapmc",
                          .placements = {{"", "st16fail15mc", bike::kKnockedOver, bike::kKnockedOver, 0, -64}},
                          .looks = {{bike::kStanding, kBike.look({.rect = bikeCard, .fill = kThing, .caption = "don't touch!",
                                                                  .badge = badge::kNo, .fontSize = 18, .hit = true})},
                                    {bike::kKnockedOver,
                                     kBike.look({.rect = bikeCard, .fill = kUpsetFill, .caption = "knocked over!",
                                                 .picture = {{.emoji = "💥", .cx = 0.2f, .cy = 0.7f, .size = 0.4f}},
                                                 .badge = badge::kAngry, .fontSize = 18})}}});
    add<kFail15>(registry, {.name = "st16fail15mc",
                            .looks = {{1, said({0, 0, kBikeW, 60}, "\"Oi! My bike!\"")}}});

    addItem<Scene, kBag>(registry, content, kBagName);
    addItem<Scene, kCandy>(registry, content, kCandyName);
    addItem<Scene, kBluePaper>(registry, content, kBlue);
    addItem<Scene, kRedPaper>(registry, content, kRed);
    addPlainItem(registry, content, kBlueCharm);
    addPlainItem(registry, content, kYellowCharm);
    addPlainItem(registry, content, kRedCharm);
    addItem<Scene, kCharm3>(registry, content, kAllCharms);

    // Picture 4 (the boy) is captioned by stage 2, picture 14 (granny) by stage 14 and
    // picture 15 (the motorbike) by stage 15, in words and pictures true of this stage too.
    content.hintPages = {
        "The thug lets nobody\nthrough the gate. He wants\na lucky charm of\nthree colours.",
        "You can fold paper into\ncharms, one at a time.\nThe boy has a yellow charm\nbut wants something sweet.",
        "Give granny her bag: she\ngives you candy. Give the\ncandy to the boy. Give the\nred paper to yourself and,\nonce it is folded, the blue.\nGive the charm to the thug,\nthen touch his gate.",
    };
}

}  // namespace stages::st16
