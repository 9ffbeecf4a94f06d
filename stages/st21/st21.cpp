#include "stages/st21/st21.h"

#include <algorithm>

#include "framework/art.h"
#include "framework/host.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st21 {

namespace art = framework::art;
using namespace stages::common;

// =================================================================================
// Frames that mean a state, by object
// =================================================================================

// The scene's: its play frame arms nothing; the friend's words (`wt`) move it on to the
// frame that adds the secret passage and keeps every other object as it was.
namespace scene {
enum Frame : int { kWithPassage = 3 };
}
// You: at rest, wearing the amulet, holding your breath at a door or the painting.
namespace you {
enum Frame : int { kAtRest = 1, kWearingAmulet = 3, kHoldingBreath = 5 };
}
// A door: shut, a ghost behind it, the way out.
namespace door {
enum Frame : int { kShut = 1, kGhost = 2, kWayOut = 3 };
}
// The sleeping friend: asleep, taking a slap, awake.
namespace sleeper {
enum Frame : int { kAsleep = 1, kSlapped = 2, kAwake = 6 };
}
// What the friend says once awake: nothing yet, then the secret way out.
namespace friendSays {
enum Frame : int { kNothing = 1, kSecretWay = 2 };
}
// The secret passage: open, and you got out through it.
namespace passage {
enum Frame : int { kOpen = 1, kGotOut = 2 };
}
// The coffin, the cupboard and the painting: quiet, then what came out of them.
namespace trap {
enum Frame : int { kQuiet = 1, kSprung = 2 };
}
// The old chest: closed, open.
namespace chest {
enum Frame : int { kClosed = 1, kOpen = 2 };
}

// =================================================================================
// The amulet: on you it protects you from the ghosts behind the doors
// =================================================================================

const framework::ItemRulesOf<Scene> kOma{.targets = {{"syu"}},
                                         .blocks = {takes<Scene>(0, {}, "syu", you::kWearingAmulet, &Scene::aflag)}};

// =================================================================================
// Objects by kind
// =================================================================================

const ItemName kAmulet{"omamc", 114, "amulet", {{.emoji = "🧿"}}};
const TouchGiverParams kOmaGet{.item = kAmulet.cls, .windowFrame = kAmulet.windowFrame};

// A door answers once: you hold your breath (syu frame 5) and it opens on the way out
// while you wear the amulet (frame 3), on a ghost otherwise (frame 2).
const ObjectParams kDoor{.last = door::kWayOut,
                         .touches = {{.frame = door::kShut,
                                      .area = "hMc",
                                      .key = "dBoxTouchEnd",
                                      .act = steps({sceneTo("syu", you::kHoldingBreath),
                                                    either(holds(&Scene::aflag), selfTo(door::kWayOut),
                                                           selfTo(door::kGhost)),
                                                    endsPlay()})}}};
const FailClipParams kFail20{.last = 30, .picture = 20};
const FailClipParams kFail20b{.last = 30, .picture = 20, .sounds = {{10, "bakiSE"}}};

// The sleeping friend: each slap takes 20 frames; the third wakes him, and he goes to
// show the secret passage (`wt`), hiding the arrows for 60 frames.
const StepClipParams kSlapStep2{
    .last = 20,
    .sounds = {{1, "panSE"}},
    .end = steps({onScene<Scene>([](Scene& s) { s.count += 1; }),
                  either(sceneTest<Scene>([](const Scene& s) { return s.count >= 3; }),
                         both(scenePlays("wt", friendSays::kSecretWay), parentTo(sleeper::kAwake)),
                         parentTo(sleeper::kAsleep))})};
const StepClipParams kSlapStep6{.last = 60, .hidesArrows = true};
const ObjectParams kSlap{.last = sleeper::kAwake,
                         .touches = {{.frame = sleeper::kAsleep, .area = "hMc", .act = selfTo(sleeper::kSlapped)}}};
// Resting until the third slap plays it; at its frame 30 the scene shows the secret
// passage. It runs on to its end and rests, saying nothing, again.
const StepClipParams kWt{.last = 45,
                         .actions = {{30, onScene<Scene>([](Scene& s) { s.gotoAndStop(scene::kWithPassage); })}},
                         .end = selfTo(friendSays::kNothing),
                         .resting = true};

