/*
 * Builds a stage in which a banana buys one half of a key from a monkey, the other half is picked
 * up, and the joined key opens a chest. Constant tables hold the items, their drop rules and the
 * settings of each object, and the registration function ties them to class names, frames and
 * looks. Control runs through frame numbers: a drop or a touch sends an object to a frame, a clip
 * placed on that frame starts, and the clip's end may send its parent further. Two scene flags
 * remember which half was taken, so the halves can come in either order. Touching the hungry
 * monkey or the muscle man fails the stage.
 */
#include "stages/st07/st07.h"

#include "framework/art.h"
#include "framework/giver.h"
#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/figures.h"
#include "stages/common/kinds.h"
#include "stages/common/looks.h"

namespace stages::st07 {

namespace art = framework::art;
using namespace stages::common;

// The monkey's frames: hungry until it is fed, biting when touched hungry.
namespace monkey {
// These values are the clip's real frame numbers, used alike by the drop rule, the touch trap, the
// placements and the looks. From 1 the banana leads to 2 and a touch to 3.
enum Frame : int { kHungry = 1, kFed = 2, kBiting = 3 };
}
// The chest's frames: the key sets it unlocking (the frame after is unlocking still)
// until its lock is open to a touch.
namespace chest {
// Frame 3 has no name but still counts, which is why unlocked is 4. The unlocking clip sends the
// chest from 2 straight to 4.
enum Frame : int { kLocked = 1, kUnlocking = 2, kUnlocked = 4, kOpen = 5 };
}
// The muscle man's frames: left alone, and poked.
namespace muscleMan {
enum Frame : int { kFlexing = 1, kFurious = 2 };
}

// =================================================================================
// Items: the banana goes to the monkey, the key into the chest's lock; the halves and
// the pebble act on nothing
// =================================================================================

const ItemName kBanana{"item38mc", 124, "banana", {{.emoji = "🍌"}}};
// A half is the key with an arrow to the side it makes.
const ItemName kHalf1{"ku1mc", 106, "key half\n(left)",
                      {{.emoji = "🔑", .cx = 0.45f, .size = 0.75f},
                       {.emoji = "⬅️", .cx = 0.15f, .cy = 0.8f, .size = 0.35f}}};
const ItemName kHalf2{"ku2mc", 107, "key half\n(right)",
                      {{.emoji = "🔑", .cx = 0.55f, .size = 0.75f},
                       {.emoji = "➡️", .cx = 0.85f, .cy = 0.8f, .size = 0.35f}}};
// No giver hands out the key. It is reached only through the two join rules below, which name it
// by class and window frame.
const ItemName kKey{"ku3mc", 108, "key", {{.emoji = "🔑"}}};
const ItemName kPebble{"w2mc", 26, "pebble", {{.emoji = "🪨", .size = 0.7f}}};

// The empty condition means the banana needs no flag: dropping it on the monkey is enough to show
// the fed frame.
const framework::ItemRulesOf<Scene> kItem38{.targets = {{"saru"}}, .blocks = {takes<Scene>(0, {}, "saru", monkey::kFed)}};
// The target is the hit area inside the chest, not the chest itself, so the path must match the
// name hMc that the chest's placement gives it.
const framework::ItemRulesOf<Scene> kKu3{.targets = {{"dBox.hMc"}}, .blocks = {takes<Scene>(0, {}, "dBox", chest::kUnlocking)}};

// The half taken second empties the bar (the first half with it, and anything else)
// and gives the key; the half taken first sets its own flag.
const framework::CombineRule kJoinAtMonkey = framework::combineOf<Scene>(
    kKey.cls, kKey.windowFrame, already(&Scene::bflag), [](Scene& s) { s.aflag = true; });
// Mirror of the rule above: each half tests the other's flag and sets its own. Floor half first:
// aflag is false, so bflag is set; the monkey's half then finds bflag true and gives the key. If
// both rules tested the same flag, one of the two orders would never join.
const framework::CombineRule kJoinAtFloor = framework::combineOf<Scene>(
    kKey.cls, kKey.windowFrame, already(&Scene::aflag), [](Scene& s) { s.bflag = true; });

// =================================================================================
// Objects by kind
// =================================================================================

// saru: touched before it has eaten, it bites; the banana, which feeds it, disarms it.
const TouchTrapParams kMonkey{.area = "", .failFrame = monkey::kBiting, .disarmFrame = monkey::kFed};
// There is no end action, so the monkey stays on its fed frame and this clip stays placed, along
// with the key half lying on it.
const StepClipParams kMonkeyEats{.last = 30, .hidesArrows = true};
const TouchGiverParams kMonkeyHalf{.item = kHalf1.cls, .windowFrame = kHalf1.windowFrame, .combine = &kJoinAtMonkey};
const FailClipParams kFail28{.last = 30, .picture = 28};

// dBox: the key sets it unlocking (arrows hidden) until, unlocked, its lock is armed.
const ArmedTargetParams kChest{.armFrame = chest::kUnlocked,
                               .endFrame = chest::kOpen,
                               .arrows = true,
                               .hidesArrowsAt = chest::kUnlocking};
// The end action is what moves the chest on: after 41 frames it shows frame 4, and as the clip is
// placed on frame 2 only, it leaves with that change. Without it the chest would stay unlocking
// and its lock would never be armed.
const StepClipParams kUnlock{.last = 41, .sounds = {{20, "truSE"}}, .end = parentTo(chest::kUnlocked)};

// Unlike the monkey, he is given no frame that disarms him. His fail frame is left to the default,
// which has to agree with kFurious, where his failure clip is placed.
const TouchTrapParams kMuki{.area = ""};
const FailClipParams kFail25{.last = 30, .picture = 25};

const TouchGiverParams kGetBanana{.item = kBanana.cls, .windowFrame = kBanana.windowFrame};
// This half lies in the scene from the start, while the monkey's half appears only after feeding,
// so it may be taken before or after the banana is used.
const TouchGiverParams kFloorHalf{.item = kHalf2.cls, .windowFrame = kHalf2.windowFrame, .combine = &kJoinAtFloor};
const TouchGiverParams kGetPebble{.item = kPebble.cls, .windowFrame = kPebble.windowFrame};

namespace {

constexpr rt::Color kMonkeyFill = 0xd9b38cff, kMukiFill = 0xe8b4a0ff;

const rt::Thing kMonkeyThing{"monkey", {{.emoji = "🐒", .cx = 0.5f, .cy = 0.42f, .size = 0.75f}}};
// The chest is the crate with a lock; turned, its lock shows open, and opened, what it
// held lies on top.
const rt::Thing& kChestThing = figures::kChest;
// Edits a copy, so the shared figure keeps its shut lock for the locked and unlocking looks. The
// match is on the exact emoji: if the figure's lock were drawn with another one, the copy would
// come out unchanged and the unlocked chest would still look locked.
rt::Thing unlockedChest() {
    rt::Thing chest = figures::kChest;
    for (rt::Glyph& g : chest.picture)
        if (g.emoji == "🔒") g.emoji = "🔓";
    return chest;
}
const rt::Thing kUnlockedChest = unlockedChest();
const rt::Glyphs kTreasure = {{.emoji = "💰", .cx = 0.2f, .cy = 0.2f, .size = 0.3f}};

void fillContent(framework::StageContent& content) {
    // The keys 25 and 28 are the picture numbers in kFail25 and kFail28; a number changed in one
    // place must change in the other.
    content.failurePictures = {
        {25, {.glyphs = {{.emoji = "🧔‍♂️", .cx = 0.3f, .cy = 0.55f, .size = 0.56f},
                         {.emoji = "💪", .cx = 0.5f, .cy = 0.7f, .size = 0.28f},
                         {.emoji = "💢", .cx = 0.3f, .cy = 0.14f, .size = 0.24f},
                         {.emoji = "💥", .cx = 0.68f, .cy = 0.45f, .size = 0.26f},
                         {.emoji = "😵", .cx = 0.84f, .cy = 0.6f, .size = 0.3f}},
              .caption = "The muscle man\ndid not like\nbeing poked"}},
        {28, {.glyphs = {{.emoji = "🐒", .cx = 0.3f, .cy = 0.55f, .size = 0.56f},
                         {.emoji = "💢", .cx = 0.14f, .cy = 0.14f, .size = 0.24f},
                         {.emoji = "🦷", .cx = 0.6f, .cy = 0.4f, .size = 0.24f},
                         {.emoji = "🤕", .cx = 0.82f, .cy = 0.6f, .size = 0.34f}},
              .caption = "The hungry\nmonkey bit you"}},
    };
    // The pages go from a nudge to the full solution, so a change to the drop or join rules has to
    // be carried into the last two.
    content.hintPages = {
        "The monkey is hungry.\nFeed it before you\ntouch it.",
        "Give the banana to the\nmonkey: it hands you half\nof a key. The other half\nlies on the floor.",
        "Drop the banana on the\nmonkey, take both key\nhalves (they join into a\nkey), drop the key on the\nchest, wait, then touch\nthe chest.\nLeave the muscle man alone.",
    };
}

}  // namespace

void registerClasses(rt::Registry& registry, framework::StageContent& content) {
    using namespace layout;
    fillContent(content);
    // The names saru and dBox are what the item rules aim at. No touch targets are passed for the
    // scene, as the monkey, chest and muscle man get their touch behaviour from their own kinds.
    addScene<Scene>(registry, {.name = "st07bgmc",
                               .placements = {{"saru", "st07sarumc", 1, 2, kMonkeyX, kMonkeyY},
                                              {"dBox", "st07dboxmc", 1, 2, kChestX, kChestY},
                                              {"muki", "st07mukimc", 1, 2, kMukiX, kMukiY},
                                              {"", "st07item38getmc", 1, 2, kBananaX, kBananaY},
                                              {"", "st07ku2getmc", 1, 2, kHalfX, kHalfY},
                                              {"", "st07w2getmc", 1, 2, kPebbleX, kPebbleY}},
                               .ground = 0xeaf0dcff});

    const rt::Rect giver{0, 0, kGiverSize, kGiverSize};

    // --- the monkey ------------------------------------------------------------------
    const rt::Rect monkeyCard{0, 0, kMonkeyW, kMonkeyH};
    // Shared by the eating note and the bite note, which stand in the same place but never
    // together: one is placed on frame 2, the other on frame 3.
    const rt::Rect strip{0, 0, kMonkeyW, 40};
    add<kMonkey>(registry, {.name = "st07sarumc",
                            .placements = {{"", "st07saruanimmc", monkey::kFed, monkey::kFed, 0, kMonkeyNoteY},
                                           {"", "st07fail28mc", monkey::kBiting, monkey::kBiting, 0, kMonkeyNoteY}},
                            // only the hungry monkey listens: fed, its touch is gone, and the
                            // bite took it
                            .looks = {{monkey::kHungry, kMonkeyThing.look({.rect = monkeyCard, .fill = kMonkeyFill,
                                                                           .caption = "hungry", .badge = badge::kHungry,
                                                                           .hit = true})},
                                      {monkey::kFed, kMonkeyThing.look({.rect = monkeyCard, .fill = kDoneFill,
                                                                        .caption = "fed", .badge = badge::kHappy})},
                                      {monkey::kBiting, kMonkeyThing.look({.rect = monkeyCard, .fill = kFailFill,
                                                                           .caption = "angry!", .badge = badge::kAngry})}}});
    // The half is placed inside this clip, which itself sits kMonkeyNoteY down the monkey, so that
    // offset is subtracted to leave the half at kMonkeyHalfY on the monkey's card. It spans all 30
    // frames, so it can be taken while the monkey is still eating and remains where the clip
    // rests.
    add<kMonkeyEats>(registry, {.name = "st07saruanimmc",
                                .placements = {{"", "st07ku1getmc", 1, 30, kMonkeyHalfX, kMonkeyHalfY - kMonkeyNoteY}},
                                // the note goes once the banana is eaten, where the animation rests
                                .looks = {{1, art::card(strip, kBusyFill, "munch munch...", false, 18)},
                                          {kMonkeyEats.last, art::nothing()}}});
    add<kMonkeyHalf>(registry, {.name = "st07ku1getmc", .looks = giverLooks({0, 0, kMonkeyHalfSize, kMonkeyHalfSize}, kHalf1)});
    add<kFail28>(registry, {.name = "st07fail28mc", .looks = {{1, art::card(strip, kFailFill, "CHOMP!", false)}}});

    // --- the chest -------------------------------------------------------------------
    // The key goes on the chest's picture, and the same place opens it once unlocked.
    const rt::Rect chestCard{0, 0, kChestW, kChestH};
    // Sets no hit flag, because drops and touches go to the chest's separate lock area. The extra
    // glyphs default to none; only the open look passes some.
    auto chestLook = [&](const rt::Thing& thing, rt::Color fill, const char* state, const std::string& badge,
                         rt::Glyphs more = {}) {
        return thing.look({.rect = chestCard, .fill = fill, .caption = state, .picture = std::move(more), .badge = badge});
    };
    // The frame count has to reach kOpen, the end frame in kChest. The lock area spans frames 1 to
    // 5 so that one object serves the key's drop and the later touch. Frame 3 gets no look of its
    // own.
    add<kChest>(registry, {.name = "st07dboxmc",
                           .frames = 5,
                           .placements = {{"hMc", "st07dboxhmc", chest::kLocked, chest::kOpen, kLockX, kLockY},
                                          {"", "st07dboxanimmc", chest::kUnlocking, chest::kUnlocking, kChestNoteX,
                                           kChestNoteY},
                                          {"", "clearcuemc", chest::kOpen, chest::kOpen, kChestCueX, kChestCueY}},
                           .looks = {{chest::kLocked, chestLook(kChestThing, kWoodFill, "locked", "")},
                                     {chest::kUnlocking, chestLook(kChestThing, kWoodFill, "unlocking", badge::kBusy)},
                                     {chest::kUnlocked,
                                      chestLook(kUnlockedChest, kDoneFill, "unlocked: tap it", badge::kTap)},
                                     {chest::kOpen,
                                      chestLook(kUnlockedChest, kDoneFill, "open!", badge::kHappy, kTreasure)}}});
    // The rectangle starts at 0,0 because the chest's placement already moves it to the lock's
    // position.
    addHitArea(registry, "st07dboxhmc", {0, 0, kLockW, kLockH});
    add<kUnlock>(registry, {.name = "st07dboxanimmc",
                            .looks = {{1, art::card({0, 0, kChestNoteW, 40}, kBusyFill, "click... clack...", false, 18)}}});

    // --- the muscle man --------------------------------------------------------------
    const rt::Rect muki{0, 0, kMukiW, kMukiH};
    // Only the flexing look takes touches, and the failure clip is placed on the furious frame
    // alone, so it starts when the poke changes the frame.
    add<kMuki>(registry, {.name = "st07mukimc",
                          .placements = {{"", "st07fail25mc", muscleMan::kFurious, muscleMan::kFurious, kMukiNoteX,
                                          kMukiNoteY}},
                          // the touch that made him furious was his last
                          .looks = {{muscleMan::kFlexing, figures::kMuscleMan.look({.rect = muki, .fill = kMukiFill,
                                                                                    .caption = "flexing", .hit = true})},
                                    {muscleMan::kFurious, figures::kMuscleMan.look({.rect = muki, .fill = kFailFill,
                                                                                    .caption = "furious!",
                                                                                    .badge = badge::kAngry})}}});
    add<kFail25>(registry, {.name = "st07fail25mc",
                            .looks = {{1, art::card({0, 0, kMukiNoteW, 40}, kFailFill, "WHAM!", false)}}});

    // --- givers ----------------------------------------------------------------------
    add<kGetBanana>(registry, {.name = "st07item38getmc", .looks = giverLooks(giver, kBanana)});
    add<kFloorHalf>(registry, {.name = "st07ku2getmc", .looks = giverLooks(giver, kHalf2)});
    add<kGetPebble>(registry, {.name = "st07w2getmc", .looks = giverLooks(giver, kPebble)});

    addItem<Scene, kItem38>(registry, content, kBanana);
    // The key is registered like the others although nothing places a giver for it, since joining
    // the halves puts it in the bar.
    addItem<Scene, kKu3>(registry, content, kKey);
    // The halves and the pebble have no drop rules. What the halves do happens when they are
    // taken, through the join rules in their givers.
    addPlainItem(registry, content, kHalf1);
    addPlainItem(registry, content, kHalf2);
    addPlainItem(registry, content, kPebble);
}

}  // namespace stages::st07
