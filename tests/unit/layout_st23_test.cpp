// Stage 23: the four rods with their floats, the three bait givers, the cooler and the
// big fish in every frame a rule shows.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage23",
    .stage = 23,
    .objects = {{"sk1"}, {"sk2"}, {"sk3"}, {"sk4"}, {"sk1.turi.hMc"}, {"sk2.turi.hMc"}, {"sk3.turi.hMc"},
                {"sk4.turi.hMc"}, {"@st23ebigetmc#1"}, {"@st23ebigetmc#2"}, {"@st23ebigetmc#3"}, {"@st23openermc"},
                {"gyo1", "gyo1", {1, 2, 3, 4}}, {"gyo1.hMc"}, {"syu", "syu", {1, 2}}},
    // The bait's three floats.
    .apart = {{"sk1.turi.hMc", "sk2.turi.hMc", "sk3.turi.hMc"}},
    .disjoint = {{"sk1.turi.hMc", "sk2.turi.hMc", "sk3.turi.hMc", "sk4.turi.hMc", "@st23ebigetmc#1",
                  "@st23ebigetmc#2", "@st23ebigetmc#3", "@st23openermc", "gyo1.hMc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage23, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
