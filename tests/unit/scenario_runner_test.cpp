// The scenario runner, played on a small game of its own: a splash timed by the clock,
// a host with four views and an inventory, a button that sounds, calls, saves and opens
// a link, a lamp that follows a network monitor, a card to drag, music that stops while
// the application is left, and a back key that asks the store service before quitting.
// Each case is a script and the line it must fail at (0: it must pass).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/extension_ids.h"
#include "platform/runner/runner.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "tests/unit/platform_vfs_shim.h"

namespace fs = std::filesystem;
using namespace platform::runner;

namespace {

// Each frame from 1 to `frames` gets the same touchable box, so a clip can be hit in whichever
// frame it shows. The default box is 60 by 60 and centred on the clip's origin, so the clip's x
// and y are also the middle of its touch area.
rt::ClipDef def(std::string name, int frames, rt::Rect box = {-30, -30, 60, 60}) {
    rt::ClipDef d;
    d.name = std::move(name);
    d.frames = frames;
    for (int f = 1; f <= frames; ++f) {
        rt::Look l;
        l.rect = box;
        l.hit = true;
        d.looks[f] = l;
    }
    return d;
}

rt::Services& sv(rt::Clip& c) { return c.stage().services(); }
// The store is opened under the app id the system service reports, which the fixture sets through
// the "appId" setting.
rt::Store& store(rt::Clip& c) { return c.stage().openStore(sv(c).system->appId()); }

// Four views on one wide background. An arrow changes `stflag` by one and showView lays everything
// out from that number alone, so the position and the arrows cannot disagree. Nothing clamps
// `stflag`: it stays within 1 to 4 because the arrow that would leave the range is hidden.
class TestHost : public rt::Clip {
public:
    int stflag{1};
    // Grows by one entry per click on TestButton, which pushes into it directly; `inspect` only
    // reads it.
    std::vector<std::string> items;

    // Gives scripts a view of the fields as text. An unknown name gives nullopt, which stays
    // distinct from the empty string of an inventory without items.
    std::optional<std::string> inspect(std::string_view field) const override {
        if (field == "stflag") return std::to_string(stflag);
        if (field == "itemMcList") {
            std::string s;
            // The space goes before an item and only once `s` holds something, so two items "a"
            // and "b" read "a b" with no space at either end.
            for (const auto& i : items) s += (s.empty() ? "" : " ") + i;
            return s;
        }
        return std::nullopt;
    }

protected:
    void onFrame(int frame) override {
        // Listeners are attached on frame 1 only. The results of `child` are used without a check,
        // so the host's definition has to place `bg`, `leftBtn` and `rightBtn` from frame 1 on.
        if (frame != 1) return;
        for (const char* arrow : {"leftBtn", "rightBtn"}) {
            // The name goes through std::string because == between two char pointers would compare
            // addresses, not text.
            int step = std::string(arrow) == "leftBtn" ? -1 : 1;
            // `step` is captured by value: it is a local of this loop pass and is gone by the time
            // the arrow is touched.
            child(arrow)->listen(rt::EventType::TouchEnd, "arrow", [this, step](const rt::InputEvent&) {
                stflag += step;
                showView();
            });
        }
        showView();
    }

private:
    void showView() {
        // Views lie 600 units apart. View 3 puts the background at -600 * 2 = -1200, which brings
        // the thing at 1500 to 300 on the screen.
        child("bg")->x = -600.0f * static_cast<float>(stflag - 1);
        child("leftBtn")->visible = stflag > 1;
        child("rightBtn")->visible = stflag < 4;
    }
};

// Each event has a sound of its own, so a script can tell which ones arrived. A tap gives both
// ClickSE and truSE, a release of a touch that began elsewhere gives only truSE, and moving off
// while pressed gives ikaSE.
class TestButton : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 1) return;
        listen(rt::EventType::Click, "click", [this](const rt::InputEvent&) {
            sv(*this).audio->playEffect("ClickSE");
            // The single nullopt argument is what scripts match as "with null"; it differs from a
            // call with no arguments, which is why "called showVideo with" followed by nothing
            // fails.
            sv(*this).extensions->call(platform::kAdExtension, "showVideo", {std::nullopt});
            sv(*this).system->openUrl(sv(*this).settings->get("link.store"));
            // This address is here to be refused: the script that looks for it must fail, with the
            // store link as the only address listed as opened.
            sv(*this).system->openUrl("file:///etc/passwd");
            auto& s = store(*this);
            // A missing "taps" counts as 0, so the first click stores 1.
            s.setInt("taps", s.intOr("taps") + 1);
            s.flush();
            // Set after the flush on purpose, so the value is in the store but not on the disk.
            // The scripts use it to tell "store" from "disk" and to show that a relaunch loses it;
            // moving it above the flush would break both.
            s.setBool("unflushed", true);
            // The button and the host are siblings under the root, so the way goes up one level
            // and down to "game". A missing child or one of another class both end as a null
            // pointer here, and the item is skipped.
            if (auto* host = dynamic_cast<TestHost*>(up(1)->child("game"))) host->items.push_back("ninjinmc");
        });
        listen(rt::EventType::TouchEnd, "touchEnd", [this](const rt::InputEvent&) {
            sv(*this).audio->playEffect("truSE");
        });
        listen(rt::EventType::RollOut, "rollOut", [this](const rt::InputEvent&) {
            sv(*this).audio->playEffect("ikaSE");
        });
    }
};

