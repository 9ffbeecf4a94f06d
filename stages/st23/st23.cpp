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

namespace {

Action rodStep(std::function<void(Rod&)> step) {
    return [step](Kind& k) {
        if (auto* rod = dynamic_cast<Rod*>(&k)) step(*rod);
    };
}


const Action kUnbaited = rodStep([](Rod& r) { r.ebiflag = false; });

/// A touch on the float's hit area that plays the rod on from `to`.
Touch listens(int frame, int to) { return {.frame = frame, .area = "turi.hMc", .act = selfPlays(to)}; }

/// The catch check: with bait on the float the rod's fish bites (its frame 2, which
/// holds the catch clip). Without bait the rod listens at the same frame (to `to`); a
/// touch there does nothing once the fish has bitten.
Action catchCheck(std::string fish) {
    return rodStep([fish = std::move(fish)](Rod& r) {
        if (r.ebiflag) r.showInScene(fish, 2);
    });
}
Touch listensUnlessCaught(int frame, int to, std::string fish) {
    Touch t = listens(frame, to);
    t.when = [fish = std::move(fish)](Kind& k) {
        const auto* s = k.scene();
        return s && s->frameOf(fish) == 1;
    };
    return t;
}

}  // namespace

// Rod 1 starts at once and waits at frame 10; its catch check is at frame 30.
const ObjectParams kSk1{.last = 60,
                        .plays = true,
                        .stops = {10, 30, 39, 51, 60},
                        .actions = {{1, kUnbaited},
                                    {30, catchCheck("fish1")},
                                    {39, scenePlays("sk2", 2)},
                                    {60, selfTo(10)}},
                        .touches = {listens(10, 21), listensUnlessCaught(30, 41, "fish1"), listens(51, 52)}};
// Rod 2 rests until rod 1's catch; its check is at frame 10, where it also waits.
const ObjectParams kSk2{.last = 60,
                        .plays = true,
                        .stops = {1, 10, 19, 30, 51, 60},
                        .actions = {{1, kUnbaited},
                                    {10, catchCheck("fish2")},
                                    {19, scenePlays("sk3", 2)},
                                    {60, selfTo(10)}},
                        .touches = {listensUnlessCaught(10, 21, "fish2"), listens(30, 41), listens(51, 52)}};
// Rod 3 rests until rod 2's catch; its check is at frame 51.
const ObjectParams kSk3{.last = 70,
                        .plays = true,
                        .stops = {1, 10, 30, 51, 60, 70},
                        .actions = {{1, kUnbaited},
                                    {51, catchCheck("fish3")},
                                    {60, selfTo(10)},
                                    {70, scenePlays("sk4", 2)}},
                        .touches = {listens(10, 21), listens(30, 41), listensUnlessCaught(51, 52, "fish3")}};
// Rod 4 needs no bait: one touch, and at frame 30 the big fish comes up.
const ObjectParams kSk4{.last = 56,
                        .plays = true,
                        .stops = {1, 10, 30, 56},
                        .actions = {{1, childTo("turi", 4)},
                                    {30, sceneTo("gyo1", 2)},
                                    {31, childTo("turi", 5)}},
                        .touches = {listens(10, 21)}};

// The float: frame 2 baits its rod; frames 4 and 5 are rod 4's float.
const ObjectParams kTuri{.last = 5, .actions = {{2, [](Kind& k) {
                                                     if (auto* rod = dynamic_cast<Rod*>(k.parent())) rod->ebiflag = true;
                                                 }}}};

// The catch clips: 11 frames, then the rod plays on from its after-catch frame.
const StepClipParams kFish1Step2{.last = 11, .end = scenePlays("sk1", 31)};
const StepClipParams kFish2Step2{.last = 11, .end = scenePlays("sk2", 11)};
const StepClipParams kFish3Step2{.last = 11, .end = scenePlays("sk3", 61)};

// The big fish comes up (10 frames), rod 4 plays on, and the big fish waits for the
// winning touch, which also makes the angler cheer.
const ArmedTargetParams kGyo1{.armFrame = 3, .endFrame = 4, .further = sceneTo("syu", 2)};
const StepClipParams kGyo1Step2{.last = 10, .end = both(scenePlays("sk4", 31), parentTo(3))};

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
        const std::string rod = "sk" + std::to_string(k);
        r.targets.push_back({rod + ".turi.hMc"});
        r.blocks.push_back(takes<Scene>(k - 1, [k](const Scene& s) { return !s.baited(k); }, rod + ".turi", 2));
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

