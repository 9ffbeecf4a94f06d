// The music clip: one playback at any time, paused and started over around leaving the
// application and the game-over panel, off (and deaf to Pause/unPause) at frame 2.

#include <gtest/gtest.h>

#include "shell/music.h"
#include "shell/save_keys.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

// Puts the music clip on a bare stage and follows it through the recording audio, which counts
// playbacks started and keeps the loops, the volume and the completion handler. The tests act as
// the outside world: they report the end of a playback, raise application events, switch frames
// and lift fingers. The number of playbacks started is the main evidence, since a needless restart
// would otherwise look the same as music that kept playing.
struct MusicBench {
    Device d;
    rt::Stage* st{nullptr};
    std::shared_ptr<shell::MusicClip> music;

    explicit MusicBench(bool muted = false) {
        st = &d.bare();
        // Written after the stage exists, because the save is opened through it, and before the
        // clip is added, because frame 1 reads the switch for its volume.
        if (muted) d.save().setBool(shell::keys::kSoundOff, true);
        music = st->createAs<shell::MusicClip>("bgmmc", "bgmc");
        st->top().addChild(music);  // frame 1: music on
    }
    void complete() {
        // A copy, so the function being run stays alive even if the clip registers a new handler
        // during the call.
        auto h = d.audio.onComplete;
        ASSERT_TRUE(h) << "nobody listens for the end of the music";
        h();
    }
};

TEST(ShellMusic, FrameOneStartsTenLoopsAndSetsTheVolumeFromTheMuteSwitch) {
    for (bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        MusicBench b(muted);
        EXPECT_TRUE(b.d.audio.musicPlaying());
        EXPECT_EQ(b.d.audio.playbacksStarted(), 1);
        EXPECT_EQ(b.d.audio.lastLoops, 10);
        // Muted music still plays, only at volume 0, so the playback count is 1 in both cases.
        EXPECT_FLOAT_EQ(b.d.audio.volume(), muted ? 0.0f : 0.4f);
    }
}

TEST(ShellMusic, ACompletedPlaybackStartsOverForEver) {
    MusicBench b;
    b.complete();
    b.complete();
    // One start from frame 1 and one for each of the two completions.
    EXPECT_EQ(b.d.audio.playbacksStarted(), 3);
    EXPECT_TRUE(b.d.audio.musicPlaying());
}

TEST(ShellMusic, LeavingAndResumingStopsAndStartsOverResumingAloneDoesNothing) {
    MusicBench b;
    b.st->raiseApp(rt::AppEventType::Activate);  // never left
    EXPECT_EQ(b.d.audio.playbacksStarted(), 1);
    b.st->raiseApp(rt::AppEventType::Deactivate);
    EXPECT_FALSE(b.d.audio.musicPlaying());
    EXPECT_FALSE(b.music->playing());
    b.st->raiseApp(rt::AppEventType::Activate);
    EXPECT_TRUE(b.d.audio.musicPlaying());
    EXPECT_EQ(b.d.audio.playbacksStarted(), 2);
    // The pause was already used up by the first return, so a second one must not start another
    // playback.
    b.st->raiseApp(rt::AppEventType::Activate);
    EXPECT_EQ(b.d.audio.playbacksStarted(), 2);
}

TEST(ShellMusic, AnEndReportedAfterThePauseDoesNotStartTheMusicAgain) {
    MusicBench b;
    auto lateEnd = b.d.audio.onComplete;  // already on its way when the music is paused
    b.music->Pause();
    ASSERT_TRUE(lateEnd);
    lateEnd();
    EXPECT_FALSE(b.d.audio.musicPlaying());
    EXPECT_EQ(b.d.audio.playbacksStarted(), 1);
}

TEST(ShellMusic, FrameTwoReleasesTheMusicAndPauseOrUnpauseThenChangeNothing) {
    MusicBench b;
    b.music->gotoAndStop(2);
    EXPECT_FALSE(b.d.audio.musicLoaded());
    EXPECT_FALSE(b.d.audio.musicPlaying());
    b.music->Pause();
    b.music->unPause();
    b.st->raiseApp(rt::AppEventType::Deactivate);
    b.st->raiseApp(rt::AppEventType::Activate);
    EXPECT_FALSE(b.d.audio.musicPlaying());
    EXPECT_EQ(b.d.audio.playbacksStarted(), 1);

    // Frame 1 again: a new load, the volume read anew.
    b.d.save().setBool(shell::keys::kSoundOff, true);
    b.music->gotoAndStop(1);
    EXPECT_TRUE(b.d.audio.musicLoaded());
    EXPECT_TRUE(b.d.audio.musicPlaying());
    EXPECT_EQ(b.d.audio.playbacksStarted(), 2);
    EXPECT_FLOAT_EQ(b.d.audio.volume(), 0.0f);
}

TEST(ShellMusic, EveryTouchEndShowsTheRippleWhereTheFingerWasLifted) {
    MusicBench b;
    // Pressed and lifted at different points, so the check can tell which of the two the ripple
    // takes.
    b.st->pointerDown(0, {100, 200});
    b.st->pointerUp(0, {120, 210});
    rt::Clip* ripple = b.music->child("pointMc");
    ASSERT_TRUE(ripple);
    EXPECT_FLOAT_EQ(ripple->x, 120);
    EXPECT_FLOAT_EQ(ripple->y, 210);
    EXPECT_EQ(ripple->currentFrame(), 2);
    // The ripple pointer from frame 1 is used again below, so the clip must keep that same child
    // across the frame change.
    b.music->gotoAndStop(2);  // music off: the ripple stays
    b.st->pointerDown(0, {300, 400});
    b.st->pointerUp(0, {300, 400});
    EXPECT_FLOAT_EQ(ripple->x, 300);
}

}  // namespace
}  // namespace shell_test
