// What the platform says in the window: the quit question (Yes, No, Enter, Escape, taps
// beside the buttons), notices that go by themselves, the store stand-in that waits for
// the answer, and the quiet launch of a browser opener that tells whether it worked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <optional>

#include "platform/extension_ids.h"
#include "platform/launch.h"
#include "platform/overlay.h"
#include "platform/standin_extensions.h"
#include "shell/art.h"

using namespace platform;

namespace {

struct Asked {
    Overlay overlay;
    std::vector<bool> answers;
    void ask() {
        // The callback holds `this`, so an Asked has to stay in place while its question is open.
        overlay.ask("Quit the game?", [this](bool yes) { answers.push_back(yes); });
    }
};

bool labelled(const std::vector<Overlay::Part>& parts, const std::string& label) {
    for (const auto& p : parts)
        if (p.look.label == label) return true;
    return false;
}

}  // namespace

TEST(Overlay, TheQuitQuestionIsAnsweredOnceByAButtonOrAKey) {
    struct Case {
        const char* how;
        std::function<void(Overlay&)> answer;
        bool yes;
    };
    const Case cases[] = {
        {"tap Yes", [](Overlay& o) { o.tap(Overlay::yesButton().centre()); }, true},
        {"tap No", [](Overlay& o) { o.tap(Overlay::noButton().centre()); }, false},
        {"Enter", [](Overlay& o) { o.answer(true); }, true},
        {"Escape", [](Overlay& o) { o.answer(false); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A fresh overlay for each case, because an answer closes the question for good.
        Asked a;
        a.ask();
        ASSERT_TRUE(a.overlay.asking());
        // a tap beside the buttons is taken (the game beneath hears nothing) and answers nothing
        EXPECT_TRUE(a.overlay.tap({10, 10}));
        EXPECT_TRUE(a.answers.empty());
        c.answer(a.overlay);
        // Comparing the whole list catches a missing answer and a double one as well as a wrong
        // value.
        EXPECT_EQ(a.answers, std::vector<bool>{c.yes});
        EXPECT_FALSE(a.overlay.asking());
        // closed: it takes no tap and answers no key any more
        EXPECT_FALSE(a.overlay.tap(Overlay::yesButton().centre()));
        a.overlay.answer(true);
        EXPECT_EQ(a.answers.size(), 1u);
    }
}

TEST(Overlay, AQuestionWhileOneIsOpenIsAnsweredNo) {
    Asked a;
    a.ask();
    // Empty until the callback runs, so the check below fails both on a yes and on no answer at
    // all.
    std::optional<bool> second;
    a.overlay.ask("Again?", [&](bool yes) { second = yes; });
    EXPECT_EQ(second, false);
    // The refused question leaves the first one open, and its own callback still gets the yes.
    EXPECT_TRUE(a.overlay.asking());
    a.overlay.answer(true);
    EXPECT_EQ(a.answers, std::vector<bool>{true});
}

TEST(Overlay, DrawsItsPartsInsideTheScreenAndReadably) {
    Asked a;
    a.ask();
    // Raised while the question is open, so one call of parts() has to return both.
    a.overlay.notify("The link could not be opened", 1000);
    const auto parts = a.overlay.parts(1000);
    EXPECT_TRUE(labelled(parts, "Quit the game?"));
    EXPECT_TRUE(labelled(parts, "Yes"));
    EXPECT_TRUE(labelled(parts, "No"));
    EXPECT_TRUE(labelled(parts, "The link could not be opened"));
    const rt::Rect screen{0, 0, rt::kScreenWidth, rt::kScreenHeight};
    for (const auto& p : parts) {
        SCOPED_TRACE(p.look.label);
        // look.rect is relative to the part's position: a part at (100, 200) whose rect starts at
        // (-50, -20) begins at (50, 180) on the screen.
        const rt::Rect r{p.at.x + p.look.rect.x, p.at.y + p.look.rect.y, p.look.rect.w, p.look.rect.h};
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.right() <= screen.right() && r.bottom() <= screen.bottom());
        if (!p.look.label.empty()) {
            EXPECT_GE(shell::art::contrast(p.look.labelColor, p.look.fill), 4.5);
        }
    }
    EXPECT_FALSE(Overlay::yesButton().overlaps(Overlay::noButton()));
}

TEST(Overlay, ANoticeGoesByItselfAndANewOneReplacesIt) {
    Overlay o;
    EXPECT_TRUE(o.parts(0).empty());
    o.notify("first", 1000);
    o.notify("second", 2000);
    EXPECT_FALSE(labelled(o.parts(2000), "first"));
    // The time counts from the second notice's own start and its end is exclusive: drawn at 2000 +
    // kNoticeMs - 1, gone one millisecond later.
    EXPECT_TRUE(labelled(o.parts(2000 + Overlay::kNoticeMs - 1), "second"));
    EXPECT_TRUE(o.parts(2000 + Overlay::kNoticeMs).empty());
    EXPECT_FALSE(o.tap({320, 1000})) << "a notice takes no touch";
}

TEST(StandInExtensions, TheExitConfirmationWaitsForTheAnswer) {
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        rt::Mailbox mailbox;
        Overlay overlay;
        std::vector<std::string> heard;
        StandInExtensions ext(
            mailbox,
            [&](const std::string& q, std::function<void(bool)> answer) { overlay.ask(q, std::move(answer)); },
            [](const std::string&) {});
        ext.addStatusListener(kStoreExtension, [&](const std::string& code, const std::string&) { heard.push_back(code); });
        ext.call(kStoreExtension, "sdkExit", {std::nullopt});
        ASSERT_TRUE(overlay.asking());
        // Drained before the answer on purpose: a status posted too early would be delivered here
        // and noticed.
        mailbox.drain();
        EXPECT_TRUE(heard.empty()) << "nothing is reported before the player answers";
        overlay.answer(yes);
        mailbox.drain();
        EXPECT_EQ(heard, yes ? std::vector<std::string>{"exitSuccess"} : std::vector<std::string>{});
    }
}

