// Failure clips and step clips on a fixture scene.
#include <gtest/gtest.h>

#include "stages/common/kinds.h"
#include "tests/unit/kinds_fixture.h"

namespace {

using namespace stages::common;
using kindfix::Kit;

// A holder `obj` whose frame 2 holds the clip under test, as a stage's failure frame does.
void addHolder(rt::Registry& r, const std::string& cls) {
    // The placement runs from frame 2 to frame 2, so the clip exists just while the holder stands
    // there. Showing frame 2 creates it at its own frame 1, and moving to frame 1 or 3 removes it,
    // which is how the tests cut a clip short.
    r.add({.name = "kitholdermc", .frames = 3, .placements = {{"clip", cls, 2, 2, 0, 0}}, .looks = {{1, kindfix::box()}}});
}

// The sound sits at frame 12, well before the last frame, so a test can cut the clip short after
// the sound but before the game over.
const FailClipParams kFail30{.last = 30, .picture = 4, .sounds = {{12, "bomSE"}}};
const FailClipParams kFail58{.last = 58,
                           .picture = 3,
                           .actions = {{18, [](Kind& k) { k.sceneAs<kindfix::FixtureScene>()->aflag = true; }}}};
// The registry builds a clip from its class alone, so each parameter set is bound in a default
// constructor. A new variant needs its own small struct like these.
struct Fail30 : FailClip { Fail30() : FailClip(kFail30) {} };
struct Fail58 : FailClip { Fail58() : FailClip(kFail58) {} };

struct FailCase {
    const char* cls;
    int last;
    int picture;
};

class FailClipEnds : public ::testing::TestWithParam<FailCase> {};

// The clip already stands at frame 1 when the holder shows it, so reaching frame N takes N - 1
// frames. For the 30-frame clip, 28 frames lead to frame 29 with the game over still closed, and
// one more opens it.
TEST_P(FailClipEnds, OpensTheGameOverOnItsPictureAtItsLastFrame) {
    const FailCase c = GetParam();
    Kit kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        addHolder(r, c.cls);
        r.add<Fail30>({.name = "kitfail30mc", .frames = 30, .plays = true, .loops = false});
        r.add<Fail58>({.name = "kitfail58mc", .frames = 58, .plays = true, .loops = false});
    });
    kit.scene()->show("obj", 2);
    kit.g.frames(c.last - 2);
    EXPECT_FALSE(kit.goverOpen()) << "one frame before its last";
    kit.g.frames(1);
    ASSERT_TRUE(kit.goverOpen());
    EXPECT_EQ(kit.picture(), c.picture);
    // Opening the game over also counts the failure in the store, under a key made of "fcat" and
    // the picture number. A first failure with picture 4 leaves fcat4 at 1.
    EXPECT_EQ(kit.g.store().intOr("fcat" + std::to_string(c.picture)), 1);
    EXPECT_EQ(kit.at("obj.clip")->currentFrame(), c.last);
    EXPECT_FALSE(kit.at("obj.clip")->isPlaying());
}

// The name generator builds each case's name from its picture number, giving Picture4 and
// Picture3. Names within a suite must differ, so a new case that reuses a picture number needs
// another way to name itself.
INSTANTIATE_TEST_SUITE_P(Members, FailClipEnds,
                         ::testing::Values(FailCase{"kitfail30mc", 30, 4}, FailCase{"kitfail58mc", 58, 3}),
                         [](const auto& info) { return "Picture" + std::to_string(info.param.picture); });

TEST(FailClip, PlaysItsSoundAndDoesItsActionAtTheirFrames) {
    Kit kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        addHolder(r, "kitfail58mc");
        r.add<Fail58>({.name = "kitfail58mc", .frames = 58, .plays = true, .loops = false});
        r.add<Fail30>({.name = "kitfail30mc", .frames = 30, .plays = true, .loops = false});
    });
    kit.scene()->show("obj", 2);
    kit.g.frames(16);  // frame 17
    EXPECT_FALSE(kit.scene()->aflag);
    kit.g.frames(1);  // frame 18
    EXPECT_TRUE(kit.scene()->aflag);
}

