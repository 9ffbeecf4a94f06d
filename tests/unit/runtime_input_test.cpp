// Input dispatch, input modes, drags, bounds and overlap.

#include <gtest/gtest.h>

#include "tests/unit/runtime_fixture.h"

namespace rt::test {
namespace {

using Journal = std::vector<std::string>;

// Pointer presses, moves and swipes are fed to the fixture's stage, and the order in which clips
// hear them is compared with an expected list. record() hangs listeners on a clip that append to
// seen, and tests with more than one phase clear seen in between. Other tests count handler calls,
// or read positions, drag state and rectangles directly. Class "leaf" is a 20 x 20 box whose
// corner sits at the clip's position, so a hit can be worked out from the add() coordinates.
struct Input : StageFixture, ::testing::Test {
    /// Records every event of the listed types that reaches a clip, as "<clip>:<type>".
    void record(Clip* c, std::initializer_list<EventType> types) {
        // The lambda copies c and t, because it runs long after this loop has ended. One listener
        // name serves for all types: a name only has to be distinct within its event type.
        for (EventType t : types)
            c->listen(t, "record", [this, c, t](const InputEvent&) { seen.push_back(c->name() + ":" + toString(t)); });
    }
    Journal seen;
};

// The point 10,10 lies in holder (0..20) and in inner (5..25), while cover starts at x = 30 and
// hears nothing. Delivery begins at the deepest clip hit and then climbs through the parents up to
// the stage's top clip.
TEST_F(Input, EventGoesToTheTopmostVisibleClipThenOutward) {
    Clip* holder = add("leaf", "holder", 0, 0);     // 20 x 20 at 0,0
    Clip* inner = add("leaf", "inner", 5, 5, holder);
    Clip* cover = add("leaf", "cover", 30, 0);      // elsewhere
    record(holder, {EventType::TouchEnd});
    record(inner, {EventType::TouchEnd});
    record(cover, {EventType::TouchEnd});
    record(&stage->top(), {EventType::TouchEnd});
    tap({10, 10});
    EXPECT_EQ(seen, (Journal{"inner:touch end", "holder:touch end", "stage:touch end"}));
}

// over is added after under, so it lies on top. Hiding it also takes out overChild, whose own
// visible flag was never touched, and the tap falls to under. With alpha 0 both are hit again, and
// under stays silent because it is a sibling, not an ancestor, of the clip hit.
TEST_F(Input, HiddenClipsAndTheirInsidesTakeNoInputButTransparentOnesDo) {
    Clip* under = add("leaf", "under", 0, 0);
    Clip* over = add("leaf", "over", 0, 0);
    Clip* overChild = add("leaf", "overChild", 0, 0, over);
    record(under, {EventType::Click});
    record(over, {EventType::Click});
    record(overChild, {EventType::Click});

    over->visible = false;
    tap({5, 5});
    EXPECT_EQ(seen, (Journal{"under:click"}));

    seen.clear();
    over->visible = true;
    over->alpha = 0;
    overChild->alpha = 0;
    tap({5, 5});
    EXPECT_EQ(seen, (Journal{"overChild:click", "over:click"}));
}

// The window covers the scene at 5,5 and is added later, so only its hit = false lets the tap
// reach the scene.
TEST_F(Input, ArtThatTakesNoTouchesLetsThemThrough) {
    registry.add<Clip>({.name = "window", .frames = 1, .looks = {{1, box(100, 100, /*hit=*/false)}}});
    Clip* scene = add("leaf", "scene", 0, 0);
    add("window", "win", 0, 0);
    record(scene, {EventType::TouchEnd});
    tap({5, 5});
    EXPECT_EQ(seen, (Journal{"scene:touch end"}));
}

// The press at 5,5 lands on a and the release at 105,5 on b. So b hears an end without a begin,
// and neither gets a click. The tap that follows begins and ends on b, which shows that click
// comes last, after mouse up.
TEST_F(Input, TouchEndGoesToTheClipUnderTheReleasePointAndClickNeedsTheSameClip) {
    Clip* a = add("leaf", "a", 0, 0);
    Clip* b = add("leaf", "b", 100, 0);
    record(a, {EventType::TouchBegin, EventType::TouchEnd, EventType::MouseDown, EventType::MouseUp, EventType::Click});
    record(b, {EventType::TouchBegin, EventType::TouchEnd, EventType::MouseDown, EventType::MouseUp, EventType::Click});
    stage->pointerDown(0, {5, 5});
    stage->pointerMove(0, {105, 5});
    stage->pointerUp(0, {105, 5});
    EXPECT_EQ(seen, (Journal{"a:touch begin", "a:mouse down", "b:touch end", "b:mouse up"}));
    seen.clear();
    tap({105, 5});
    EXPECT_EQ(seen, (Journal{"b:touch begin", "b:mouse down", "b:touch end", "b:mouse up", "b:click"}));
}

// The same tap and swipe are sent in both modes. TouchPoint drops the swipe, Gesture drops touch
// begin and touch end, and the mouse events and click arrive in either mode.
TEST_F(Input, InputModeDecidesWhichEventsAreDelivered) {
    struct Case {
        InputMode mode;
        Journal expected;
    };
    const Case cases[] = {
        {InputMode::TouchPoint, {"a:touch begin", "a:mouse down", "a:touch end", "a:mouse up", "a:click"}},
        {InputMode::Gesture, {"a:mouse down", "a:mouse up", "a:click", "a:swipe"}},
    };
    Clip* a = add("leaf", "a", 0, 0);
    record(a, {EventType::TouchBegin, EventType::TouchEnd, EventType::MouseDown, EventType::MouseUp,
               EventType::Click, EventType::Swipe});
    // Clip and listeners stay the same for both cases, so a difference in seen can come only from
    // the mode.
    for (const Case& c : cases) {
        seen.clear();
        stage->setInputMode(c.mode);
        tap({5, 5});
        stage->swipe(-1, 0, {5, 5});
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(stage->inputMode(), c.mode) << "the mode stays until set again";
    }
}

// The move to 6,6 stays inside both clips and reports nothing. The move to 105,5 leaves both at
// once, and the child is told before its parent.
TEST_F(Input, RollOutGoesToEachClipThePressedPointerLeaves) {
    Clip* button = add("leaf", "button", 0, 0);
    Clip* face = add("leaf", "face", 0, 0, button);
    add("leaf", "elsewhere", 100, 0);
    record(button, {EventType::RollOut});
    record(face, {EventType::RollOut});
    stage->pointerDown(0, {5, 5});
    stage->pointerMove(0, {6, 6});
    EXPECT_TRUE(seen.empty());
    stage->pointerMove(0, {105, 5});
    EXPECT_EQ(seen, (Journal{"face:roll out", "button:roll out"}));
    stage->pointerUp(0, {105, 5});
}

// holder is the next stop on the path of the event being handled, so a listener added to it could
// still catch that event. It must not: both counters stay 0 after the first tap and reach 1 with
// the second.
TEST_F(Input, ListenerArmedDuringADispatchMissesThatEvent) {
    Clip* a = add("leaf", "a", 0, 0);
    Clip* holder = add("leaf", "holder", 0, 0);
    Clip* inner = add("leaf", "inner", 0, 0, holder);
    int outerCalls = 0, againCalls = 0;
    inner->listen(EventType::TouchEnd, "onTouchEnd", [&](const InputEvent&) {
        // Two-touch objects arm their next listener in the handler of the first touch.
        holder->listen(EventType::TouchEnd, "onTouch2End", [&](const InputEvent&) { ++outerCalls; });
        // The handler removes itself while it runs and uses its captures again on the next line,
        // so the dispatch has to keep the running function alive until it returns.
        inner->unlisten(EventType::TouchEnd, "onTouchEnd");
        inner->listen(EventType::TouchEnd, "again", [&](const InputEvent&) { ++againCalls; });
    });
    (void)a;
    tap({5, 5});
    EXPECT_EQ(outerCalls, 0);
    EXPECT_EQ(againCalls, 0);
    tap({5, 5});
    EXPECT_EQ(outerCalls, 1);
    EXPECT_EQ(againCalls, 1);
}

// With level 1 the parent leaves and takes the target along, yet g is still on the stage and hears
// the event, so outer is 1. With level 2 g itself has left before its turn comes, so outer stays
// 0.
TEST_F(Input, HandlersMayRemoveAnyClipOnThePathIncludingThemselves) {
    // Each case removes something else during a touch end; ASan checks the memory.
    struct Case {
        const char* what;
        int removeLevel;  // 0 the target, 1 its parent, 2 its grandparent
    };
    const Case cases[] = {{"target", 0}, {"parent", 1}, {"grandparent", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clip* g = add("leaf", "g", 0, 0);
        auto keepG = g->shared_from_this();  // the test reads g after a handler removed it
        Clip* p = add("leaf", "p", 0, 0, g);
        Clip* t = add("leaf", "t", 0, 0, p);
        int outer = 0;
        Clip* levels[] = {t, p, g};
        // victim is picked when the listener is made. The removal happens in the middle of the
        // dispatch, and the event must still name t as its target afterwards.
        t->listen(EventType::TouchEnd, "remove", [&, victim = levels[c.removeLevel]](const InputEvent& e) {
            victim->removeFromParent();
            EXPECT_EQ(e.target, t);
        });
        g->listen(EventType::TouchEnd, "outer", [&](const InputEvent&) { ++outer; });
        tap({5, 5});
        // The grandparent still hears it unless it left the stage itself.
        EXPECT_EQ(outer, c.removeLevel == 2 ? 0 : 1);
        // Clears the stage for the next case. In the grandparent case g has already left, so this
        // also calls removeFromParent() on a clip that has no parent.
        g->removeFromParent();
    }
}

// Finger 1 grabs a at offset 5,5, so moving to 305,405 puts a at 300,400. Finger 2 grabs b at
// offset 10,15, so moving to -90,1015 puts b at -100,1000. The touch id keeps the two drags apart.
TEST_F(Input, DragKeepsTheTouchOffsetAndSeveralFingersDragSeveralClips) {
    Clip* a = add("leaf", "a", 0, 0);
    Clip* b = add("leaf", "b", 100, 0);
    for (Clip* c : {a, b}) {
        c->listen(EventType::TouchBegin, "onTouchBegin", [this, c](const InputEvent& e) { stage->startDrag(*c, e.touchId); });
        c->listen(EventType::TouchEnd, "onTouchEnd", [this](const InputEvent& e) { stage->stopDrag(e.touchId); });
    }
    stage->pointerDown(1, {5, 5});      // 5,5 into a
    stage->pointerDown(2, {110, 15});   // 10,15 into b
    stage->pointerMove(1, {305, 405});
    stage->pointerMove(2, {-90, 1015});
    EXPECT_FLOAT_EQ(a->x, 300);
    EXPECT_FLOAT_EQ(a->y, 400);
    EXPECT_FLOAT_EQ(b->x, -100) << "drags are unbounded";
    EXPECT_FLOAT_EQ(b->y, 1000);
    // a has followed the finger, so it lies under the release point, and its own touch end
    // listener is what stops the drag.
    stage->pointerUp(1, {305, 405});
    stage->pointerMove(1, {0, 0});
    EXPECT_FLOAT_EQ(a->x, 300) << "a released drag no longer follows";
    // Stopping finger 1's drag must leave finger 2's in place.
    EXPECT_EQ(stage->dragged(2), b);
    stage->pointerUp(2, {-90, 1015});
    EXPECT_EQ(stage->dragged(2), nullptr);
}

// The pointer travels 100,100 on screen, and item goes from 600,100 to 700,200 in host's
// coordinates. Were the screen position stored as it is, item would be off by the host's shift of
// 514.
TEST_F(Input, DragInsideAMovedParentUsesTheParentsCoordinates) {
    Clip* host = add("plain", "host", 0, 0);
    host->x = -514;
    Clip* item = add("leaf", "item", 600, 100, host);  // on screen at 86,100
    stage->pointerDown(0, {90, 110});
    stage->startDrag(*item, 0);
    stage->pointerMove(0, {190, 210});
    EXPECT_FLOAT_EQ(item->x, 700);
    EXPECT_FLOAT_EQ(item->y, 200);
}

TEST(RectEdges, EdgesThatOnlyTouchDoNotOverlap) {
    struct Case {
        Rect a, b;
        bool overlap;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true},
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // share the right edge
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false},  // share the bottom edge
        {{0, 0, 10, 10}, {10, 10, 5, 5}, false},   // corners touch
        {{0, 0, 10, 10}, {9.5f, 9.5f, 5, 5}, true},
        {{0, 0, 10, 10}, {2, 2, 0, 0}, false},     // empty overlaps nothing
        {{0, 0, 10, 10}, {2, 2, 3, 3}, true},      // inside
    };
    for (const Case& c : cases) {
        // Asked both ways round, since overlap must not depend on which rectangle is the caller.
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap);
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap);
    }
}

