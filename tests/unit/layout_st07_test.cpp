// Stage 7: the monkey in every frame (its key half beside it while it eats), the chest
// and its lock in every frame, the muscle man and the three givers of the scene.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage07",
    .stage = 7,
    .objects = {{"saru", "saru", {1, 2, 3}}, {"@st07ku1getmc", "saru", {2}}, {"dBox", "dBox", {1, 2, 4, 5}},
                {"dBox.hMc"}, {"muki", "muki", {1, 2}}, {"@st07item38getmc"}, {"@st07ku2getmc"}, {"@st07w2getmc"}},
    .disjoint = {{"saru", "dBox.hMc", "muki", "@st07item38getmc", "@st07ku2getmc", "@st07w2getmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage07, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
