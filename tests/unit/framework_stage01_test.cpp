// Smoke: stage 1 from its position to the clear panel.
#include <gtest/gtest.h>

#include "framework/host.h"
#include "main/game_classes.h"
#include "tests/unit/framework_fixture.h"

namespace {

struct Stage01 : ::testing::Test {
    fixture::Game g{[](rt::Registry& r) { game::registerClasses(r); }};
    void SetUp() override {
        g.store().setBool("ft", true);
        g.stage->setRoot("rootmc");
        for (int i = 0; i < 400 && g.stage->root()->currentLabel() != "home"; ++i) g.frames(1);
        g.stage->root()->gotoAndStop("st1");
        g.frames(61);
    }
    framework::Host* host() { return dynamic_cast<framework::Host*>(g.at("game")); }
};

TEST_F(Stage01, WinsWithBothItemsOnTwoPersons) {
    ASSERT_EQ(g.at("game")->currentFrame(), 2);
    EXPECT_EQ(g.at("game.bg")->currentFrame(), 2);
    g.tap("game.bg.am");
    EXPECT_EQ(host()->inspect("itemMcList").value(), "amc");
    g.tap("game.itWin.closeBtn");
    g.drag("game.@amc", "game.bg.dBox.hMc");
    EXPECT_EQ(g.at("game.bg.dBox")->currentFrame(), 2);
    EXPECT_EQ(host()->inspect("itemMcList").value(), "");
    g.tap("game.rightBtn");
    g.tap("game.rightBtn");
    EXPECT_EQ(host()->stflag, 3);
    g.tap("game.bg.jjmc");
    g.tap("game.itWin.closeBtn");
    g.tap("game.leftBtn");
    EXPECT_EQ(host()->stflag, 2);
    g.drag("game.@jjmc", "game.bg.dBox2.hMc");
    EXPECT_EQ(g.at("game.bg.dBox2")->currentFrame(), 3);
    g.tap("game.rightBtn");
    g.tap("game.rightBtn");
    EXPECT_EQ(host()->stflag, 4);
    g.tap("game.bg.dBox3");
    EXPECT_EQ(g.at("game.bg.dBox3")->currentFrame(), 6);
    g.frames(28);
    ASSERT_TRUE(g.at("game.sc")) << g.stage->root()->currentLabel();
    EXPECT_EQ(g.at("game.sc")->currentFrame(), 1);
    g.frames(1);
    ASSERT_TRUE(g.at("game.sc")) << g.stage->root()->currentLabel();
    EXPECT_EQ(g.at("game.sc")->currentFrame(), 2);
    EXPECT_EQ(g.store().boolOr("stc2"), true);
}

}  // namespace
