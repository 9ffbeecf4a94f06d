// Stage 1's items on a rearranged scene: a drop that meets two persons at once. The
// stage's own layout keeps the persons far apart, so only a test can put them side by side.
// And what its givers say once a failure has sent them to their taken frame.
#include <gtest/gtest.h>

#include "framework/host.h"
#include "framework/item.h"
#include "main/game_classes.h"
#include "stages/st01/st01.h"
#include "tests/unit/framework_fixture.h"

namespace {

struct Stage01 : ::testing::Test {
    fwfixture::Game g{[](rt::Registry& r) { game::registerClasses(r); }};
    void SetUp() override {
        g.store().setBool("ft", true);
        g.stage->setRoot("rootmc");
        for (int i = 0; i < 400 && g.stage->root()->currentLabel() != "home"; ++i) g.frames(1);
        g.stage->root()->gotoAndStop("st1");
        g.frames(61);
        ASSERT_EQ(g.at("game.bg")->currentFrame(), 2);
    }
    framework::Host* host() { return dynamic_cast<framework::Host*>(g.at("game")); }
    stages::st01::Scene* scene() { return dynamic_cast<stages::st01::Scene*>(g.at("game.bg")); }
};

TEST_F(Stage01, AnItemOverTwoPersonsGivesBothItsFrameAndIsUsedUpOnce) {
    g.at("game.bg.dBox2")->x = 400;  // its hit area now overlaps person 1's
    for (int i = 0; i < 2; ++i) g.tap("game.rightBtn");
    g.tap("game.bg.jjmc");
    g.tap("game.itWin.closeBtn");
    for (int i = 0; i < 2; ++i) g.tap("game.leftBtn");
    g.tap("game.bg.am");
    ASSERT_EQ(host()->inspect("itemMcList"), "jjmc amc");
    rt::Clip* amc = host()->itemMcList[1].get();
    rt::Point from = fwfixture::Game::centre(*amc);
    g.stage->pointerDown(0, from);
    g.stage->pointerMove(0, {455, 730});
    g.frames(1);
    g.stage->pointerUp(0, {455, 730});
    EXPECT_EQ(g.at("game.bg.dBox")->currentFrame(), 2);
    EXPECT_EQ(g.at("game.bg.dBox2")->currentFrame(), 2);
    EXPECT_EQ(g.at("game.bg.dBox3")->currentFrame(), 1);
    EXPECT_TRUE(scene()->aflag);
    EXPECT_TRUE(scene()->bflag);
    EXPECT_FALSE(scene()->cflag);
    EXPECT_EQ(host()->inspect("itemMcList"), "jjmc");
    EXPECT_FLOAT_EQ(host()->itemMcList[0]->x, 80);
}

// A failure sends both givers to their taken frame as play ends: each says "taken" only
// when its item really was.
TEST_F(Stage01, AFailureShowsAGiverTakenOnlyWhenItsItemWas) {
    for (int i = 0; i < 2; ++i) g.tap("game.rightBtn");
    g.tap("game.bg.jjmc");
    g.tap("game.itWin.closeBtn");
    for (int i = 0; i < 2; ++i) g.tap("game.leftBtn");
    g.tap("game.bg.dBox");  // the bag was never released: picture 2
    ASSERT_EQ(g.at("game.bg.dBox")->currentFrame(), 4);
    ASSERT_EQ(g.at("game.bg.am")->currentFrame(), 2);
    ASSERT_EQ(g.at("game.bg.jjmc")->currentFrame(), 2);
    EXPECT_NE(g.at("game.bg.am")->look()->label.find("never taken"), std::string::npos) << g.at("game.bg.am")->look()->label;
    EXPECT_NE(g.at("game.bg.jjmc")->look()->label.find("taken"), std::string::npos);
    EXPECT_EQ(g.at("game.bg.jjmc")->look()->label.find("never"), std::string::npos) << g.at("game.bg.jjmc")->look()->label;
}

}  // namespace
