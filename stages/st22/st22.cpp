#include "stages/st22/st22.h"

#include "framework/art.h"
#include "framework/giver.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st22 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Frames that mean a state, by object
// =================================================================================

// Every box: closed, open on the water, the pole fishing in it.
namespace box {
enum Frame : int { kClosed = 1, kOpen = 2, kFishing = 3 };
}
// The blue box (y1box) then: the fish caught and handed over, the box empty.
namespace blueBox {
enum Frame : int { kFishCaught = 4, kEmpty = 5 };
}
// The green box (y2box) then: the crab up, the crab eating the fish, the crab going for
// the thug.
namespace greenBox {
enum Frame : int { kCrabUp = 4, kCrabEatsFish = 5, kCrabAtThug = 6 };
}
// The pole's cupboard: closed, open and offering the pole, empty.
namespace cupboard {
enum Frame : int { kClosed = 1, kOffers = 2, kEmpty = 3 };
}
// The thug: hungry, angry at a touch, eating the fish, pinched by the crab, running off.
namespace thug {
enum Frame : int { kHungry = 1, kAngry = 2, kEating = 3, kPinched = 4, kRunsOff = 5 };
}

// =================================================================================
// Scene
// =================================================================================

void Scene::jointStep() {
    show("y2box", greenBox::kCrabAtThug);
    show("dqn", thug::kPinched);
}

std::vector<Scene::Field> Scene::fields() const {
    return {{"aflag", &aflag}, {"bflag", &bflag}, {"y1flag", &y1flag},
            {"y2flag", &y2flag}, {"y3flag", &y3flag}, {"y4flag", &y4flag}};
}

// =================================================================================
// Items
// =================================================================================

namespace {

// The pole, dropped on an open box, starts that box's catch; it is never used up.
framework::ItemRulesOf<Scene> poleRules() {
    framework::ItemRulesOf<Scene> r;
    for (int k = 1; k <= 4; ++k) {
        const std::string path = "y" + std::to_string(k) + "box";
        r.targets.push_back({path});
        r.blocks.push_back(
            shows<Scene>(k - 1, [k](const Scene& s) { return s.box(k) == kOpen; }, path, box::kFishing));
    }
    return r;
}

}  // namespace

const framework::ItemRulesOf<Scene> kSao = poleRules();

// The fish goes to the thug, or (after its catch) to box 2's crab, which ends play. A
// fish released over both takes the first block only: the thug has it, and it is gone.
const framework::ItemRulesOf<Scene> kFs{
    .targets = {{"dqn.hMc"}, {"y2box.hMc"}},
    .blocks = {takes<Scene>(0, notYet(&Scene::aflag), "dqn", thug::kEating),
               {1, [](const Scene& s) { return s.y2flag == kCaught; },
                [](Scene& s, framework::Item& fish) {
                    if (!fish.removed()) s.show("y2box", greenBox::kCrabEatsFish);  // its Reset empties the bar, the fish with it
                }}},
};

const ItemName kPole{"saomc", 61, "fishing pole", {{.emoji = "🎣"}}};
const ItemName kFish{"fsmc", 62, "fish", {{.emoji = "🐟"}}};

// The boxes, each named by the colour a player sees, and drawn in it: the card's fill
// alone does not tell them apart. The two the rules name are y1box (the fish) and y2box
// (the crab).
rt::Thing colouredBox(const char* name, const char* square) {
    return {name, {{.emoji = square, .cx = 0.5f, .cy = 0.62f, .size = 0.66f}}};
}
const rt::Thing kBlueBox = colouredBox("blue box", "🟦");
const rt::Thing kGreenBox = colouredBox("green box", "🟩");
const rt::Thing kRedBox = colouredBox("red box", "🟥");
const rt::Thing kYellowBox = colouredBox("yellow box", "🟨");
constexpr rt::Color kBlueFill = 0x90caf9ff, kGreenFill = 0xa5d6a7ff, kRedFill = 0xef9a9aff, kYellowFill = 0xfff59dff;

// =================================================================================
// Objects by kind
// =================================================================================

const TwoTouchGiverParams kSaoGet{.item = kPole.cls, .windowFrame = kPole.windowFrame, .area = "hMc"};

