#include "stages/st23/st23.h"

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

const ItemName kBait{"ebimc", 115, "bait"};
const TouchGiverParams kEbiGet{.item = kBait.cls, .picture = kBait.picture};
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

/// A rod's caption by frame: what it is doing, and whether its float wants a touch.
std::map<int, rt::Look> rodLooks(int k, std::map<int, std::string> states) {
    std::map<int, rt::Look> looks;
    const std::string name = "rod " + std::to_string(k);
    for (auto& [frame, state] : states) {
        const bool done = state == "(done)" || state == "(a catch!)";
        looks[frame] = art::card({0, 0, layout::kRodW, layout::kRodH}, done ? kDoneFill : kRodFill, name + "\n" + state,
                                 false, 20);
    }
    return looks;
}

// Waiting at a frame means: touch the float.
const std::string kWaits = "(waiting:\ntap its float)";
const std::string kReels = "(reeling...)";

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
    registry.add({.name = "st23hutamc", .looks = {{1, art::card({0, 0, 160, 100}, 0xbcaaa4ff, "old lid", false)}}});

    // --- rods and their floats -----------------------------------------------------
    addAs<Member<Rod, kSk1>>(registry, kSk1,
                       {.name = "st23sk1mc",
                        .placements = {{"turi", "st23turimc", 1, 60, kFloatX, kFloatY}},
                        .looks = rodLooks(1, {{1, "(casting...)"}, {10, kWaits}, {21, kReels}, {30, kWaits},
                                              {31, "(a catch!)"}, {39, "(done)"}, {41, kReels}, {51, kWaits},
                                              {52, kReels}})});
    addAs<Member<Rod, kSk2>>(registry, kSk2,
                       {.name = "st23sk2mc",
                        .placements = {{"turi", "st23turimc", 1, 60, kFloatX, kFloatY}},
                        .looks = rodLooks(2, {{1, "(not yet\nin use)"}, {2, "(casting...)"}, {10, kWaits},
                                              {11, "(a catch!)"}, {19, "(done)"}, {21, kReels}, {30, kWaits},
                                              {41, kReels}, {51, kWaits}, {52, kReels}})});
    addAs<Member<Rod, kSk3>>(registry, kSk3,
                       {.name = "st23sk3mc",
                        .placements = {{"turi", "st23turimc", 1, 70, kFloatX, kFloatY}},
                        .looks = rodLooks(3, {{1, "(not yet\nin use)"}, {2, "(casting...)"}, {10, kWaits},
                                              {21, kReels}, {30, kWaits}, {41, kReels}, {51, kWaits},
                                              {52, kReels}, {61, "(a catch!)"}, {70, "(done)"}})});
    addAs<Member<Rod, kSk4>>(registry, kSk4,
                       {.name = "st23sk4mc",
                        .placements = {{"turi", "st23turimc", 1, 56, kFloatX, kFloatY}},
                        .looks = rodLooks(4, {{1, "(not yet\nin use)"}, {2, "(casting...)"}, {10, kWaits},
                                              {21, kReels}, {30, "(something\nbig!)"}, {31, "(reeling in\nthe big fish)"},
                                              {56, "(done)"}})});
    const rt::Rect floatRect{0, 0, kFloatW, kFloatH};
    add<kTuri>(registry, {.name = "st23turimc",
                          .placements = {{"hMc", "st23turihmc", 1, 5, 0, 0}},
                          .looks = {{1, art::card(floatRect, 0xffffffff, "float\n(no bait)", false, 18)},
                                    {2, art::card(floatRect, 0xffcc80ff, "float\n(baited)", false, 18)},
                                    {4, art::card(floatRect, 0xffffffff, "float", false, 18)},
                                    {5, art::card(floatRect, 0xffffffff, "float\n(big fish!)", false, 18)}}});
    addHitArea(registry, "st23turihmc", floatRect);

    // --- the fish and their catch clips --------------------------------------------
    const rt::Rect fish{0, 0, kFishW, kFishH};
    const rt::Rect splash{0, kFishH + 6, kFishW, 40};
    // A hooked fish stays on show; its catch clip's splash goes once the rod plays on.
    auto addFish = [&](const std::string& k, const std::string& step) {
        registry.add({.name = "st23fish" + k + "mc",
                      .frames = 2,
                      .placements = {{"", step, 2, 2, 0, 0}},
                      .looks = {{1, art::card(fish, kWater, "fish " + k + "\n(swimming)", false)},
                                {2, art::card(fish, kWater, "fish " + k + "\n(hooked!)", false)}}});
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
    add<kGyo1>(registry, {.name = "st23gyo1mc",
                          .placements = {{"hMc", "st23gyo1hmc", 1, 4, 0, 0},
                                         {"", "st23gyo1step2mc", 2, 2, 0, 0},
                                         {"", "clearcuemc", 4, 4, 30, 100}},
                          .looks = {{1, art::card(big, kWater, "deep water", false)},
                                    {2, art::card(big, kWater, "big fish\n(coming up...)", false)},
                                    {3, art::card(big, 0x4fc3f7ff, "big fish\n(on the hook:\ntap it!)", false)},
                                    {4, art::card(big, kDoneFill, "big fish\n(landed!)", false)}}});
    addHitArea(registry, "st23gyo1hmc", big);
    add<kGyo1Step2>(registry, {.name = "st23gyo1step2mc",
                               .looks = {{1, art::card({0, kBigFishH - 50, kBigFishW, 40}, kBusyFill, "bubbles...", false, 18)}}});
    registry.add({.name = "st23syumc",
                  .frames = 2,
                  .looks = {{1, art::card({0, 0, kAnglerW, kAnglerH}, kPersonFill, "angler", false)},
                            {2, art::card({0, 0, kAnglerW, kAnglerH}, kDoneFill, "angler\n(cheering!)", false)}}});

    // --- bait givers and the cooler ------------------------------------------------
    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};
    add<kEbiGet>(registry, {.name = "st23ebigetmc", .looks = giverLooks(giver, kBait)});
    const rt::Rect cooler{0, 0, kOpenerSize, kOpenerSize};
    add<kOpener>(registry, {.name = "st23openermc",
                            .looks = {{1, art::card(cooler, 0x80cbc4ff, "cooler\n(closed)", true)},
                                      {2, art::card(cooler, 0x80cbc4ff, "cooler (open):\nonly ice", true, 20)}}});

    addItem<Scene, kEbi>(registry, content, kBait);
}

}  // namespace stages::st23
