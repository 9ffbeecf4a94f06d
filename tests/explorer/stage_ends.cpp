#include "tests/explorer/stage_ends.h"

#include <map>

namespace explorer {

const StageEnds& endsOf(int stage) {
    static const std::map<int, StageEnds> table = {
        {1, {{1, 2, 3}, {}}},
        {2, {{4}, {}}},
        {3, {{5}, {}}},
        {4, {{6}, {}}},
        {5, {{7}, {}}},
        {6, {{5}, {}}},
        {7, {{25, 28}, {}}},
        {8, {{8, 9, 24}, {}}},
        {9, {{10}, {}}},
        {10, {{11}, {}}},
        {11, {{12}, {}}},
        {12, {{13}, {}}},
        {13, {{11}, {}}},
        {14, {{14}, {}}},
        {15, {{15}, {}}},
        {16, {{4, 14, 15}, {}}},
        {17, {{17}, {}}},
        {18, {{18}, {}}},
        {19, {{29}, {}}},
        {20, {{19}, {}}},
        {21, {{16, 20, 21}, {}}},
        {22, {{22, 23}, {}}},
        {23, {{}, {}}},
        {24, {{}, {}}},
        {25, {{26, 27}, {}}},
    };
    static const StageEnds none;
    auto it = table.find(stage);
    return it == table.end() ? none : it->second;
}

Bounds boundsOf(int stage) {
    Bounds b;
    // Stage 22's win takes two crabs through two boxes: sixteen actions, past the
    // states of every other stage.
    if (stage == 22) b.states = 12000;
    return b;
}

}  // namespace explorer
