// Stage 6: the machine in every frame (the dice giver below it in frame 3), its slot,
// the box in every frame, and the three letter givers.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage06",
    .stage = 6,
    .objects = {{"af", "af", {1, 2, 3, 4}}, {"af.hMc"}, {"@st06saigetmc", "af", {3}}, {"dBox", "dBox", {1, 2, 3, 4, 5}},
                {"@st06mgetmc"}, {"@st06ogetmc"}, {"@st06ngetmc"}},
    .disjoint = {{"af.hMc", "dBox", "@st06mgetmc", "@st06ogetmc", "@st06ngetmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage06, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
