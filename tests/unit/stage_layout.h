#pragma once
// The layout check that every stage's rows run: where a stage puts its objects must let
// its rules work.
//
//   * every object a rule needs (an item target, a touch area, a giver), in every frame
//     a rule can show it in, lies wholly in one view clear of the host's controls: the
//     view arrows, the menu button, the bar and the item window's close button;
//   * in every view where it shows at all, no arrow or menu button covers any of it, so
//     its caption can always be read;
//   * the targets of one item lie at least an item's width apart, so a drop meets the
//     target it was aimed at and no other;
//   * touchable things that the stage does not put one inside the other never overlap.
//
// A stage adds its rows in tests/unit/layout_stNN_test.cpp:
//
//     const layoutcheck::Row kRows[] = {{.name = "Stage02", .stage = 2, .objects = {...}}};
//     INSTANTIATE_TEST_SUITE_P(Stage02, StageLayout, ::testing::ValuesIn(kRows), layoutcheck::rowName);
//
// Positions are measured on the scene alone, at its start of play, in scene coordinates.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace layoutcheck {

/// An object at `path` (from the scene; `@cls` names the first clip of that class below
/// the path so far and `@cls#K` the K-th, for the objects a stage leaves unnamed); when `showPath` is set, it is measured with
/// that clip sent to each of `frames` in turn (a box that opens, a slot that changes).
struct Object {
    std::string path;
    std::string showPath{};
    std::vector<int> frames{};
};

struct Row {
    std::string name;   ///< the test's name: letters and digits
    int stage{1};
    std::vector<Object> objects;
    /// Groups whose members lie pairwise at least an item's width apart (one item's targets).
    std::vector<std::vector<std::string>> apart{};
    /// Groups whose members never overlap (touch areas with different outcomes).
    std::vector<std::vector<std::string>> disjoint{};
};

inline void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

inline std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

}  // namespace layoutcheck

class StageLayout : public ::testing::TestWithParam<layoutcheck::Row> {};