// A rod waits at frames 10, 30 and 51, and its taps cycle through them in that order: a
// tap at 10 plays on to 30, at 30 to 51, at 51 back round to 10.
int waitIndex(int frame) { return frame == 10 ? 0 : frame == 30 ? 1 : 2; }

// Where each rod checks for a bite, the fish it catches, and the frames it shows a catch
// and its hand-over in.
struct RodPlan {
    int check;
    const char* fish;
    int catchFrom, doneAt;
};
constexpr RodPlan kPlans[] = {{30, "fish1", 31, 39}, {10, "fish2", 11, 19}, {51, "fish3", 61, 70}};

/// What rod k (1..4) is doing at `frame`, and whether its float wants a tap.
rt::Card rodState(const Rod& rod, int k, int frame) {
    rt::Card c{.rect = {0, 0, layout::kRodW, layout::kRodH}, .fill = kRodFill, .fontSize = 16};
    const bool waits = frame == 10 || frame == 30 || frame == 51;
    if (k == 4) {
        if (frame == 1) c.caption = "not yet\nin use", c.fill = 0xe0e0e0ff;
        else if (frame == 10) c.caption = "waiting: tap\nits float", c.badge = badge::kTap;
        else if (frame == 30) c.caption = "something\nbig!", c.badge = badge::kBusy;
        else if (frame > 30 && frame < 56) c.caption = "reeling in\nthe big fish", c.badge = badge::kBusy;
        else if (frame >= 56) c.caption = "done", c.fill = kDoneFill, c.badge = badge::kDone;
        else c.caption = frame < 10 ? "casting..." : "reeling...", c.badge = badge::kBusy;
        return c;
    }
    const RodPlan& plan = kPlans[k - 1];
    const auto* scene = rod.scene();
    const bool bitten = scene && scene->frameOf(plan.fish) == 2;
    if (frame == 1 && k > 1) {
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
        c.caption = frame < 10 ? "casting..." : "reeling...", c.badge = badge::kBusy;
    }
    return c;
}

void fillContent(framework::StageContent& content) {
    content.hintPages = {
        "A rod catches nothing\nwithout bait on its float.\nTap a float to work\nits rod.",
        "Take the three baits and\nput one on the floats of\nrods 1, 2 and 3. Each\ncatch starts the next rod.",
        "Bait rods 1, 2 and 3.\nTap rod 1's float once:\nrod 2 then bites by itself.\nTap rod 3's float twice,\nrod 4's float once, then\ntap the big fish.",
    };
}

}  // namespace

