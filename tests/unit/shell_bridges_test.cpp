// The three service bridges: one instance per run, the extension calls they make, the
// debug trace they leave and the status reports they turn into callbacks.

#include <gtest/gtest.h>

#include "shell/services/um_analytics_mgr.h"
#include "shell/services/vosk_ad_sdk.h"
#include "shell/services/vosk_game_sdk.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

using shell::UMAnalyticsMgr;
using shell::VoskADSDK;
using shell::VoskGameSDK;

// The ids are written out here, so a bridge that changes the one it calls or listens under fails
// these tests.
constexpr const char* kAd = "com.vosk.ad.manage.MainExtension";
constexpr const char* kStore = "com.vosk.game.MainExtension";
constexpr const char* kAnalytics = "com.umeng.api.UMAnalyticsMgr";

// Asking twice on one stage must give the same object, compared by address, and must not add a
// second listener. The analytics bridge listens to nothing, hence its count of 0.
TEST(ShellBridges, OneInstanceAndOneStatusListenerPerRun) {
    Device d;
    rt::Stage& st = d.bare();
    VoskADSDK& a = VoskADSDK::getInstance(st);
    EXPECT_EQ(&a, &VoskADSDK::getInstance(st));
    EXPECT_EQ(&VoskGameSDK::getInstance(st), &VoskGameSDK::getInstance(st));
    EXPECT_EQ(&UMAnalyticsMgr::getInstance(st), &UMAnalyticsMgr::getInstance(st));
    EXPECT_EQ(d.extensions.listenerCount(kAd), 1);
    EXPECT_EQ(d.extensions.listenerCount(kStore), 1);
    EXPECT_EQ(d.extensions.listenerCount(kAnalytics), 0);
}

TEST(ShellBridges, ANewRunGetsItsOwnBridgeAndTheOldOneFallsSilent) {
    Device d;
    int oldRuns = 0, newRuns = 0;
    VoskADSDK::getInstance(d.bare()).callback = [&](const std::string&) { ++oldRuns; };
    rt::Stage& second = d.bare();  // the first run has ended
    VoskADSDK& fresh = VoskADSDK::getInstance(second);
    EXPECT_FALSE(fresh.callback) << "a callback of an ended run must not carry over";
    fresh.callback = [&](const std::string&) { ++newRuns; };
    // One report shows both halves: the new callback runs once, and the old one, though it was set
    // and never cleared by the test, does not run.
    d.report(kAd, "calljavatest");
    EXPECT_EQ(oldRuns, 0);
    EXPECT_EQ(newRuns, 1);
}

struct CallCase {
    const char* what;
    std::function<std::string(rt::Stage&)> run;
    const char* extension;
    const char* op;
    // One nullopt and an empty list are different calls: ShowVideo passes a single null argument
    // and Activate passes none. Comparing the whole vector keeps them apart.
    std::vector<rt::ExtArg> args;
};

