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
// Scene and the touch on granny's hands
// =================================================================================

// Granny touched before she has her bag back: she is cross and play ends. Granny's own
// listener on her whole clip answers the same touch after this one and finds it done.
void Scene::dBox2TouchEnd() {
    if (aflag) return;
    show("dBox2", 4);
    Reset();
}

// =================================================================================
// Items
// =================================================================================

using Rules = framework::ItemRulesOf<Scene>;

const Rules kBag{.targets = {{"dBox2.hMc"}}, .blocks = {takes<Scene>(0, {}, "dBox2", 2, &Scene::aflag)}};
const Rules kCandy{.targets = {{"boy"}}, .blocks = {takes<Scene>(0, {}, "boy", 3)}};
const Rules kRedPaper{.targets = {{"syu"}}, .blocks = {takes<Scene>(0, {}, "syu", 2)}};
const Rules kBluePaper{.targets = {{"syu"}}, .blocks = {takes<Scene>(0, {}, "syu", 3)}};
const Rules kCharm3{.targets = {{"dqn"}}, .blocks = {takes<Scene>(0, {}, "dqn", 2)}};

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
    .actions = {{2, arrowsOff()}, {3, arrowsOn()}, {4, sceneTo("syu", 4)}},
    .touches = {{.frame = 1, .when = lacks(&Scene::aflag), .act = failsAt(4)}}};
const FrameGiverParams kAme2Get{.giveFrame = 40, .item = kCandyName.cls, .windowFrame = kCandyName.windowFrame,
                                .end = parentTo(3)};

// The boy wails when touched before he has his candy; with it he makes his charm.
const TouchTrapParams kBoy{.disarmFrame = 3};
const FailClipParams kFail4{.last = 30, .picture = 4};

// A made charm goes into the bar and is counted, unless two are made already: then the
// bar empties and the lucky charm of all three colours comes instead.
const framework::CombineRule kTieThree = framework::combineOf<Scene>(
    kAllCharms.cls, kAllCharms.windowFrame, [](const Scene& s) { return s.huflag >= 2; },
    [](Scene& s) { ++s.huflag; });

// Folding at `syu`: arrows hidden while it runs, shown again before the charm comes;
// then `syu` is free for the other paper. The boy's clip shows the arrows only after.
const FrameGiverParams kSyuStep2{.giveFrame = 30, .item = kRedCharm.cls, .windowFrame = kRedCharm.windowFrame,
                                 .hidesArrows = true, .end = sceneTo("syu", 1), .combine = &kTieThree};
const FrameGiverParams kSyuStep3{.giveFrame = 30, .item = kBlueCharm.cls, .windowFrame = kBlueCharm.windowFrame,
                                 .hidesArrows = true, .end = sceneTo("syu", 1), .combine = &kTieThree};
const FrameGiverParams kBoyStep3{.giveFrame = 30, .item = kYellowCharm.cls, .windowFrame = kYellowCharm.windowFrame,
                                 .actions = {{1, arrowsOff()}, {31, arrowsOn()}}, .end = selfTo(31),
                                 .combine = &kTieThree, .extraFrames = 1};
// Told off by granny.
const FailClipParams kFail14{.last = 30, .picture = 14};

// The thug takes the charm, admires it and steps aside; then his gate opens to a touch.
const ArmedTargetParams kDqn{.armFrame = 3, .arrows = true, .area = "dBox", .endChild = "dBox"};
const StepClipParams kDqnStep2{.last = 57, .sounds = {{34, "truSE"}}, .end = parentTo(3)};