// Box 1 gives the fish once its catch has played.
const OpenerParams kY1Box{.katya = true,
                          .flag = sets(&Scene::y1flag, kOpen),
                          .actions = {{box::kFishing, arrowsOff()},
                                      {blueBox::kFishCaught,
                                       steps({arrowsOn(), givesItem(kFish.cls, kFish.windowFrame),
                                              sets(&Scene::y1flag, kCaught), selfTo(blueBox::kEmpty)})}},
                          .gives = {{kFish.cls, kFish.windowFrame}}};
const StepClipParams kY1BoxStep3{.last = 50, .end = parentTo(blueBox::kFishCaught)};

// Box 2 brings up the crab, which eats a fish it is given (play ends) or goes for the
// thug.
const OpenerParams kY2Box{.katya = true,
                          .flag = sets(&Scene::y2flag, kOpen),
                          .actions = {{box::kFishing, arrowsOff()},
                                      {greenBox::kCrabUp, both(arrowsOn(), sets(&Scene::y2flag, kCaught))},
                                      {greenBox::kCrabEatsFish, endsPlay()}}};
const StepClipParams kY2BoxStep3{.last = 50, .sounds = {{35, "zabaSE"}}, .end = parentTo(greenBox::kCrabUp)};
// Once the crab is up, it goes for the thug if he already holds the fish, as long as
// his decision is open: after he has failed the stage nothing undoes it.
const StepClipParams kY2BoxStep4{.last = 30, .end = onScene<Scene>([](Scene& s) {
                                     if (s.decisionOpen()) s.jointStep();
                                 })};
const FailClipParams kFail23{.last = 30, .picture = 23};
const StepClipParams kY2BoxStep6{.last = 51, .hidesArrows = true, .end = sets(&Scene::bflag)};

const OpenerParams kY3Box{.katya = true, .flag = sets(&Scene::y3flag, kOpen)};
const OpenerParams kY4Box{.katya = true, .flag = sets(&Scene::y4flag, kOpen)};

// The thug listens on his whole clip from frame 1 and stops only on the two endings:
// after the crab's work a touch wins, before the fish it fails; in between it does
// nothing.
const ObjectParams kDqn{
    .last = thug::kRunsOff,
    .actions = {{thug::kEating, sets(&Scene::aflag)}},
    .touches = {{.frame = thug::kHungry,
                 .key = "dBoxTouchEnd",
                 .when = sceneTest<Scene>([](const Scene& s) { return s.bflag || !s.aflag; }),
                 .act = either(holds(&Scene::bflag), endsAt(thug::kRunsOff), failsAt(thug::kAngry))}}};
const FailClipParams kFail22{.last = 30, .picture = 22};
// The thug eats; at frame 29 he decides: the crab is up (the joint step), or he turns
// on the player.
const FailClipParams kDqnStep3{.last = 59,
                               .picture = 22,
                               .branchFrame = 29,
                               .otherRoad = [](Kind& k) {
                                   auto* s = k.sceneAs<Scene>();
                                   if (!s || s->y2flag != kCaught) return false;
                                   s->jointStep();
                                   return true;
                               }};

