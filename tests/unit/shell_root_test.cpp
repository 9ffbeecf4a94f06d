// The root scene over a whole run: the start-up, the interstitial cadence, the back
// key, the cross-promotion window and the ending.

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/music.h"
#include "shell/root.h"
#include "shell/services/vosk_ad_sdk.h"
#include "shell/services/vosk_game_sdk.h"
#include "shell/save_keys.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

using Ops = std::vector<std::string>;

// Runs the root scene from the splash onwards on the fake device and judges it by the extension
// calls, the sounds and the saved values it leaves behind. Most tests go through the start-up to
// the title first, then jump to a screen and mark the recorder, so that later checks see only what
// followed. Statuses reported by an extension stand for the answers of the advertising and store
// services. Values are read both from the open save and from the raw storage, which differ until a
// flush.
TEST(ShellRoot, TheStartUpRunsOnceInItsOrderAndResetsTheCountWithoutAFlush) {
    Device d;
    // Placed in the storage before the launch, as if an earlier run had left a count of 7.
    d.storage.saved["test.hollowmere"][std::string(shell::keys::kCountTimes)] = std::int64_t{7};
    d.toTitle();
    ASSERT_EQ(d.root().currentLabel(), "home");
    EXPECT_EQ(ops(d.extensions),
              (Ops{"UMAnalyticsActivate", "initADSDK", "sdkListener", "showSplash", "loadVideo"}));
    EXPECT_EQ(d.extensions.calls()[1].args, (std::vector<rt::ExtArg>{"1234567890"}));
    EXPECT_EQ(d.extensions.calls()[3].args, (std::vector<rt::ExtArg>{"1234567890", "1000000000001"}));
    EXPECT_EQ(d.extensions.calls()[4].args, (std::vector<rt::ExtArg>{"1234567890", "1000000000004"}));
    // The default of -1 tells a count that was reset to 0 from one that is missing.
    EXPECT_EQ(d.save().intOr(shell::keys::kCountTimes, -1), 0);
    EXPECT_EQ(std::get<std::int64_t>(d.storage.saved["test.hollowmere"].at("countTimes")), 7)
        << "the reset reaches the disk with the next flush, not its own";
    EXPECT_TRUE(d.audio.ambient());
    // Almost ten seconds of frames at 33 ms each, long enough for a repeated start-up step to
    // show.
    d.tick(300);
    EXPECT_EQ(d.extensions.calls().size(), 5u) << "nothing of the start-up repeats";
}

