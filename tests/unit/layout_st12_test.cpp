// Stage 12: the stick's two targets (the two people, in every frame the stick can show
// them in), the switch with the clip of each frame that answers, the stick in its stand.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage12",
    .stage = 12,
    .objects = {{"@st12stkigetmc.stki"}, {"@st12stkigetmc", "@st12stkigetmc", {1, 2}},
                {"qb", "qb", {1, 2, 5}}, {"@st12qbojimc", "qb", {3}}, {"@st12qbolmc", "qb", {4}},
                {"oji", "oji", {1, 2}}, {"ol", "ol", {1, 2, 3}}, {"oji2", "oji2", {1, 2}}, {"ol2", "ol2", {1, 2}}},
    .apart = {{"oji", "ol"}},
    .disjoint = {{"qb", "oji", "ol", "oji2", "ol2", "@st12stkigetmc", "muki"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage12, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
