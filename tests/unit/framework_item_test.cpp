// The item protocol and the host's bar on a fixture scene: the drop rule, removal,
// the slots and the emptying of the bar.
#include <gtest/gtest.h>

#include "framework/giver.h"
#include "framework/host.h"
#include "framework/item.h"
#include "tests/unit/kinds_fixture.h"

namespace {

using kindfix::FixtureScene;
using kindfix::Kit;
using Rules = framework::ItemRulesOf<FixtureScene>;

// Targets: `t1` and `t2` overlap each other (a drop can meet both), `t3` is tested only
// while bflag is false, `nope` is missing from the scene, `end` ends play.
const Rules kDrop{
    .targets = {{"t1"}, {"t2"}, {"t3", [](const FixtureScene& s) { return !s.bflag; }}, {"nope"}},
    .everyRelease = [](FixtureScene& s) { s.aflag = true; },
    .blocks = {{0, {}, [](FixtureScene& s, framework::Item& it) { s.counter += 1; it.use(); }},
               {1, {}, [](FixtureScene& s, framework::Item& it) { s.counter += 10; it.use(); }},
               // read after the blocks before it: runs only when one of them ran
               {1, [](const FixtureScene& s) { return s.counter >= 1; },
                [](FixtureScene& s, framework::Item&) { s.show("t2", 2); }},
               {2, {}, [](FixtureScene& s, framework::Item&) { s.counter += 100; }},
               {3, {}, [](FixtureScene& s, framework::Item&) { s.counter = -1; }}}};
// The block calls use() on an item that Reset has already taken out of the bar, so use() has to
// accept an item that is no longer there.
const Rules kEnd{.targets = {{"end"}},
                 .blocks = {{0, {}, [](FixtureScene& s, framework::Item& it) {
                                 s.Reset();  // ends play: the bar goes, this item with it
                                 it.use();
                             }}}};
using DropItem = framework::ItemWith<FixtureScene, kDrop>;
using EndItem = framework::ItemWith<FixtureScene, kEnd>;

// t1 and t2 are 100 wide and stand 50 apart, so they share the strip from x 150 to 200, where one
// drop meets both. The other clips stand clear of them and of each other. No clip called nope is
// placed, which leaves kDrop's fourth target without anything to overlap.
Kit itemKit() {
    return Kit({{"t1", "kittargetmc", 1, 2, 100, 300},
                {"t2", "kittargetmc", 1, 2, 150, 300},
                {"t3", "kittargetmc", 1, 2, 400, 300},
                {"end", "kittargetmc", 1, 2, 400, 600},
                {"giver", "kittargetmc", 1, 2, 500, 100}},
               [](rt::Registry& r) {
                   // Two frames, because kDrop's third block switches t2 to frame 2 and a test
                   // reads that frame back.
                   r.add({.name = "kittargetmc", .frames = 2, .looks = {{1, kindfix::box(100, 100)}}});
                   r.add<DropItem>({.name = "kitdropmc", .frames = 1, .looks = {{1, framework::itemLook({.caption = "drop"})}}});
                   r.add<EndItem>({.name = "kitendmc", .frames = 1, .looks = {{1, framework::itemLook({.caption = "end"})}}});
                   r.add<framework::PlainItem>({.name = "kitplainmc", .frames = 1, .looks = {{1, framework::itemLook({.caption = "p"})}}});
               });
}

// A failed ASSERT leaves only this helper, and the calling test runs on. The frame after giving
// lets the item work out its overlap flags while it rests in its slot, so a touch straight
// afterwards acts on known values.
void give(Kit& kit, const char* cls) {
    ASSERT_TRUE(framework::give(*kit.at("giver"), cls, 1));
    kit.g.frames(1);  // its first test
}

/// Finger down on the item, onto the target's centre, a frame, finger up there.
void dropOn(Kit& kit, int slot, const std::string& target) {
    // The slot is a zero-based index into the bar; at() throws when fewer items were given.
    auto item = kit.host()->itemMcList.at(static_cast<std::size_t>(slot));
    rt::Point from = item->bounds().centre();
    rt::Point to = kit.at(target)->bounds().centre();
    kit.g.stage->pointerDown(1, from);
    kit.g.stage->pointerMove(1, to);
    // The release goes by the flags set during a frame, not by where the finger is lifted. Without
    // this frame the drop would still be judged by the overlaps the item had in its slot, and
    // would miss.
    kit.g.frames(1);
    kit.g.stage->pointerUp(1, to);
}

// Reads the positions in list order, which is also slot order: slot i rests at 80 + 120 * i, so
// two items give 80 and 200.
std::vector<float> slotsX(Kit& kit) {
    std::vector<float> xs;
    for (const auto& it : kit.host()->itemMcList) xs.push_back(it->x);
    return xs;
}

TEST(Item, AMissSetsOnlyTheEveryReleaseFlagAndSnapsBack) {
    Kit kit = itemKit();
    give(kit, "kitplainmc");
    give(kit, "kitdropmc");
    // The giver is not among kDrop's targets, so this release meets none of them.
    dropOn(kit, 1, "giver");
    EXPECT_TRUE(kit.scene()->aflag);
    EXPECT_EQ(kit.scene()->counter, 0);
    EXPECT_EQ(slotsX(kit), (std::vector<float>{80, 200}));
    EXPECT_FLOAT_EQ(kit.host()->itemMcList[1]->y, 980);
}

TEST(Item, ADropOnTwoTargetsRunsBothBlocksInOrderAndIsRemovedOnce) {
    Kit kit = itemKit();
    give(kit, "kitplainmc");
    give(kit, "kitdropmc");
    give(kit, "kitplainmc");
    // Between t1 and t2, where both boxes lie.
    auto item = kit.host()->itemMcList[1];
    rt::Point from = item->bounds().centre();
    kit.g.stage->pointerDown(1, from);
    kit.g.stage->pointerMove(1, {175, 350});
    kit.g.frames(1);
    kit.g.stage->pointerUp(1, {175, 350});
    // 1 from the t1 block plus 10 from the t2 block. Both call use(), yet the item must go only
    // once. Had t3 counted as hit, 100 more would show; had nope, the last block would have left
    // -1.
    EXPECT_EQ(kit.scene()->counter, 11);
    EXPECT_EQ(kit.frame("t2"), 2) << "the third block read the counter after the first two";
    EXPECT_EQ(kit.items(), "kitplainmc kitplainmc");
    EXPECT_EQ(slotsX(kit), (std::vector<float>{80, 200})) << "the item after it moved one slot left";
    // The shared pointer taken before the drop keeps the removed item alive, so its address can
    // still be compared here.
    EXPECT_FALSE(kit.host()->hasChild(item.get()));
}

TEST(Item, TheDropActsOnTheOverlapsOfTheLastDisplayedFrame) {
    Kit kit = itemKit();
    give(kit, "kitdropmc");
    auto item = kit.host()->itemMcList[0];
    rt::Point from = item->bounds().centre();
    rt::Point to = kit.at("t1")->bounds().centre();
    kit.g.stage->pointerDown(1, from);
    kit.g.stage->pointerMove(1, to);
    kit.g.stage->pointerUp(1, to);  // no frame in between: no test saw it there
    // The latest flags come from the frame in give(), when the item lay in slot 0 away from every
    // target, so no block runs and the item returns to x 80.
    EXPECT_EQ(kit.scene()->counter, 0);
    EXPECT_EQ(kit.items(), "kitdropmc");
    EXPECT_FLOAT_EQ(item->x, 80);
}

TEST(Item, ATargetWhoseTestConditionFailsKeepsItsLastFlag) {
    Kit kit = itemKit();
    give(kit, "kitdropmc");
    auto item = kit.host()->itemMcList[0];
    rt::Point to = kit.at("t3")->bounds().centre();
    kit.g.stage->pointerDown(1, item->bounds().centre());
    kit.g.stage->pointerMove(1, to);
    kit.g.frames(1);  // t3 overlapped and tested: hit3 true
    kit.scene()->bflag = true;
    kit.g.stage->pointerMove(1, {600, 50});  // away from everything
    kit.g.frames(1);  // t3 not tested now: hit3 stays true
    // The flag names count targets from one, while the blocks index them from zero: hit3 belongs
    // to t3, which is index 2 in kDrop, and hit4 to nope, index 3.
    EXPECT_EQ(item->inspect("hit3"), "true");
    EXPECT_EQ(item->inspect("hit"), "false");
    EXPECT_EQ(item->inspect("hit4"), "false") << "a target the scene lacks is not overlapped";
    kit.g.stage->pointerUp(1, {600, 50});
    // The finger lifts far from t3, but its kept flag still runs the block for index 2, which adds
    // 100 to 0.
    EXPECT_EQ(kit.scene()->counter, 100);
}

TEST(Item, ABlockThatEndsPlayEmptiesTheBarAndNothingIsRemovedTwice) {
    Kit kit = itemKit();
    give(kit, "kitplainmc");
    give(kit, "kitendmc");
    give(kit, "kitplainmc");
    dropOn(kit, 1, "end");
    EXPECT_EQ(kit.items(), "");
    EXPECT_TRUE(kit.scene()->resetRan());
    // The bar's list and the host's children are separate, so an empty list alone would not show
    // that the item clips have left the host.
    for (const auto& c : kit.host()->children()) EXPECT_EQ(dynamic_cast<framework::Item*>(c.get()), nullptr);
}

TEST(Item, ATapOnARestingItemRunsTheDropRuleWhereItRests) {
    Kit kit = itemKit();
    give(kit, "kitdropmc");
    // A tap presses and releases without a frame between, so the rule uses the flags from the
    // item's rest in the bar: everyRelease runs, no block does, and the item stays.
    kit.g.tap("game.@kitdropmc");
    EXPECT_TRUE(kit.scene()->aflag);
    EXPECT_EQ(kit.items(), "kitdropmc");
}

TEST(Item, RemovedWhileDraggedLeavesAtOnceAndRunsNoDropRule) {
    Kit kit = itemKit();
    give(kit, "kitdropmc");
    auto item = kit.host()->itemMcList[0];
    rt::Point at = item->bounds().centre();
    kit.g.stage->pointerDown(1, at);
    kit.g.stage->pointerMove(1, kit.at("t1")->bounds().centre());
    // This frame records the overlap with t1. If the release below still ran the drop rule, the
    // counter would rise, so its staying at 0 proves something.
    kit.g.frames(1);
    kit.scene()->Reset();
    EXPECT_FALSE(item->onStage());
    kit.g.stage->pointerUp(1, kit.at("t1")->bounds().centre());
    EXPECT_EQ(kit.scene()->counter, 0);
    EXPECT_FALSE(kit.scene()->aflag);
}

// =================================================================================
// The bar
// =================================================================================

TEST(Bar, SlotsGoOnAt120APixelStepAndItResetEmptiesInOrderOfGiving) {
    Kit kit = itemKit();
    for (int i = 0; i < 7; ++i) give(kit, "kitplainmc");
    // The seventh slot is 80 + 6 * 120 = 800, past the 640-wide screen: slots neither wrap nor
    // stop at its edge.
    EXPECT_EQ(slotsX(kit), (std::vector<float>{80, 200, 320, 440, 560, 680, 800}));
    // A copy of the list, since itReset empties the original; it also keeps the items alive so
    // that their state can be read afterwards.
    std::vector<std::shared_ptr<framework::Item>> given = kit.host()->itemMcList;
    kit.host()->itReset();
    EXPECT_TRUE(kit.host()->itemMcList.empty());
    for (const auto& c : given) {
        EXPECT_FALSE(c->onStage());
        EXPECT_TRUE(c->removed());
    }
    kit.host()->itReset();  // on an empty bar: nothing
    EXPECT_TRUE(kit.host()->itemMcList.empty());
}

TEST(Bar, ResetEmptiesItOnlyWhenAGiverGaveDuringThisPlay) {
    for (bool gave : {true, false}) {
        Kit kit = itemKit();
        give(kit, "kitplainmc");
        // Set by hand after giving, so that both cases start with the same item in the bar and
        // differ in this flag alone.
        kit.scene()->itemflag = gave;
        kit.scene()->Reset();
        EXPECT_EQ(kit.items(), gave ? "" : "kitplainmc");
        // The rest of the end of play does not depend on itemflag: the bar's frame and the menu
        // button change in both cases.
        EXPECT_EQ(kit.g.at("game.botmb")->currentFrame(), 2);
        EXPECT_FALSE(kit.g.at("game.meBtn")->visible);
    }
}

TEST(Bar, ARestartDropsAnyItemLeftOverOnTheHost) {
    Kit kit = itemKit();
    give(kit, "kitplainmc");
    kit.scene()->itemflag = false;  // an item the bar's emptying would not reach
    kit.scene()->Reset();
    ASSERT_EQ(kit.items(), "kitplainmc");
    // Returning the host to frame 1 clears leftover items whatever itemflag says, so none carries
    // over into the next play.
    kit.host()->gotoAndStop(1);
    EXPECT_EQ(kit.items(), "");
    for (const auto& c : kit.host()->children()) EXPECT_EQ(dynamic_cast<framework::Item*>(c.get()), nullptr);
}

}  // namespace
