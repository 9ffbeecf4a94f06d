// Stage 1: three persons, both items' targets, two givers and the beehive.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage01",
    .stage = 1,
    .objects = {{"dBox"}, {"dBox2"}, {"dBox3"}, {"dBox.hMc"}, {"dBox2.hMc"}, {"dBox3.hMc"}, {"am"}, {"jjmc"},
                {"@st01trapmc"}, {"@st01trapmc.hMc"}},
    .apart = {{"dBox.hMc", "dBox2.hMc", "dBox3.hMc"}},
    .disjoint = {{"dBox", "dBox2", "dBox3", "am", "jjmc", "@st01trapmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage01, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
