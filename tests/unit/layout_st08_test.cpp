// Stage 8: the swordfish in every frame (its bone beside it while it eats) with its head,
// the wooden box in every frame (the fillet beside it once cut), the cat, the rock in the
// pond and the knife. The knife's two targets lie apart.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage08",
    .stage = 8,
    .objects = {{"kajiki", "kajiki", {1, 2, 3, 4, 5, 6}}, {"kajiki.hMc"}, {"@st08honegetmc", "kajiki", {3}},
                {"zan", "zan", {1, 2, 3}}, {"@st08zangetmc", "zan", {3}}, {"neco", "neco", {1, 2, 3}},
                {"@st08trapmc"}, {"@st08houtyougetmc"}},
    .apart = {{"zan", "kajiki"}},
    .disjoint = {{"kajiki", "zan", "neco", "@st08trapmc", "@st08houtyougetmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage08, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
