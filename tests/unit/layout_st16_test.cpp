// Stage 16: granny and her hands, the boy, you, the thug and his gate in every frame a
// rule shows, the motorbike and the three givers.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage16",
    .stage = 16,
    .objects = {{"dBox2", "dBox2", {1, 2, 3, 4}}, {"dBox2.hMc"}, {"boy", "boy", {1, 2, 3}}, {"syu", "syu", {1, 2, 3, 4}},
                {"dqn", "dqn", {1, 2, 3}}, {"dqn.dBox", "dqn.dBox", {1, 2}}, {"@st16trapmc"}, {"@st16bagetmc"},
                {"@st16hu1agetmc"}, {"@st16hu2agetmc"}},
    // The papers' one target and the candy's lie apart, so each drop meets the one it was
    // aimed at.
    .apart = {{"boy", "syu"}},
    .disjoint = {{"dBox2", "boy", "syu", "dqn", "@st16trapmc", "@st16bagetmc", "@st16hu1agetmc", "@st16hu2agetmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage16, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