namespace {

// What shows above a box: the water once it is open, the pole while it fishes, and what
// came up.
const rt::Glyph kWater{.emoji = "🌊", .cx = 0.42f, .cy = 0.26f, .size = 0.46f};
const rt::Glyph kPoleOver{.emoji = "🎣", .cx = 0.78f, .cy = 0.22f, .size = 0.42f};
const rt::Glyph kCrabUp{.emoji = "🦀", .cx = 0.42f, .cy = 0.28f, .size = 0.5f};
const rt::Glyph kFishBy{.emoji = "🐟", .cx = 0.8f, .cy = 0.3f, .size = 0.32f};

const rt::Thing& kCupboard = figures::kCupboard;
const rt::Thing kBarrel{"old barrel", {{.emoji = "🛢️"}}};

// The thug says what he is doing; pinched, that changes once the crab is done, eating,
// once he has eaten with nothing to distract him.
rt::Look thugLook(const Kind& him) {
    const int f = him.currentFrame();
    const auto* s = him.ancestor<Scene>();
    // Eating with play over means nothing came to distract him: he turns on you.
    const bool turned = f == thug::kEating && s && s->playIsOver();
    const rt::Glyph inHand{.cx = 0.8f, .cy = 0.72f, .size = 0.36f};
    auto held = [&](const char* emoji) {
        rt::Glyph g = inHand;
        g.emoji = emoji;
        return rt::Glyphs{g};
    };
    rt::Card c{.rect = {0, 0, layout::kThugW, layout::kThugH}, .fill = kPersonFill, .hit = true};
    switch (f) {
        case thug::kAngry: c.fill = kUpsetFill, c.caption = "angry!", c.badge = badge::kAngry; break;
        case thug::kEating:
            if (turned)
                c.fill = kUpsetFill, c.caption = "ate it,\nstill angry!", c.badge = badge::kAngry;
            else
                c.caption = "eating\nthe fish", c.picture = held("🐟"), c.badge = badge::kBusy;
            break;
        case thug::kPinched:
            if (s && s->bflag)
                c.caption = "stunned: his\nguard is down", c.badge = badge::kDizzy;
            else
                c.caption = "pinched by\nthe crab", c.picture = held("🦀"), c.badge = badge::kAngry;
            break;
        case thug::kRunsOff: c.fill = kDoneFill, c.caption = "runs off!", c.picture = held("💨"), c.badge = badge::kDone; break;
        default: c.caption = "hungry", c.badge = badge::kHungry; break;
    }
    return figures::kThug.look(c);
}

// The green box says the crab is at the thug while it pinches him; once it has let go
// (bflag) the box no longer says it goes for him, nor that it is busy.
rt::Look greenBoxLook(const Kind& box) {
    const auto* s = box.ancestor<Scene>();
    if (box.currentFrame() == greenBox::kCrabAtThug && s && s->bflag)
        return kGreenBox.look({.rect = {0, 0, layout::kBoxSize, layout::kBoxSize}, .fill = kGreenFill,
                               .caption = "the crab\nlet go", .picture = {kWater, kCrabUp}, .fontSize = 17});
    const rt::Look* frameLook = box.def().lookAt(box.currentFrame());
    return frameLook ? *frameLook : art::nothing();
}

void fillContent(framework::StageContent& content) {
    content.failurePictures = {
        {22, {.glyphs = {{.emoji = "🦹‍♂️", .cx = 0.7f, .cy = 0.55f, .size = 0.6f},
                         {.emoji = "💢", .cx = 0.88f, .cy = 0.2f, .size = 0.25f},
                         {.emoji = "🏃", .cx = 0.2f, .cy = 0.6f, .size = 0.42f},
                         {.emoji = "💨", .cx = 0.42f, .cy = 0.7f, .size = 0.22f}},
              .caption = "The angry thug\nchased you off"}},
        {23, {.glyphs = {{.emoji = "🦀", .cx = 0.35f, .cy = 0.58f, .size = 0.58f},
                         {.emoji = "🐟", .cx = 0.74f, .cy = 0.62f, .size = 0.32f},
                         {.emoji = "🍴", .cx = 0.62f, .cy = 0.25f, .size = 0.24f},
                         {.emoji = "😢", .cx = 0.88f, .cy = 0.22f, .size = 0.26f}},
              .caption = "The crab ate\nthe only fish"}},
    };
    content.hintPages = {
        "The thug is hungry, and\nthe boxes hide things\nunder water. Open the\ncupboard twice.",
        "Open the boxes and fish\nthem with the pole. The\nblue box holds a fish, the\ngreen box a crab.\nNever feed the crab!",
        "Fish the blue box and the\ngreen box. When the crab\nis up, give the fish to the\nthug. Wait until the crab\nhas let go, then touch\nthe thug.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    addScene<Scene>(registry, {.name = "st22bgmc",
                               .placements = {{"dBox", "st22dboxmc", 1, 0, kCrateX, kCrateY},
                                              {"y1box", "st22y1boxmc", 1, 0, kBox1X, kBoxY},
                                              {"y2box", "st22y2boxmc", 1, 0, kBox2X, kBoxY},
                                              {"y3box", "st22y3boxmc", 1, 0, kBox3X, kBoxY},
                                              {"y4box", "st22y4boxmc", 1, 0, kBox4X, kBoxY},
                                              {"", "st22saogetmc", 1, 0, kPoleX, kPoleY},
                                              {"dqn", "st22dqnmc", 1, 0, kThugX, kThugY}},
                               .ground = 0xd6e8f0ff});
    registry.add({.name = "st22dboxmc",
                  .looks = {{1, kBarrel.look({.rect = {0, 0, 200, 150}, .fill = 0xb59a74ff})}}});

