// The families of clear panels and hint panels: what varies between the stages.
#include <gtest/gtest.h>

#include "framework/host.h"
#include "tests/unit/framework_fixture.h"

namespace {

// Pads to the two digits that the class names use: 1 gives "01", as in st01hostmc, and 13 stays
// "13".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

/// A root holding one stage's host and hint panel, the host straight in play.
struct StageRoot {
    // The root is built for one stage number, so every test finds the host at "game" and the hint
    // panel at "hint" whatever the stage. The host goes directly to its play frame, and one frame
    // runs before the test begins.
    explicit StageRoot(int stage)
        : g([stage](rt::Registry& r) {
              shell::registerClasses(r);
              framework::registerClasses(r);
              r.add({.name = "kitrootmc",
                     .frames = 1,
                     .placements = {{"game", "st" + twoDigits(stage) + "hostmc", 1, 1, 0, 0},
                                    {"hint", "hint" + twoDigits(stage) + "mc", 1, 1, 0, 0}}});
          }) {
        g.stage->setRoot("kitrootmc");
        g.at("game")->gotoAndStop(2);
        g.frames(1);
    }
    fwfixture::Game g;
};

// What differs between clear panels. The unlocked key is the next stage's, so stage 13 stores
// stc14. retryOnTouchEnd tells whether a touch that began elsewhere may end on retry and count.
struct ClearCase {
    int stage;
    const char* unlocks;
    bool hidesMenuButton;
    bool retryOnTouchEnd;
};

class ClearPanels : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearPanels, UnlockCountHideAndAnswerAsTheirStageSays) {
    const ClearCase c = GetParam();
    StageRoot s(c.stage);
    // Moving the panel to frame 2 opens it, and that alone must unlock, count, play the sound and
    // settle the menu button; no frame runs before these checks.
    s.g.at("game.sc")->gotoAndStop(2);
    EXPECT_TRUE(s.g.store().boolOr(c.unlocks));
    EXPECT_EQ(s.g.store().intOr("countTimes"), 1);
    EXPECT_EQ(s.g.audio.playCount("seicouSE"), 1);
    EXPECT_EQ(s.g.at("game.meBtn")->visible, !c.hidesMenuButton);
    // opening the open panel again changes nothing
    s.g.at("game.sc")->gotoAndStop(2);
    EXPECT_EQ(s.g.store().intOr("countTimes"), 1);
    s.g.frames(59);
    // a touch that began elsewhere and ends on retry
    s.g.release("game.sc.reBtn");
    // Host frame 1 means that retry was taken; frame 2 means that play has not been left.
    EXPECT_EQ(s.g.at("game")->currentFrame(), c.retryOnTouchEnd ? 1 : 2);
    if (!c.retryOnTouchEnd) {
        s.g.tap("game.sc.reBtn");
        EXPECT_EQ(s.g.at("game")->currentFrame(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, ClearPanels,
                         ::testing::Values(ClearCase{1, "stc2", true, false}, ClearCase{2, "stc3", true, true},
                                           ClearCase{13, "stc14", true, false}, ClearCase{14, "stc15", false, false},
                                           ClearCase{24, "stc25", false, false}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

// closeOnTouchEnd tells whether lifting a finger that went down elsewhere closes the panel;
// otherwise the press must begin on the button too.
struct HintCase {
    int stage;
    bool closeOnTouchEnd;
};

class HintPanels : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintPanels, CloseOnTheirEvent) {
    const HintCase c = GetParam();
    StageRoot s(c.stage);
    s.g.at("hint")->gotoAndStop(2);
    s.g.release("hint.closeBtn");
    EXPECT_EQ(s.g.at("hint")->currentFrame(), c.closeOnTouchEnd ? 1 : 2);
    // Panels that ignored the stray release need a full tap, so either way the panel is closed
    // before it is opened again below.
    if (!c.closeOnTouchEnd) s.g.tap("hint.closeBtn");
    EXPECT_EQ(s.g.at("hint")->currentFrame(), 1);
    // opening the open panel again chooses no page and writes nothing
    s.g.at("hint")->gotoAndStop(2);
    // The count is taken after the panel has been opened afresh, so any save made by that opening
    // is already in it and only the repeated call is measured.
    const int flushes = s.g.disk.saves;
    s.g.at("hint")->gotoAndStop(2);
    EXPECT_EQ(s.g.disk.saves, flushes);
}

INSTANTIATE_TEST_SUITE_P(Stages, HintPanels,
                         ::testing::Values(HintCase{1, false}, HintCase{8, false}, HintCase{9, true},
                                           HintCase{25, false}),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

}  // namespace