// Twenty frames bring the clip to frame 21, past its sound at 12 and short of its end at 30. The
// sound has therefore played once, but neither the game over nor the failure count may follow,
// since both belong to the last frame.
TEST(FailClip, CutShortOpensNothing) {
    Kit kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        addHolder(r, "kitfail30mc");
        r.add<Fail30>({.name = "kitfail30mc", .frames = 30, .plays = true, .loops = false});
    });
    kit.scene()->show("obj", 2);
    kit.g.frames(20);
    EXPECT_EQ(kit.g.audio.playCount("bomSE"), 1);
    kit.scene()->show("obj", 3);  // the holder leaves the frame that holds the clip
    kit.g.frames(40);
    EXPECT_FALSE(kit.goverOpen());
    EXPECT_FALSE(kit.g.store().has("fcat4"));
}

// Standing clips are placed in the scene from the start, unlike those a holder brings in at
// failure time. They must hold at frame 1 even though their class is registered as playing.
const FailClipParams kStanding{.last = 20, .picture = 6, .standing = true};
struct Standing : FailClip { Standing() : FailClip(kStanding) {} };

TEST(FailClip, StandingRestsUntilPlayedFromFrame2) {
    Kit kit({{"boy", "kitstandingmc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        r.add<Standing>({.name = "kitstandingmc", .frames = 20, .plays = true, .looks = {{1, kindfix::box()}}, .loops = false});
    });
    kit.g.frames(40);
    EXPECT_EQ(kit.frame("boy"), 1);
    EXPECT_FALSE(kit.goverOpen());
    // Starting at frame 2 steps past the resting frame. From there 18 frames reach frame 20, the
    // last one, where the game over opens.
    kit.scene()->playFrom("boy", 2);
    kit.g.frames(18);
    EXPECT_TRUE(kit.goverOpen());
    EXPECT_EQ(kit.picture(), 6);
}

// Branching: at frame 10 it stops; the other road holds while the scene's bflag is set.
const FailClipParams kBranch{.last = 20,
                           .picture = 22,
                           .branchFrame = 10,
                           .otherRoad = [](Kind& k) { return k.sceneAs<kindfix::FixtureScene>()->bflag; }};
// The condition is asked at frame 10, so the scene's flag has to be set before the clip gets
// there.
struct Branch : FailClip { Branch() : FailClip(kBranch) {} };

TEST(FailClip, BranchingTakesTheOtherRoadOrEndsPlayAndGoesOn) {
    // Each pass builds a fresh kit, because a failure ends play and would spoil the scene for the
    // next pass.
    for (bool other : {true, false}) {
        SCOPED_TRACE(other ? "other road" : "failure");
        Kit kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
            addHolder(r, "kitbranchmc");
            r.add<Branch>({.name = "kitbranchmc", .frames = 20, .plays = true, .loops = false});
        });
        kit.scene()->bflag = other;
        kit.scene()->show("obj", 2);
        // On the failure road play ends here, at the branch frame, while the game over opens
        // later, at frame 20. On the other road neither happens.
        kit.g.frames(9);  // frame 10
        EXPECT_EQ(kit.scene()->resetRan(), !other);
        // Ten more frames would be enough to reach frame 20. The surplus shows that a clip on the
        // other road stays at frame 10 for good.
        kit.g.frames(20);
        EXPECT_EQ(kit.goverOpen(), !other);
        EXPECT_EQ(kit.at("obj.clip")->currentFrame(), other ? 10 : 20);
    }
}

// =================================================================================
// Step clips
// =================================================================================

const StepClipParams kStep{.last = 12,
                         .hidesArrows = true,
                         .sounds = {{5, "gatyaSE"}},
                         .end = [](Kind& k) { k.showParent(3); }};
// The end action moves the holder to frame 3, which takes this clip off the scene. Whatever the
// step still has to do, such as showing the arrows, must not depend on the clip staying there.
struct Step : StepClip { Step() : StepClip(kStep) {} };

