// Stage 15: the five places that take one thing each, the scooter, the muscle man and
// the five givers.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage15",
    .stage = 15,
    .objects = {{"p1.hMc"}, {"p2.hMc"}, {"p3.hMc"}, {"p4.hMc"}, {"p5.hMc"}, {"dBox", "dBox", {1, 2}}, {"muki"},
                {"@st15p1getmc"}, {"@st15p2getmc"}, {"@st15p3getmc"}, {"@st15p4getmc"}, {"@st15p5getmc"}},
    // Each item has one place; the places lie apart all the same, so a drop aimed at one
    // never lands on another.
    .apart = {{"p1.hMc", "p2.hMc", "p3.hMc", "p4.hMc", "p5.hMc"}},
    .disjoint = {{"p1", "p2", "p3", "p4", "p5", "dBox", "muki", "yakuza", "@st15p1getmc", "@st15p2getmc",
                  "@st15p3getmc", "@st15p4getmc", "@st15p5getmc"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage15, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
