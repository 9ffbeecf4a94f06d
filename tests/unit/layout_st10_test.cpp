// Stage 10: the box in each of its frames, the wood inside the open box, the woodcarver
// in every frame a rule shows (the trap's whole clip, the item's target) and his carving.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage10",
    .stage = 10,
    .objects = {{"@st10kiopenermc.hMc"}, {"@st10kiopenermc", "@st10kiopenermc", {1, 2, 3}},
                {"@st10kigetmc.ki", "@st10kiopenermc", {2}}, {"wamu", "wamu", {1, 2, 3, 4, 5}},
                {"wamu.hMc", "wamu", {4}}},
    .disjoint = {{"@st10kiopenermc", "wamu", "muki"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage10, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