Kit stepKit(const std::string& cls) {
    return Kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        addHolder(r, cls);
        r.add<Step>({.name = "kitstepmc", .frames = 12, .plays = true, .loops = false});
    });
}

TEST(StepClip, HidesTheArrowsWhileItRunsThenShowsThemAndDoesItsEndAction) {
    Kit kit = stepKit("kitstepmc");
    // Setting the view makes the last checks meaningful: the step must restore the arrows that fit
    // the view, not simply switch both on.
    kit.host()->stflag = 4;  // at view 4 the end shows only the left arrow
    kit.scene()->show("obj", 2);
    EXPECT_FALSE(kit.leftShown());
    EXPECT_FALSE(kit.rightShown());
    kit.g.frames(10);  // frame 11
    EXPECT_EQ(kit.frame("obj"), 2);
    EXPECT_EQ(kit.g.audio.playCount("gatyaSE"), 1);
    kit.g.frames(1);  // frame 12
    EXPECT_EQ(kit.frame("obj"), 3);
    EXPECT_TRUE(kit.leftShown());
    EXPECT_FALSE(kit.rightShown());
}

// The arrows come back as part of the step's end at frame 12. Leaving at frame 6 skips that, so
// whoever interrupts a step has to show the arrows itself.
TEST(StepClip, CutShortDoesNotShowTheArrowsAgain) {
    Kit kit = stepKit("kitstepmc");
    kit.scene()->show("obj", 2);
    kit.g.frames(5);
    kit.scene()->show("obj", 1);
    kit.g.frames(20);
    EXPECT_FALSE(kit.rightShown());
    EXPECT_EQ(kit.frame("obj"), 1);
}

TEST(StepClip, EndingAfterResetStillShowsTheArrowsInTheirEndLook) {
    Kit kit = stepKit("kitstepmc");
    kit.scene()->show("obj", 2);
    // Reset comes while the step is still at frame 1. The clip runs on to frame 12 regardless, and
    // the right arrow it brings back stands at its frame 2, the look it has once play has ended.
    kit.scene()->Reset();
    kit.g.frames(11);
    EXPECT_TRUE(kit.rightShown());
    EXPECT_EQ(kit.g.at("game.rightBtn")->currentFrame(), 2);
}

// A repeating step has no last frame and no end action; its length is that of the registered
// class, 6 frames in the test below.
const StepClipParams kRepeat{.sounds = {{3, "ponSE"}}, .repeating = true};
const StepClipParams kTail{.last = 8, .loopFrom = 5};
struct Repeat : StepClip { Repeat() : StepClip(kRepeat) {} };
struct Tail : StepClip { Tail() : StepClip(kTail) {} };

TEST(StepClip, RepeatingPlaysItsSoundOnEveryPassAndStopsSoundingWithItsHolder) {
    Kit kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        addHolder(r, "kitrepeatmc");
        r.add<Repeat>({.name = "kitrepeatmc", .frames = 6, .plays = true});
    });
    kit.scene()->show("obj", 2);
    // From frame 1, frame 3 is reached after 2, 8 and 14 frames, hence three sounds in 18. Without
    // the holder's move, the next would come 2 frames later.
    kit.g.frames(6 * 3);
    EXPECT_EQ(kit.g.audio.playCount("ponSE"), 3);
    kit.scene()->show("obj", 1);
    kit.g.frames(12);
    EXPECT_EQ(kit.g.audio.playCount("ponSE"), 3);
}

TEST(StepClip, LoopingTailRepeatsItsLastFrames) {
    Kit kit({{"obj", "kitholdermc", 1, 2, 100, 300}}, [&](rt::Registry& r) {
        addHolder(r, "kittailmc");
        r.add<Tail>({.name = "kittailmc", .frames = 8, .plays = true, .loops = false});
    });
    kit.scene()->show("obj", 2);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        kit.g.frames(1);
        seen.push_back(kit.at("obj.clip")->currentFrame());
    }
    // Frame 8 never appears: reaching it sends the clip to frame 5 within the same tick. The tail
    // therefore repeats 5, 6, 7, a cycle of three frames rather than four.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 5, 6, 7, 5, 6, 7}));
}

}  // namespace
