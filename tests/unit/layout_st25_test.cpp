// Stage 25: the head slots in every head, the box, the doll and dBox in every frame a
// rule shows, the trap.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage25",
    .stage = 25,
    .objects = {{"n1Mc.hMc", "n1Mc.hMc", {1, 2, 3, 4}}, {"n2Mc.hMc", "n2Mc.hMc", {1, 2, 3, 4}},
                {"n3Mc.hMc", "n3Mc.hMc", {1, 2, 3, 4}}, {"n1Mc.h2Mc"},
                {"yBox", "yBox", {1, 2, 3}}, {"doll.hMc"}, {"doll.h2Mc"}, {"doll", "doll", {1, 3, 4, 5}},
                {"dBox", "dBox", {1, 3, 4}}, {"dBox.hMc"}, {"trap"}},
    // One head item's targets; the doll's cut area and touch area (scissors aimed at the
    // one never meet the other); dBox and the trap side by side.
    .apart = {{"n1Mc.hMc", "n2Mc.hMc", "n3Mc.hMc"}, {"doll.hMc", "doll.h2Mc"}, {"dBox", "trap"}},
    .disjoint = {{"n1Mc.h2Mc", "yBox", "doll.h2Mc", "dBox.hMc", "trap"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage25, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