// The drag is bound to the touch that pressed the card: the id from the press starts it and the id
// from the release ends it.
class TestCard : public rt::Clip {
protected:
    void onFrame(int frame) override {
        if (frame != 1) return;
        listen(rt::EventType::MouseDown, "down", [this](const rt::InputEvent& e) { stage().startDrag(*this, e.touchId); });
        listen(rt::EventType::MouseUp, "up", [this](const rt::InputEvent& e) { stage().stopDrag(e.touchId); });
    }
};

// Frame 1 is the splash: 3000 ms on the clock, then "home", where everything starts.
class TestRoot : public rt::Clip {
public:
    // Kept as a member because the status callback reads it again on each report, long after
    // onFrame has returned.
    std::shared_ptr<rt::NetworkMonitor> monitor;

protected:
    // Frame 1 waits and frame 2 sets up music, network, application events and the store's
    // listener. Frame 3 does nothing of its own. Nothing here guards against entering frame 2
    // twice in a run, which would register all of it again.
    void onFrame(int frame) override {
        if (frame == 1) {
            std::int64_t start = sv(*this).clock->nowMs();
            stage().onEnterFrame(*this, "splash", [this, start] {
                // The wait is measured on the clock but checked only when a frame is played. So
                // "clock +3000" alone does not leave the splash, while one frame after it does;
                // exactly 3000 ms is enough.
                if (sv(*this).clock->nowMs() - start < 3000) return;
                // The handler is removed before the jump, or each later frame would send the root
                // to "home" again.
                stage().offEnterFrame(*this, "splash");
                gotoAndStop("home");
            });
        }
        if (frame != 2) return;
        auto& audio = *sv(*this).audio;
        audio.loadMusic("bgm.mp3");
        audio.setVolume(0.4f);
        // Ten loops; the music test below multiplies the track's length by the same ten.
        audio.playMusic(10);
        monitor = sv(*this).network->startMonitor(sv(*this).settings->get("probe.url"));
        monitor->onStatus([this] {
            // The lamp stays on frame 1 until the first report, then shows 2 for available and 3
            // for not available. The state is read from the monitor when the report comes, not
            // captured beforehand. The lookup is checked because the lamp is placed only in frames
            // 2 and 3.
            if (auto* lamp = child("lamp")) lamp->gotoAndStop(monitor->available() ? 2 : 3);
        });
        stage().onApp(rt::AppEventType::Deactivate, *this, "pause", [this](rt::AppEvent&) { sv(*this).audio->stopMusic(); });
        // Coming back asks for ten loops anew; the number of loops already played is not kept.
        stage().onApp(rt::AppEventType::Activate, *this, "resume", [this](rt::AppEvent&) { sv(*this).audio->playMusic(10); });
        // The back key only asks: it calls sdkExit and prevents the default action. Quitting waits
        // for the "exitSuccess" status handled below, so a script that presses back and sends no
        // status must find that no quit was asked for.
        stage().onApp(rt::AppEventType::BackKey, *this, "back", [this](rt::AppEvent& e) {
            sv(*this).extensions->call(platform::kStoreExtension, "sdkExit", {std::nullopt});
            e.preventDefault();
        });
        sv(*this).extensions->addStatusListener(platform::kStoreExtension, [this](const std::string& code, const std::string&) {
            if (code == "exitSuccess") sv(*this).system->quit();
        });
    }
};

