// Stage 13: Mum in every frame with the two girls and her hand, Dad's shoulders (both
// items' only target) in every frame.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage13",
    .stage = 13,
    .objects = {{"@st13anegetmc"}, {"@st13imogetmc"}, {"kata.hMc", "kata", {1, 2, 3, 4}},
                {"kata", "kata", {1, 2, 3, 4}}, {"dBox", "dBox", {1, 2, 3, 4}}, {"dBox.hMc", "dBox", {3}}},
    .disjoint = {{"dBox", "kata"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage13, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
