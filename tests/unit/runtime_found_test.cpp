// A clip found once and kept is the one on the stage now: a frame change that rebuilds it
// is seen, and a clip that left is not handed out.
#include <gtest/gtest.h>

#include "tests/unit/runtime_fixture.h"

namespace rt::test {
namespace {

TEST(FoundClip, KeepsWhatItFoundUntilItLeavesAndThenFindsTheNewOne) {
    StageFixture f;
    Clip* holder = f.add("holder", "h");
    holder->gotoAndStop(2);
    FoundClip two;
    Clip* first = two.find(*holder, "two");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(two.find(*holder, "two"), first);
    holder->gotoAndStop(1);  // frame 1 holds no "two"
    EXPECT_EQ(two.find(*holder, "two"), nullptr);
    holder->gotoAndStop(2);  // built anew
    Clip* again = two.find(*holder, "two");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, holder->find("two"));
}

}  // namespace
}  // namespace rt::test