// The coffin and the cupboard each let out what hides inside: the same sound, one picture.
// The secret passage, there from scene frame 3: a touch leads out, as you hold your
// breath. Like every other object of this stage, it still answers while an ending plays.
const ArmedTargetParams kPassage{.armFrame = passage::kOpen,
                                 .endFrame = passage::kGotOut,
                                 .area = "",
                                 .further = sceneTo("syu", you::kHoldingBreath)};

const TouchTrapParams kHidingPlace{.area = "", .failFrame = trap::kSprung, .katya = true};
const FailClipParams kFail16{.last = 30, .picture = 16};
const TouchTrapParams kPainting{.area = "",
                                .failFrame = trap::kSprung,
                                .sideEffect = sceneTo("syu", you::kHoldingBreath)};
const FailClipParams kFail21{.last = 30, .picture = 21};

// The old chest opens without ending play; 43 frames later its ghost has risen. That
// ends play as a failure of its own, with the game-over panel, so the player is never
// left without a panel or a menu; if play has already ended another way by then, the
// ghost changes nothing.
const OpenerParams kChest{.area = "", .katya = true};
const StepClipParams kChestStep2{.last = 43, .end = [](Kind& k) {
                                     if (k.playIsOver()) return;
                                     k.endPlay();
                                     if (auto* h = k.host()) h->showGameOver(20);
                                 }};