    // --- the pole's cupboard -------------------------------------------------------
    // Its second face offers the pole: the pole before the open cupboard.
    const rt::Rect shelves{0, 0, kPoleW, kPoleH};
    rt::Glyphs inCupboard = rt::placed(kCupboard.picture, 0.36f, 0.56f, 0.7f);
    for (const rt::Glyph& g : rt::placed(kPole.glyphs, 0.66f, 0.42f, 0.6f)) inCupboard.push_back(g);
    const rt::Thing poleInCupboard{kPole.caption, std::move(inCupboard)};
    add<kSaoGet>(registry,
                 {.name = "st22saogetmc",
                  .placements = {{"hMc", "st22saogethmc", cupboard::kClosed, cupboard::kEmpty, 0, 0}},
                  .looks = {{cupboard::kClosed, kCupboard.look({.rect = shelves, .fill = kWoodFill, .caption = "closed",
                                                                .badge = badge::kTap})},
                            {cupboard::kOffers,
                             poleInCupboard.look({.rect = shelves, .fill = kGiverFill, .caption = "tap to take",
                                                  .badge = badge::kTap, .fontSize = 18})},
                            {cupboard::kEmpty,
                             kCupboard.look({.rect = shelves, .fill = 0xe0c48fff, .caption = "empty"})}}});
    addHitArea(registry, "st22saogethmc", shelves);

