#include "stages/st23/st23.h"

#include <algorithm>
#include <functional>

#include "framework/art.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/looks.h"

namespace stages::st23 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Frames that mean a state, by object
// =================================================================================

// Every rod: resting until its turn, casting, and its three waits for a tap of its float,
// each tap reeling it on towards the next wait (the third round to the first again).
namespace rod {
enum Frame : int {
    kResting = 1,
    kCasts = 2,
    kFirstWait = 10,
    kReelsToSecond = 21,
    kSecondWait = 30,
    kReelsToThird = 41,
    kThirdWait = 51,
    kReelsRound = 52,
    kRoundDone = 60,
};
}
// Rods 1 to 3 each play their catch from one frame and hand play on at another.
namespace rod1 {
enum Frame : int { kCatch = 31, kHandsOn = 39 };
}
namespace rod2 {
enum Frame : int { kCatch = 11, kHandsOn = 19 };
}
namespace rod3 {
enum Frame : int { kCatch = 61, kHandsOn = 70 };
}
// Rod 4 feels the big fish at its second wait, reels it in, and is done.
namespace rod4 {
enum Frame : int { kBigBite = 30, kReelsIn = 31, kDone = 56 };
}
// A float: no bait, baited; rod 4's float, empty, and with the big fish on it.
namespace theFloat {
enum Frame : int { kNoBait = 1, kBaited = 2, kRod4 = 4, kBigFish = 5 };
}
// The fish of rods 1 to 3: swimming, hooked.
namespace fish {
enum Frame : int { kSwimming = 1, kHooked = 2 };
}
// The big fish: deep water, coming up, on the hook, landed.
namespace bigFish {
enum Frame : int { kDeepWater = 1, kComingUp = 2, kOnTheHook = 3, kLanded = 4 };
}
// The angler: waiting, cheering.
namespace angler {
enum Frame : int { kWaiting = 1, kCheering = 2 };
}
// The cooler: closed, open.
namespace cooler {
enum Frame : int { kClosed = 1, kOpen = 2 };
}

// =================================================================================
// Scene and rods
// =================================================================================

bool Scene::baited(int k) const {
    const auto* rod = dynamic_cast<const Rod*>(find("sk" + std::to_string(k)));
    return rod && rod->ebiflag;
}

std::optional<std::string> Rod::inspect(std::string_view field) const {
    if (field == "ebiflag") return std::string(ebiflag ? "true" : "false");
    return Object::inspect(field);
}

const rt::Clip* Rod::fish() const {
    const framework::Scene* s = scene();
    return s && name().size() == 3 ? fish_.find(*s, "fish" + name().substr(2)) : nullptr;
}

namespace {

Action rodStep(std::function<void(Rod&)> step) {
    return [step](Kind& k) {
        if (auto* rod = dynamic_cast<Rod*>(&k)) step(*rod);
    };
}


const Action kUnbaited = rodStep([](Rod& r) { r.ebiflag = false; });

/// A touch on the float's hit area that plays the rod on from `to`.
Touch listens(int frame, int to) { return {.frame = frame, .area = "turi.hMc", .act = selfPlays(to)}; }

/// The catch check: with bait on the float the rod's fish bites (it is hooked, and holds
/// the catch clip). Without bait the rod listens at the same frame (to `to`); a touch
/// there does nothing once the fish has bitten.
Action catchCheck(std::string fishPath) {
    return rodStep([fishPath = std::move(fishPath)](Rod& r) {
        if (r.ebiflag) r.showInScene(fishPath, fish::kHooked);
    });
}
Touch listensUnlessCaught(int frame, int to, std::string fishPath) {
    Touch t = listens(frame, to);
    t.when = [fishPath = std::move(fishPath)](Kind& k) {
        const auto* s = k.scene();
        return s && s->frameOf(fishPath) == fish::kSwimming;
    };
    return t;
}

}  // namespace

