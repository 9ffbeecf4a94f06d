// Givers of every trigger variant, on a fixture scene.
#include <gtest/gtest.h>

#include "framework/giver.h"
#include "stages/common/kinds.h"
#include "tests/unit/kinds_fixture.h"

namespace {

using namespace stages::common;
using kindfix::Kit;

// The hit area hMc spans the whole clip, so it is still there to be touched after a give has moved
// the giver to a later frame. The tests rely on this to show that a second touch gives nothing, or
// that a two-touch giver takes its second touch.
rt::ClipDef giverDef(const std::string& name, int frames) {
    return {.name = name,
            .frames = frames,
            .placements = {{"hMc", "kithmc", 1, frames, 20, 20}},
            .looks = {{1, kindfix::box(100, 100)}}};
}

// With no area named, a touch anywhere on the giver counts; kOnArea narrows it to the child hMc.
// No arming frame is set either, so both answer from frame 1.
const TouchGiverParams kGiver{.item = "kitamc", .windowFrame = 7};
const TouchGiverParams kOnArea{.item = "kitbmc", .windowFrame = 8, .area = "hMc"};
// The action after the give sends the giver back to frame 1, which lies before its arming frame 4.
const TouchGiverParams kLater{.item = "kitamc", .windowFrame = 9, .armFrame = 4,
                            .afterGive = [](Kind& k) { k.gotoAndStop(1); }};
const TouchGiverParams kLive{.item = "kitamc", .windowFrame = 7, .staysLive = true};
// A reveal: a 6-frame animation that hides the arrows, plays a sound at frame 3 and
// at frame 6 stops, shows the arrows and arms its child `ki`; the give shows its
// parent's frame 3.
const TouchGiverParams kReveal{.item = "kitamc", .windowFrame = 93, .area = "ki", .armFrame = 6, .reveals = true,
                               .afterGive = [](Kind& k) { k.showParent(3); },
                               .actions = {{1, [](Kind& k) { k.scene()->btnOff(); }},
                                           {3, [](Kind& k) { k.playEffect("ninSE"); }},
                                           {6, [](Kind& k) { k.scene()->btnOn(); }}}};
// Its touch area ki exists from frame 1 although the touch is armed at frame 6, so a test can tap
// it too early and find that nothing is given.
struct Reveal : TouchGiver { Reveal() : TouchGiver(kReveal) {} };
const TwoTouchGiverParams kTwo{.item = "kitbmc", .windowFrame = 5};
struct Giver : TouchGiver { Giver() : TouchGiver(kGiver) {} };
struct OnArea : TouchGiver { OnArea() : TouchGiver(kOnArea) {} };
struct Later : TouchGiver { Later() : TouchGiver(kLater) {} };
struct Live : TouchGiver { Live() : TouchGiver(kLive) {} };
struct Two : TwoTouchGiver { Two() : TwoTouchGiver(kTwo) {} };

// Parts counted on the scene's counter; the third part makes the combined item.
const framework::CombineRule kCombine{
    .item = "kitcombmc",
    .windowFrame = 30,
    .lastPart = [](const framework::Scene& s) { return static_cast<const kindfix::FixtureScene&>(s).counter >= 2; },
    .countPart = [](framework::Scene& s) { ++static_cast<kindfix::FixtureScene&>(s).counter; }};
// The rule is held by pointer, so kCombine has to outlive these parameters. Its lastPart is asked
// before countPart adds the new part: the counter reads 0, 1, then 2 at the third part, where the
// combined item is made. Counting first would combine one part too soon.
const FrameGiverParams kFrame{.giveFrame = 10, .item = "kitbmc", .windowFrame = 11, .hidesArrows = true,
                            .end = [](Kind& k) { k.showParent(3); }, .combine = &kCombine};
// The scene's flag is read when the clip reaches frame 5, not when it starts. A false flag skips
// the give, but the clip still runs to its end.
const FrameGiverParams kWhen{.giveFrame = 5, .item = "kitamc", .windowFrame = 12,
                           .givesWhen = [](Kind& k) { return k.sceneAs<kindfix::FixtureScene>()->aflag; }};
struct Frame : FrameGiver { Frame() : FrameGiver(kFrame) {} };
struct When : FrameGiver { When() : FrameGiver(kWhen) {} };

// The eight members stand at separate places so a tap meets one of them. Classes may be registered
// in any order here, since placements name them by string and are built after the registry is
// filled: kitholdermc names kitframemc before that class is added. The frame givers and the reveal
// sit on frame 2 of their holders, so they start when a test shows that frame.
Kit giverKit() {
    return Kit({{"g1", "kitgivermc", 1, 2, 20, 200},
                {"g2", "kitareamc", 1, 2, 140, 200},
                {"g3", "kitlatermc", 1, 2, 260, 200},
                {"g4", "kitlivemc", 1, 2, 380, 200},
                {"g5", "kittwomc", 1, 2, 500, 200},
                {"holder", "kitholdermc", 1, 2, 20, 400},
                {"holder2", "kitholder2mc", 1, 2, 200, 400},
                {"holder3", "kitholder3mc", 1, 2, 400, 400}},
               [](rt::Registry& r) {
                   r.add({.name = "kithmc", .frames = 1, .looks = {{1, kindfix::box(60, 60)}}});
                   r.add<Giver>(giverDef("kitgivermc", 2));
                   r.add<OnArea>(giverDef("kitareamc", 2));
                   r.add<Later>(giverDef("kitlatermc", 4));
                   r.add<Live>(giverDef("kitlivemc", 2));
                   r.add<Two>(giverDef("kittwomc", 3));
                   r.add({.name = "kitholdermc", .frames = 3, .placements = {{"fg", "kitframemc", 2, 2, 0, 0}},
                          .looks = {{1, kindfix::box()}}});
                   r.add({.name = "kitholder2mc", .frames = 2, .placements = {{"fg", "kitwhenmc", 2, 2, 0, 0}},
                          .looks = {{1, kindfix::box()}}});
                   r.add({.name = "kitholder3mc", .frames = 3, .placements = {{"rv", "kitrevealmc", 2, 2, 0, 0}},
                          .looks = {{1, kindfix::box()}}});
                   r.add({.name = "kitkimc", .frames = 1, .looks = {{1, kindfix::box(50, 50)}}});
                   r.add<Reveal>({.name = "kitrevealmc", .frames = 6, .plays = true,
                                  .placements = {{"ki", "kitkimc", 1, 6, 0, 0}}, .loops = false});
                   r.add<Frame>({.name = "kitframemc", .frames = 10, .plays = true, .loops = false});
                   r.add<When>({.name = "kitwhenmc", .frames = 5, .plays = true, .loops = false});
                   // Every item a giver can name needs a class here, including the combined one.
                   // The caption is the class name, so the items can be told apart on screen.
                   for (const char* item : {"kitamc", "kitbmc", "kitcombmc"})
                       r.add<framework::PlainItem>({.name = item, .frames = 1, .looks = {{1, framework::itemLook({.caption = item})}}});
               });
}

// Returns 0 when the window holds no picture clip, so a closed window compares as unequal to a
// real picture instead of crashing the test.
int windowPicture(Kit& kit) { return kit.g.at("game.itWin.itMc") ? kit.g.at("game.itWin.itMc")->currentFrame() : 0; }

TEST(TouchGiver, GivesOnceIntoTheNextSlotAndOpensTheWindowOnItsPicture) {
    Kit kit = giverKit();
    kit.tap("g1");
    EXPECT_EQ(kit.items(), "kitamc");
    EXPECT_EQ(kit.frame("g1"), 2);
    EXPECT_TRUE(kit.scene()->itemflag);
    EXPECT_EQ(kit.g.at("game.itWin")->currentFrame(), 2);
    EXPECT_EQ(windowPicture(kit), 7);
    EXPECT_FALSE(kit.rightShown()) << "the window hides the arrows";
    kit.tap("g1");
    EXPECT_EQ(kit.items(), "kitamc") << "a giver gives once";
    // g2 lies under the open window's card: a touch there stays on the window
    ASSERT_TRUE(kit.g.at("game.itWin")->bounds().contains(kit.at("g2.hMc")->bounds().centre()));
    kit.tap("g2.hMc");
    EXPECT_EQ(kit.items(), "kitamc") << "a touch on the window reaches nothing it covers";
    EXPECT_EQ(kit.frame("g2"), 1);
    // A give while the window is open only changes its picture.
    ASSERT_TRUE(framework::give(*kit.at("g2"), "kitbmc", 8));
    // The direct call to give() goes round the touch handling, which the open window would block,
    // and tests the give alone.
    EXPECT_EQ(kit.items(), "kitamc kitbmc");
    EXPECT_EQ(windowPicture(kit), 8);
    EXPECT_EQ(kit.g.audio.playCount("getSE"), 1) << "a give into an open window only changes the picture";
    // Slots lie 120 apart: the first item stands at x = 80, the second at 200.
    EXPECT_FLOAT_EQ(kit.host()->itemMcList[1]->x, 200);
    EXPECT_FLOAT_EQ(kit.host()->itemMcList[1]->y, 980);
}

// Reset() ends play before any touch. The two-touch giver is tapped twice because its first touch
// would only have opened it; one tap would prove nothing about the give.
TEST(TouchGiver, GivesNothingOncePlayHasEnded) {
    Kit kit = giverKit();
    kit.scene()->Reset();
    kit.tap("g1");
    kit.tap("g5.hMc");
    kit.tap("g5.hMc");
    EXPECT_EQ(kit.items(), "");
    EXPECT_EQ(kit.frame("g1"), 1);
    EXPECT_EQ(kit.g.at("game.itWin")->currentFrame(), 1);
}

TEST(TouchGiver, ArmedLaterAnswersFromItsArmingFrameAndShowsItsAfterFrame) {
    Kit kit = giverKit();
    kit.tap("g3");
    EXPECT_EQ(kit.items(), "");
    // The scene moves the giver to its arming frame directly. The same tap that did nothing at
    // frame 1 now gives, and the after-give action takes it to frame 1, where a plain giver such
    // as g1 would go on to frame 2.
    kit.scene()->show("g3", 4);
    kit.tap("g3");
    EXPECT_EQ(kit.items(), "kitamc");
    EXPECT_EQ(kit.frame("g3"), 1);
}

TEST(TouchGiver, ARevealRunsAsAnAnimationAndGivesFromItsLastFrame) {
    Kit kit = giverKit();
    kit.scene()->show("holder3", 2);
    EXPECT_FALSE(kit.rightShown());
    kit.tap("holder3.rv.ki");
    EXPECT_EQ(kit.items(), "") << "not armed before its last frame";
    // Five frames lead from frame 1 to frame 6, passing the sound at 3. The arrows are checked
    // before the next tap because the item window opened by the give hides them again.
    kit.g.frames(5);
    EXPECT_EQ(kit.at("holder3.rv")->currentFrame(), 6);
    EXPECT_EQ(kit.g.audio.playCount("ninSE"), 1);
    EXPECT_TRUE(kit.rightShown());
    kit.tap("holder3.rv.ki");
    EXPECT_EQ(kit.items(), "kitamc");
    // The after-give action moves the holder, not the reveal itself, so the reveal leaves the
    // scene along with frame 2.
    EXPECT_EQ(kit.frame("holder3"), 3);
}

TEST(TouchGiver, StaysLiveAndItsNextTouchSendsItsParentToFrame2) {
    Kit kit = giverKit();
    kit.scene()->show("holder", 3);  // something to see the parent's frame change on
    kit.tap("g4");
    EXPECT_EQ(kit.items(), "kitamc");
    EXPECT_EQ(kit.frame("g4"), 2);
    kit.tap("g4");
    // The giver's parent is the scene, which stands at frame 2 already: nothing changes,
    // and the bar keeps its one item.
    EXPECT_EQ(kit.scene()->currentFrame(), 2);
    EXPECT_EQ(kit.items(), "kitamc");
}

// Each touch moves the giver on by one frame, 1 to 2 to 3, so its class needs three frames. The
// item comes with the second move.
TEST(TwoTouchGiver, FirstTouchOpensSecondGives) {
    Kit kit = giverKit();
    kit.tap("g5.hMc");
    EXPECT_EQ(kit.frame("g5"), 2);
    EXPECT_EQ(kit.items(), "");
    kit.tap("g5.hMc");
    EXPECT_EQ(kit.frame("g5"), 3);
    EXPECT_EQ(kit.items(), "kitbmc");
    EXPECT_EQ(windowPicture(kit), 5);
}

TEST(FrameGiver, GivesAtItsGiveFrameAndCombinesOnceThePartsAreThere) {
    Kit kit = giverKit();
    kit.tap("g1");  // an unrelated item: the combine rule empties the whole bar
    kit.g.tap("game.itWin.closeBtn");
    for (int part = 1; part <= 3; ++part) {
        // The previous pass left the holder at frame 3, so showing frame 2 creates a new frame
        // giver that runs from frame 1. The count survives between passes because it is kept on
        // the scene.
        kit.scene()->show("holder", 2);
        EXPECT_FALSE(kit.rightShown()) << "part " << part;
        // Nine frames reach the give frame, 10, which is also where the end action runs. The item
        // window opens over the arrows the step would otherwise have shown again.
        kit.g.frames(9);
        EXPECT_EQ(kit.frame("holder"), 3) << "end action";
        EXPECT_FALSE(kit.rightShown()) << "the window it opened hides the arrows";
        EXPECT_EQ(windowPicture(kit), part == 3 ? 30 : 11);
        // Closing the window brings the arrows back, so the next pass can see its own step hide
        // them.
        kit.g.tap("game.itWin.closeBtn");
        EXPECT_TRUE(kit.rightShown());
    }
    // Before the third part the bar holds kitamc and two kitbmc. Combining clears all three and
    // puts kitcombmc in the first slot, at x = 80.
    EXPECT_EQ(kit.items(), "kitcombmc");
    EXPECT_FLOAT_EQ(kit.host()->itemMcList[0]->x, 80);
}

TEST(FrameGiver, ConditionalGiveEndsWithoutGivingWhileItsFlagIsFalse) {
    for (bool flag : {false, true}) {
        // A new kit for each flag value keeps an item from one pass out of the other's bar.
        Kit kit = giverKit();
        kit.scene()->aflag = flag;
        kit.scene()->show("holder2", 2);
        kit.g.frames(4);
        EXPECT_EQ(kit.items(), flag ? "kitamc" : "");
    }
}

}  // namespace
