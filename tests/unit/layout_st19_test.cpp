// Stage 19: the carrot's four targets (the troughs and the mouth in every body the horse
// shows), the three givers, the tail and the gate.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage19",
    .stage = 19,
    .objects = {{"t1.hMc"}, {"t2.hMc"}, {"t3.hMc"}, {"uma", "uma", {1, 2, 3, 4}},
                {"uma.body.kuti.hMc", "uma", {1, 2, 3, 4}}, {"@st19ninjinget1mc"}, {"@st19ninjinget2mc.hMc"},
                {"@st19ninjinget3mc"}, {"@st19trapmc"}, {"dBox", "dBox", {1, 2}}},
    .apart = {{"t1.hMc", "t2.hMc", "t3.hMc", "uma.body.kuti.hMc"}},
    // The mouth and the tail are touch areas over the horse's own picture, at its head and
    // at its back.
    .disjoint = {{"t1", "t2", "t3", "uma.body.kuti.hMc", "@st19ninjinget1mc", "@st19ninjinget2mc.hMc",
                  "@st19ninjinget3mc", "@st19trapmc", "dBox"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage19, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
