// The desktop loop presents exactly one picture per displayed frame while a screen stands
// still, however often input wakes it between frames, and one more when the window's
// picture was lost. The loop is the one main runs (input, ticks, draw, wait), on a
// counter that the test moves.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/desktop/frame_pacer.h"

namespace {

constexpr std::uint64_t kPeriod = 33'333;  // counter units per displayed frame (30 Hz in µs)

struct LoopRun {
    int ticks{0};
    int presents{0};
};

/// Runs the loop until `frames` displayed frames have ticked. Each wait ends early,
/// after `wakeEvery` units, as input arriving would end it (0: the wait lasts to the
/// next frame); `lostAt`: the tick after which the window's picture is lost (or -1).
LoopRun runLoop(int frames, std::uint64_t wakeEvery, int lostAt = -1) {
    std::uint64_t now = 1'000'000;
    platform::desktop::FramePacer pacer(kPeriod, now);
    LoopRun run;
    while (run.ticks < frames) {
        if (run.ticks == lostAt) {
            pacer.pictureLost();
            lostAt = -1;
        }
        while (run.ticks < frames && pacer.frameDue(now)) ++run.ticks;
        if (pacer.takeDraw()) ++run.presents;
        std::uint64_t left = pacer.untilNext(now);
        now += wakeEvery > 0 && wakeEvery < left ? wakeEvery : left;
    }
    return run;
}

TEST(DrawingPacer, OnePresentPerDisplayedFrame) {
    struct Case {
        const char* what;
        std::uint64_t wakeEvery;
        int lostAt;
        int presents;
    };
    for (const Case& c : {Case{"asleep until each frame", 0, -1, 300},
                          Case{"woken by input 20 times a frame", kPeriod / 20, -1, 300},
                          Case{"woken just short of each frame", kPeriod - 1, -1, 300},
                          Case{"picture lost once between frames", kPeriod / 3, 120, 301}}) {
        SCOPED_TRACE(c.what);
        LoopRun run = runLoop(300, c.wakeEvery, c.lostAt);
        EXPECT_EQ(run.ticks, 300);
        EXPECT_EQ(run.presents, c.presents);
    }
}

TEST(DrawingPacer, FarBehindSkipsAheadInsteadOfRacing) {
    platform::desktop::FramePacer pacer(kPeriod, 0);
    int due = 0;
    while (pacer.frameDue(100 * kPeriod)) ++due;  // the window was dragged for 100 frames
    EXPECT_LE(due, 6);
    EXPECT_TRUE(pacer.takeDraw());
    EXPECT_FALSE(pacer.takeDraw());
    EXPECT_GT(pacer.untilNext(100 * kPeriod), 0u);
}

}  // namespace
