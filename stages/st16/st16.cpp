#include "stages/st16/st16.h"

#include "framework/art.h"
#include "framework/giver.h"
#include "framework/item.h"
#include "runtime/registry.h"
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

const ItemName kBagName{"bamc", 1, "bag"};
const ItemName kCandyName{"ame2mc", 58, "candy"};
const ItemName kBlue{"hu1amc", 81, "blue paper"};
const ItemName kRed{"hu2amc", 82, "red paper"};
// The charms made on the way test nothing: a release only returns them to their slot.
const ItemName kBlueCharm{"hu1bmc", 83, "blue charm"};
const ItemName kYellowCharm{"hu3bmc", 84, "yellow charm"};
const ItemName kRedCharm{"hu2bmc", 85, "red charm"};
const ItemName kAllCharms{"hu4mc", 86, "lucky charm"};

// =================================================================================
// Objects by kind
// =================================================================================

const TouchGiverParams kBaGet{.item = kBagName.cls, .picture = kBagName.picture};
const TouchGiverParams kHu1aGet{.item = kBlue.cls, .picture = kBlue.picture};
const TouchGiverParams kHu2aGet{.item = kRed.cls, .picture = kRed.picture};

// Granny: at frame 1 a touch anywhere on her, before the bag, ends play (the scene
// listens on her hands as well); frame 2 takes the bag and finds candy, frame 3 is
// done, frame 4 tells you off.
const ObjectParams kDBox2{
    .last = 4,
    .actions = {{2, arrowsOff()}, {3, arrowsOn()}, {4, sceneTo("syu", 4)}},
    .touches = {{.frame = 1, .when = lacks(&Scene::aflag), .act = failsAt(4)}}};
const FrameGiverParams kAme2Get{.giveFrame = 40, .item = kCandyName.cls, .picture = kCandyName.picture,
                                .end = parentTo(3)};

// The boy wails when touched before he has his candy; with it he makes his charm.
const TouchTrapParams kBoy{.disarmFrame = 3};
const FailClipParams kFail4{.last = 30, .picture = 4};

// A made charm goes into the bar and is counted, unless two are made already: then the
// bar empties and the lucky charm of all three colours comes instead.
const framework::CombineRule kTieThree = framework::combineOf<Scene>(
    kAllCharms.cls, kAllCharms.picture, [](const Scene& s) { return s.huflag >= 2; },
    [](Scene& s) { ++s.huflag; });

// Folding at `syu`: arrows hidden while it runs, shown again before the charm comes;
// then `syu` is free for the other paper. The boy's clip shows the arrows only after.
const FrameGiverParams kSyuStep2{.giveFrame = 30, .item = kRedCharm.cls, .picture = kRedCharm.picture,
                                 .hidesArrows = true, .end = sceneTo("syu", 1), .combine = &kTieThree};
const FrameGiverParams kSyuStep3{.giveFrame = 30, .item = kBlueCharm.cls, .picture = kBlueCharm.picture,
                                 .hidesArrows = true, .end = sceneTo("syu", 1), .combine = &kTieThree};
