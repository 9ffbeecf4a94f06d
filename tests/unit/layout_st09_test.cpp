// Stage 9: the wrestler in every frame, the gong in every frame, and the two givers.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage09",
    .stage = 9,
    .objects = {{"syu", "syu", {1, 2, 3, 4}}, {"dBox", "dBox", {1, 2, 3, 4}}, {"@st09dangetmc"}, {"@st09yasegetmc"}},
    .disjoint = {{"syu", "dBox", "@st09dangetmc", "@st09yasegetmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage09, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
