// Stage 17: the boy and his feet, the shoe box in its three looks and the path.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage17",
    .stage = 17,
    .objects = {{"boy", "boy", {1, 2, 3}}, {"boy.hMc"}, {"@st17ktsgetmc", "@st17ktsgetmc", {1, 2, 3}},
                {"dBox", "dBox", {1, 2, 3}}, {"muki"}, {"tag"}},
    .disjoint = {{"boy", "@st17ktsgetmc", "dBox", "muki", "tag"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage17, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