namespace {

// The old house's own wood is darker than the kit's furniture.
constexpr rt::Color kWood = 0xb08a5aff, kDark = 0x8c8c9eff, kStone = 0xb8b8b8ff;

const rt::Thing kYou{"you", {{.emoji = "🧍", .cy = 0.45f, .size = 0.8f}}};
const rt::Glyph kAmuletOn{.emoji = "🧿", .cx = 0.72f, .cy = 0.5f, .size = 0.3f};
const std::string kBreathHeld = "😬";
const rt::Thing kDoors[] = {{"door 1", {{.emoji = "🚪", .cy = 0.5f, .size = 0.8f}}},
                            {"door 2", {{.emoji = "🚪", .cy = 0.5f, .size = 0.8f}}},
                            {"door 3", {{.emoji = "🚪", .cy = 0.5f, .size = 0.8f}}}};
const char* const kDoorNumbers[] = {"1️⃣", "2️⃣", "3️⃣"};
const rt::Glyph kGhost{.emoji = "👻", .cx = 0.7f, .cy = 0.62f, .size = 0.5f};
const rt::Thing kFriendThing{figures::kFriend.name,
                             {{.emoji = figures::kFriend.firstEmoji(), .cy = 0.5f, .size = 0.8f}}};
const rt::Thing kPassageThing{"secret passage", {{.emoji = "🕳️", .cy = 0.55f, .size = 0.8f}}};
const rt::Thing kCoffin{"coffin", {{.emoji = "⚰️", .size = 0.8f}}};
const rt::Thing kPaintingThing{"painting",
                          {{.emoji = "🖼️", .size = 0.9f}, {.emoji = "👀", .cx = 0.5f, .cy = 0.48f, .size = 0.35f}}};
const rt::Thing& kCupboard = figures::kCupboard;
const rt::Thing kChestThing{"old chest", figures::kChest.picture};
// Open, its lock hangs open: the chest's planks with an open lock where the shut one was.
const rt::Thing kChestOpen{kChestThing.name, [] {
                               rt::Glyphs g;
                               for (const rt::Glyph& p : figures::kChest.picture)
                                   g.push_back(p.emoji == "🔒" ? rt::Glyph{.emoji = "🔓", .cx = p.cx, .cy = p.cy,
                                                                           .size = p.size}
                                                              : p);
                               return g;
                           }()};
const rt::Thing kFigure{"headless figure", {{.emoji = "👕", .size = 0.9f}}};
const rt::Thing kSkeleton{"skeleton",
                          {{.emoji = "💀", .cy = 0.25f, .size = 0.5f}, {.emoji = "🦴", .cy = 0.68f, .size = 0.55f}}};
const rt::Thing& kBox = figures::kWoodenBox;

// You, holding your breath at a door or the painting, still show the amulet you wear.
rt::Look drawYou(const rt::Clip& you) {
    const auto* s = you.ancestor<Scene>();
    if (you.currentFrame() != you::kHoldingBreath || !s) {
        const rt::Look* frameLook = you.def().lookAt(you.currentFrame());
        return frameLook ? *frameLook : art::nothing();
    }
    return kYou.look({.rect = {0, 0, layout::kYouW, layout::kYouH},
                      .fill = kBusyFill,
                      .caption = "holding\nyour breath",
                      .picture = s->aflag ? rt::Glyphs{kAmuletOn} : rt::Glyphs{},
                      .badge = kBreathHeld});
}

// The friend says how close he is to waking: his caption follows the scene's slap
// count, which his own frame does not show.
rt::Look friendLook(const Kind& slap) {
    static const char* const kStirs[] = {"asleep: slap him", "stirs a little", "nearly awake"};
    const auto* s = slap.ancestor<Scene>();
    const int slaps = s ? std::min(s->count, 2) : 0;
    const rt::Rect r{0, 0, layout::kFriendW, layout::kFriendH};
    if (slap.currentFrame() == sleeper::kSlapped)
        return kFriendThing.look({.rect = r, .fill = kBusyFill, .caption = "SLAP!",
                                  .picture = {{.emoji = "👋", .cx = 0.85f, .cy = 0.4f, .size = 0.4f}},
                                  .badge = badge::kAsleep, .fontSize = 18});
    if (slap.currentFrame() == sleeper::kAwake)
        return kFriendThing.look({.rect = r, .fill = kDoneFill, .caption = "awake: a way out\nby the far wall",
                                  .badge = badge::kHappy, .fontSize = 18});
    return kFriendThing.look({.rect = r, .fill = kPersonFill, .caption = kStirs[slaps], .badge = badge::kAsleep,
                              .fontSize = 18});
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    addScene<Scene>(registry, {.name = "st21bgmc", .frames = scene::kWithPassage,
                               .placements = {{"syu", "st21syumc", 1, scene::kWithPassage, kYouX, kLowY},
                                              {"dBox1", "st21dbox1mc", 1, scene::kWithPassage, kDoor1X, kDoorY},
                                              {"dBox2", "st21dbox2mc", 1, scene::kWithPassage, kDoor2X, kDoorY},
                                              {"dBox3", "st21dbox3mc", 1, scene::kWithPassage, kDoor3X, kDoorY},
                                              {"dBox4", "st21dbox4mc", scene::kWithPassage, scene::kWithPassage, kPassageX, kDoorY},
                                              {"wt", "st21wtmc", 1, scene::kWithPassage, kFriendX, kWakeY},
                                              {"n2Mc", "st21n2mc", 1, scene::kWithPassage, kFigure2X, kLowY},
                                              {"n3Mc", "st21n3mc", 1, scene::kWithPassage, kFigure3X, kLowY},
                                              {"gai", "st21gaimc", 1, scene::kWithPassage, kSkeletonX, kTopY},
                                              {"ybox", "st21yboxmc", 1, scene::kWithPassage, kBoxX, kLowY},
                                              {"", "st21slapmc", 1, scene::kWithPassage, kFriendX, kLowY},
                                              {"", "st21trap2mc", 1, scene::kWithPassage, kCoffinX, kTopY},
                                              {"", "st21trapmc", 1, scene::kWithPassage, kPaintingX, kTopY},
                                              {"", "st21trap3mc", 1, scene::kWithPassage, kCupboardX, kLowY},
                                              {"", "st21trap4mc", 1, scene::kWithPassage, kChestX, kTopY},
                                              {"", "st21shelfmc", 1, scene::kWithPassage, kShelfX, kLowY}},
                               .ground = 0xd9d4e6ff});

    // --- you, and the amulet on its shelf --------------------------------------------
    const rt::Rect you{0, 0, kYouW, kYouH};
    addDrawnThing<&drawYou>(registry,
                            {.name = "st21syumc",
                             .frames = you::kHoldingBreath,
                             .looks = {{you::kAtRest, kYou.look({.rect = you, .fill = kPersonFill})},
                                       {you::kWearingAmulet,
                                        kYou.look({.rect = you, .fill = kDoneFill, .caption = "wearing\nthe amulet",
                                                   .picture = {kAmuletOn}})},
                                       {you::kHoldingBreath,
                                        kYou.look({.rect = you, .fill = kBusyFill, .caption = "holding\nyour breath",
                                                   .badge = kBreathHeld})}}});
    registry.add({.name = "st21shelfmc",
                  .placements = {{"", "st21shelfcapmc", 1, 1, 0, 0}, {"", "st21omagetmc", 1, 1, 25, 75}},
                  .looks = {{1, art::card({0, 0, kShelfW, kShelfH}, kWood, "", false)}}});
    // The shelf's name sits on a strip along its top edge, above what it holds.
    registry.add({.name = "st21shelfcapmc", .looks = {{1, art::card({0, 0, kShelfW, 60}, kWood, "shelf", false, 20)}}});
    const rt::Rect giver{0, 0, 150, 130};
    add<kOmaGet>(registry, {.name = "st21omagetmc",
                            .looks = giverLooks(giver, kAmulet)});

    // --- the three doors -------------------------------------------------------------
    const rt::Rect door{0, 0, kDoorW, kDoorH};
    // What comes out at a door is said above it, where the cue of the way out shows.
    const rt::Rect boo{0, -kSaidH - kSaidGap, kDoorW, kSaidH};
    auto doorClass = [&](const char* name, int n, const char* failClip) {
        const rt::Thing& d = kDoors[n - 1];
        const char* number = kDoorNumbers[n - 1];
        return rt::ClipDef{.name = name,
                           .placements = {{"hMc", "st21doorhmc", door::kShut, door::kWayOut, 0, 0},
                                          {"", failClip, door::kGhost, door::kGhost, 0, 0},
                                          {"", "clearcuemc", door::kWayOut, door::kWayOut, 0, 0}},
                           .looks = {{door::kShut, d.look({.rect = door, .fill = kWood, .badge = number})},
                                     {door::kGhost, d.look({.rect = door, .fill = kFailFill, .caption = "a ghost!",
                                                            .picture = {kGhost}, .badge = number})},
                                     {door::kWayOut, d.look({.rect = door, .fill = kDoneFill, .caption = "the way out!",
                                                 .picture = {{.emoji = "🌙", .cx = 0.7f, .cy = 0.3f, .size = 0.35f}},
                                                 .badge = badge::kDone})}}};
    };
    // Door 3 keeps quiet when its ghost comes, like door 1; door 2 creaks.
    add<kDoor>(registry, doorClass("st21dbox1mc", 1, "st21fail20mc"));
    add<kDoor>(registry, doorClass("st21dbox2mc", 2, "st21fail20bmc"));
    add<kDoor>(registry, doorClass("st21dbox3mc", 3, "st21fail20mc"));
    addHitArea(registry, "st21doorhmc", door);
    add<kFail20>(registry, {.name = "st21fail20mc", .looks = {{1, art::card(boo, kFailFill, "BOO!", false, 24)}}});
    add<kFail20b>(registry,
                  {.name = "st21fail20bmc", .looks = {{1, art::card(boo, kFailFill, "creak... BOO!", false, 18)}}});

    // --- the sleeping friend and the secret passage ----------------------------------
    const rt::Rect friendRect{0, 0, kFriendW, kFriendH};
    addDrawn<kSlap, friendLook>(registry, {.name = "st21slapmc",
                                           .placements = {{"hMc", "st21friendhmc", sleeper::kAsleep, sleeper::kAwake, 0, 0},
                                                          {"", "st21slapstep2mc", sleeper::kSlapped, sleeper::kSlapped, 0, 0},
                                                          {"", "st21slapstep6mc", sleeper::kAwake, sleeper::kAwake, 0, 0}}});
    addHitArea(registry, "st21friendhmc", friendRect);
    add<kSlapStep2>(registry, {.name = "st21slapstep2mc"});
    add<kSlapStep6>(registry, {.name = "st21slapstep6mc"});
    const rt::Rect says{0, 0, kFriendW, 60};
    add<kWt>(registry, {.name = "st21wtmc",
                        .looks = {{friendSays::kNothing, art::nothing()},
                                  {friendSays::kSecretWay,
                                   art::card(says, kBusyFill, "\"I know a\nsecret way out!\"", false, 18)},
                                  {30, art::card(says, kBusyFill, "\"There, by the\nfar wall!\"", false, 18)}}});
    const rt::Rect passage{0, 0, kPassageW, kPassageH};
    add<kPassage>(registry, {.name = "st21dbox4mc",
                             .placements = {{"", "clearcuemc", passage::kGotOut, passage::kGotOut, 0, 0}},
                             .looks = {{passage::kOpen,
                                        kPassageThing.look({.rect = passage, .fill = kStone, .caption = "the way out",
                                                            .badge = badge::kTap, .fontSize = 18, .hit = true})},
                                       {passage::kGotOut,
                                        kPassageThing.look({.rect = passage, .fill = kDoneFill, .caption = "you got out!",
                                                            .picture = {{.emoji = "🏃", .cx = 0.72f, .cy = 0.6f,
                                                                         .size = 0.45f}},
                                                            .badge = badge::kDone, .fontSize = 18})}}});

    // --- the traps: each says at frame 2, beside it, what came out ------------------
    struct Sprung {
        const char* words;
        rt::Glyphs shows;
    };
    auto trap = [&](const char* name, const rt::Thing& what, rt::Rect r, rt::Color fill, const char* rest,
                    const Sprung& sprung, const char* holds) {
        return rt::ClipDef{.name = name,
                           .placements = {{"", holds, trap::kSprung, trap::kSprung, 0, 0}},
                           .looks = {{trap::kQuiet, what.look({.rect = r, .fill = fill, .caption = rest, .hit = true})},
                                     {trap::kSprung, what.look({.rect = r, .fill = kFailFill, .caption = sprung.words,
                                                                .picture = sprung.shows, .badge = badge::kAngry})}}};
    };
    // Below it: never over its picture or words.
    auto below = [](rt::Rect r, float h = kSaidH) { return rt::Rect{0, r.h + kSaidGap, r.w, h}; };
    auto said = [](rt::Rect at, rt::Color fill, const char* text) {
        return std::map<int, rt::Look>{{1, art::card(at, fill, text, false, 20)}};
    };
    const rt::Glyph kOut{.cx = 0.68f, .cy = 0.55f, .size = 0.55f};
    auto out = [&](const char* emoji) {
        rt::Glyph g = kOut;
        g.emoji = emoji;
        return rt::Glyphs{g};
    };
    const rt::Rect coffin{0, 0, kCoffinW, kCoffinH};
    add<kHidingPlace>(registry,
                      trap("st21trap2mc", kCoffin, coffin, kDark, "closed", {"open", out("🧛")}, "st21fail16mc"));
    add<kFail16>(registry, {.name = "st21fail16mc", .looks = said(below(coffin), kFailFill, "a vampire!")});
    const rt::Rect painting{0, 0, kPaintingW, kPaintingH};
    add<kPainting>(registry, trap("st21trapmc", kPaintingThing, painting, kDark, "its eyes\nfollow you",
                                  {"it moved!", out("👻")}, "st21fail21mc"));
    add<kFail21>(registry, {.name = "st21fail21mc", .looks = said(below(painting), kFailFill, "AAAH!")});
    const rt::Rect cupboard{0, 0, kCupboardW, kCupboardH};
    add<kHidingPlace>(registry, trap("st21trap3mc", kCupboard, cupboard, kWood, "closed", {"open", out("🧟")},
                                     "st21fail16bmc"));
    add<kFail16>(registry, {.name = "st21fail16bmc", .looks = said(below(cupboard), kFailFill, "a zombie!")});
    const rt::Rect chest{0, 0, kChestW, kChestH};
    add<kChest>(registry, rt::ClipDef{.name = "st21trap4mc",
                                      .placements = {{"", "st21trap4step2mc", chest::kOpen, chest::kOpen, 0, 0}},
                                      .looks = {{chest::kClosed, kChestThing.look({.rect = chest, .fill = kWood,
                                                                                   .caption = "closed", .hit = true})},
                                                {chest::kOpen, kChestOpen.look({.rect = chest, .fill = kWood,
                                                                                .caption = "open",
                                                                                .badge = badge::kWarn})}}});
    // Its ghost rises out of it: words below the chest, then the ghost itself there.
    auto rising = said(below(chest), kBusyFill, "something rises...");
    rising[25] = rt::look({.rect = below(chest, 110), .fill = kFailFill, .caption = "a ghost!",
                           .picture = {{.emoji = "👻", .size = 0.8f}}, .fontSize = 20});
    add<kChestStep2>(registry, {.name = "st21trap4step2mc", .looks = rising});

    // --- scenery: the headless figures wear stage 25's empty head slots --------------
    auto figure = [&](const char* name, const char* slot) {
        registry.add({.name = name,
                      .placements = {{"hMc", slot, 1, 1, 0, 0}},
                      .looks = {{1, kFigure.look({.rect = {0, 130, kFigureW, 160}, .fill = kStone, .fontSize = 16})}}});
    };
    figure("st21n2mc", "st25slot2mc");
    figure("st21n3mc", "st25slot3mc");
    registry.add({.name = "st21gaimc",
                  .looks = {{1, kSkeleton.look({.rect = {0, 0, kSkeletonW, kSkeletonH}, .fill = 0xeeeeeaff})}}});
    registry.add({.name = "st21yboxmc",
                  .looks = {{1, kBox.look({.rect = {0, 0, kBoxW, kBoxH}, .fill = kWood, .caption = "empty"})}}});

    addItem<Scene, kOma>(registry, content, kAmulet);

    // What the game-over panel and the hint panel say for this stage.
    content.failurePictures = {
        // The coffin's vampire and the cupboard's zombie alike: a monster out of where it hid.
        {16, {.glyphs = {{.emoji = "🧛", .cx = 0.2f, .cy = 0.42f, .size = 0.4f},
                         {.emoji = "🧟", .cx = 0.45f, .cy = 0.55f, .size = 0.4f},
                         {.emoji = "💥", .cx = 0.64f, .cy = 0.32f, .size = 0.24f},
                         {.emoji = "😱", .cx = 0.82f, .cy = 0.68f, .size = 0.4f}},
              .caption = "A monster jumped\nout at you"}},
        // The ghosts behind the doors and the one in the old chest alike: the house's ghost.
        {20, {.glyphs = {{.emoji = "🏚️", .cx = 0.22f, .cy = 0.6f, .size = 0.45f},
                         {.emoji = "👻", .cx = 0.52f, .cy = 0.35f, .size = 0.45f},
                         {.emoji = "😱", .cx = 0.8f, .cy = 0.7f, .size = 0.4f}},
              .caption = "A ghost of the house\ngot you"}},
        {21, {.glyphs = {{.emoji = "🖼️", .cx = 0.3f, .cy = 0.45f, .size = 0.6f},
                         {.emoji = "👀", .cx = 0.3f, .cy = 0.43f, .size = 0.24f},
                         {.emoji = "😱", .cx = 0.78f, .cy = 0.65f, .size = 0.42f}},
              .caption = "The haunted painting\nscared you"}},
    };
    content.hintPages = {
        "This house is haunted:\na ghost waits behind\nevery door. You need\nprotection, or another\nway out.",
        "The amulet on the shelf\nkeeps ghosts away from\nwhoever wears it. And\nyour sleeping friend\n"
        "knows a secret way out.",
        "Put the amulet on\nyourself, then open any\ndoor. Or slap your friend\nawake (three slaps) and\n"
        "take the secret passage.\nTouch nothing else!",
    };
}

}  // namespace stages::st21