// Rod 1 starts at once and waits at its first wait; its catch check is at its second.
const ObjectParams kSk1{.last = rod::kRoundDone,
                        .plays = true,
                        .stops = {rod::kFirstWait, rod::kSecondWait, rod1::kHandsOn, rod::kThirdWait, rod::kRoundDone},
                        .actions = {{rod::kResting, kUnbaited},
                                    {rod::kSecondWait, catchCheck("fish1")},
                                    {rod1::kHandsOn, scenePlays("sk2", rod::kCasts)},
                                    {rod::kRoundDone, selfTo(rod::kFirstWait)}},
                        .touches = {listens(rod::kFirstWait, rod::kReelsToSecond),
                                    listensUnlessCaught(rod::kSecondWait, rod::kReelsToThird, "fish1"),
                                    listens(rod::kThirdWait, rod::kReelsRound)}};
// Rod 2 rests until rod 1's catch; its check is at its first wait.
const ObjectParams kSk2{.last = rod::kRoundDone,
                        .plays = true,
                        .stops = {rod::kResting, rod::kFirstWait, rod2::kHandsOn, rod::kSecondWait, rod::kThirdWait,
                                  rod::kRoundDone},
                        .actions = {{rod::kResting, kUnbaited},
                                    {rod::kFirstWait, catchCheck("fish2")},
                                    {rod2::kHandsOn, scenePlays("sk3", rod::kCasts)},
                                    {rod::kRoundDone, selfTo(rod::kFirstWait)}},
                        .touches = {listensUnlessCaught(rod::kFirstWait, rod::kReelsToSecond, "fish2"),
                                    listens(rod::kSecondWait, rod::kReelsToThird),
                                    listens(rod::kThirdWait, rod::kReelsRound)}};
// Rod 3 rests until rod 2's catch; its check is at its third wait.
const ObjectParams kSk3{.last = rod3::kHandsOn,
                        .plays = true,
                        .stops = {rod::kResting, rod::kFirstWait, rod::kSecondWait, rod::kThirdWait, rod::kRoundDone,
                                  rod3::kHandsOn},
                        .actions = {{rod::kResting, kUnbaited},
                                    {rod::kThirdWait, catchCheck("fish3")},
                                    {rod::kRoundDone, selfTo(rod::kFirstWait)},
                                    {rod3::kHandsOn, scenePlays("sk4", rod::kCasts)}},
                        .touches = {listens(rod::kFirstWait, rod::kReelsToSecond),
                                    listens(rod::kSecondWait, rod::kReelsToThird),
                                    listensUnlessCaught(rod::kThirdWait, rod::kReelsRound, "fish3")}};
// Rod 4 needs no bait: one touch, and the big fish comes up.
const ObjectParams kSk4{.last = rod4::kDone,
                        .plays = true,
                        .stops = {rod::kResting, rod::kFirstWait, rod4::kBigBite, rod4::kDone},
                        .actions = {{rod::kResting, childTo("turi", theFloat::kRod4)},
                                    {rod4::kBigBite, sceneTo("gyo1", bigFish::kComingUp)},
                                    {rod4::kReelsIn, childTo("turi", theFloat::kBigFish)}},
                        .touches = {listens(rod::kFirstWait, rod::kReelsToSecond)}};

// The float: baited, it baits its rod.
const ObjectParams kTuri{.last = theFloat::kBigFish,
                         .actions = {{theFloat::kBaited, [](Kind& k) {
                                          if (auto* holder = dynamic_cast<Rod*>(k.parent())) holder->ebiflag = true;
                                      }}}};

// The catch clips: 11 frames, then the rod plays on with its catch.
const StepClipParams kFish1Step2{.last = 11, .end = scenePlays("sk1", rod1::kCatch)};
const StepClipParams kFish2Step2{.last = 11, .end = scenePlays("sk2", rod2::kCatch)};
const StepClipParams kFish3Step2{.last = 11, .end = scenePlays("sk3", rod3::kCatch)};