namespace {

// The launch's result, waited for here (the game never waits for it).
std::optional<bool> launched(const std::vector<std::string>& argv) {
    // Shared with the callback, which may still run after this function has given up waiting and
    // returned.
    auto done = std::make_shared<std::promise<bool>>();
    auto result = done->get_future();
    if (!launchQuietly(argv, [done](bool ok) { done->set_value(ok); })) return std::nullopt;
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
    return result.get();
}

}  // namespace

TEST(LaunchQuietly, TellsWhetherTheProgramSucceededAndShowsNothingOfItsOutput) {
    // Our own standard error, caught in a file while the children run.
    std::FILE* caught = std::tmpfile();
    ASSERT_NE(caught, nullptr);
    std::fflush(stderr);
    // Children inherit descriptor 2, so it is swapped at that level; replacing the stderr stream
    // would not reach them.
    const int saved = dup(2);
    dup2(fileno(caught), 2);
    const auto ok = launched({"sh", "-c", "echo opened; exit 0"});
    const auto failed = launched({"sh", "-c", "echo 'no browser' >&2; exit 3"});
    const bool started = launchQuietly({"hollowmere-no-such-program"}, [](bool) {});
    std::fflush(stderr);
    // Put back before the expectations, so that whatever is printed from here on goes to the real
    // standard error.
    dup2(saved, 2);
    close(saved);

    EXPECT_EQ(ok, true);
    EXPECT_EQ(failed, false);
    EXPECT_FALSE(started) << "a program that is not there is not started";
    // The offset at the end of the file is its size, so 0 means that nothing was written.
    std::fseek(caught, 0, SEEK_END);
    EXPECT_EQ(std::ftell(caught), 0L) << "the child's output reached the game's";
    std::fclose(caught);
}