const rt::Look* Rod::look() const {
    // sk1 .. sk4
    const int k = std::clamp(name().size() == 3 ? name()[2] - '0' : 1, 1, 4);
    look_ = kRods[k - 1].look(rodState(*this, k, currentFrame()));
    return &look_;
}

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
    // A rod's look is drawn from its frame and its fish (Rod::look).
    addAs<Member<Rod, kSk1>>(registry, kSk1,
                             {.name = "st23sk1mc", .placements = {{"turi", "st23turimc", 1, 60, kFloatX, kFloatY}}});
    addAs<Member<Rod, kSk2>>(registry, kSk2,
                             {.name = "st23sk2mc", .placements = {{"turi", "st23turimc", 1, 60, kFloatX, kFloatY}}});
    addAs<Member<Rod, kSk3>>(registry, kSk3,
                             {.name = "st23sk3mc", .placements = {{"turi", "st23turimc", 1, 70, kFloatX, kFloatY}}});
    addAs<Member<Rod, kSk4>>(registry, kSk4,
                             {.name = "st23sk4mc", .placements = {{"turi", "st23turimc", 1, 56, kFloatX, kFloatY}}});
    const rt::Rect floatRect{0, 0, kFloatW, kFloatH};
    auto floatLook = [&](std::string state, rt::Glyphs more = {}, rt::Color fill = 0xffffffff) {
        return kFloat.look({.rect = floatRect, .fill = fill, .caption = std::move(state), .picture = std::move(more),
                            .fontSize = 15});
    };
    add<kTuri>(registry, {.name = "st23turimc",
                          .placements = {{"hMc", "st23turihmc", 1, 5, 0, 0}},
                          .looks = {{1, floatLook("no bait")},
                                    {2, floatLook("baited", {{.emoji = kBait.glyphs.front().emoji, .cx = 0.78f,
                                                              .cy = 0.7f, .size = 0.5f}},
                                                  0xffcc80ff)},
                                    {4, floatLook("")},
                                    {5, floatLook("big fish!", {{.emoji = "🐟", .cx = 0.8f, .cy = 0.72f, .size = 0.45f}})}}});
    addHitArea(registry, "st23turihmc", floatRect);

    // --- the fish and their catch clips --------------------------------------------
    const rt::Rect fish{0, 0, kFishW, kFishH};
    const rt::Rect splash{0, kFishH + 6, kFishW, 40};
    // A hooked fish stays on show; its catch clip's splash goes once the rod plays on.
    auto addFish = [&](const std::string& k, const std::string& step) {
        const rt::Thing which{"fish " + k, {{.emoji = "🐟", .size = 0.8f}}};
        registry.add({.name = "st23fish" + k + "mc",
                      .frames = 2,
                      .placements = {{"", step, 2, 2, 0, 0}},
                      .looks = {{1, which.look({.rect = fish, .fill = kWater, .caption = "swimming", .fontSize = 16})},
                                {2, which.look({.rect = fish, .fill = kWater, .caption = "hooked!", .picture = {kHooked},
                                                .badge = "❗", .fontSize = 16})}}});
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
                .placements = {{"hMc", "st23gyo1hmc", 1, 4, 0, 0},
                               {"", "st23gyo1step2mc", 2, 2, 0, 0},
                               {"", "clearcuemc", 4, 4, -200, 100}},  // at its left, clear of it
                .looks = {{1, kDeepWater.look({.rect = big, .fill = kWater})},
                          {2, kBigFish.look({.rect = big, .fill = kWater, .caption = "coming up...", .picture = {rising},
                                             .badge = badge::kBusy})},
                          {3, kBigFish.look({.rect = big, .fill = 0x4fc3f7ff, .caption = "on the hook:\ntap it!",
                                             .picture = {kHooked}, .badge = badge::kTap})},
                          {4, kBigFish.look({.rect = big, .fill = kDoneFill, .caption = "landed!",
                                             .picture = {{.emoji = "✨", .cx = 0.15f, .cy = 0.2f, .size = 0.3f}},
                                             .badge = badge::kHappy})}}});
    addHitArea(registry, "st23gyo1hmc", big);
    add<kGyo1Step2>(registry, {.name = "st23gyo1step2mc",
                               .looks = {{1, art::card({-160, 10, 150, 40}, kBusyFill, "bubbles...", false, 18)}}});
    const rt::Rect angler{0, 0, kAnglerW, kAnglerH};
    registry.add({.name = "st23syumc",
                  .frames = 2,
                  .looks = {{1, kAngler.look({.rect = angler, .fill = kPersonFill, .caption = "waiting"})},
                            {2, kAngler.look({.rect = angler, .fill = kDoneFill, .caption = "cheering!",
                                              .badge = badge::kHappy})}}});

    // --- bait givers and the cooler ------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kEbiGet>(registry, {.name = "st23ebigetmc", .looks = giverLooks(giver, kBait)});
    const rt::Rect cooler{0, 0, kOpenerSize, kOpenerSize};
    add<kOpener>(registry,
                 {.name = "st23openermc",
                  .looks = {{1, kCooler.look({.rect = cooler, .fill = 0x80cbc4ff, .caption = "closed", .badge = badge::kTap,
                                              .fontSize = 18,
                                              .hit = true})},
                            {2, kCooler.look({.rect = cooler, .fill = 0x80cbc4ff, .caption = "open:\nonly ice",
                                              .picture = {{.emoji = "🧊", .cx = 0.72f, .cy = 0.3f, .size = 0.4f}},
                                              .fontSize = 18,
                                              .hit = true})}}});

    addItem<Scene, kEbi>(registry, content, kBait);
}

}  // namespace stages::st23
