// Stage 2: the box open and shut with the stove in it, the raccoon dog once it waits, the
// sleeping man, the two things to take.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage02",
    .stage = 2,
    .objects = {{"ybox", "ybox", {1, 2}}, {"ybox.conro", "ybox", {2}}, {"tanuki", "tanuki", {3}},
                {"tanuki.hMc", "tanuki", {3}}, {"@st02trapmc"}, {"@st02trapmc.hMc"}, {"@st02fpangetmc"},
                {"@st02popgetmc"}},
    .disjoint = {{"ybox", "@st02trapmc", "@st02fpangetmc", "@st02popgetmc"}, {"tanuki.hMc", "ybox"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage02, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
