// The scene protocol and the view arrows on a real host.
#include <gtest/gtest.h>

#include "framework/host.h"
#include "framework/scene.h"
#include "tests/unit/kinds_fixture.h"

namespace {

using kindfix::Kit;

Kit plainKit() {
    return Kit({{"thing", "kitthingmc", 1, 2, 100, 300}}, [](rt::Registry& r) {
        r.add({.name = "kitthingmc", .frames = 2, .looks = {{1, kindfix::box()}}});
    });
}

TEST(Scene, StartsPlayInTheHostsPlayFrameSoATouchAtOnceCanEndIt) {
    Kit kit = plainKit();
    kit.host()->gotoAndStop(1);
    kit.host()->gotoAndStop(2);  // a fresh scene, started in the same frame
    framework::Scene* scene = kit.host()->scene();
    ASSERT_EQ(scene->currentFrame(), 2);
    EXPECT_TRUE(scene->started());
    scene->Reset();
    EXPECT_TRUE(scene->resetRan());
    EXPECT_EQ(kit.g.at("game.botmb")->currentFrame(), 2);
    EXPECT_FALSE(kit.g.at("game.meBtn")->visible);
}

TEST(Scene, ResetLeavesTheArrowsVisibilityAndASecondResetChangesNothing) {
    Kit kit = plainKit();
    kit.g.tap("game.rightBtn");
    kit.scene()->Reset();
    EXPECT_EQ(kit.g.at("game.rightBtn")->currentFrame(), 2);
    EXPECT_EQ(kit.g.at("game.leftBtn")->currentFrame(), 2);
    EXPECT_TRUE(kit.leftShown());
    EXPECT_TRUE(kit.rightShown());
    kit.g.at("game.meBtn")->visible = true;  // a second Reset would hide it again
    kit.scene()->Reset();
    EXPECT_TRUE(kit.g.at("game.meBtn")->visible);
    // the arrows still step the view in their end-of-play look
    kit.g.tap("game.rightBtn");
    EXPECT_FLOAT_EQ(kit.scene()->x, -814);
}

TEST(Scene, BtnOnFollowsStflagAndIgnoresValuesOutsideTheViews) {
    struct Case {
        int stflag;
        bool left, right;
    };
    for (Case c : {Case{1, false, true}, Case{2, true, true}, Case{3, true, true}, Case{4, true, false}}) {
        Kit kit = plainKit();
        kit.scene()->btnOff();
        kit.host()->stflag = c.stflag;
        kit.scene()->btnOn();
        EXPECT_EQ(kit.leftShown(), c.left) << c.stflag;
        EXPECT_EQ(kit.rightShown(), c.right) << c.stflag;
    }
    Kit kit = plainKit();
    kit.scene()->btnOff();
    kit.host()->stflag = 7;
    kit.scene()->btnOn();
    EXPECT_FALSE(kit.rightShown());
}

TEST(Arrows, ActOnTheScenesOffsetNotOnStflag) {
    Kit kit = plainKit();
    kit.scene()->x = -814;  // stage code moved the scene; stflag stays 1
    kit.scene()->btnOn();
    EXPECT_FALSE(kit.leftShown()) << "btnOn goes by stflag";
    kit.g.tap("game.rightBtn");
    EXPECT_FLOAT_EQ(kit.scene()->x, -1250);
    EXPECT_EQ(kit.host()->stflag, 4);
    kit.scene()->x = -300;  // no row matches: nothing changes
    kit.g.tap("game.leftBtn");
    EXPECT_FLOAT_EQ(kit.scene()->x, -300);
    EXPECT_EQ(kit.host()->stflag, 4);
}

TEST(BlankScene, SwitchesToTouchPointsSoThatTheArrowsAnswer) {
    fwfixture::Game g([](rt::Registry& r) {
        shell::registerClasses(r);
        framework::registerClasses(r);
        r.add({.name = "kitrootmc", .frames = 1, .placements = {{"game", "st07hostmc", 1, 1, 0, 0}}});
    });
    g.stage->setRoot("kitrootmc");
    g.stage->setInputMode(rt::InputMode::Gesture);  // as the album leaves it
    g.at("game")->gotoAndStop(2);
    g.frames(1);
    EXPECT_EQ(g.stage->inputMode(), rt::InputMode::TouchPoint);
    g.tap("game.rightBtn");
    EXPECT_FLOAT_EQ(g.at("game.bg")->x, -514);
}

}  // namespace

namespace {

// The dead end that selects no picture: gover frame 22 opens the same panel, with a
// card in place of a picture, and records nothing.
TEST(GameOver, Frame22IsThePanelWithoutAPicture) {
    Kit kit = plainKit();
    kit.g.at("game.gover")->gotoAndStop(22);
    ASSERT_TRUE(kit.g.at("game.gover.gmc"));
    EXPECT_TRUE(kit.g.at("game.gover.nopic"));
    kit.g.frames(59);
    EXPECT_EQ(kit.g.store().intOr("countTimes"), 1);
    for (int n = 1; n <= 29; ++n) EXPECT_FALSE(kit.g.store().has("fcat" + std::to_string(n)));
    // a failure clip ending afterwards finds the play's outcome shown: nothing changes
    kit.host()->showGameOver(5);
    EXPECT_TRUE(kit.g.at("game.gover.nopic"));
    EXPECT_FALSE(kit.g.store().has("fcat5"));
    EXPECT_EQ(kit.g.store().intOr("countTimes"), 1);
}

}  // namespace

namespace {

// One play, one outcome: of the game-over panel and the clear panel, the first that a
// play asks for opens; the other asks in vain, so a failure unlocks nothing and the
// result is counted once, and a win never ends on a game-over panel.
TEST(Host, OnlyThePlaysFirstPanelOpens) {
    for (bool failureFirst : {true, false}) {
        Kit kit = plainKit();
        framework::Host* host = kit.host();
        const int stage = host->stageNumber();
        const std::string unlock = "stc" + std::to_string(stage + 1);
        if (failureFirst) {
            host->showGameOver(3);
            host->showClear();
        } else {
            host->showClear();
            host->showGameOver(3);
        }
        kit.g.frames(70);
        EXPECT_EQ(kit.g.at("game.gover")->currentFrame(), failureFirst ? 2 : 1);
        EXPECT_EQ(kit.g.at("game.sc")->currentFrame(), failureFirst ? 1 : 2);
        EXPECT_EQ(kit.g.store().has(unlock), !failureFirst);
        EXPECT_EQ(kit.g.store().has("fcat3"), failureFirst);
        EXPECT_EQ(kit.g.store().intOr("countTimes"), 1);
        // a new play may end either way again
        host->gotoAndStop(1);
        host->gotoAndStop(2);
        EXPECT_FALSE(host->panelOpened());
    }
}

}  // namespace
