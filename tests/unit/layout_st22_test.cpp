// Stage 22: the four boxes in every frame a rule shows, box 2's hit area while the fish
// can meet it, the thug and the pole's cupboard.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage22",
    .stage = 22,
    .objects = {{"y1box", "y1box", {1, 2, 3, 5}}, {"y2box", "y2box", {1, 2, 3, 5, 6}},
                {"y3box", "y3box", {1, 2, 3}}, {"y4box", "y4box", {1, 2, 3}},
                {"dqn", "dqn", {1, 2, 3, 4, 5}}, {"dqn.hMc"}, {"@st22saogetmc"}, {"@st22saogetmc.hMc"},
                // last, so that box 2 stays open for the checks below
                {"y2box.hMc", "y2box", {2, 3, 4}}},
    // The pole's four targets; the fish's two.
    .apart = {{"y1box", "y2box", "y3box", "y4box"}, {"dqn.hMc", "y2box.hMc"}},
    .disjoint = {{"y1box", "y2box", "y3box", "y4box", "@st22saogetmc", "dqn"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage22, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