const TouchTrapParams kTrap{};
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
    return {{.emoji = item.glyphs.front().emoji, .cx = 0.78f, .cy = 0.5f, .size = 0.3f}};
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
    return {{.emoji = paper.glyphs.front().emoji, .cx = 0.3f, .size = 1.0f},
            {.emoji = "➡️", .cx = 0.5f, .size = 0.7f},
            {.emoji = charm.glyphs.front().emoji, .cx = 0.7f, .size = 1.0f}};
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
                          std::string mark = {}, bool hit = true, rt::Rect card = {0, 0, kPersonW, kPersonH}) {
        return who.look({.rect = card, .fill = fill, .caption = state, .picture = std::move(more),
                         .badge = std::move(mark), .fontSize = 18, .hit = hit});
    };

    // --- granny and her bag -------------------------------------------------------
    // Her hands, where the bag goes, lie over the foot of her card: only their picture
    // is drawn, so that her caption reads below it.
    add<kDBox2>(registry, {.name = "st16dbox2mc",
                           .placements = {{"hMc", "st16handsmc", 1, 4, kHandsX, kHandsY},
                                          {"", "st16ame2getmc", 2, 2, 0, 0}},
                           .looks = {{1, personLook(kGranny, kPersonFill, "wants her bag")},
                                     {2, personLook(kGranny, kBusyFill, "finds candy", holding(kBagName), badge::kBusy)},
                                     {3, personLook(kGranny, kDoneFill, "has her bag", holding(kBagName), badge::kHappy)},
                                     {4, personLook(kGranny, kUpsetFill, "cross!", {}, badge::kAngry)}}});
    const rt::Rect hands{0, 0, kHandsW, kHandsH};
    rt::Look openHands = rt::look({.rect = hands, .fill = 0x00000000,
                                   .picture = {{.emoji = "🤲", .cx = 0.5f, .cy = 0.38f, .size = 0.75f}},
                                   .hit = true});
    openHands.outline = 0;
    registry.add({.name = "st16handsmc", .looks = {{1, openHands}}});
    add<kAme2Get>(registry, {.name = "st16ame2getmc",
                             .looks = {{1, overlay({kHandsX, kHandsY, kHandsW, kHandsH},
                                                   {{.emoji = kCandyName.glyphs.front().emoji, .cx = 0.82f,
                                                     .cy = 0.38f, .size = 0.6f}})}}});
    add<kBaGet>(registry, {.name = "st16bagetmc", .looks = giverLooks(kGiverCard, kBagName)});

    // --- the boy --------------------------------------------------------------------
    add<kBoy>(registry, {.name = "st16boymc",
                         .placements = {{"", "st16fail4mc", 2, 2, 0, 0}, {"", "st16boystep3mc", 3, 3, 0, 0}},
                         .looks = {{1, personLook(kBoyArt, kPersonFill, "sulking", holding(kYellowCharm), kSulking)},
                                   {2, personLook(kBoyArt, kUpsetFill, "wailing!", {}, kWailing)},
                                   {3, personLook(kBoyArt, kDoneFill, "eating candy", holding(kCandyName),
                                                  badge::kHappy)}}});
    add<kFail4>(registry, {.name = "st16fail4mc", .looks = say("\"Waaah!\"")});
    add<kBoyStep3>(registry, {.name = "st16boystep3mc",
                              .looks = {{1, saying(words, "\"Yum! Have my charm...\"", {kYellowCharm.glyphs.front()})},
                                        {31, art::nothing()}}});

    // --- you, folding charms --------------------------------------------------------
    const rt::Rect you{0, 0, kYouW, kPersonH};
    const rt::Rect yourWords{0, kWordsY, kYouW, kWordsH};
    registry.add({.name = "st16syumc",
                  .frames = 4,
                  .placements = {{"", "st16syustep2mc", 2, 2, 0, 0},
                                 {"", "st16syustep3mc", 3, 3, 0, 0},
                                 {"", "st16fail14mc", 4, 4, 0, 0}},
                  .looks = {{1, personLook(kYou, kPersonFill, "can fold paper", {}, {}, false, you)},
                            {2, personLook(kYou, kBusyFill, "folding", holding(kRed), badge::kBusy, false, you)},
                            {3, personLook(kYou, kBusyFill, "folding", holding(kBlue), badge::kBusy, false, you)},
                            {4, personLook(kYou, kUpsetFill, "told off", {}, kToldOff, false, you)}}});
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
                                    .badge = std::move(mark), .fontSize = 18, .hit = true});
    };
    // While he admires it, the lucky charm is in his hand.
    rt::Glyphs charmInHand;
    for (rt::Glyph g : kAllCharms.glyphs)
        charmInHand.push_back({.emoji = g.emoji, .cx = 0.68f + g.cx * 0.28f, .cy = 0.56f + g.cy * 0.28f, .size = 0.14f});
    rt::Glyphs admiring = charmInHand;
    admiring.push_back({.emoji = "✨", .cx = 0.9f, .cy = 0.5f, .size = 0.14f});
    add<kDqn>(registry, {.name = "st16dqnmc",
                         .placements = {{"", "st16thugsaysmc", 1, 3, kThugWordsX, 0},
                                        {"dBox", "st16gatemc", 1, 3, kGateX, kGateY},
                                        {"", "st16dqnstep2mc", 2, 2, 0, 0}},
                         .looks = {{1, thugLook(kPersonFill, "blocks the gate", {}, "")},
                                   {2, thugLook(kBusyFill, "admiring the charm", admiring, badge::kBusy)},
                                   {3, thugLook(kDoneFill, "stepped aside", {}, badge::kHappy)}}});
    const rt::Rect thugWords{0, 0, kThugWordsW, kThugWordsH};
    auto thugSays = [&](const std::string& text) { return said(thugWords, text, 16); };
    // What the thug says stands beside him: it follows what he does.
    addFollowing(registry, {.name = "st16thugsaysmc",
                            .looks = {{1, thugSays("\"Bring me a lucky\ncharm of three\ncolours!\"")},
                                      {2, thugSays("\"Ooh, lucky...\"")},
                                      {3, thugSays("\"Fine. You may\nopen the gate.\"")}}});
    const rt::Rect gate{0, 0, kGateW, kGateH};
    registry.add({.name = "st16gatemc",
                  .frames = 2,
                  .placements = {{"", "deepclearcuemc", 2, 2, kCueX, kCueY}},
                  .looks = {{1, kGate.look({.rect = gate, .fill = kThing, .caption = "closed", .badge = badge::kLocked,
                                            .fontSize = 18,
                                            .hit = true})},
                            {2, kGate.look({.rect = gate, .fill = kDoneFill, .caption = "open!", .badge = badge::kDone,
                                            .fontSize = 18,
                                            .hit = true})}}});
    // The admiring runs its course on the thug's own card, which shows the charm.
    add<kDqnStep2>(registry, {.name = "st16dqnstep2mc", .looks = {{1, art::nothing()}}});
    const rt::Rect bike{0, 0, kBikeW, kBikeH};
    add<kTrap>(registry, {.name = "st16trapmc",
                          .placements = {{"", "st16fail15mc", 2, 2, 0, -64}},
                          .looks = {{1, kBike.look({.rect = bike, .fill = kThing, .caption = "don't touch!",
                                                    .badge = badge::kNo, .fontSize = 18, .hit = true})},
                                    {2, kBike.look({.rect = bike, .fill = kUpsetFill, .caption = "knocked over!",
                                                    .picture = {{.emoji = "💥", .cx = 0.2f, .cy = 0.7f, .size = 0.4f}},
                                                    .badge = badge::kAngry, .fontSize = 18, .hit = true})}}});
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