struct Bounds : StageFixture, ::testing::Test {};

// The parent covers 100..120 by 200..220 and the child 150..170 by 190..210, so the union is
// 100..170 by 190..220. Shifting the root by -514 then moves the left edge to 100 - 514 = -414, so
// a result taken before a pan no longer holds after it.
TEST_F(Bounds, UniteOwnArtWithChildrenInScreenCoordinates) {
    Clip* parent = add("leaf", "p", 100, 200);             // 20 x 20
    Clip* child = add("leaf", "c", 50, -10, parent);        // 150..170, 190..210
    child->alpha = 0;                                      // transparent still counts
    Rect r = parent->bounds();
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.y, 190);
    EXPECT_FLOAT_EQ(r.right(), 170);
    EXPECT_FLOAT_EQ(r.bottom(), 220);
    stage->root()->x = -514;
    EXPECT_FLOAT_EQ(parent->bounds().x, -414) << "bounds follow the pan of every ancestor";
}

// a spans 0..20 and b 20..40, so they share only an edge until b moves to 19 and they overlap by
// one unit. The empty clip stands inside a's box and still hits nothing.
TEST_F(Bounds, HitTestObjectComparesBoundingBoxes) {
    Clip* a = add("leaf", "a", 0, 0);
    Clip* b = add("leaf", "b", 20, 0);
    Clip* empty = add("plain", "e", 5, 5);
    EXPECT_FALSE(a->hitTestObject(*b)) << "touching edges";
    b->x = 19;
    EXPECT_TRUE(a->hitTestObject(*b));
    EXPECT_FALSE(a->hitTestObject(*empty)) << "a clip with no art has no box";
}

}  // namespace
}  // namespace rt::test