TEST(ShellBridges, EachOperationIsOneCallWithItsArgumentsInOrder) {
    const std::vector<CallCase> cases = {
        {"InitADSDK", [](rt::Stage& s) { return VoskADSDK::getInstance(s).InitADSDK("A"); }, kAd,
         "initADSDK", {"A"}},
        {"ShowSplash", [](rt::Stage& s) { return VoskADSDK::getInstance(s).ShowSplash("A", "S"); },
         kAd, "showSplash", {"A", "S"}},
        {"ShowBanner", [](rt::Stage& s) { return VoskADSDK::getInstance(s).ShowBanner("A", "B"); },
         kAd, "showBanner", {"A", "B"}},
        {"LoadVideo", [](rt::Stage& s) { return VoskADSDK::getInstance(s).LoadVideo("A", "V"); },
         kAd, "loadVideo", {"A", "V"}},
        {"ShowVideo", [](rt::Stage& s) { return VoskADSDK::getInstance(s).ShowVideo(); }, kAd,
         "showVideo", {std::nullopt}},
        {"ShowInsertAD", [](rt::Stage& s) { return VoskADSDK::getInstance(s).ShowInsertAD("A", "I"); },
         kAd, "showInterstitial", {"A", "I"}},
        {"InitGameSDK", [](rt::Stage& s) { return VoskGameSDK::getInstance(s).InitGameSDK("G", "K"); },
         kStore, "initGameSDK", {"G", "K"}},
        {"SDKListener", [](rt::Stage& s) { return VoskGameSDK::getInstance(s).SDKListener(); }, kStore,
         "sdkListener", {std::nullopt}},
        {"SDKExit", [](rt::Stage& s) { return VoskGameSDK::getInstance(s).SDKExit(); }, kStore,
         "sdkExit", {std::nullopt}},
        {"Activate",
         [](rt::Stage& s) {
             UMAnalyticsMgr::getInstance(s).Activate();
             // The lambda supplies the expected text itself for Activate, so the check on the
             // result says nothing about this row; the recorded call does.
             return std::string("r:UMAnalyticsActivate");
         },
         kAnalytics, "UMAnalyticsActivate", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new device for each case keeps the list of calls to the one made by that case.
        Device d;
        rt::Stage& st = d.bare();
        std::string result = c.run(st);
        ASSERT_EQ(d.extensions.calls().size(), 1u);
        const auto& call = d.extensions.calls()[0];
        EXPECT_EQ(call.extension, c.extension);
        EXPECT_EQ(call.op, c.op);
        EXPECT_EQ(call.args, c.args);
        // The fake answers each call with "r:" and the operation's name, so an equal result shows
        // that the bridge handed the answer back unchanged.
        EXPECT_EQ(result, std::string("r:") + c.op) << "the extension's return value, as text";
    }
}

TEST(ShellBridges, TheDebugLineShowsTheContextAndNeverTheArguments) {
    Device d;
    rt::Stage& st = d.bare();
    const std::string key = "0123456789abcdef0123456789abcdef";
    // The arguments are long and distinctive, so finding them in a log line could not be a
    // coincidence.
    VoskGameSDK::getInstance(st).InitGameSDK("7654321", key);
    VoskADSDK::getInstance(st).ShowSplash("1234567890", "1000000000001");
    UMAnalyticsMgr::getInstance(st).Activate();
    // ASSERT, because the lines are read by index next. Three calls are made but only two leave a
    // line.
    ASSERT_EQ(d.log.lines().size(), 2u) << "one line before each advertising and store call, none for analytics";
    EXPECT_EQ(d.log.lines()[0], R"({"extensionID":"com.vosk.game.MainExtension","contextType":null})");
    EXPECT_EQ(d.log.lines()[1], R"({"extensionID":"com.vosk.ad.manage.MainExtension","contextType":null})");
    for (const auto& line : d.log.lines()) {
        EXPECT_EQ(line.find(key), std::string::npos);
        EXPECT_EQ(line.find("1234567890"), std::string::npos);
    }
}

// A callback runs only for its own service and code, and gets "ok" rather than the level that came
// with the report. "videoComplete" is a known code that only leaves a line. A code sent to the
// wrong service leaves neither a line nor a call, so six reports give four lines and three
// callbacks.
TEST(ShellBridges, StatusReportsRunTheirCallbacks) {
    Device d;
    rt::Stage& st = d.bare();
    std::vector<std::string> ran;
    VoskADSDK::getInstance(st).callback = [&](const std::string& arg) { ran.push_back("ad:" + arg); };
    VoskGameSDK::getInstance(st).ExitSuccess = [&](const std::string& arg) { ran.push_back("exit:" + arg); };

    d.report(kAd, "calljavatest", "L1");
    d.report(kAd, "calljavatest", "L2");  // every report runs it again
    d.report(kAd, "videoComplete", "L3");
    d.report(kAd, "exitSuccess");      // not the advertising service's code
    d.report(kStore, "calljavatest");  // nor the store's
    d.report(kStore, "exitSuccess", "L4");
    EXPECT_EQ(ran, (std::vector<std::string>{"ad:ok", "ad:ok", "exit:ok"}));
    EXPECT_TRUE(d.extensions.calls().empty()) << "a status report calls nothing by itself";
    EXPECT_EQ(d.log.lines(),
              (std::vector<std::string>{"calljavatest L1", "calljavatest L2", "videoComplete L3",
                                        "exitSuccess L4"}));
}

// With no callback set, a report must neither fail nor act on its own. Even the store's
// "exitSuccess" does not quit by itself; that is left to whoever sets the callback.
TEST(ShellBridges, AReportWithoutACallbackOnlyLeavesTheDebugLine) {
    Device d;
    rt::Stage& st = d.bare();
    VoskADSDK::getInstance(st);
    VoskGameSDK::getInstance(st);
    d.report(kAd, "calljavatest");
    d.report(kStore, "exitSuccess");
    EXPECT_EQ(d.log.lines().size(), 2u);
    EXPECT_FALSE(d.system.quitAsked());
}

}  // namespace
}  // namespace shell_test
