// Headless services: the virtual clock, the network simulator's reporting rules and the
// extension recorder, which the scenario runner and its scripts rely on.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"

using namespace platform::headless;

// Each expected time is the total frame time rounded down, not a sum of rounded frames. At 30 fps,
// three frames give 100 ms, where adding 33 three times would give 99, and 3001 frames give
// 100033. At 60 fps, 61 frames make 1016.67, so 1016.
TEST(VirtualClock, FramesAddUpWithoutDrift) {
    struct Case {
        int rate;
        int frames;
        std::int64_t ms;
    };
    const Case cases[] = {{30, 1, 33}, {30, 2, 66}, {30, 3, 100}, {30, 90, 3000}, {30, 3001, 100033}, {60, 61, 1016}};
    for (const auto& c : cases) {
        VirtualClock clock(c.rate);
        for (int i = 0; i < c.frames; ++i) clock.frameShown();
        EXPECT_EQ(clock.nowMs() - VirtualClock::kEpochMs, c.ms) << c.rate << " fps, " << c.frames << " frames";
    }
    // The second argument replaces kEpochMs as the starting time. Manual advances and frame time
    // add up: 5000 + 250 + 33 = 5283.
    VirtualClock clock(30, 5000);
    clock.advance(250);
    clock.frameShown();
    EXPECT_EQ(clock.nowMs(), 5283);
}

// With std::nullopt the network starts in an unknown state, so a monitor started now has nothing
// to report even after a drain. Its first report waits for set().
TEST(SimulatedNetwork, MonitorsReportTheFirstSettledProbeAndThenOnlyChanges) {
    rt::Mailbox mailbox;
    SimulatedNetwork network(mailbox, std::nullopt);
    auto early = network.startMonitor("http://a.example");
    std::vector<std::string> heard;
    early->onStatus([&] { heard.push_back(std::string("early:") + (early->available() ? "up" : "down")); });
    mailbox.drain();
    EXPECT_TRUE(heard.empty()) << "nothing said about the network yet";

    network.set(true);
    network.set(true);  // no change: no second report
    mailbox.drain();
    // This monitor starts when the state is already known, yet it still gets a first report of its
    // own. That report waits in the mailbox, so available() stays false until the drain.
    auto late = network.startMonitor("http://a.example");
    late->onStatus([&] { heard.push_back(std::string("late:") + (late->available() ? "up" : "down")); });
    EXPECT_FALSE(late->available()) << "not settled before its report is delivered";
    mailbox.drain();
    network.set(false);
    mailbox.drain();
    // Within one change the monitors are told in the order they were started, which is why
    // early:down comes before late:down.
    EXPECT_EQ(heard, (std::vector<std::string>{"early:up", "late:up", "early:down", "late:down"}));
    EXPECT_EQ(network.probed(), (std::vector<std::string>{"http://a.example", "http://a.example"}));
}

// An argument of std::nullopt must be recorded as one null argument. It differs from a call with
// no arguments, whose list is empty.
TEST(RecordingExtensions, CallsKeepNullArgumentsAndStatusesArriveThroughTheMailbox) {
    rt::Mailbox mailbox;
    RecordingExtensions ext(mailbox);
    std::vector<std::string> heard;
    ext.addStatusListener("ad", [&](const std::string& code, const std::string& level) { heard.push_back(code + "/" + level); });
    ext.call("ad", "showVideo", {std::nullopt});
    ext.call("ad", "UMAnalyticsActivate", {});
    ASSERT_EQ(ext.calls().size(), 2u);
    EXPECT_EQ(ext.calls()[0].args, (std::vector<rt::ExtArg>{std::nullopt}));
    EXPECT_TRUE(ext.calls()[1].args.empty());

    ext.report("ad", "calljavatest", "ok");
    ext.report("store", "exitSuccess", "ok");  // nobody listens to the store
    EXPECT_TRUE(heard.empty()) << "delivered between frames, not inside the report";
    mailbox.drain();
    EXPECT_EQ(heard, (std::vector<std::string>{"calljavatest/ok"}));
    // mark() empties the record of calls, so a script can check just what was called after that
    // point.
    ext.mark();
    EXPECT_TRUE(ext.calls().empty());
}

// A play request without loaded music is not counted, while a second request during playback is:
// three calls, two playbacks started. Unloading also stops the music, and a volume above 1 is held
// at 1.
TEST(RecordingAudio, ExactlyOnePlaybackAndNothingWithoutMusic) {
    rt::Mailbox mailbox;
    VirtualClock clock(30);
    RecordingAudio audio(clock, mailbox);
    audio.playMusic(10);
    EXPECT_FALSE(audio.musicPlaying()) << "nothing loaded, nothing plays";
    ASSERT_TRUE(audio.loadMusic("bgm.mp3"));
    audio.playMusic(10);
    audio.playMusic(10);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.playbacksStarted(), 2);
    audio.unloadMusic();
    EXPECT_FALSE(audio.musicLoaded());
    EXPECT_FALSE(audio.musicPlaying());
    audio.setVolume(1.5f);
    EXPECT_EQ(audio.volume(), 1.0f);
}