TEST(ShellRoot, TheSplashCountsDeviceTimeSoAClockSetBackProlongsIt) {
    struct Case {
        const char* what;
        std::int64_t jumpMs;  // applied once, 30 frames into the splash
        int frames;           // frames until the root leaves the splash
    };
    // 33 ms a frame: 3003 ms after 91 frames.
    const Case cases[] = {{"steady", 0, 91}, {"set back 990 ms", -990, 121}, {"moved on 990 ms", 990, 61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Device d;
        d.launch();
        int frames = 0;
        // The limit of 500 ends the loop if the splash never does, and the count below then fails.
        while (d.root().currentFrame() == 1 && frames < 500) {
            // The jump comes after 30 ticks. 990 ms is 30 frames of 33 ms, so setting the clock
            // back gives 91 + 30 = 121 frames and moving it on gives 91 - 30 = 61.
            if (frames == 30) d.clock.advance(c.jumpMs);
            d.tick();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST(ShellRoot, EachCalljavatestAsksForTheBannerAndStartsTheStoreService) {
    Device d;
    d.toTitle();
    d.extensions.mark();
    d.report(shell::VoskADSDK::EXTENSION_ID, "calljavatest");
    // Sent twice on purpose: the pair of calls has to come again, with no guard for a service
    // already started.
    d.report(shell::VoskADSDK::EXTENSION_ID, "calljavatest");
    EXPECT_EQ(ops(d.extensions), (Ops{"showBanner", "initGameSDK", "showBanner", "initGameSDK"}));
    EXPECT_EQ(d.extensions.calls()[0].args, (std::vector<rt::ExtArg>{"1234567890", "1000000000002"}));
    EXPECT_EQ(d.extensions.calls()[1].args,
              (std::vector<rt::ExtArg>{"7654321", "0123456789abcdef0123456789abcdef"}));
}

TEST(ShellRoot, NoLogLineHoldsTheStoreKeyAndAMissingIdentifierIsNamed) {
    Device d;
    const std::string key = d.settings.get("store.appKey");
    d.settings.set("ad.bannerId", "");
    d.toTitle();
    d.report(shell::VoskADSDK::EXTENSION_ID, "calljavatest");
    // Makes sure the call that carries the key has really happened; without it the search of the
    // log would prove nothing.
    ASSERT_EQ(d.extensions.calls().back().op, "initGameSDK");
    for (const auto& line : d.log.lines()) EXPECT_EQ(line.find(key), std::string::npos) << line;
    EXPECT_NE(std::find(d.log.lines().begin(), d.log.lines().end(), "setting ad.bannerId is not set"),
              d.log.lines().end());
}

TEST(ShellRoot, TheFifthCountedResultBringsTheInterstitialOnTheNextFrameOnAnyScreen) {
    for (const char* screen : {"home", "select", "st7"}) {
        SCOPED_TRACE(screen);
        Device d;
        d.toTitle();
        d.root().gotoAndStop(screen);
        d.extensions.mark();
        rt::Store& so = d.save();
        // Leaves the count at 4, one short of the interstitial.
        for (int i = 0; i < 4; ++i) shell::countResult(so);
        d.tick(3);
        EXPECT_TRUE(d.extensions.calls().empty()) << "four results change nothing";
        shell::countResult(so);
        // Counting a result calls no extension by itself; the root notices the full count when a
        // frame runs.
        EXPECT_TRUE(d.extensions.calls().empty());
        d.tick(2);  // frame-exact timing is the scenario's: there a frame script counts
        ASSERT_EQ(ops(d.extensions), Ops{"showInterstitial"});
        EXPECT_EQ(d.extensions.calls()[0].args, (std::vector<rt::ExtArg>{"1234567890", "1000000000003"}));
        EXPECT_EQ(so.intOr(shell::keys::kCountTimes, -1), 0);
        // Unlike the reset at the start-up, this one is already in the storage, so a restart would
        // not find the old five.
        EXPECT_EQ(std::get<std::int64_t>(d.storage.saved["test.hollowmere"].at("countTimes")), 0);
        d.tick(3);
        EXPECT_EQ(d.extensions.calls().size(), 1u) << "the count starts again from 0";
    }
}

TEST(ShellRoot, TheBackKeyAsksForTheExitConfirmationFromTheStartUpOn) {
    Device d;
    d.launch();
    EXPECT_FALSE(d.stage->raiseApp(rt::AppEventType::BackKey)) << "not handled during the splash";
    // This launches again on a new stage, so the key pressed during the splash belongs to a run
    // that is gone.
    d.toTitle();
    for (const char* screen : {"home", "select", "st25", "end"}) {
        SCOPED_TRACE(screen);
        d.root().gotoAndStop(screen);
        d.extensions.mark();
        EXPECT_TRUE(d.stage->raiseApp(rt::AppEventType::BackKey));
        EXPECT_EQ(ops(d.extensions), Ops{"sdkExit"});
        EXPECT_EQ(d.root().currentLabel(), screen) << "the back key never moves between screens";
        // The key only puts the question. The application quits when the store service answers
        // with "exitSuccess", as reported below.
        EXPECT_FALSE(d.system.quitAsked());
    }
    d.report(shell::VoskGameSDK::EXTENSION_ID, "exitSuccess");
    EXPECT_TRUE(d.system.quitAsked());
}

TEST(ShellRoot, TheCrossPromotionWindowOpensAndClosesAtTheFirstTitleOfARunOnly) {
    Device d;
    d.toTitle();
    auto* root = dynamic_cast<shell::RootClip*>(&d.root());
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->opf) << "the window has opened once";
    rt::Clip* cm = root->child("cm");
    ASSERT_TRUE(cm);
    EXPECT_EQ(cm->currentFrame(), 1) << "and closed again: it never shows";
    EXPECT_EQ(cm->child("cmwind_btn"), nullptr);
    // Leaves the title and comes back, since a second visit is what could open the window again.
    root->gotoAndStop("select");
    root->gotoAndStop("home");
    EXPECT_EQ(root->child("cm")->currentFrame(), 1);
    EXPECT_TRUE(d.system.opened().empty()) << "the page is never loaded";
}

TEST(ShellRoot, TheMusicStartsWithTheFirstTitleAndSurvivesEveryScreenChange) {
    Device d;
    d.launch();
    // The splash ends after 91 frames of 33 ms, so 95 frames reach just past it, into the
    // start-up.
    d.tick(95);
    EXPECT_FALSE(d.audio.musicLoaded()) << "no music during the splash and the start-up";
    d.toTitle();
    rt::Clip* music = d.root().child("bgmc");
    ASSERT_TRUE(music);
    for (const char* screen : {"select", "album", "st1", "st2", "end", "home"}) {
        d.root().gotoAndStop(screen);
        // Compares the pointer, not just the name: a clip built anew under the same name would
        // fail here and would have started its music over.
        EXPECT_EQ(d.root().child("bgmc"), music) << screen;
    }
    EXPECT_EQ(d.audio.playbacksStarted(), 1);
}

TEST(ShellRoot, TheEndingSoundsAtFrames66And425AndHoldsItsLastFrame) {
    Device d;
    d.toTitle();
    d.root().childAs<shell::MusicClip>("bgmc")->gotoAndStop(2);  // as stage 25's ending leaves it
    d.root().gotoAndStop("end");
    rt::Clip* ending = d.root().child("ending");
    ASSERT_TRUE(ending);
    d.audio.mark();
    while (ending->currentFrame() < 65) d.tick();
    EXPECT_EQ(d.audio.playCount("endSE"), 0);
    // Stopping the loop at frame 65 makes this single tick the one that enters frame 66, so the
    // sound is tied to that exact frame. The same is done with 424 and 425.
    d.tick();
    EXPECT_EQ(ending->currentFrame(), 66);
    EXPECT_EQ(d.audio.playCount("endSE"), 1);
    while (ending->currentFrame() < 424) d.tick();
    EXPECT_EQ(d.audio.playCount("shakinSE"), 0);
    d.tick();
    EXPECT_EQ(d.audio.playCount("shakinSE"), 1);
    // Sixty more frames would show an ending that loops or sounds again; frame and counts have to
    // stay as they are.
    d.tick(60);
    EXPECT_EQ(ending->currentFrame(), 425);
    EXPECT_EQ(d.audio.playCount("endSE"), 1);
    EXPECT_EQ(d.audio.playCount("shakinSE"), 1);
}

TEST(ShellRoot, TheEndingsCloseButtonStartsTheMusicOverAndShowsTheTitle) {
    Device d;
    d.toTitle();
    // Set after the title has started the music at its normal volume, so the 0 checked at the end
    // can only come from a new reading.
    d.save().setBool(shell::keys::kSoundOff, true);
    d.root().childAs<shell::MusicClip>("bgmc")->gotoAndStop(2);
    d.save().setBool(shell::keys::kEndingSeen, true);
    d.root().gotoAndStop("end");
    d.tick(10);
    rt::Clip* close = d.root().find("ending.closeBtn");
    ASSERT_TRUE(close);
    // Worked out before the press, because the press itself leaves the ending and the button's
    // screen with it.
    rt::Point at = close->bounds().centre();
    d.audio.mark();
    d.stage->pointerDown(0, at);
    EXPECT_EQ(d.root().currentLabel(), "home");
    EXPECT_EQ(d.audio.playCount("ClickSE"), 1);
    EXPECT_TRUE(d.audio.musicPlaying());
    // The first playback began at the title on the way in, the second with this press.
    EXPECT_EQ(d.audio.playbacksStarted(), 2);
    EXPECT_FLOAT_EQ(d.audio.volume(), 0.0f) << "the volume is read anew: muted";
    // Frame 2 is the badge for an ending already seen, which the flag set above brings about.
    EXPECT_EQ(d.root().find("title.badge")->currentFrame(), 2);
    d.stage->pointerUp(0, at);
}

}  // namespace
}  // namespace shell_test
