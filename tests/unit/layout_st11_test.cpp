// Stage 11: the man (both items' only target) in every frame, the guest and his hand,
// the five givers, two of them inside the cupboard.
#include "tests/unit/stage_layout.h"

namespace {

const layoutcheck::Row kRows[] = {{
    .name = "Stage11",
    .stage = 11,
    .objects = {{"aka", "aka", {1, 2, 3, 4}}, {"kyaku.hMc"}, {"kyaku", "kyaku", {1, 2, 3}},
                {"match1"}, {"match2"}, {"water1"},
                {"cupboard.match3"}, {"cupboard.water2"}},
    .disjoint = {{"aka", "kyaku", "match1", "match2", "water1",
                  "cupboard.match3", "cupboard.water2", "muki"}},
}};

INSTANTIATE_TEST_SUITE_P(Stage11, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);

}  // namespace
