// The random player's watch over the real game: each rule of play it holds, broken by
// hand on stage 1, is reported at the line during which it broke; plain play passes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "main/game_classes.h"
#include "platform/runner/runner.h"
#include "shell/save_keys.h"
#include "tests/random/play_watch.h"

namespace fs = std::filesystem;
using platform::runner::parseScenario;

namespace {

// The script ends in stage 1 with the game at its second frame. The test appends its own lines
// straight to this text, so the closing newline has to stay, or the first appended command would
// run into "frames 1".
constexpr const char* kToStage1 =
    "store ft true\nlaunch\nuntil root home\ntap title.stBtn\nuntil root select\ntap select.st1\n"
    "tap select.st1\nuntil root st1\nuntil game frame 2 within 70\nframes 1\n";

// Filled on the first call and then shared by every case. The stage book that registerClasses
// returns is dropped, since this test only needs the classes.
const rt::Registry& gameRegistry() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        game::registerClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace

// Each case goes through the same stages: play to stage 1 with one item in the bar, break a rule
// by hand, run the lines in `then`, and compare what comes back with `found`. A case with `later`
// adds a second break, for rules that depend on what the watch saw earlier.
TEST(RandomWatch, EachBrokenRuleIsReportedAtItsLine) {
    struct Case {
        const char* name;
        std::function<void(framework::Host&)> breakIt;  // done once play goes on
        std::string then;                                // the lines after
        const char* found;                               // "" : the script passes (none:
                                                         // the watch looks at once; with
                                                         // `later`: the lines after it)
        std::function<void(framework::Host&)> later{};   // done after `then`, which must pass
        std::string after{};                             // the lines after that
    };
    // A failure by hand: play ends and the game-over panel opens on picture 1.
    auto fail = [](framework::Host& h) {
        // The bar is emptied and play ended before the panel opens, because an item left under the
        // panel and a panel opened during play are each reported by cases of their own below.
        h.itReset();
        h.scene()->Reset();
        h.child("gover")->gotoAndStop(2);
    };
    auto root = [](framework::Host& h) { return h.stage().root(); };
    const Case cases[] = {
        {"plain play, a failure and its panel", {},
         "view 2\ntap game.bg.@st01trapmc.hMc\nframes 400\n", ""},
        {"play ended and no panel opens",
         [](framework::Host& h) { h.scene()->Reset(); }, "frames 200\nframes 200\n",
         "neither the game-over panel nor the clear panel"},
        {"the menu button hidden during play", [](framework::Host& h) { h.child("meBtn")->visible = false; },
         "frames 1\n", "the menu button is hidden"},
        {"the menu button disarmed", [](framework::Host& h) { h.child("meBtn")->unlisten(rt::EventType::Click, "onClick"); },
         "frames 1\n", "does not answer"},
        {"one item twice in the bar",
         [](framework::Host& h) { h.itemMcList.push_back(h.itemMcList.front()); },
         "frames 1\n", "in the bar twice"},
        {"the game-over panel while play goes on",
         [](framework::Host& h) {
             // The bar is emptied so that play going on is the only rule broken. The next case
             // leaves the item in and expects the message about the bar.
             h.itReset();
             h.showGameOver(1);
         },
         "frames 1\n", "game-over panel is open while play goes on"},
        {"an item under the game-over panel",
         [](framework::Host& h) { h.showGameOver(1); }, "frames 1\n", "the bar still holds amc"},
        {"a failure, its panel left by Retry and by Back: music and banner follow", {},
         "view 2\ntap game.bg.@st01trapmc.hMc\nframes 400\ntap game.gover.gmc.reBtn\n"
         "until game frame 2 within 70\nview 2\ntap game.bg.@st01trapmc.hMc\nframes 400\n"
         "tap game.gover.gmc.beBtn\nframes 30\n",
         ""},
        {"the clear panel after the game-over panel", fail, "frames 70\n",
         "the clear panel opened over the game-over panel", [](framework::Host& h) {
             // The 70 frames in `then` have already passed with only the game-over panel open, so
             // the watch meets the clear panel as the later of the two.
             h.child("sc")->gotoAndStop(2);
         }, "frames 1\n"},
        {"both panels at once",
         [=](framework::Host& h) {
             // No frame runs between the two openings, so the watch first sees the panels side by
             // side and can't tell which came first.
             fail(h);
             h.child("sc")->gotoAndStop(2);
         },
         "frames 1\n", "opened together"},
        {"an unlock after a failure", fail, "frames 70\n",
         "the unlock key stc2 was written in a play that showed the game-over panel first", [](framework::Host& h) {
             shell::openSave(h.stage()).setBool("stc2", true);
         }, "frames 1\n"},
        {"the ending after a failure", fail, "frames 70\n", "the ending began after the game-over panel", [=](framework::Host& h) {
             root(h)->gotoAndStop("end");
         }, "frames 1\n"},
        {"the banner without a game-over panel", [=](framework::Host& h) { root(h)->child("adMc")->gotoAndStop(2); },
         "", "the game-over banner shows"},
        {"the banner of the open menu", {}, "tap game.meBtn\nframes 5\ntap me.closeBtn\nframes 5\n", ""},
        {"the music stopped in play", [](framework::Host& h) { h.stage().services().audio->stopMusic(); },
         "", "the music is not playing"},
        {"the music stopped in play with the mute switch on",
         [](framework::Host& h) {
             // The mute switch goes on before the music stops. The same silence without it is the
             // fault that the case above expects.
             shell::openSave(h.stage()).setBool("soundd", true);
             h.stage().services().audio->stopMusic();
         },
         "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string pattern = platform::runner::freshTempDir("hm-watch").string();
        ASSERT_FALSE(pattern.empty());
        rt::Settings settings;
        platform::runner::ScenarioRunner runner(gameRegistry(), settings,
                                                {pattern, "rootmc", false, randomplay::PlayWatch{}});
        // Stops at the first command that returns a message and hands that message back; an empty
        // string means that every line passed. The runner is shared between calls, so `after` goes
        // on from where `then` stopped.
        auto run = [&](const std::string& text) {
            for (const auto& command : parseScenario(text).script.commands)
                if (std::string e = runner.execute(command); !e.empty()) return e;
            return std::string();
        };
        // Taking the item and closing its window puts amc in the bar, which the cases on the bar
        // rely on: one of them copies the front of the list, so the list can't be empty.
        ASSERT_EQ(run(std::string(kToStage1) + "tap game.bg.am\ntap game.itWin.closeBtn\n"), "");
        auto* host = dynamic_cast<framework::Host*>(runner.stage()->root()->child("game"));
        ASSERT_TRUE(host);
        ASSERT_EQ(host->inspect("itemMcList"), "amc");
        if (c.breakIt) c.breakIt(*host);
        // No lines: the watch looks at once, before a frame in which the game could
        // set right by itself what was broken by hand.
        std::string found = c.then.empty() ? randomplay::PlayWatch{}(*runner.stage()) : run(c.then);
        // The lines in `then` must pass first, so a message found afterwards can only come from
        // the second break.
        if (c.later) {
            ASSERT_EQ(found, "");
            c.later(*host);
            found = run(c.after);
        }
        // An empty `found` asks for no message at all; otherwise it only needs to be a part of the
        // message.
        if (*c.found) EXPECT_NE(found.find(c.found), std::string::npos) << found;
        else EXPECT_EQ(found, "");
        fs::remove_all(pattern);
    }
}
