// Stage 4: the blender with its display, the givers and the cupboard open and shut, the
// machine and its coin slot, the lamp, the button, the tray with the can in it.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage04",
    .stage = 4,
    .objects = {{"syu", "syu.k", {1, 3, 8}}, {"@st04igetmc"}, {"@st04kgetmc"}, {"@st04jboxmc", "@st04jboxmc", {1, 2}},
                {"@st04jgetmc", "@st04jboxmc", {2}}, {"@st04w4getmc"}, {"dBox2", "dBox2", {1, 2, 3, 4}},
                {"dBox2.hMc", "dBox2", {1, 2}}, {"mik", "mik", {1, 2}}, {"@st04switchmc"}, {"kan", "kan", {1, 2, 3}},
                {"kan.hMc", "kan", {2}}, {"boy", "boy", {1, 2, 60}}},
    .disjoint = {{"syu", "@st04igetmc", "@st04kgetmc", "@st04jboxmc", "@st04w4getmc", "dBox2", "mik",
                  "@st04switchmc", "kan"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage04, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
