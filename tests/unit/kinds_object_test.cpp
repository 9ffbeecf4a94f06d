// What the kinds offer beyond their plain form: armed targets with frames of their own,
// objects whose frames arm touches (a trap in one frame, an armed target in another; an
// animation that listens at given frames and counts), scenes that play beyond frame 2,
// the declaration call that shapes a member's class, and the debug line of a step that
// finds nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "stages/common/kinds.h"
#include "tests/unit/kinds_fixture.h"

namespace {

using namespace stages::common;
using kindfix::FixtureScene;
using kindfix::Kit;

// No frame count is given here: the caller sets it through spanned(). As it stands the hit area
// lasts for frame 1 alone.
rt::ClipDef withArea(const std::string& name) {
    return {.name = name, .placements = {{"hMc", "kithmc", 1, 1, 20, 20}}, .looks = {{1, kindfix::box(100, 100)}}};
}

void addHitArea(rt::Registry& r) { r.add({.name = "kithmc", .frames = 1, .looks = {{1, kindfix::box(60, 60)}}}); }

/// Placements on every frame of a class of `frames` frames.
rt::ClipDef spanned(rt::ClipDef def, int frames) {
    // Both steps are needed. With more frames but unchanged placements, hMc would vanish after
    // frame 1 and a tap at a later frame would find nothing to touch.
    def.frames = frames;
    for (auto& p : def.placements) p.last = frames;
    return def;
}

// =================================================================================
// Armed target: arrows hidden at a frame of its own, sounds and actions, a frame that
// itself ends play
// =================================================================================

const ArmedTargetParams kLate{.armFrame = 4, .arrows = true, .hidesArrowsAt = 2,
                              .sounds = {{2, "gatyaSE"}}, .actions = {{3, sets(&FixtureScene::bflag)}}};
// Play ends at frame 2, one frame before the target would be armed, so the end must come from the
// frame itself and not from a touch.
const ArmedTargetParams kEnding{.armFrame = 3, .endsPlayAt = {2}};

TEST(ArmedTargetFrames, HidesTheArrowsAtItsOwnFrameAndArmsLater) {
    Kit kit({{"box", "kitlatemc", 1, 2, 100, 200}}, [](rt::Registry& r) {
        addHitArea(r);
        // The parameters are passed as a template argument, so the class needs no struct of its
        // own. They must therefore be a constant with static storage, as kLate is.
        add<kLate>(r, spanned(withArea("kitlatemc"), 5));
    });
    // An armed target does not play by itself; the test walks it through its frames with show(),
    // and each frame's script runs on arrival.
    kit.scene()->show("box", 2);
    EXPECT_FALSE(kit.rightShown()) << "hidden at frame 2, not at A - 1";
    EXPECT_EQ(kit.g.audio.playCount("gatyaSE"), 1);
    kit.scene()->show("box", 3);
    EXPECT_FALSE(kit.rightShown());
    EXPECT_TRUE(kit.scene()->bflag);
    kit.tap("box.hMc");
    EXPECT_EQ(kit.frame("box"), 3) << "not armed before frame 4";
    // Arriving at the arming frame brings the arrows back and starts listening. The touch then
    // sends the box to frame 5, the one after the arming frame, and ends play.
    kit.scene()->show("box", 4);
    EXPECT_TRUE(kit.rightShown());
    kit.tap("box.hMc");
    EXPECT_EQ(kit.frame("box"), 5);
    EXPECT_TRUE(kit.scene()->resetRan());
}

TEST(ArmedTargetFrames, AFrameThatEndsPlayCallsReset) {
    Kit kit({{"box", "kitendmc", 1, 2, 100, 200}}, [](rt::Registry& r) {
        addHitArea(r);
        add<kEnding>(r, spanned(withArea("kitendmc"), 4));
    });
    kit.scene()->show("box", 2);
    EXPECT_TRUE(kit.scene()->resetRan());
    // The hidden menu button is the effect of Reset that a player sees, checked beside the flag.
    EXPECT_FALSE(kit.g.at("game.meBtn")->visible);
}

// =================================================================================
// Object: a trap at frame 1 and an armed target at frame 4
// =================================================================================

const ObjectParams kTwoFaced{
    .last = 5,
    .touches = {{.frame = 1, .area = "hMc", .act = failsAt(2, true), .disarmedAt = {3}},
                {.frame = 4, .area = "hMc", .key = "dBoxTouchEnd", .when = holds(&FixtureScene::aflag),
                 .act = endsAt(5)}}};

// The scene must call this member dBox, since the second touch uses the key dBoxTouchEnd. Both
// touches share the area hMc, so the trap has to be disarmed at frame 3 or it would still answer
// at frame 4.
Kit twoFacedKit() {
    return Kit({{"dBox", "kittwofacedmc", 1, 2, 100, 200}}, [](rt::Registry& r) {
        addHitArea(r);
        add<kTwoFaced>(r, spanned(withArea("kittwofacedmc"), 5));
    });
}

// This tap takes the trap's road: frame 2, play ended and one failure sound. The test below checks
// that the other road makes no such sound.
TEST(ObjectTouches, AsATrapAtFrameOneItFails) {
    Kit kit = twoFacedKit();
    kit.tap("dBox.hMc");
    EXPECT_EQ(kit.frame("dBox"), 2);
    EXPECT_TRUE(kit.scene()->resetRan());
    EXPECT_EQ(kit.g.audio.playCount("katyaSE"), 1);
}

TEST(ObjectTouches, DisarmedAtThreeItAnswersAtFourOnlyWhileItsConditionHolds) {
    Kit kit = twoFacedKit();
    // Going straight to frame 3 skips the trap's frame 2, so play is still running when the second
    // touch is tried.
    kit.scene()->show("dBox", 3);
    kit.tap("dBox.hMc");
    EXPECT_EQ(kit.frame("dBox"), 3) << "the trap touch is gone";
    kit.scene()->show("dBox", 4);
    kit.tap("dBox.hMc");
    EXPECT_EQ(kit.frame("dBox"), 4) << "aflag false: nothing, and it keeps listening";
    EXPECT_FALSE(kit.scene()->resetRan());
    // The refused touch stays armed, so setting the flag is enough: the next tap works without
    // showing frame 4 again.
    kit.scene()->aflag = true;
    kit.tap("dBox.hMc");
    EXPECT_EQ(kit.frame("dBox"), 5);
    EXPECT_TRUE(kit.scene()->resetRan());
    EXPECT_EQ(kit.g.audio.playCount("katyaSE"), 0);
}

// =================================================================================
// Object: an animation that stops at frame 10, listens there, counts, and plays on
// =================================================================================

const ObjectParams kRod{
    .last = 20,
    .plays = true,
    .stops = {10},
    .sounds = {{20, "ponSE"}},
    .touches = {{.frame = 10, .area = "", .act = [](Kind& k) {
                     // The touch plays on from 11 rather than 10, because arriving at frame 10
                     // would stop the object and arm the touch once more. The counter belongs to
                     // the object, so the test reads it through inspect().
                     ++k.counter;
                     k.gotoAndPlay(11);
                 }}},
};

TEST(ObjectTouches, APlayingObjectStopsListensAndPlaysOnFromThere) {
    // The definition leaves out both the frame count and the playing flag; add fills them from
    // kRod, where last is 20 and plays is true.
    Kit kit({{"rod", "kitrodmc", 1, 2, 100, 200}}, [](rt::Registry& r) { add<kRod>(r, {.name = "kitrodmc", .looks = {{1, kindfix::box()}}}); });
    EXPECT_TRUE(kit.g.registry.find("kitrodmc")->def.plays);
    EXPECT_EQ(kit.g.registry.find("kitrodmc")->def.frames, 20) << "frames from its parameters";
    // Nine frames would do to reach the stop at 10. The rest show that the object waits there
    // instead of running on to its end.
    kit.g.frames(20);
    EXPECT_EQ(kit.frame("rod"), 10);
    kit.tap("rod");
    EXPECT_EQ(kit.at("rod")->inspect("counter"), "1");
    // The first tap has moved the rod to frame 11 and used up the touch, so this one must leave
    // the count at 1.
    kit.tap("rod");
    EXPECT_EQ(kit.at("rod")->inspect("counter"), "1") << "armed again only by reaching frame 10 again";
    // Frame 20 is nine frames away. The rod then rests on it, so the sound placed there is heard
    // once and not again on the remaining frames.
    kit.g.frames(20);
    EXPECT_EQ(kit.frame("rod"), 20);
    EXPECT_EQ(kit.g.audio.playCount("ponSE"), 1);
}

// =================================================================================
// Scenes beyond frame 2, and steps that find nothing
// =================================================================================

class ThreeFrameScene : public FixtureScene {
protected:
    // The flag is assigned on each call, not just switched on, so it tells whether the latest play
    // frame was frame 3.
    void playFrame(int frame) override { bflag = frame == 3; }
};

TEST(SceneFrames, AThirdPlayFrameKeepsItsObjectsAndRunsItsScript) {
    // Kit cannot serve here, since it registers a two-frame scene of class FixtureScene. This
    // builds the same root and host by hand around a three-frame scene whose box is placed on
    // frames 1 to 3.
    fwfixture::Game g([](rt::Registry& r) {
        r.add<ThreeFrameScene>({.name = "st03bgmc",
                                .frames = 3,
                                .plays = true,
                                .placements = {{"box", "kitboxmc", 1, 3, 100, 200}},
                                .loops = false});
        r.add({.name = "kitboxmc", .frames = 2, .looks = {{1, kindfix::box()}}});
        shell::registerClasses(r);
        framework::registerClasses(r);
        r.add({.name = "kitrootmc", .frames = 1, .placements = {{"game", "st03hostmc", 1, 1, 0, 0}}});
    });
    g.stage->setRoot("kitrootmc");
    g.at("game")->gotoAndStop(2);
    g.frames(1);
    auto* scene = dynamic_cast<ThreeFrameScene*>(g.at("game.bg"));
    ASSERT_NE(scene, nullptr);
    // Frame 2 marks the box: one rebuilt at the scene's frame 3 would start again at frame 1. The
    // pointer comparison below checks the same thing directly.
    scene->show("box", 2);
    const rt::Clip* box = g.at("game.bg.box");
    scene->gotoAndStop(3);
    EXPECT_TRUE(scene->bflag);
    EXPECT_EQ(g.at("game.bg.box"), box) << "the same object";
    EXPECT_EQ(g.at("game.bg.box")->currentFrame(), 2);
    // The scene's class is registered as playing, so a scene that was not stopped could leave
    // frame 3 during these frames.
    g.frames(3);
    EXPECT_EQ(scene->currentFrame(), 3) << "a play frame stops the scene";
}

TEST(SceneFrames, AStepOnAClipTheSceneLacksSaysSoAndDoesNothing) {
    // The scene is built with no members at all, so both steps below miss their target. Neither
    // may crash; each leaves a log line with the stage, the step and the path it looked for.
    Kit kit({}, [](rt::Registry&) {});
    kit.scene()->show("dBox.hMc", 2);
    kit.scene()->playFrom("syu", 5);
    const auto& lines = kit.g.log.lines();
    // Looks for the text anywhere in a line, so the checks hold whatever else the log puts around
    // it.
    auto said = [&](const std::string& what) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(said("stage 3: show dBox.hMc")) << (lines.empty() ? "" : lines.back());
    EXPECT_TRUE(said("stage 3: playFrom syu"));
}

}  // namespace