// Built once on first use and shared by each runner in this file. It holds definitions only and is
// const, so one script cannot change the clips of the next.
const rt::Registry& testRegistry() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        r.add(def("testboxmc", 1));
        r.add(def("testlampmc", 3));
        r.add(def("testarrowmc", 1));
        r.add<TestButton>(def("testbuttonmc", 1, {-50, -30, 100, 60}));
        r.add<TestCard>(def("testcardmc", 1, {-40, -40, 80, 80}));
        rt::ClipDef scene = def("testscenemc", 1, {0, 0, 2400, 900});
        // The background covers 2400 by 900 units. Without this it would be touchable itself, not
        // just the clips on it.
        scene.looks[1].hit = false;
        // A placement reads name, class, first frame, last frame, x, y.
        scene.placements = {{"thing", "testboxmc", 1, 1, 1500, 300}};
        r.add(scene);
        rt::ClipDef host = def("testhostmc", 1, {0, 0, 0, 0});
        host.placements = {{"bg", "testscenemc", 1, 1, 0, 0},
                           {"leftBtn", "testarrowmc", 1, 1, 40, 1000},
                           {"rightBtn", "testarrowmc", 1, 1, 600, 1000}};
        r.add<TestHost>(host);
        rt::ClipDef root = def("rootmc", 3, {0, 0, 0, 0});
        root.labels = {{"home", 2}, {"play", 3}};
        // Everything is placed in frames 2 to 3, so during the splash the root has no children and
        // a path such as `lamp` fails. `far` at x 900 lies off the screen for the tap that must
        // fail. Three clips are of class testboxmc, and the scripts number them level by level:
        // `far` at 900 comes first, and `thing`, two levels deeper, is #3 at 1500 although `game`
        // is placed before `far`.
        root.placements = {{"game", "testhostmc", 2, 3, 0, 0},     {"btn", "testbuttonmc", 2, 3, 100, 100},
                           {"far", "testboxmc", 2, 3, 900, 100},   {"lamp", "testlampmc", 2, 3, 320, 200},
                           {"card", "testcardmc", 2, 3, 300, 700}, {"target", "testboxmc", 2, 3, 500, 500}};
        r.add<TestRoot>(root);
        return r;
    }();
    return registry;
}

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = platform::runner::freshTempDir("hm-runner").string();
        // An empty path means that no directory could be made; ASSERT then leaves SetUp before any
        // setting is filled in.
        ASSERT_FALSE(pattern.empty());
        dir = pattern;
        settings.set("appId", "com.example.runner");
        settings.set("probe.url", "http://www.example.org");
        settings.set("link.store", "https://store.example/app");
        // The secret of the masking test: messages must show this setting's name in place of its
        // value.
        settings.set("store.appKey", "0123456789abcdef0123456789abcdef");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs one script on a runner of its own, so nothing in memory passes from one script to the
    // next. What lies in `dir` does pass on unless the caller clears it. A parse error is reported
    // with EXPECT because ASSERT works only in functions returning void.
    Outcome play(const std::string& text) {
        Parsed parsed = parseScenario(text);
        EXPECT_FALSE(parsed.error) << parsed.error->message;
        ScenarioRunner runner(testRegistry(), settings, Options{dir, "rootmc", false});
        return runner.run(parsed.script);
    }

    fs::path dir;
    rt::Settings settings;
};

const char* kHome = "launch\nuntil root home within 100\n";

struct Case {
    const char* name;
    std::string script;
    int failsAt;           ///< 0: the script passes
    const char* found{""};  ///< part of the message of the failed line
};

}  // namespace

