// Stage 24: the box open and shut, the stove in every frame a rule shows, the two
// givers and the ice.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage24",
    .stage = 24,
    .objects = {{"ybox1", "ybox1", {1, 2}}, {"@st24nabe1getmc"}, {"@st24petgetmc"}, {"@st24petgetmc.hMc"},
                {"kori", "kori", {1, 2, 3, 4}}, {"kori.hMc"},
                // last, so that the box stays open with its stove for the checks below
                {"ybox1.conro", "ybox1.conro", {1, 2, 3, 4}}, {"ybox1.conro.hMc"}},
    .disjoint = {{"ybox1", "@st24nabe1getmc", "@st24petgetmc", "kori"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage24, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