// The big fish comes up (10 frames), rod 4 plays on, and the big fish waits for the
// winning touch, which also makes the angler cheer.
const ArmedTargetParams kGyo1{.armFrame = bigFish::kOnTheHook,
                              .endFrame = bigFish::kLanded,
                              .further = sceneTo("syu", angler::kCheering)};
const StepClipParams kGyo1Step2{.last = 10,
                                .end = both(scenePlays("sk4", rod4::kReelsIn), parentTo(bigFish::kOnTheHook))};

const ItemName kBait{"ebimc", 115, "bait", {{.emoji = "🦐"}}};
const TouchGiverParams kEbiGet{.item = kBait.cls, .windowFrame = kBait.windowFrame};
const OpenerParams kOpener{.katya = true};

// =================================================================================
// Items
// =================================================================================

// The bait goes on any empty float of rods 1 to 3 it meets, and is used up once.
const framework::ItemRulesOf<Scene> kEbi = [] {
    framework::ItemRulesOf<Scene> r;
    for (int k = 1; k <= 3; ++k) {
        const std::string path = "sk" + std::to_string(k);
        r.targets.push_back({path + ".turi.hMc"});
        r.blocks.push_back(
            takes<Scene>(k - 1, [k](const Scene& s) { return !s.baited(k); }, path + ".turi", theFloat::kBaited));
    }
    return r;
}();

// =================================================================================
// Art
// =================================================================================