// The cases come in pairs where it matters: a rule that holds and the nearest script that must
// fail. In the long tap case, "mark" starts the record afresh, so "not-played ClickSE" passes
// after it although the sound was played before.
TEST_F(Runner, Scripts) {
    const Case cases[] = {
        {"the splash waits out the clock", "launch\nexpect music off\nframes 89\nexpect root home\n", 4,
         "shows frame 1"},
        {"until follows the clock", std::string(kHome) + "expect root home\nexpect music playing\nexpect volume 0.4\n", 0},
        {"clock moves without frames", "launch\nclock +3000\nframes 1\nexpect root home\n", 0},
        {"until gives up", "launch\nuntil root home within 10\n", 2, "not reached within 10 frames"},
        {"until on a path not there yet", "launch\nuntil lamp frame 1 within 5\n", 2, "has no child 'lamp'"},
        {"a tap records sound, calls, links and saves",
         std::string(kHome) +
             "tap btn\nexpect played ClickSE 1\nexpect played truSE\nexpect called showVideo with null\n"
             "expect called showVideo with *\nexpect calls showVideo\nexpect opened https://store.example\n"
             "expect store taps 1\nexpect disk taps 1\nexpect store unflushed true\nexpect disk unflushed absent\n"
             "expect items ninjinmc\n"
             "mark\nexpect not-played ClickSE\nexpect calls\nexpect not-called showVideo\n",
         0},
        {"only web addresses are opened", std::string(kHome) + "tap btn\nexpect opened file:\n", 4, "opened: https://store.example/app"},
        {"played counts exactly", std::string(kHome) + "tap btn\ntap btn\nexpect played ClickSE 1\n", 5, "played 2 times"},
        {"called with the wrong arguments", std::string(kHome) + "tap btn\nexpect called showVideo with\n", 4, "showVideo(null)"},
        {"a tap off the screen fails", std::string(kHome) + "tap far\n", 3, "off the screen at (900, 100)"},
        {"a tap on no clip fails", std::string(kHome) + "tap game.bg.nothing\n", 3, "root.game.bg has no child 'nothing' (its children: thing)"},
        {"commands before launch fail", "tap btn\n", 1, "launch first"},
        {"paths by class", std::string(kHome) +
             "expect exists @testlampmc true\nexpect exists root.game.@testboxmc true\n"
             "expect x @testboxmc#3 1500\nexpect x @testboxmc 900\nexpect exists @testboxmc#4 false\n",
         0},
        {"a missing class says how many there were", std::string(kHome) + "expect x @testboxmc#4 0\n", 3, "(found 3)"},
        {"views by the arrows", std::string(kHome) +
             "expect visible game.leftBtn false\nview 3\nexpect x game.bg -1200\nview 1\nexpect x game.bg 0\n"
             "show game.bg.thing\nexpect x game.bg -1200\n",
         0},
        {"a view out of reach gives up", std::string(kHome) + "view 7\n", 3, "not reached after"},
        {"no monitor reports before the script says so",
         std::string(kHome) + "frames 5\nexpect frame lamp 1\nnetwork up\nexpect frame lamp 2\nnetwork down\nexpect frame lamp 3\n", 0},
        {"a monitor started later reports at once",
         "network down\nlaunch\nuntil root home within 100\nexpect frame lamp 3\nrelaunch\nclock +3000\nframes 1\nexpect frame lamp 3\n", 0},
        {"relaunch keeps only what was flushed",
         std::string(kHome) + "tap btn\nrelaunch\nexpect store taps 1\nexpect store unflushed absent\nexpect played ClickSE\n",
         7, "not played"},
        {"a save set before launch", "store level 3\nstore ratio 0.5\nlaunch\nexpect store level 3\nexpect disk ratio 0.5\nexpect store level 4\n",
         6, "holds level = 3"},
        {"store after launch fails", "launch\nstore level 3\n", 2, "before launch"},
        {"drag moves the card onto the target", std::string(kHome) + "drag card target\nexpect x card 500\nexpect y card 500\n", 0},
        {"press, move out, release elsewhere",
         std::string(kHome) + "press btn\nmove card\nexpect played ikaSE\nrelease card\nexpect not-played ClickSE\n", 0},
        {"release of a touch begun elsewhere", std::string(kHome) + "release btn\nexpect played truSE\nexpect not-played ClickSE\n", 0},
        {"tap while a finger is down", std::string(kHome) + "press btn\ntap btn\n", 4, "still down"},
        {"application events", std::string(kHome) + "deactivate\nexpect music stopped\nactivate\nexpect music playing\n", 0},
        {"back key asks the store service, which quits",
         std::string(kHome) + "key back\nexpect called sdkExit with null\nstatus store exitSuccess ok\nexpect quit\n", 0},
        {"no quit without the status", std::string(kHome) + "key back\nexpect quit\n", 4, "did not ask to quit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The directory is emptied before each case because saves live in it. A "taps" of 1 left
        // by one case would make the next case's first tap store 2.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Outcome out = play(c.script);
        if (c.failsAt == 0) {
            EXPECT_TRUE(out.passed) << "line " << out.line << ": " << out.command << " -> " << out.message;
        } else {
            EXPECT_FALSE(out.passed);
            // The line is compared as well as the failure, so a script that breaks too early for
            // another reason does not count as the expected failure.
            EXPECT_EQ(out.line, c.failsAt) << out.command << " -> " << out.message;
            EXPECT_NE(out.message.find(c.found), std::string::npos) << out.message;
        }
    }
}

// Commands are executed one by one, so that a call carrying the secret can be slipped in between
// reaching home and the expectation. That expectation is meant to fail, because its message lists
// the calls made.
TEST_F(Runner, ASecretArgumentIsMaskedInMessages) {
    Parsed parsed = parseScenario(std::string(kHome) + "expect called nothing\n");
    ScenarioRunner runner(testRegistry(), settings, Options{dir, "rootmc", false});
    // The first two commands are those of kHome; `execute` returns an empty string when a command
    // succeeds and the message when it fails.
    for (std::size_t i = 0; i < 2; ++i) ASSERT_EQ(runner.execute(parsed.script.commands[i]), "");
    // Made straight on the recording service, since no clip of this game calls initGameSDK.
    runner.services()->extensions.call(platform::kStoreExtension, "initGameSDK",
                                       {std::string("1234567"), settings.get("store.appKey")});
    std::string message = runner.execute(parsed.script.commands[2]);
    // The plain first argument stays readable and only the second is replaced. The check after
    // this one makes sure the value does not appear elsewhere in the same message either.
    EXPECT_NE(message.find("initGameSDK(1234567, <store.appKey>)"), std::string::npos) << message;
    EXPECT_EQ(message.find(settings.get("store.appKey")), std::string::npos);
}

// Moves the clock to just before and then past the end of the ten loops, and counts the completion
// reports.
TEST_F(Runner, TheMusicEndsAfterItsLoopsAndTheGameHearsOfIt) {
    Parsed parsed = parseScenario(std::string(kHome));
    ScenarioRunner runner(testRegistry(), settings, Options{dir, "rootmc", false});
    for (const auto& c : parsed.script.commands) ASSERT_EQ(runner.execute(c), "");
    auto& audio = runner.services()->audio;
    int completions = 0;
    audio.onMusicComplete([&] { ++completions; });
    // Stops 1000 ms short of the end. That margin has to cover the one frame played next, during
    // which the music must still be running.
    runner.services()->clock.advance(10 * platform::headless::RecordingAudio::kMusicLengthMs - 1000);
    ASSERT_EQ(runner.execute(parseScenario("frames 1").script.commands[0]), "");
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(completions, 0);
    // The last 1000 ms use up the margin. No frame is asked for after it: the clock command alone
    // must bring the completion report.
    ASSERT_EQ(runner.execute(parseScenario("clock +1000").script.commands[0]), "");
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(completions, 1);
    // A playback stopped before its end never reports.
    audio.playMusic(1);
    audio.stopMusic();
    // A full track length passes after the stop, enough for the single loop to have ended had it
    // kept playing, and the count must stay at 1.
    runner.services()->clock.advance(platform::headless::RecordingAudio::kMusicLengthMs);
    ASSERT_EQ(runner.execute(parseScenario("frames 1").script.commands[0]), "");
    EXPECT_EQ(completions, 1);
}

namespace {

// Runs files through runScenarioFiles and keeps what it printed.
struct FileRun {
    // What runScenarioFiles returned: not zero when a file failed.
    int exit{0};
    std::string out;
};

// Output is captured from just before the run to just after it. Googletest allows one capture of
// stdout at a time, so nothing may start another in between or leave before it is collected.
// Without a `watch` the run gets an empty function.
FileRun runFiles(const std::vector<std::string>& files, const rt::Settings& settings,
                 const std::function<Watch()>& watch = {}) {
    testing::internal::CaptureStdout();
    FileRun r;
    r.exit = runScenarioFiles(testRegistry(), settings, files, std::nullopt, false, watch);
    r.out = testing::internal::GetCapturedStdout();
    return r;
}

}  // namespace

TEST_F(Runner, WhatIsNotAScenarioFailsWithAMessage) {
    fs::path empty = dir / "empty.scn", comments = dir / "comments.scn";
    { std::ofstream(empty) << ""; }
    { std::ofstream(comments) << "# only a comment\n\n"; }
    fs::path fifo = dir / "fifo.scn", huge = dir / "huge.scn";
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
    // plain open would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        // The inner block closes the stream, so the whole file is on the disk before it is read.
        std::ofstream out(huge, std::ios::binary);
        // 2 + 1021 + 1 = 1024 bytes a line, all comment. The loop fills at least kMaxScenarioBytes
        // with such lines and the commands come after them. Reading only up to the limit would
        // find no command, and the answer would then be the wrong message.
        std::string line = "# " + std::string(1021, '-') + "\n";
        for (std::size_t n = 0; n < platform::runner::kMaxScenarioBytes; n += line.size()) out << line;
        out << std::string(kHome);
    }
    const std::pair<std::string, const char*> cases[] = {
        {dir.string(), "not a scenario: a directory"},
        {"/dev/null", "not a scenario: not a regular file"},
        {empty.string(), "not a scenario: it holds no command"},
        {comments.string(), "not a scenario: it holds no command"},
        {(dir / "missing.scn").string(), "cannot read the file"},
        {fifo.string(), "not a scenario: not a regular file"},
        {huge.string(), "not a scenario: it is larger than 4 MiB"},
    };
    for (const auto& [file, says] : cases) {
        SCOPED_TRACE(file);
        // Each file is run alone, so the summary must count exactly one failure.
        FileRun r = runFiles({file}, settings);
        EXPECT_NE(r.exit, 0);
        EXPECT_NE(r.out.find(says), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("0 passed, 1 failed"), std::string::npos) << r.out;
    }
}

