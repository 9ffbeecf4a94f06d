// Stage 20: the friend's head and body in every frame, the vase and the fine wig it
// reveals, the wardrobe and its two givers, the hammer and the camera.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage20",
    .stage = 20,
    .objects = {{"syu", "syu", {1, 2, 3, 4, 5, 6, 7}},
                {"syu.hMc", "syu", {1, 2, 3, 4, 5, 6}},
                {"syu.hMc2", "syu", {1, 2, 3, 4, 5, 6}},
                {"okama", "okama", {1, 2}},
                {"@st20katu1getmc", "okama", {2}},
                {"@st20haegetmc"},
                {"@st20openermc", "@st20openermc", {1, 2}},
                {"@st20hukugetmc", "@st20openermc", {2}},
                {"@st20katu2getmc", "@st20openermc", {2}},
                {"dBox", "dBox", {1, 2, 3, 4, 5, 6, 7}}},
    // The head and the body take different items: a drop aimed at one never meets the other.
    .apart = {{"syu.hMc", "syu.hMc2"}},
    .disjoint = {{"syu", "okama", "@st20haegetmc", "@st20openermc", "dBox"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage20, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