const FrameGiverParams kBoyStep3{.giveFrame = 30, .item = kYellowCharm.cls, .picture = kYellowCharm.picture,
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

constexpr rt::Color kThing = 0xe8dcc0ff, kHands = 0xf4efe2ff;

const rt::Rect kGiverCard{0, 0, layout::kGiverSize, layout::kGiverSize};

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

    const rt::Rect person{0, 0, kPersonW, kPersonH};
    const rt::Rect words{0, kWordsY, kPersonW, kWordsH};
    auto say = [&](const std::string& text) {
        return std::map<int, rt::Look>{{1, said(words, text)}};
    };

    // --- granny and her bag -------------------------------------------------------
    add<kDBox2>(registry, {.name = "st16dbox2mc",
                           .placements = {{"hMc", "st16handsmc", 1, 4, kHandsX, kHandsY},
                                          {"", "st16ame2getmc", 2, 2, 0, 0}},
                           .looks = {{1, art::card(person, kPersonFill, "granny\n\"Where is my bag?\"")},
                                     {2, art::card(person, kBusyFill, "granny\n(finding candy...)")},
                                     {3, art::card(person, kDoneFill, "granny\n(has her bag)")},
                                     {4, art::card(person, kUpsetFill, "granny (cross!)\n\"My bag first!\"")}}});
    registry.add({.name = "st16handsmc",
                  .looks = {{1, art::card({0, 0, kHandsW, kHandsH}, kHands, "granny's hands", true, 18)}}});
    add<kAme2Get>(registry, {.name = "st16ame2getmc", .looks = {{1, art::nothing()}}});
    add<kBaGet>(registry, {.name = "st16bagetmc", .looks = giverLooks(kGiverCard, kBagName)});

    // --- the boy --------------------------------------------------------------------
    add<kBoy>(registry, {.name = "st16boymc",
                         .placements = {{"", "st16fail4mc", 2, 2, 0, 0}, {"", "st16boystep3mc", 3, 3, 0, 0}},
                         .looks = {{1, art::card(person, kPersonFill, "boy (sulking)\nhas a yellow\ncharm")},
                                   {2, art::card(person, kUpsetFill, "boy\n(wailing!)")},
                                   {3, art::card(person, kDoneFill, "boy\n(eating candy)")}}});
    add<kFail4>(registry, {.name = "st16fail4mc", .looks = say("\"Waaah!\"")});
    add<kBoyStep3>(registry, {.name = "st16boystep3mc",
                              .looks = {{1, art::card(words, kBusyFill, "\"Yum! Have my\ncharm...\"", false, 18)},
                                        {31, art::nothing()}}});

    // --- you, folding charms --------------------------------------------------------
    registry.add({.name = "st16syumc",
                  .frames = 4,
                  .placements = {{"", "st16syustep2mc", 2, 2, 0, 0},
                                 {"", "st16syustep3mc", 3, 3, 0, 0},
                                 {"", "st16fail14mc", 4, 4, 0, 0}},
                  .looks = {{1, art::card(person, kPersonFill, "you\n(I can fold\npaper charms)", false)},
                            {2, art::card(person, kBusyFill, "you\n(folding the\nred charm...)", false)},
                            {3, art::card(person, kBusyFill, "you\n(folding the\nblue charm...)", false)},
                            {4, art::card(person, kUpsetFill, "you\n(told off\nby granny)", false)}}});
    add<kSyuStep2>(registry, {.name = "st16syustep2mc", .looks = {{1, art::nothing()}}});
    add<kSyuStep3>(registry, {.name = "st16syustep3mc", .looks = {{1, art::nothing()}}});
    add<kFail14>(registry, {.name = "st16fail14mc", .looks = say("\"No bag, no candy!\"")});
    add<kHu1aGet>(registry, {.name = "st16hu1agetmc", .looks = giverLooks(kGiverCard, kBlue)});
    add<kHu2aGet>(registry, {.name = "st16hu2agetmc", .looks = giverLooks(kGiverCard, kRed)});

    // --- the thug, his gate and his motorbike ---------------------------------------
    add<kDqn>(registry, {.name = "st16dqnmc",
                         .placements = {{"dBox", "st16gatemc", 1, 3, kGateX, kGateY},
                                        {"", "st16dqnstep2mc", 2, 2, 0, 0}},
                         .looks = {{1, art::card(person, kPersonFill, "thug: \"Bring me\na lucky charm of\nthree colours\"")},
                                   {2, art::card(person, kBusyFill, "thug\n(admiring\nthe charm...)")},
                                   {3, art::card(person, kDoneFill, "thug (steps aside)\n\"Open the gate.\"")}}});
    registry.add({.name = "st16gatemc",
                  .frames = 2,
                  .placements = {{"", "deepclearcuemc", 2, 2, kCueX, kCueY}},
                  .looks = {{1, art::card({0, 0, kGateW, kGateH}, kThing, "gate (closed)", true, 20)},
                            {2, art::card({0, 0, kGateW, kGateH}, kDoneFill, "gate (open!)", true, 20)}}});
    add<kDqnStep2>(registry, {.name = "st16dqnstep2mc", .looks = {{1, art::nothing()}}});
    const rt::Rect bike{0, 0, 220, 200};
    add<kTrap>(registry, {.name = "st16trapmc",
                          .placements = {{"", "st16fail15mc", 2, 2, 0, -20}},
                          .looks = {{1, art::card(bike, kThing, "thug's motorbike\n(do not touch!)")},
                                    {2, art::card(bike, kUpsetFill, "motorbike\n(knocked over!)")}}});
    add<kFail15>(registry, {.name = "st16fail15mc",
                            .looks = {{1, said({0, 0, 220, 60}, "\"Oi! My bike!\"")}}});

    addItem<Scene, kBag>(registry, content, kBagName);
    addItem<Scene, kCandy>(registry, content, kCandyName);
    addItem<Scene, kBluePaper>(registry, content, kBlue);
    addItem<Scene, kRedPaper>(registry, content, kRed);
    addPlainItem(registry, content, kBlueCharm);
    addPlainItem(registry, content, kYellowCharm);
    addPlainItem(registry, content, kRedCharm);
    addItem<Scene, kCharm3>(registry, content, kAllCharms);

    // Picture 4 (the boy) is captioned by stage 2, picture 14 (granny) by stage 14 and
    // picture 15 (the motorbike) by stage 15, in words true of this stage too.
    content.hintPages = {
        "The thug lets nobody\nthrough the gate. He wants\na lucky charm of\nthree colours.",
        "You can fold paper into\ncharms, one at a time.\nThe boy has a yellow charm\nbut wants something sweet.",
        "Give granny her bag: she\ngives you candy. Give the\ncandy to the boy. Give the\nred paper to yourself and,\nonce it is folded, the blue.\nGive the charm to the thug,\nthen touch his gate.",
    };
}

}  // namespace stages::st16