TEST_F(Runner, AFailedLineIsQuotedShortAndWhole) {
    fs::path file = dir / "long.scn";
    // The NUL is added as a string of its own because a literal passed as a C string would end at
    // it. With the 1 MiB tail, the path tests both the escaping and the shortening of a quoted
    // command.
    const std::string path = "nothing" + std::string(1, '\0') + "after" + std::string(1 << 20, 'y');
    { std::ofstream(file, std::ios::binary) << std::string(kHome) << "tap " << path << "\n"; }
    FileRun r = runFiles({file.string()}, settings);
    EXPECT_NE(r.exit, 0);
    // The command is over a million characters long, yet the whole output must stay under 2000.
    // The failure texts print only a part of it for the same reason.
    EXPECT_LT(r.out.size(), 2000u) << r.out.substr(0, 2000);
    // The NUL must appear as the two characters \0, with the text after it still there.
    EXPECT_NE(r.out.find("tap nothing\\0after"), std::string::npos) << r.out.substr(0, 600);
    EXPECT_NE(r.out.find("found: "), std::string::npos) << "the NUL cut the message short";
    EXPECT_NE(r.out.find("0 passed, 1 failed"), std::string::npos);
}

TEST_F(Runner, AWatchFailsTheLineDuringWhichItFoundSomething) {
    fs::path file = dir / "watched.scn";
    { std::ofstream(file) << kHome << "frames 3\nframes 50\nexpect root home\n"; }
    int seen = 0;
    // The runner is given a maker of watches, not a watch. The counter lives outside the maker, so
    // it would keep counting over several watches.
    auto makeWatch = [&]() -> Watch {
        // An empty string means nothing was found; any other text fails the line being run.
        return [&seen](rt::Stage&) { return ++seen == 95 ? std::string("the lamp went out") : std::string(); };
    };
    FileRun r = runFiles({file.string()}, settings, makeWatch);
    EXPECT_NE(r.exit, 0);
    EXPECT_NE(r.out.find(":4: frames 50\n    found: the lamp went out"), std::string::npos) << r.out;
    EXPECT_EQ(seen, 95) << "frames went on after the watch had found something";
}

// Store lines set the save up before launch; a run of them is one save that waits for
// the disk once, not one a line.
TEST_F(Runner, ARunOfStoreLinesIsOneSave) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += "store key" + std::to_string(i) + " " + std::to_string(i) + "\n";
    // The first and last keys are checked on the disk and a middle one in the store, so a save
    // that dropped part of the run would show.
    text += "launch\nexpect disk key0 0\nexpect disk key299 299\nexpect store key150 150\n";
    // Set up before the script is played, so that the syncs of the store opened there are counted.
    hm_test::FullDiskVfs disk;
    Outcome out = play(text);
    EXPECT_TRUE(out.passed) << "line " << out.line << ": " << out.command << " -> " << out.message;
    // One sync a line would give at least 300; the bound of 20 leaves room for the few that
    // opening and saving need.
    EXPECT_LT(disk.syncs(), 20) << "the save waited for the disk once a line";
}
