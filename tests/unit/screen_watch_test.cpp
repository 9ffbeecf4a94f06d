// The screen watch's rules, each shown failing on a fixture of a few clips and holding
// once the fixture is composed.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/looks.h"
#include "tests/random/screen_watch.h"
#include "tests/unit/runtime_fixture.h"

namespace {

using rt::test::StageFixture;

// Made through the kit, which fits the picture into the card. `hit` only makes it touchable;
// whether anything listens is decided separately in `thing`.
rt::Look cardAt(rt::Rect r, bool hit = true, std::string caption = "thing") {
    return rt::look({.rect = r, .caption = std::move(caption), .picture = {{.emoji = "🍎", .size = 0.8f}}, .hit = hit});
}

// Filled in by hand, with no fill, picture or caption: a bare touch area. An outline other than 0
// is what breaks the "area" rule.
rt::Look seeThrough(rt::Rect r, rt::Color outline = 0) {
    rt::Look l;
    l.rect = r;
    l.hit = true;
    l.fill = 0;
    l.outline = outline;
    return l;
}

struct Fixture : StageFixture {
    rt::Clip* scene{nullptr};
    // Numbers the classes c1, c2 and so on. Each thing needs a name of its own in the registry
    // because its look is stored with its class.
    int classes{0};

    Fixture() {
        registry.add({.name = "scene", .frames = 1});
        scene = add("scene", "bg");
    }

    /// A clip of a class of its own with one look, in the scene or under `parent`.
    rt::Clip* thing(const rt::Look& look, float x, float y, rt::Clip* parent = nullptr, bool listens = false) {
        const std::string cls = "c" + std::to_string(++classes);
        registry.add({.name = cls, .frames = 1, .looks = {{1, look}}});
        // The clip is named after its class, and x and y count from the parent, so the same
        // numbers mean another place under a person than in the scene.
        rt::Clip* c = add(cls, cls, x, y, parent ? parent : scene);
        if (listens) c->listen(rt::EventType::TouchEnd, "onTouchEnd", [](const rt::InputEvent&) {});
        return c;
    }