    // --- the boxes -----------------------------------------------------------------
    const rt::Rect boxRect{0, 0, kBoxSize, kBoxSize};
    const rt::Rect note{0, kBoxSize + 6, kBoxSize, 40};  // under the box, clear of its caption
    // Each box is named by its colour; its picture and caption say whether it is shut,
    // open or fished, and what came up. Only a closed box takes a touch: the one that
    // opens it; the pole and the fish land on it by where they are let go.
    auto boxLook = [&](const rt::Thing& which, rt::Color fill, std::string state, rt::Glyphs over = {},
                       std::string mark = {}, bool opens = false) {
        return which.look({.rect = boxRect, .fill = fill, .caption = std::move(state), .picture = std::move(over),
                           .badge = std::move(mark), .fontSize = 17, .hit = opens});
    };
    auto boxLooks = [&](const rt::Thing& which, rt::Color fill, bool bites) {
        return std::map<int, rt::Look>{
            {box::kClosed, boxLook(which, fill, "closed", {}, badge::kTap, true)},
            {box::kOpen, boxLook(which, fill, "open", {kWater})},
            {box::kFishing, bites ? boxLook(which, fill, "fishing...", {kWater, kPoleOver}, badge::kBusy)
                                  : boxLook(which, fill, "nothing\nbites", {kWater, kPoleOver}, badge::kNo)}};
    };
    {
        auto looks = boxLooks(kBlueBox, kBlueFill, true);
        looks[blueBox::kEmpty] = boxLook(kBlueBox, kBlueFill, "empty", {kWater});
        add<kY1Box>(registry, {.name = "st22y1boxmc",
                               .frames = blueBox::kEmpty,
                               .placements = {{"", "st22y1boxstep3mc", box::kFishing, box::kFishing, 0, 0}},
                               .looks = std::move(looks)});
    }
    add<kY1BoxStep3>(registry, {.name = "st22y1boxstep3mc",
                                .looks = {{1, art::card(note, kBusyFill, "a bite...", false, 18)},
                                          // what it hands over, shown before the give
                                          {35, kFish.thing().look({.rect = {note.x, note.y, note.w, 64},
                                                                   .fill = kBusyFill, .caption = "caught!",
                                                                   .fontSize = 16})}}});
    {
        auto looks = boxLooks(kGreenBox, kGreenFill, true);
        looks[greenBox::kCrabUp] = boxLook(kGreenBox, kGreenFill, "a crab\ncame up", {kWater, kCrabUp});
        looks[greenBox::kCrabEatsFish] =
            boxLook(kGreenBox, kFailFill, "the crab eats\nthe fish", {kCrabUp, kFishBy}, badge::kAngry);
        looks[greenBox::kCrabAtThug] =
            boxLook(kGreenBox, kGreenFill, "the crab goes\nfor the thug", {kWater, kCrabUp}, badge::kBusy);
        addDrawn<kY2Box, greenBoxLook>(registry, {.name = "st22y2boxmc",
                               .frames = greenBox::kCrabAtThug,
                               .placements = {{"hMc", "st22y2boxhmc", box::kOpen, greenBox::kCrabUp, 0, 0},
                                              {"", "st22y2boxstep3mc", box::kFishing, box::kFishing, 0, 0},
                                              {"", "st22y2boxstep4mc", greenBox::kCrabUp, greenBox::kCrabUp, 0, 0},
                                              {"", "st22fail23mc", greenBox::kCrabEatsFish, greenBox::kCrabEatsFish, 0, 0},
                                              {"", "st22y2boxstep6mc", greenBox::kCrabAtThug, greenBox::kCrabAtThug, 0, 0}},
                               .looks = std::move(looks)});
    }
    addHitArea(registry, "st22y2boxhmc", boxRect);
    add<kY2BoxStep3>(registry, {.name = "st22y2boxstep3mc",
                                .looks = {{1, art::card(note, kBusyFill, "a bite...", false, 18)},
                                          {35, art::card(note, kBusyFill, "splash!", false, 18)}}});
    add<kY2BoxStep4>(registry, {.name = "st22y2boxstep4mc",
                                .looks = {{1, art::card(note, kBusyFill, "it sniffs...", false, 18)},
                                          {30, art::nothing()}}});
    add<kFail23>(registry, {.name = "st22fail23mc", .looks = {{1, art::card(note, kFailFill, "munch!", false, 18)}}});
    add<kY2BoxStep6>(registry, {.name = "st22y2boxstep6mc",
                                .looks = {{1, art::card(note, kBusyFill, "snap! snap!", false, 18)},
                                          {51, art::card(note, kBusyFill, "crab let go", false, 18)}}});
    add<kY3Box>(registry, {.name = "st22y3boxmc", .frames = box::kFishing, .looks = boxLooks(kRedBox, kRedFill, false)});
    add<kY4Box>(registry,
                {.name = "st22y4boxmc", .frames = box::kFishing, .looks = boxLooks(kYellowBox, kYellowFill, false)});

    // --- the thug ------------------------------------------------------------------
    // What he says shows at his left, clear of his caption and of the item window's button.
    const rt::Rect bubble{-170, 10, 160, 80};
    addDrawn<kDqn, thugLook>(registry, {.name = "st22dqnmc",
                                        .placements = {{"hMc", "st22dqnhmc", thug::kHungry, thug::kRunsOff, 10, 10},
                                                       {"", "st22fail22mc", thug::kAngry, thug::kAngry, 0, 0},
                                                       {"", "st22dqnstep3mc", thug::kEating, thug::kEating, 0, 0},
                                                       // at his left, clear of him
                                                       {"", "clearcuemc", thug::kRunsOff, thug::kRunsOff, -200, 100}}});
    addHitArea(registry, "st22dqnhmc", {0, 0, kThugW - 20, kThugH - 20});
    add<kFail22>(registry,
                 {.name = "st22fail22mc", .looks = {{1, said(bubble, "\"What do\nyou want?!\"")}}});
    add<kDqnStep3>(registry, {.name = "st22dqnstep3mc",
                              .looks = {{1, art::card(bubble, kBusyFill, "munch,\nmunch...", false, 18)},
                                        {30, said(bubble, "\"Is that\nall?!\"")}}});

    addItem<Scene, kSao>(registry, content, kPole);
    addItem<Scene, kFs>(registry, content, kFish);
}

}  // namespace stages::st22
