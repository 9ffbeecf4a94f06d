// Frames, placements and the frame loop.

#include <gtest/gtest.h>

#include "tests/unit/runtime_fixture.h"

namespace rt::test {
namespace {

using Journal = std::vector<std::string>;

// Clips are driven either by stage->tick() or by gotoAndStop and gotoAndPlay, then asked for their
// frame, their children and what they logged. A tick delivers the mailbox, advances the playing
// clips and then runs the per-frame callbacks, while a goto finishes its work before it returns.
// Adding a logging clip already logs its frame 1, so tests that compare the journal after such a
// setup clear it first. Two clip classes defined below act from inside their own frame script, to
// change frames in the middle of a tick or of another frame change.
struct Timeline : StageFixture, ::testing::Test {};

TEST_F(Timeline, ClassDeclaresWhetherItPlaysOrRests) {
    Clip* anim = add("anim", "a");
    Clip* state = add("state", "s");
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_FALSE(state->isPlaying());
    stage->tick();
    EXPECT_EQ(anim->currentFrame(), 2);
    EXPECT_EQ(state->currentFrame(), 1) << "a state object must not run into its later frames";
    stage->tick();
    EXPECT_EQ(state->currentFrame(), 1);
}

// Starting at frame 1, 29 ticks lead to frame 30 and the next one wraps to 1. The clip that does
// not loop reaches frame 5 after four ticks, stays there and counts as stopped.
TEST_F(Timeline, PlayingClipLoopsPastItsLastFrameUnlessItDoesNotLoop) {
    Clip* anim = add("anim", "a");
    Clip* once = add("once", "o");
    for (int i = 0; i < 29; ++i) stage->tick();
    EXPECT_EQ(anim->currentFrame(), 30);
    stage->tick();
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_EQ(once->currentFrame(), 5);
    EXPECT_FALSE(once->isPlaying());
}

TEST_F(Timeline, ShowingAFrameBuildsChildrenRunsTheirFrameOneThenTheFrameScript) {
    Clip* h = add("holder", "h");
    // Drops "kept@1" and "h@1" from the setup. kept is on stage through frame 3, so the change to
    // frame 2 must not log it again.
    journal().clear();
    h->gotoAndStop(2);
    // All of it ran before gotoAndStop returned: the new child's frame 1, then frame 2.
    EXPECT_EQ(journal(), (Journal{"two@1", "h@2"}));
    ASSERT_NE(h->child("two"), nullptr);
    EXPECT_EQ(h->child("two")->currentFrame(), 1);
    EXPECT_EQ(h->child("two")->parent(), h);
}

TEST_F(Timeline, PlacementsFollowTheFrameShown) {
    struct Case {
        int frame;
        bool kept, two, three;
    };
    const Case cases[] = {{2, true, true, false}, {3, true, false, true}, {4, false, false, false},
                          {1, true, false, false}};
    Clip* h = add("holder", "h");
    // One holder goes through all cases in turn, so each step tests removal as well as building:
    // frame 4 empties it, and going back to 1 builds kept anew.
    for (const Case& c : cases) {
        h->gotoAndStop(c.frame);
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        EXPECT_EQ(h->child("kept") != nullptr, c.kept);
        EXPECT_EQ(h->child("two") != nullptr, c.two);
        EXPECT_EQ(h->child("three") != nullptr, c.three);
    }
}

// The holder rests at frame 1 while kept plays on to 3. Moving the holder between frames 2 and 3
// must neither rebuild kept nor reset its frame.
TEST_F(Timeline, ChildKeptAcrossFramesStaysTheSameObjectAndKeepsItsFrame) {
    Clip* h = add("holder", "h");
    Clip* kept = h->child("kept");
    stage->tick();
    stage->tick();
    ASSERT_EQ(kept->currentFrame(), 3);
    h->gotoAndStop(2);
    h->gotoAndStop(3);
    EXPECT_EQ(h->child("kept"), kept);
    EXPECT_EQ(kept->currentFrame(), 3);
    // Left and shown again: a new object, from its frame 1.
    h->gotoAndStop(4);
    h->gotoAndStop(1);
    ASSERT_NE(h->child("kept"), nullptr);
    // Only the frame is compared, not the pointer, because a new object may be given the address
    // of a destroyed one.
    EXPECT_EQ(h->child("kept")->currentFrame(), 1);
}

TEST_F(Timeline, ShowingTheCurrentFrameRunsNothingAndChangesNothing) {
    Clip* h = add("holder", "h");
    h->gotoAndStop(2);
    Clip* two = h->child("two");
    journal().clear();
    h->gotoAndStop(2);
    // The label "second" names frame 2, so going there by label is also no change.
    h->gotoAndStop("second");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(h->child("two"), two);
}

// Frame 4 removes kept and frame 1 builds it again, after item was added. The rebuilt child must
// go in below item, not at the end of the list.
TEST_F(Timeline, ChildrenAddedByCodeStayAcrossFrameChangesAndAboveTimelineChildren) {
    Clip* h = add("holder", "h");
    Clip* item = add("leaf", "item", 0, 0, h);
    h->gotoAndStop(2);
    h->gotoAndStop(4);
    h->gotoAndStop(1);
    EXPECT_EQ(h->child("item"), item);
    EXPECT_EQ(h->children().back().get(), item) << "code-added children are drawn above";
}

// create() alone runs no script; the first addChild() does. The shared pointer c keeps the clip
// alive while it is off the stage.
TEST_F(Timeline, CodeCreatedClipRunsFrameOneWhenFirstAdded) {
    auto c = stage->create("leaf", "late");
    EXPECT_TRUE(journal().empty());
    stage->root()->addChild(c);
    EXPECT_EQ(journal(), (Journal{"late@1"}));
    // Moving it elsewhere is not a new start.
    c->removeFromParent();
    stage->root()->addChild(c);
    EXPECT_EQ(journal().size(), 1u);
}

TEST_F(Timeline, AClipAdvancesAtMostOncePerFrameAndNotInTheFrameCodeMovedIt) {
    // Each case: how the clip came to be at frame 1 or k, then frames advanced.
    Clip* anim = add("anim", "a");
    stage->tick();  // built before the tick: advances
    EXPECT_EQ(anim->currentFrame(), 2);

    // Sent to a frame between two frames (an input handler): k + n after n frames.
    anim->gotoAndPlay(10);
    for (int i = 0; i < 5; ++i) stage->tick();
    EXPECT_EQ(anim->currentFrame(), 15);
}

// The cue enters at frame 1 between two ticks, so it shows frame 1 + n after n ticks: 29 after 28,
// and 30 after 29.
TEST_F(Timeline, ClipBuiltByATouchShowsFrameThirtyOnThe29thFrameAfter) {
    Clip* button = add("leaf", "button", 0, 0);
    std::shared_ptr<Clip> cue;
    button->listen(EventType::TouchEnd, "onTouchEnd", [&](const InputEvent&) {
        cue = stage->create("anim", "cue");
        stage->root()->addChild(cue);
    });
    tap({5, 5});
    ASSERT_TRUE(cue);
    for (int i = 0; i < 28; ++i) stage->tick();
    EXPECT_EQ(cue->currentFrame(), 29);
    stage->tick();
    EXPECT_EQ(cue->currentFrame(), 30);
}

class Starter : public Clip {
public:
    // Still empty when add() runs frame 1, since a test can set it only on the clip that add()
    // returns. Calling an empty std::function throws, hence the check before the call.
    std::function<void(Starter&, int)> script;

protected:
    void onFrame(int frame) override {
        journal().push_back(name() + "@" + std::to_string(frame));
        if (script) script(*this, frame);
    }
};

// The starter reaches frame 2 first and sends later to 20 before later's own turn in the same
// tick. Without a mark that it was already moved, later would end the tick at 21.
TEST_F(Timeline, ClipSentToAFrameDuringATickDoesNotAdvanceAgainInIt) {
    registry.add<Starter>({.name = "starter", .frames = 3, .plays = true});
    auto* starter = add<Starter>("starter", "s");
    Clip* later = add("anim", "later");  // after the starter in display order
    Clip* earlier = stage->root()->child("s");
    (void)earlier;
    starter->script = [&](Starter&, int frame) {
        if (frame == 2) later->gotoAndPlay(20);
    };
    stage->tick();
    EXPECT_EQ(starter->currentFrame(), 2);
    EXPECT_EQ(later->currentFrame(), 20) << "sent this frame: must not advance again in it";
    stage->tick();
    EXPECT_EQ(later->currentFrame(), 21);
}

// The order follows registration, not display: b was added after a but registered first. Both read
// frame 2, so the clip had already advanced.
TEST_F(Timeline, PerFrameCallbacksRunAfterTheClipsInRegistrationOrder) {
    Clip* anim = add("anim", "a");
    Clip* other = add("leaf", "b");
    Journal order;
    stage->onEnterFrame(*other, "second", [&] { order.push_back("b:" + std::to_string(anim->currentFrame())); });
    stage->onEnterFrame(*anim, "first", [&] {
        order.push_back("a:" + std::to_string(anim->currentFrame()));
        // Registered during the pass: runs from the next frame on.
        stage->onEnterFrame(*anim, "late", [&] { order.push_back("late"); });
    });
    // The same owner and name again: the first callback stays and this one is ignored.
    stage->onEnterFrame(*other, "second", [&] { order.push_back("duplicate"); });
    stage->tick();
    EXPECT_EQ(order, (Journal{"b:2", "a:2"}));
    order.clear();
    stage->tick();
    EXPECT_EQ(order, (Journal{"b:3", "a:3", "late"}));
}

TEST_F(Timeline, CallbackStopsWhenItsOwnerLeavesTheStage) {
    Clip* leaf = add("leaf", "x");
    int calls = 0;
    stage->onEnterFrame(*leaf, "count", [&] { ++calls; });
    stage->tick();
    leaf->removeFromParent();
    stage->tick();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stage->hasEnterFrame(*leaf, "count"));
}

// The job reads frame 1, which it can do only if it runs before the same tick moves the clip to 2.
TEST_F(Timeline, MailboxIsDeliveredBeforeTheClipsAdvance) {
    Clip* anim = add("anim", "a");
    int seen = 0;
    mailbox.post([&] { seen = anim->currentFrame(); });
    stage->tick();
    EXPECT_EQ(seen, 1);
}

TEST_F(Timeline, FrameScriptThatDestroysItsOwnClipIsSafe) {
    registry.add<Starter>({.name = "selfish", .frames = 2});
    registry.add<Clip>({.name = "box2", .frames = 2, .placements = {{"s", "selfish", 1, 1, 0, 0}}});
    Clip* box = add("box2", "box");
    auto* s = dynamic_cast<Starter*>(box->child("s"));
    ASSERT_NE(s, nullptr);
    bool after = false;
    s->script = [&](Starter& me, int frame) {
        if (frame == 2) {
            box->gotoAndStop(2);  // removes the clip whose script runs now
            // The result goes into a local of the test, because the clip may be gone once
            // s->gotoAndStop() returns. Until then the runtime must hold the clip, as the script
            // still reads it after its removal.
            after = me.currentFrame() == 2 && me.parent() == nullptr;
        }
    };
    s->gotoAndStop(2);
    EXPECT_TRUE(after);
    EXPECT_EQ(box->child("s"), nullptr);
}

// Moves its parent while its own frame 1 is still running, so it must already be attached by then,
// or parent() would be null.
class Bouncer : public LoggingClip {
protected:
    void onFrame(int frame) override {
        LoggingClip::onFrame(frame);
        parent()->gotoAndStop(3);
    }
};

// Going to 2 builds b, whose script sends outer to 3. That inner change removes b and logs "o@3"
// before the outer one resumes. The outer change must then notice that the frame has moved on, or
// "o@2" would follow.
TEST_F(Timeline, NestedFrameChangeFromAChildsFrameOneSkipsTheStaleFrameScript) {
    registry.add<Bouncer>({.name = "bouncer", .frames = 1});
    registry.add<LoggingClip>({.name = "outer", .frames = 3, .placements = {{"b", "bouncer", 2, 2, 0, 0}}});
    Clip* outer = add("outer", "o");
    journal().clear();
    outer->gotoAndStop(2);
    // The child's frame 1 moved the parent on to 3: frame 2's script must not run late.
    EXPECT_EQ(journal(), (Journal{"b@1", "o@3"}));
    EXPECT_EQ(outer->currentFrame(), 3);
    EXPECT_EQ(outer->child("b"), nullptr);
}

}  // namespace
}  // namespace rt::test
