// The scenario language: every command of it parses, and every malformed line is
// refused before anything runs, with its line and a message that says what was meant.
#include <gtest/gtest.h>

#include "platform/runner/scenario.h"

using platform::runner::parseScenario;

// Scenario text goes through parseScenario, which gives either a list of commands or an error with
// a line number and a message; no command is carried out here. A command keeps its line number,
// its text and its split words. The first test feeds one long valid script, the second puts one
// bad line at a time into a valid frame, and the last two cover blanks and the size and escaping
// of messages.
TEST(ScenarioParser, EveryCommandOfTheLanguageParses) {
    const char* text = R"(# a comment
   # an indented comment

store stc2 true
store countTimes 4
store SplashStartTime 1767225600000.5
launch
relaunch
frames 0
frames 30
until game.bg frame 2
until game.bg frame 2 within 10
until root home
until root st1 within 500
tap game.rightBtn
release root.game.@ninjinmc
press @endbadgemc
move game.bg.@st23ebigetmc#2
drag game.@ninjinmc game.bg.dBox
swipe left
swipe down
view 3
show game.bg.hMc
key back
deactivate
activate
network up
network down
status ad calljavatest ok
status store exitSuccess 0
status analytics x y
clock +3000
mark
expect root home
expect frame game 2
expect visible game.leftBtn false
expect exists cm true
expect x game.bg -514
expect y game.bg 0.5
expect alpha game.meBtn 0.3
expect store soundd true
expect store fcat3 absent
expect disk countTimes 0
expect items none
expect items ninjinmc hasamimc
expect played ClickSE
expect played ClickSE 2
expect not-played sippaiSE
expect called showVideo
expect called showVideo with null
expect called initGameSDK with * *
expect called UMAnalyticsActivate with
expect calls initADSDK sdkListener showSplash
expect calls
expect not-called showInterstitial
expect opened
expect opened https://play.google.com
expect volume 0.4
expect music playing
expect music stopped
expect music off
expect quit
)";
    auto parsed = parseScenario(text);
    ASSERT_FALSE(parsed.error) << "line " << parsed.error->line << ": " << parsed.error->message;
    // Comments and blank lines yield no command, so the count covers command lines only.
    EXPECT_EQ(parsed.script.commands.size(), 59u);
    const auto& first = parsed.script.commands.front();
    EXPECT_EQ(first.line, 4);
    EXPECT_EQ(first.words, (std::vector<std::string>{"store", "stc2", "true"}));
    // Index 14 is the fifteenth command. A "#" starts a comment at the head of a line, but inside
    // a word, as in "#2", it must stay.
    EXPECT_EQ(parsed.script.commands[14].text, "move game.bg.@st23ebigetmc#2");
}

// Each expected text is only a fragment of the message, so the wording around it may change, but
// the hint about the right form or the offending word must remain.
TEST(ScenarioParser, ABadLineIsReportedWithItsLineAndWhatWasMeant) {
    struct Case {
        const char* line;
        const char* says;
    };
    // "absent" is fine in an expectation but refused by the store command, since a key can be
    // expected to be missing but not set to that. The limits are tried just past the edge, such as
    // 1000001 frames where 1000000 is the most, and with the largest signed 64-bit number, which
    // must be refused and not wrap.
    const Case cases[] = {
        {"jump game", "unknown command 'jump'"},
        {"frames", "frames N"},
        {"frames -1", "0 or more"},
        {"frames ten", "not 'ten'"},
        {"store stc2", "store KEY VALUE"},
        {"store stc2 yes", "not a save value"},
        {"store stc2 absent", "not a save value"},
        {"until game.bg frame x", "the frame"},
        {"until game.bg frame 2 within", "until PATH frame N"},
        {"until game.bg frame 2 inside 5", "expected 'within M'"},
        {"until game.bg 2", "until root LABEL"},
        {"tap", "tap PATH"},
        {"tap a b", "tap PATH"},
        {"drag game.@amc", "drag PATH TARGET"},
        {"swipe sideways", "left|right|up|down"},
        {"view", "view N"},
        {"key home", "not 'home'"},
        {"network maybe", "up|down"},
        {"status bank code level", "ad|store|analytics"},
        {"status ad code", "status ad|store|analytics CODE LEVEL"},
        {"clock 3000", "clock +MS"},
        {"clock +soon", "the milliseconds"},
        {"mark now", "mark"},
        {"expect", "expect what?"},
        {"expect colour game red", "unknown expectation 'colour'"},
        {"expect frame game", "expect frame PATH N"},
        {"expect visible game yes", "true|false"},
        {"expect x game left", "must be a number"},
        {"expect store soundd", "expect store|disk KEY VALUE|absent"},
        {"expect disk soundd maybe", "not a save value"},
        {"expect items", "expect items none"},
        {"expect items none ninjinmc", "stands alone"},
        {"expect played ClickSE twice", "the count"},
        {"expect called showVideo using null", "expected 'with'"},
        {"expect volume loud", "must be a number"},
        {"expect music paused", "playing|stopped|off"},
        {"expect quit now", "expect quit"},
        // Numbers past what the virtual clock and a scenario can hold.
        {"clock +1000000001", "at most 1000000000"},
        {"clock +9223372036854775807", "at most 1000000000"},
        {"frames 1000001", "at most 1000000"},
        {"until root home within 5000000000", "at most 1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto parsed = parseScenario(std::string("launch\n\n# setup done\n") + c.line + "\nframes 1\n");
        ASSERT_TRUE(parsed.error);
        EXPECT_EQ(parsed.error->line, 4);
        EXPECT_NE(parsed.error->message.find(c.says), std::string::npos) << parsed.error->message;
    }
}

// The second line has a leading tab, a tab between its words, and a space and carriage return at
// its end. It must still give just "frames" and "3"; a carriage return left on the 3 would spoil
// the number.
TEST(ScenarioParser, WindowsLineEndsAndTabsAreBlanks) {
    auto parsed = parseScenario("launch\r\n\tframes\t3 \r\nexpect root home\r\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    ASSERT_EQ(parsed.script.commands.size(), 3u);
    EXPECT_EQ(parsed.script.commands[1].words, (std::vector<std::string>{"frames", "3"}));
}

// The unknown word is 100004 characters long, yet the message stays under 300 because it quotes
// the start and says that more characters follow.
TEST(ScenarioParser, AMessageQuotesAtMostTheStartOfALongWord) {
    auto parsed = parseScenario("jump" + std::string(100000, 'x') + "\n");
    ASSERT_TRUE(parsed.error);
    EXPECT_LT(parsed.error->message.size(), 300u) << parsed.error->message.substr(0, 300);
    EXPECT_NE(parsed.error->message.find("more characters"), std::string::npos);
    // The length 4 is passed because the zero byte would otherwise end the string after "a". Both
    // unprintable bytes come out as visible escapes, so a message can't carry them raw.
    EXPECT_EQ(platform::runner::excerpt(std::string("a\0b\x1b", 4)), "a\\0b\\x1b");
}
