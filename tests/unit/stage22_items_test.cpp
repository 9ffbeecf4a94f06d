// Stage 22's fish on a rearranged scene: a release over the thug and box 2's crab at
// once. The stage's own layout keeps the two far apart, so only a test can put them
// side by side.
#include <gtest/gtest.h>

#include "framework/giver.h"
#include "framework/host.h"
#include "framework/item.h"
#include "main/game_classes.h"
#include "stages/st22/st22.h"
#include "tests/unit/framework_fixture.h"

namespace {

struct Stage22 : ::testing::Test {
    fwfixture::Game g{[](rt::Registry& r) { game::registerClasses(r); }};
    void SetUp() override {
        g.stage->setRoot("rootmc");
        for (int i = 0; i < 400 && g.stage->root()->currentLabel() != "home"; ++i) g.frames(1);
        g.stage->root()->gotoAndStop("st22");
        g.frames(61);
        ASSERT_EQ(g.at("game.bg")->currentFrame(), 2);
    }
    framework::Host* host() { return dynamic_cast<framework::Host*>(g.at("game")); }
    stages::st22::Scene* scene() { return dynamic_cast<stages::st22::Scene*>(g.at("game.bg")); }
};

TEST_F(Stage22, AFishOverTheThugAndTheCrabGoesToTheThugOnly) {
    // The crab is up in box 2, and the thug stands over it.
    g.at("game.bg.y2box")->gotoAndStop(4);
    ASSERT_EQ(scene()->y2flag, stages::st22::kCaught);
    g.at("game.bg.dqn")->x = stages::st22::layout::kBox2X;
    g.at("game.bg.dqn")->y = stages::st22::layout::kBoxY;
    ASSERT_TRUE(framework::give(*g.at("game.bg.y1box"), "fsmc", 62));
    g.tap("game.itWin.closeBtn");
    for (int i = 0; i < 3; ++i) g.tap("game.rightBtn");
    ASSERT_EQ(host()->stflag, 4);

    rt::Clip* fish = host()->itemMcList[0].get();
    const rt::Point over{80, 260};  // inside both hit areas, on screen in view 4
    ASSERT_TRUE(g.at("game.bg.dqn.hMc")->bounds().contains(over));
    ASSERT_TRUE(g.at("game.bg.y2box.hMc")->bounds().contains(over));
    g.stage->pointerDown(0, fwfixture::Game::centre(*fish));
    g.stage->pointerMove(0, over);
    g.frames(1);
    g.stage->pointerUp(0, over);

    EXPECT_EQ(g.at("game.bg.dqn")->currentFrame(), 3);
    EXPECT_EQ(g.at("game.bg.y2box")->currentFrame(), 4);
    EXPECT_TRUE(scene()->aflag);
    EXPECT_FALSE(scene()->resetRan());
    EXPECT_TRUE(host()->itemMcList.empty());
}

}  // namespace
