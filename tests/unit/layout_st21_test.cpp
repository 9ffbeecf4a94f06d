// Stage 21: you, the three doors and the secret passage (scene frame 3) in every frame a
// rule shows, the sleeping friend, the four traps, the amulet's giver and the scenery.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage21",
    .stage = 21,
    .objects = {{"syu", "syu", {1, 3, 5}},
                {"dBox1", "dBox1", {1, 2, 3}}, {"dBox2", "dBox2", {1, 2, 3}}, {"dBox3", "dBox3", {1, 2, 3}},
                {"dBox1.hMc"}, {"dBox2.hMc"}, {"dBox3.hMc"},
                {"dBox4", "", {3}}, {"dBox4", "dBox4", {1, 2}},
                {"@st21slapmc", "@st21slapmc", {1, 2, 6}}, {"@st21slapmc.hMc"},
                {"@st21trap2mc", "@st21trap2mc", {1, 2}}, {"@st21trapmc", "@st21trapmc", {1, 2}},
                {"@st21trap3mc", "@st21trap3mc", {1, 2}}, {"@st21trap4mc", "@st21trap4mc", {1, 2}},
                {"@st21omagetmc"}, {"n2Mc"}, {"n3Mc"}, {"gai"}, {"ybox"}},
    .disjoint = {{"syu", "dBox1.hMc", "dBox2.hMc", "dBox3.hMc", "@st21slapmc.hMc", "@st21trap2mc", "@st21trapmc",
                  "@st21trap3mc", "@st21trap4mc", "@st21omagetmc", "n2Mc", "n3Mc", "gai", "ybox"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage21, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
