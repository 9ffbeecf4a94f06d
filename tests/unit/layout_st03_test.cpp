// Stage 3: the robot and its slot in every frame a rule shows, the four things to take.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage03",
    .stage = 3,
    .objects = {{"dBox", "dBox", {1, 2, 3, 4, 5, 6}}, {"dBox.h2Mc"}, {"cm"}, {"@st03buhin4getmc"},
                {"@st03buhin5getmc"}, {"@st03buhin6getmc"}},
    .disjoint = {{"dBox", "cm", "@st03buhin4getmc", "@st03buhin5getmc", "@st03buhin6getmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage03, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
