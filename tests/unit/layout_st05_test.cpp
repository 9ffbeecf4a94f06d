// Stage 5: the shed shut and open with its two lids, the crack in every look, the truck
// in every look and clear of everything else.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage05",
    .stage = 5,
    .objects = {{"@st05storemc", "@st05storemc", {1, 2}}, {"@st05hutagetmc", "@st05storemc", {2}},
                {"@st05hibigetmc", "@st05storemc", {2}}, {"hibi", "hibi", {1, 2, 3}}, {"dBox", "dBox", {1, 2, 3}}},
    .apart = {{"dBox", "hibi", "@st05storemc"}},
    .disjoint = {{"@st05storemc", "hibi", "dBox"}, {"@st05hutagetmc", "@st05hibigetmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage05, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
