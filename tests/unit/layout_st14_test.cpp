// Stage 14: the seller in every frame a rule shows, his coin tray, and the two coins.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage14",
    .stage = 14,
    .objects = {{"dBox", "dBox", {1, 2, 3, 4, 5, 6, 7}}, {"dBox.hMc"}, {"@st14h30getmc"}, {"@st14h10getmc"}},
    .disjoint = {{"dBox", "@st14h30getmc", "@st14h10getmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage14, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