namespace {

constexpr rt::Color kRodFill = 0xd7ccc8ff, kWater = 0x81d4faff;

const rt::Thing kFloat{"float",
                       {{.emoji = "🔴", .cx = 0.5f, .cy = 0.22f, .size = 0.42f},
                        {.emoji = "🪝", .cx = 0.5f, .cy = 0.66f, .size = 0.62f}}};
const rt::Glyph kHooked{.emoji = "🪝", .cx = 0.84f, .cy = 0.7f, .size = 0.34f};
const rt::Thing kDeepWater{"deep water", {{.emoji = "🌊", .size = 0.8f}}};
const rt::Thing kBigFish{"big fish", {{.emoji = "🐟", .cx = 0.45f, .cy = 0.5f, .size = 0.9f}}};
const rt::Thing kAngler{"angler",
                        {{.emoji = "🧑", .cx = 0.42f, .cy = 0.45f, .size = 0.8f},
                         {.emoji = "🎣", .cx = 0.76f, .cy = 0.72f, .size = 0.42f}}};
const rt::Thing kCooler{"cooler",
                        {{.emoji = "📦", .cx = 0.5f, .cy = 0.62f, .size = 0.7f},
                         {.emoji = "❄️", .cx = 0.22f, .cy = 0.25f, .size = 0.3f}}};
const rt::Thing kBucket{"old bucket", {{.emoji = "🪣"}}};

const rt::Glyphs kRodPicture{{.emoji = "🎣", .size = 0.85f}};
const rt::Thing kRods[] = {{"rod 1", kRodPicture}, {"rod 2", kRodPicture}, {"rod 3", kRodPicture}, {"rod 4", kRodPicture}};

// A rod's taps cycle through its three waits in order: a tap at the first plays on to
// the second, at the second to the third, at the third back round to the first.
int waitIndex(int frame) { return frame == rod::kFirstWait ? 0 : frame == rod::kSecondWait ? 1 : 2; }

// Where each rod checks for a bite, and the frames it shows a catch and its hand-over in.
struct RodPlan {
    int check;
    int catchFrom, doneAt;
};
constexpr RodPlan kPlans[] = {{rod::kSecondWait, rod1::kCatch, rod1::kHandsOn},
                              {rod::kFirstWait, rod2::kCatch, rod2::kHandsOn},
                              {rod::kThirdWait, rod3::kCatch, rod3::kHandsOn}};

/// What rod k (1..4) is doing at `frame`, and whether its float wants a tap.
rt::Card rodState(const Rod& which, int k, int frame) {
    rt::Card c{.rect = {0, 0, layout::kRodW, layout::kRodH}, .fill = kRodFill, .fontSize = 16};
    const bool waits = frame == rod::kFirstWait || frame == rod::kSecondWait || frame == rod::kThirdWait;
    if (k == 4) {
        if (frame == rod::kResting) c.caption = "not yet\nin use", c.fill = 0xe0e0e0ff;
        else if (frame == rod::kFirstWait) c.caption = "waiting: tap\nits float", c.badge = badge::kTap;
        else if (frame == rod4::kBigBite) c.caption = "something\nbig!", c.badge = badge::kBusy;
        else if (frame > rod4::kBigBite && frame < rod4::kDone)
            c.caption = "reeling in\nthe big fish", c.badge = badge::kBusy;
        else if (frame >= rod4::kDone) c.caption = "done", c.fill = kDoneFill, c.badge = badge::kDone;
        else c.caption = frame < rod::kFirstWait ? "casting..." : "reeling...", c.badge = badge::kBusy;
        return c;
    }
    const RodPlan& plan = kPlans[k - 1];
    const rt::Clip* caught = which.fish();
    const bool bitten = caught && caught->currentFrame() == fish::kHooked;
    if (frame == rod::kResting && k > 1) {
        c.caption = "not yet\nin use", c.fill = 0xe0e0e0ff;
    } else if (frame == plan.doneAt) {
        c.caption = "done", c.fill = kDoneFill, c.badge = badge::kDone;
    } else if ((frame >= plan.catchFrom && frame < plan.doneAt) || (frame == plan.check && bitten)) {
        c.caption = "a catch!", c.fill = kDoneFill, c.picture = {kHooked};
    } else if (waits) {
        // Taps to the next check; at the check itself, after finding no bait, a full round.
        int taps = (waitIndex(plan.check) - waitIndex(frame) + 3) % 3;
        const bool emptyCheck = taps == 0;
        if (emptyCheck) taps = 3;
        c.badge = badge::kTap;
        c.caption = emptyCheck   ? "no bite: tap its\nfloat 3 times"
                    : taps == 1 ? "waiting: tap\nits float"
                                : "waiting: tap its\nfloat " + std::to_string(taps) + " times";
    } else {
        c.caption = frame < rod::kFirstWait ? "casting..." : "reeling...", c.badge = badge::kBusy;
    }
    return c;
}

// A rod's look is drawn from its frame and its fish.
rt::Look drawRod(const Rod& which) {
    // sk1 .. sk4
    const std::string& name = which.name();
    const int k = std::clamp(name.size() == 3 ? name[2] - '0' : 1, 1, 4);
    return kRods[k - 1].look(rodState(which, k, which.currentFrame()));
}

template <const ObjectParams& P>
using RodOf = DrawnAs<Member<Rod, P>, &drawRod>;

void fillContent(framework::StageContent& content) {
    content.hintPages = {
        "A rod catches nothing\nwithout bait on its float.\nTap a float to work\nits rod.",
        "Take the three baits and\nput one on the floats of\nrods 1, 2 and 3. Each\ncatch starts the next rod.",
        "Bait rods 1, 2 and 3.\nTap rod 1's float once:\nrod 2 then bites by itself.\nTap rod 3's float twice,\nrod 4's float once, then\ntap the big fish.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    std::vector<rt::Placement> placed = {
        {"huta", "st23hutamc", 1, 0, kLidX, kLidY},
        {"sk1", "st23sk1mc", 1, 0, kRod1X, kRodY},
        {"sk2", "st23sk2mc", 1, 0, kRod2X, kRodY},
        {"sk3", "st23sk3mc", 1, 0, kRod3X, kRodY},
        {"sk4", "st23sk4mc", 1, 0, kRod4X, kRodY},
        {"fish1", "st23fish1mc", 1, 0, kRod1X, kFishY},
        {"fish2", "st23fish2mc", 1, 0, kRod2X, kFishY},
        {"fish3", "st23fish3mc", 1, 0, kRod3X, kFishY},
        {"gyo1", "st23gyo1mc", 1, 0, kBigFishX, kBigFishY},
        {"syu", "st23syumc", 1, 0, kAnglerX, kAnglerY},
        {"", "st23ebigetmc", 1, 0, kGiver1X, kGiverY},
        {"", "st23ebigetmc", 1, 0, kGiver2X, kGiverY},
        {"", "st23ebigetmc", 1, 0, kGiver3X, kGiverY},
        {"", "st23openermc", 1, 0, kOpenerX, kOpenerY},
    };
    addScene<Scene>(registry, {.name = "st23bgmc", .placements = std::move(placed), .ground = 0xe1f5feff});
    registry.add({.name = "st23hutamc",
                  .looks = {{1, kBucket.look({.rect = {0, 0, 160, 100}, .fill = 0xbcaaa4ff, .fontSize = 18})}}});

    // --- rods and their floats -----------------------------------------------------
    // A rod's look is drawn from its frame and its fish (drawRod); its float stays on it.
    addAs<RodOf<kSk1>>(registry, kSk1,
                       {.name = "st23sk1mc", .placements = {{"turi", "st23turimc", 1, kSk1.last, kFloatX, kFloatY}}});
    addAs<RodOf<kSk2>>(registry, kSk2,
                       {.name = "st23sk2mc", .placements = {{"turi", "st23turimc", 1, kSk2.last, kFloatX, kFloatY}}});
    addAs<RodOf<kSk3>>(registry, kSk3,
                       {.name = "st23sk3mc", .placements = {{"turi", "st23turimc", 1, kSk3.last, kFloatX, kFloatY}}});
    addAs<RodOf<kSk4>>(registry, kSk4,
                       {.name = "st23sk4mc", .placements = {{"turi", "st23turimc", 1, kSk4.last, kFloatX, kFloatY}}});
    const rt::Rect floatRect{0, 0, kFloatW, kFloatH};
    auto floatLook = [&](std::string state, rt::Glyphs more = {}, rt::Color fill = 0xffffffff) {
        return kFloat.look({.rect = floatRect, .fill = fill, .caption = std::move(state), .picture = std::move(more),
                            .fontSize = 15});
    };
    add<kTuri>(registry, {.name = "st23turimc",
                          .placements = {{"hMc", "st23turihmc", theFloat::kNoBait, theFloat::kBigFish, 0, 0}},
                          .looks = {{theFloat::kNoBait, floatLook("no bait")},
                                    {theFloat::kBaited, floatLook("baited", {{.emoji = kBait.firstEmoji(), .cx = 0.78f,
                                                              .cy = 0.7f, .size = 0.5f}},
                                                  0xffcc80ff)},
                                    {theFloat::kRod4, floatLook("")},
                                    {theFloat::kBigFish,
                                     floatLook("big fish!", {{.emoji = "🐟", .cx = 0.8f, .cy = 0.72f, .size = 0.45f}})}}});
    addHitArea(registry, "st23turihmc", floatRect);

    // --- the fish and their catch clips --------------------------------------------
    const rt::Rect fishRect{0, 0, kFishW, kFishH};
    const rt::Rect splash{0, kFishH + 6, kFishW, 40};
    // A hooked fish stays on show; its catch clip's splash goes once the rod plays on.
    auto addFish = [&](const std::string& k, const std::string& step) {
        const rt::Thing which{"fish " + k, {{.emoji = "🐟", .size = 0.8f}}};
        registry.add({.name = "st23fish" + k + "mc",
                      .frames = fish::kHooked,
                      .placements = {{"", step, fish::kHooked, fish::kHooked, 0, 0}},
                      .looks = {{fish::kSwimming, which.look({.rect = fishRect, .fill = kWater, .caption = "swimming",
                                                              .fontSize = 16})},
                                {fish::kHooked, which.look({.rect = fishRect, .fill = kWater, .caption = "hooked!",
                                                            .picture = {kHooked}, .badge = "❗", .fontSize = 16})}}});
    };
    addFish("1", "st23fish1step2mc");
    addFish("2", "st23fish2step2mc");
    addFish("3", "st23fish3step2mc");
    const rt::Look splashLook = art::card(splash, kBusyFill, "splash!", false, 18);
    const std::map<int, rt::Look> splashLooks{{1, splashLook}, {11, art::nothing()}};
    add<kFish1Step2>(registry, {.name = "st23fish1step2mc", .looks = splashLooks});
    add<kFish2Step2>(registry, {.name = "st23fish2step2mc", .looks = splashLooks});
    add<kFish3Step2>(registry, {.name = "st23fish3step2mc", .looks = splashLooks});

    // --- the big fish and the angler -----------------------------------------------
    const rt::Rect big{0, 0, kBigFishW, kBigFishH};
    const rt::Glyph rising{.emoji = "🌊", .cx = 0.5f, .cy = 0.8f, .size = 0.45f};
    add<kGyo1>(registry,
               {.name = "st23gyo1mc",
                .placements = {{"hMc", "st23gyo1hmc", bigFish::kDeepWater, bigFish::kLanded, 0, 0},
                               {"", "st23gyo1step2mc", bigFish::kComingUp, bigFish::kComingUp, 0, 0},
                               // at its left, clear of it
                               {"", "clearcuemc", bigFish::kLanded, bigFish::kLanded, -200, 100}},
                .looks = {{bigFish::kDeepWater, kDeepWater.look({.rect = big, .fill = kWater})},
                          {bigFish::kComingUp, kBigFish.look({.rect = big, .fill = kWater, .caption = "coming up...",
                                                              .picture = {rising}, .badge = badge::kBusy})},
                          {bigFish::kOnTheHook, kBigFish.look({.rect = big, .fill = 0x4fc3f7ff,
                                                               .caption = "on the hook:\ntap it!", .picture = {kHooked},
                                                               .badge = badge::kTap})},
                          {bigFish::kLanded, kBigFish.look({.rect = big, .fill = kDoneFill, .caption = "landed!",
                                                            .picture = {{.emoji = "✨", .cx = 0.15f, .cy = 0.2f, .size = 0.3f}},
                                                            .badge = badge::kHappy})}}});
    addHitArea(registry, "st23gyo1hmc", big);
    add<kGyo1Step2>(registry, {.name = "st23gyo1step2mc",
                               .looks = {{1, art::card({-160, 10, 150, 40}, kBusyFill, "bubbles...", false, 18)}}});
    const rt::Rect anglerRect{0, 0, kAnglerW, kAnglerH};
    registry.add({.name = "st23syumc",
                  .frames = angler::kCheering,
                  .looks = {{angler::kWaiting,
                             kAngler.look({.rect = anglerRect, .fill = kPersonFill, .caption = "waiting"})},
                            {angler::kCheering, kAngler.look({.rect = anglerRect, .fill = kDoneFill,
                                                              .caption = "cheering!", .badge = badge::kHappy})}}});

    // --- bait givers and the cooler ------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kEbiGet>(registry, {.name = "st23ebigetmc", .looks = giverLooks(giver, kBait)});
    const rt::Rect coolerRect{0, 0, kOpenerSize, kOpenerSize};
    add<kOpener>(registry,
                 {.name = "st23openermc",
                  .looks = {{cooler::kClosed, kCooler.look({.rect = coolerRect, .fill = 0x80cbc4ff, .caption = "closed",
                                                            .badge = badge::kTap, .fontSize = 18, .hit = true})},
                            {cooler::kOpen, kCooler.look({.rect = coolerRect, .fill = 0x80cbc4ff,
                                                          .caption = "open:\nonly ice",
                                                          .picture = {{.emoji = "🧊", .cx = 0.72f, .cy = 0.3f,
                                                                       .size = 0.4f}},
                                                          .fontSize = 18})}}});

    addItem<Scene, kEbi>(registry, content, kBait);
}

}  // namespace stages::st23