    /// The screen with the scene stepped through the four views.
    [[nodiscard]] screenwatch::Screen screen() const {
        screenwatch::Screen s;
        s.stage = stage.get();
        s.scene = scene;
        // The scene's x in each view. With a screen 640 wide, view 1 shows 0 to 640 of the scene,
        // view 2 shows 514 to 1154, view 3 shows 814 to 1454 and view 4 shows 1250 to 1890. The
        // positions in the tests below are chosen against these overlapping ranges.
        s.viewX = {0, -514, -814, -1250};
        return s;
    }
};

// Keeps the problems that begin with the rule's name and a colon. rfind from position 0 looks only
// at the start, so a rule named later in a message does not count.
std::vector<std::string> ofRule(const std::vector<std::string>& all, const std::string& rule) {
    std::vector<std::string> out;
    for (const auto& p : all)
        if (p.rfind(rule + ":", 0) == 0) out.push_back(p);
    return out;
}

// Something whole in every view, so that a fixture only breaks the rule it is about.
void fillViews(Fixture& f) {
    // The trees span 100 to 200 (view 1), 700 to 800 (view 2), 1000 to 1100 (views 2 and 3) and
    // 1600 to 1700 (view 4). They are not touchable and stand above the things the tests add.
    for (float x : {100.0f, 700.0f, 1000.0f, 1600.0f}) f.thing(cardAt({0, 0, 100, 100}, false, "tree"), x, 100);
}

// Being whole in one view is not enough. The card at 560 to 720 is whole in view 2 but cut by view
// 1's edge at 640, and that alone counts as broken.
TEST(ScreenWatch, ATouchableThingAcrossAViewEdgeIsFoundAndOneWithinASegmentHolds) {
    struct Case {
        float x, w;
        bool broken;
    } const cases[] = {
        {560, 160, true},    // crosses the right edge of view 1 (640)
        {480, 160, true},    // crosses the left edge of view 2 (514)
        {1200, 160, true},   // crosses the left edge of view 4 (1250)
        {0, 160, false},     // wholly in 0..514
        {660, 150, false},   // wholly in 640..814, between view 1's right edge and view 3's left
        {840, 160, false},   // wholly in 814..1154
    };
    for (const Case& c : cases) {
        Fixture f;
        fillViews(f);
        f.thing(cardAt({0, 0, c.w, 160}), c.x, 300, nullptr, true);
        const auto found = ofRule(screenwatch::problems(f.screen()), "touch");
        EXPECT_EQ(!found.empty(), c.broken) << "a card at x " << c.x << ": " << (found.empty() ? "" : found.front());
    }
}

TEST(ScreenWatch, ADropTargetCountsByItsBoundsAndOnlyOnceArrowsAreGoneTheCurrentView) {
    Fixture f;
    fillViews(f);
    rt::Clip* target = f.thing(cardAt({0, 0, 160, 160}, false, "horse"), 560, 300);
    auto s = f.screen();
    // The target neither takes touches nor listens, so it comes under the "touch" rule only by
    // being listed here.
    s.dropTargets = {target};
    EXPECT_EQ(ofRule(screenwatch::problems(s), "touch").size(), 1u) << "a target across view 1's edge";
    // The arrows gone, the player stays in view 4, where the target is wholly off screen.
    f.scene->x = -1250;
    // With one view left, the target lies at 560 - 1250 = -690 to -530 on the screen. It is wholly
    // outside, so no edge cuts it.
    s.viewX = {-1250};
    EXPECT_TRUE(ofRule(screenwatch::problems(s), "touch").empty());
}

// The first area lies at 20 to 80 inside a person's card of 180 by 240 and is accepted. Then one
// area is put on empty ground and one, with an outline, on the person.
TEST(ScreenWatch, ATouchAreaLiesOnADrawnCardAndDrawsNoOutline) {
    Fixture f;
    fillViews(f);
    rt::Clip* person = f.thing(cardAt({0, 0, 180, 240}, false, "person"), 100, 300);
    f.thing(seeThrough({20, 20, 60, 60}), 0, 0, person, true);  // on the person's card
    EXPECT_TRUE(ofRule(screenwatch::problems(f.screen()), "area").empty());

    f.thing(seeThrough({0, 0, 60, 60}), 300, 700, nullptr, true);  // on nothing
    f.thing(seeThrough({30, 30, 40, 40}, 0x33333355), 0, 0, person, true);
    const auto found = ofRule(screenwatch::problems(f.screen()), "area");
    ASSERT_EQ(found.size(), 2u);
    // The order is part of the check: the outlined area was added last but is reported first,
    // because it hangs under the person, who comes before the loose area in the scene.
    EXPECT_NE(found[0].find("outline"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("lies on no card"), std::string::npos) << found[1];
}

// The stove's card spans 100 to 280 across and 300 to 540 down. The bubble at 115, 500 covers its
// lowest 40 units, where the caption is; the one at 300 starts 20 to the right of the card. Words
// without a fill still count as covering, while a small card on a blank corner does not.
TEST(ScreenWatch, WordsOrACardOverAnotherThingsPictureOrWordsAreFound) {
    struct Case {
        const char* what;
        rt::Look above;
        float x, y;
        bool broken;
    } const cases[] = {
        {"a bubble over the picture", rt::card({0, 0, 150, 50}, 0xffffffff, "hello!", false, 18), 120, 320, true},
        {"a bubble over the caption", rt::card({0, 0, 150, 40}, 0xffffffff, "hello!", false, 18), 115, 500, true},
        {"a bubble beside the card", rt::card({0, 0, 150, 50}, 0xffffffff, "hello!", false, 18), 300, 320, false},
        {"see-through words over the picture", rt::card({0, 0, 150, 50}, 0, "pop!", false, 18), 120, 350, true},
        {"a card on the card's blank corner", cardAt({0, 0, 20, 20}, false, ""), 102, 302, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        fillViews(f);
        f.thing(cardAt({0, 0, 180, 240}, false, "stove (hot)"), 100, 300);
        // Added after the stove, so it is drawn over it; the other way round, the stove would be
        // the one covering.
        f.thing(c.above, c.x, c.y);
        const auto found = ofRule(screenwatch::problems(f.screen()), "cover");
        EXPECT_EQ(!found.empty(), c.broken) << c.what << (found.empty() ? "" : ": " + found.front());
    }
}

TEST(ScreenWatch, WhileAnimationsPlayOnlyWordsOverThingsAreHeld) {
    Fixture f;
    fillViews(f);
    f.thing(cardAt({0, 0, 180, 240}, false, "chest"), 100, 300);
    f.thing(cardAt({0, 0, 100, 100}, false, "ghost"), 140, 340);                       // a picture moving over it
    f.thing(rt::card({0, 0, 150, 50}, 0xb9e4a8ff, "Well done!", false, 26), 110, 320);  // a cue over it
    auto s = f.screen();
    // Three overlaps exist: the ghost on the chest, the cue on the chest and the cue on the ghost.
    // Once the screen is not still, the first is let pass because it is a picture without words,
    // which leaves two.
    s.still = false;
    const auto found = ofRule(screenwatch::problems(s), "cover");
    ASSERT_EQ(found.size(), 2u) << "the cue covers the chest and the ghost; the ghost alone is let be";
    for (const auto& p : found) EXPECT_NE(p.find("Well done!"), std::string::npos) << p;
}

TEST(ScreenWatch, GlyphsLieInsideTheirPictureAreaAndClearOfTheBadge) {
    rt::Look l = rt::card({0, 0, 160, 200}, 0xf4efe2ff, "box", false);
    // The picture is assigned after the card was made, so the kit does not fit it and the later
    // values can break the rule.
    l.picture = {{.emoji = "📦", .cx = 0.5f, .cy = 0.5f, .size = 0.6f}};
    EXPECT_EQ(screenwatch::glyphProblem(l), "");
    // A centre at 0.95 leaves too little room on the right for a glyph of this size.
    l.picture = {{.emoji = "📦", .cx = 0.95f, .cy = 0.5f, .size = 0.6f}};
    EXPECT_NE(screenwatch::glyphProblem(l).find("past its picture area"), std::string::npos);
    l.picture = {{.emoji = "📦", .cx = 0.5f, .cy = 0.5f, .size = 1.0f}};
    l.badge = "💤";
    EXPECT_NE(screenwatch::glyphProblem(l).find("under the badge"), std::string::npos);
    // A card made through the kit is fitted beside its badge and inside its area.
    const rt::Look fitted = rt::look({.rect = {0, 0, 160, 200},
                                      .caption = "box",
                                      .picture = {{.emoji = "📦", .cx = 0.9f, .size = 1.0f}, {.emoji = "🔒", .cx = 0.2f, .size = 0.3f}},
                                      .badge = "💤",
                                      .hit = true});
    EXPECT_EQ(screenwatch::glyphProblem(fitted), "");
    ASSERT_EQ(fitted.picture.size(), 2u);
    // Fitting may move and shrink the glyphs but has to keep their order: the lock began left of
    // the box, 0.2 against 0.9, and must still be there.
    EXPECT_LT(fitted.picture[1].cx, fitted.picture[0].cx) << "the picture keeps its shape";
}

// fillViews is left out because its trees would satisfy the rule. The wall spans 1200 to 1500:
// view 3 ends at 1454 and view 4 begins at 1250, so neither shows it whole. View 2 ends at 1154
// and shows nothing, which makes three views in all.
TEST(ScreenWatch, EveryViewShowsAWholeThing) {
    Fixture f;
    f.thing(cardAt({0, 0, 100, 100}, false, "tree"), 100, 100);    // view 1
    f.thing(cardAt({0, 0, 300, 100}, false, "wall"), 1200, 100);  // across views 3 and 4, whole in neither
    const auto found = ofRule(screenwatch::problems(f.screen()), "view");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[0].find("view 2"), std::string::npos) << found[0];
}

TEST(ScreenWatch, ATouchOnAWindowStaysOnTheWindow) {
    for (bool windowTakesTouches : {false, true}) {
        Fixture f;
        fillViews(f);
        f.thing(cardAt({0, 0, 160, 160}, true, "sister"), 200, 300, nullptr, true);
        // The window spans 120 to 520 and 245 to 565, so it covers the whole sister at 200 to 360
        // and 300 to 460. If it takes no touches itself, a touch on it reaches her.
        f.registry.add({.name = "window", .frames = 1, .looks = {{1, rt::card({120, 245, 400, 320}, 0xfffdf2ff, "", windowTakesTouches)}}});
        rt::Clip* window = f.add("window", "itWin");
        auto s = f.screen();
        s.windows = {window};
        const auto found = ofRule(screenwatch::problems(s), "window");
        EXPECT_EQ(found.empty(), windowTakesTouches) << (found.empty() ? "" : found.front());
        if (!windowTakesTouches) {
            // `front` needs an element, so the test has to stop here if the list is empty.
            ASSERT_FALSE(found.empty());
            EXPECT_NE(found.front().find("sister"), std::string::npos) << found.front();
        }
    }
}

}  // namespace
