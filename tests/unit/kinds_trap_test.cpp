// Touch traps, armed targets and openers on a fixture scene.
#include <gtest/gtest.h>

#include "stages/common/kinds.h"
#include "tests/unit/kinds_fixture.h"

namespace {

using namespace stages::common;
using kindfix::Kit;

// Registers the 60 by 60 clip that trapDef places under the name hMc. Each kit built from trapDef
// clips calls this too, since the placement refers to the clip by name.
void addHitArea(rt::Registry& r) {
    r.add({.name = "kithmc", .frames = 1, .looks = {{1, kindfix::box(60, 60)}}});
}

// A trap is a state object with a hit area on every frame; frame 2 (or 3) is its
// failure frame. `rounds` frames let the counting trap's animation bring it back.
rt::ClipDef trapDef(const std::string& name, int frames) {
    // The hit area spans frame 1 to the last frame, so a tap still lands on it after the object
    // has moved on. When a later tap changes nothing, the object has declined it; the target has
    // not gone.
    return {.name = name,
            .frames = frames,
            .placements = {{"hMc", "kithmc", 1, frames, 20, 20}},
            .looks = {{1, kindfix::box(100, 100)}}};
}

const TouchTrapParams kPlain{.area = "hMc", .katya = true,
                           .sideEffect = [](Kind& k) { k.sceneAs<kindfix::FixtureScene>()->aflag = true; }};
const TouchTrapParams kTwo{.area = "hMc", .variant = TrapVariant::TwoTouch};  // fails on frame 3
const TouchTrapParams kDisarm{.area = "", .failFrame = 3, .disarmFrame = 2};
const TouchTrapParams kCounting{.area = "hMc", .failFrame = 3, .variant = TrapVariant::Counting};
// r.add<T> is handed just a clip definition, so each parameter set is bound here in a default
// constructor.
struct Plain : TouchTrap { Plain() : TouchTrap(kPlain) {} };
struct Two : TouchTrap { Two() : TouchTrap(kTwo) {} };
struct Disarm : TouchTrap { Disarm() : TouchTrap(kDisarm) {} };
struct Counting : TouchTrap { Counting() : TouchTrap(kCounting) {} };

// The counting trap's frame 2 holds an animation that sends it back to frame 1.
const StepClipParams kBack{.last = 5, .end = [](Kind& k) { k.showParent(1); }};
// The 5 in kBack matches the frame count registered for kitbackmc and the frames(5) step in the
// counting test; change the three together.
struct Back : StepClip { Back() : StepClip(kBack) {} };

// The four traps stand 140 apart with looks 100 wide, which leaves 40 between neighbours, so a tap
// on one does not reach the next.
Kit trapKit() {
    return Kit({{"plain", "kitplainmc", 1, 2, 20, 200},
                {"two", "kittwomc", 1, 2, 160, 200},
                {"dis", "kitdismc", 1, 2, 300, 200},
                {"cnt", "kitcntmc", 1, 2, 440, 200}},
               [](rt::Registry& r) {
                   addHitArea(r);
                   r.add<Plain>(trapDef("kitplainmc", 2));
                   r.add<Two>(trapDef("kittwomc", 3));
                   r.add<Disarm>(trapDef("kitdismc", 3));
                   auto cnt = trapDef("kitcntmc", 3);
                   // Placed on frame 2 alone, so the animation is there just while the trap shows
                   // an answered touch, and goes when its end callback puts the trap back on frame
                   // 1.
                   cnt.placements.push_back({"anim", "kitbackmc", 2, 2, 0, 0});
                   r.add<Counting>(std::move(cnt));
                   r.add<Back>({.name = "kitbackmc", .frames = 5, .plays = true, .loops = false});
               });
}

TEST(TouchTrap, TouchEndsPlayOnItsFailureFrameAndActsOnce) {
    Kit kit = trapKit();
    kit.tap("plain.hMc");
    EXPECT_EQ(kit.frame("plain"), 2);
    EXPECT_TRUE(kit.scene()->resetRan());
    EXPECT_TRUE(kit.scene()->aflag) << "side effect";
    EXPECT_EQ(kit.g.audio.playCount("katyaSE"), 1);
    EXPECT_FALSE(kit.g.at("game.meBtn")->visible);
    // The hit area is still placed on frame 2, so this tap does reach the fired trap.
    kit.tap("plain.hMc");
    EXPECT_EQ(kit.g.audio.playCount("katyaSE"), 1) << "a trap that has fired does not answer again";
}

// One play, one outcome: once another rule has decided it, by its Reset or by a success
// road that calls none, a trap's touch starts nothing, whatever its variant.
TEST(TouchTrap, StartsNothingOnceAnotherRuleHasDecidedThePlay) {
    // A fresh kit for each pass, because a decided play would carry over into the next.
    for (bool byReset : {true, false}) {
        Kit kit = trapKit();
        if (byReset)
            kit.scene()->Reset();
        else
            kit.scene()->decideOutcome();
        for (const char* trap : {"plain", "two"}) {
            kit.tap(std::string(trap) + ".hMc");
            EXPECT_EQ(kit.frame(trap), 1) << trap << (byReset ? " after Reset" : " after decideOutcome");
        }
        // Only the plain trap has the sound and the side effect, so these two checks speak for it;
        // the frame check above covers both traps.
        EXPECT_EQ(kit.g.audio.playCount("katyaSE"), 0);
        EXPECT_FALSE(kit.scene()->aflag) << "no side effect";
        // In the decideOutcome pass this must be false, which shows that neither tap ran Reset. In
        // the other pass it is true from the test's own call.
        EXPECT_EQ(kit.scene()->resetRan(), byReset);
    }
}

TEST(TouchTrap, TwoTouchFailsOnItsSecondTouch) {
    Kit kit = trapKit();
    kit.tap("two.hMc");
    EXPECT_EQ(kit.frame("two"), 2);
    EXPECT_FALSE(kit.scene()->resetRan());
    kit.tap("two.hMc");
    EXPECT_EQ(kit.frame("two"), 3);
    EXPECT_TRUE(kit.scene()->resetRan());
}

TEST(TouchTrap, DisarmFrameStopsItForGood) {
    Kit kit = trapKit();
    // Puts the trap straight on its disarm frame. A touch that still worked would move it to
    // failure frame 3, so staying on 2 shows that it was ignored.
    kit.scene()->show("dis", 2);
    kit.tap("dis");
    EXPECT_EQ(kit.frame("dis"), 2);
    EXPECT_FALSE(kit.scene()->resetRan());
}

TEST(TouchTrap, CountingAnswersThreeTouchesThenFailsOnTheFourth) {
    Kit kit = trapKit();
    // Each round taps twice but counts once: frame 1 to 2, a tap ignored, then five steps back to
    // 1. Six taps therefore leave the counter at 3, and the next one goes to failure frame 3.
    for (int round = 1; round <= 3; ++round) {
        kit.tap("cnt.hMc");
        EXPECT_EQ(kit.frame("cnt"), 2) << "touch " << round;
        kit.tap("cnt.hMc");  // while its animation runs the trap does not listen
        kit.g.frames(5);
        EXPECT_EQ(kit.frame("cnt"), 1);
        EXPECT_FALSE(kit.scene()->resetRan());
    }
    EXPECT_EQ(kit.at("cnt")->inspect("counter"), "3");
    kit.tap("cnt.hMc");
    EXPECT_EQ(kit.frame("cnt"), 3);
    EXPECT_TRUE(kit.scene()->resetRan());
}

// =================================================================================
// Armed targets
// =================================================================================

const ArmedTargetParams kTarget{.armFrame = 3, .arrows = true};
// Armed from the start. Its own clip has a single frame, so the outcome is shown on the child
// dBox, which has the second frame.
const ArmedTargetParams kChildEnd{.armFrame = 1, .area = "dBox", .endChild = "dBox",
                                .further = [](Kind& k) { k.sceneAs<kindfix::FixtureScene>()->bflag = true; }};
const ArmedTargetParams kGuarded{.armFrame = 1,
                                 .when = [](Kind& k) { return k.sceneAs<kindfix::FixtureScene>()->aflag; }};
struct Target : ArmedTarget { Target() : ArmedTarget(kTarget) {} };
struct ChildEnd : ArmedTarget { ChildEnd() : ArmedTarget(kChildEnd) {} };
struct Guarded : ArmedTarget { Guarded() : ArmedTarget(kGuarded) {} };

Kit targetKit() {
    return Kit({{"goal", "kitgoalmc", 1, 2, 100, 200},
                {"dqn", "kitdqnmc", 1, 2, 300, 200},
                {"guard", "kitguardmc", 1, 2, 460, 200}},
               [](rt::Registry& r) {
                   addHitArea(r);
                   // Four frames, because a touch on arming frame 3 moves the target on to frame
                   // 4. The guarded one arms on frame 1 and needs just two.
                   r.add<Target>(trapDef("kitgoalmc", 4));
                   r.add<Guarded>(trapDef("kitguardmc", 2));
                   r.add({.name = "kitdboxmc", .frames = 2, .looks = {{1, kindfix::box(80, 80)}}});
                   r.add<ChildEnd>({.name = "kitdqnmc", .frames = 1, .placements = {{"dBox", "kitdboxmc", 1, 1, 0, 0}}});
               });
}

TEST(ArmedTarget, AnswersOnlyFromItsArmingFrame) {
    Kit kit = targetKit();
    kit.tap("goal.hMc");
    EXPECT_EQ(kit.frame("goal"), 1);
    kit.scene()->show("goal", 2);  // A - 1 hides the arrows
    EXPECT_FALSE(kit.rightShown());
    kit.tap("goal.hMc");
    EXPECT_EQ(kit.frame("goal"), 2);
    kit.scene()->show("goal", 3);
    EXPECT_TRUE(kit.rightShown());
    kit.tap("goal.hMc");
    EXPECT_EQ(kit.frame("goal"), 4);
    EXPECT_TRUE(kit.scene()->resetRan());
}

TEST(ArmedTarget, AnArmedTouchStartsNothingOnceThePlayIsDecided) {
    Kit kit = targetKit();
    // Both targets are armed before the play is decided, goal by this call and dqn from frame 1,
    // so the decision is the one thing left to stop the taps.
    kit.scene()->show("goal", 3);
    kit.scene()->decideOutcome();
    kit.tap("goal.hMc");
    kit.tap("dqn.dBox");
    EXPECT_EQ(kit.frame("goal"), 3);
    EXPECT_EQ(kit.frame("dqn.dBox"), 1);
    EXPECT_FALSE(kit.scene()->bflag);
    EXPECT_FALSE(kit.scene()->resetRan()) << "a success road that calls no Reset keeps play going";
}

TEST(ArmedTarget, NamedChildShowsItsFrame2AndFurtherActionsRun) {
    Kit kit = targetKit();
    kit.tap("dqn.dBox");
    EXPECT_EQ(kit.frame("dqn.dBox"), 2);
    EXPECT_TRUE(kit.scene()->bflag);
    EXPECT_TRUE(kit.scene()->resetRan());
}

TEST(ArmedTarget, TouchWhileItsConditionFailsDoesNothingAndKeepsItListening) {
    Kit kit = targetKit();
    kit.tap("guard.hMc");
    EXPECT_EQ(kit.frame("guard"), 1);
    EXPECT_FALSE(kit.scene()->resetRan());
    // The same target answers after the flag changes, so the condition is read at each touch and a
    // refused touch does not use the target up.
    kit.scene()->aflag = true;
    kit.tap("guard.hMc");
    EXPECT_EQ(kit.frame("guard"), 2);
    EXPECT_TRUE(kit.scene()->resetRan());
}

// =================================================================================
// Openers
// =================================================================================

const OpenerParams kBox{.katya = true, .flag = sets(&kindfix::FixtureScene::aflag)};
// The opened frame depends on bflag, 3 when set and 2 when clear, so the door's clip needs three
// frames.
const OpenerParams kDoor{.area = "hMc",
                       .openedFrame = [](Kind& k) { return k.sceneAs<kindfix::FixtureScene>()->bflag ? 3 : 2; }};
struct Box : Opener { Box() : Opener(kBox) {} };
struct Door : Opener { Door() : Opener(kDoor) {} };

TEST(Opener, OneTouchOpensItAndSetsItsFlag) {
    Kit kit({{"box", "kitboxmc", 1, 2, 100, 200}}, [](rt::Registry& r) {
        addHitArea(r);
        r.add<Box>(trapDef("kitboxmc", 2));
    });
    kit.tap("box");
    EXPECT_EQ(kit.frame("box"), 2);
    EXPECT_TRUE(kit.scene()->aflag);
    // Cleared so that a second opening would show by setting it again; the sound count below
    // checks the same thing another way.
    kit.scene()->aflag = false;
    kit.tap("box");
    EXPECT_FALSE(kit.scene()->aflag) << "an opener acts once";
    EXPECT_EQ(kit.g.audio.playCount("katyaSE"), 1);
    EXPECT_FALSE(kit.scene()->resetRan());
}

TEST(Opener, ConditionalOpenedFrame) {
    for (bool cond : {false, true}) {
        Kit kit({{"door", "kitdoormc", 1, 2, 100, 200}}, [](rt::Registry& r) {
            addHitArea(r);
            r.add<Door>(trapDef("kitdoormc", 3));
        });
        // Set after the kit is built and before the tap, so the test also shows that the frame is
        // chosen at the touch and not at construction.
        kit.scene()->bflag = cond;
        kit.tap("door.hMc");
        EXPECT_EQ(kit.frame("door"), cond ? 3 : 2);
    }
}

}  // namespace
