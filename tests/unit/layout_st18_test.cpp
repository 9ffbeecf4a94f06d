// Stage 18: the handsome man and the radio with their touch areas, auntie, and the door
// in every frame a rule shows.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage18",
    .stage = 18,
    .objects = {{"ike", "ike", {1, 2, 3}}, {"ike.hMc"}, {"@st18dkmc", "@st18dkmc", {1, 2}}, {"@st18dkmc.hMc"},
                {"oba", "oba", {1, 3, 4}}, {"dBox", "dBox", {1, 2, 3}}},
    .disjoint = {{"ike.hMc", "@st18dkmc.hMc", "oba", "dBox"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage18, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
