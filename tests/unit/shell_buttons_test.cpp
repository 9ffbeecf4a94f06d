// Press-feedback buttons: the press plays the click and runs the action, the pressed
// look lasts until the finger is lifted on the button or leaves it.

#include <gtest/gtest.h>

#include "runtime/looks.h"

#include "shell/press_button.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

// Builds a stage on the fake device, puts one button at 100,100 by its class name and counts how
// often its action runs. The tests drive the stage with pointer events, then read the button's
// frame label, the action count and the recorded click sounds. A fresh bench per class keeps those
// counts from mixing. The device is declared first, so it is destroyed last, after the button that
// lives on its stage.
struct Bench {
    Device d;
    rt::Stage* st{nullptr};
    std::shared_ptr<shell::PressButton> button;
    int actions{0};

    explicit Bench(const char* cls) {
        st = &d.bare();
        button = st->createAs<shell::PressButton>(cls, "b");
        button->x = 100;
        button->y = 100;
        // The action holds this bench's address, so it counts correctly only while the bench stays
        // where it was built.
        button->setAction([this] { ++actions; });
        st->top().addChild(button);
    }
    rt::Point on() const { return button->bounds().centre(); }
    // Well away from the button at 100,100, so a move here counts as leaving it.
    static rt::Point off() { return {630, 1130}; }
};

TEST(ShellPressButtons, ATapClicksOnceActsAtThePressAndShowsThePressedLookMeanwhile) {
    struct Case {
        const char* cls;
        // False for the album button, which stays "on" after a release on it; the others go back
        // to "off".
        bool upAfterRelease;
    };
    const Case cases[] = {{"pressbtnmc", true},  {"sharebtnmc", true},  {"reviewbtnmc", true},
                          {"storebtnmc", true},  {"hostpressbtnmc", true}, {"albumbtnmc", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        Bench b(c.cls);
        ASSERT_TRUE(b.button);
        EXPECT_EQ(b.button->currentLabel(), "off");
        b.st->pointerDown(0, b.on());
        EXPECT_EQ(b.button->currentLabel(), "on");
        EXPECT_EQ(b.actions, 1) << "the action runs on the press";
        EXPECT_EQ(b.d.audio.playCount("ClickSE"), 1);
        b.st->pointerUp(0, b.on());
        EXPECT_EQ(b.button->currentLabel(), c.upAfterRelease ? "off" : "on");
        EXPECT_EQ(b.actions, 1);
        EXPECT_EQ(b.d.audio.playCount("ClickSE"), 1);
    }
}

TEST(ShellPressButtons, SlidingOffReturnsToUpWithoutUndoingTheAction) {
    for (const char* cls : {"pressbtnmc", "albumbtnmc"}) {
        SCOPED_TRACE(cls);
        Bench b(cls);
        b.st->pointerDown(0, b.on());
        b.st->pointerMove(0, Bench::off());
        EXPECT_EQ(b.button->currentLabel(), "off");
        b.st->pointerUp(0, Bench::off());
        EXPECT_EQ(b.actions, 1);
        // Up again: the next press acts again.
        b.st->pointerDown(0, b.on());
        EXPECT_EQ(b.actions, 2);
        EXPECT_EQ(b.d.audio.playCount("ClickSE"), 2);
    }
}

TEST(ShellPressButtons, TheAlbumPictureButtonTakesNoSecondPressUntilThePointerLeaves) {
    Bench b("albumbtnmc");
    b.st->pointerDown(0, b.on());
    b.st->pointerUp(0, b.on());
    // The label is still "on" here, so this press is ignored: one click and one action after two
    // presses.
    b.st->pointerDown(0, b.on());
    b.st->pointerUp(0, b.on());
    EXPECT_EQ(b.d.audio.playCount("ClickSE"), 1);
    EXPECT_EQ(b.actions, 1);
    EXPECT_EQ(b.button->currentLabel(), "on");
    // No finger is down any more; the move alone takes the button back to "off".
    b.st->pointerMove(0, Bench::off());
    EXPECT_EQ(b.button->currentLabel(), "off");
}

TEST(ShellPressButtons, TheCaptionTellsTheButtonAndItsState) {
    Bench b("pressbtnmc");
    b.button->setCaption("home");
    EXPECT_EQ(b.button->look()->label, "home");
    // Taken as a copy before the press, to compare with the colour read afterwards.
    const rt::Color up = b.button->look()->fill;
    b.st->pointerDown(0, b.on());
    EXPECT_EQ(b.button->look()->label, "home") << "held down, the words stay the words";
    EXPECT_LT(rt::luminance(b.button->look()->fill), rt::luminance(up)) << "held down, it darkens";
}

}  // namespace
}  // namespace shell_test
