// The stage select: locks read from the save (a damaged value reads locked), and the
// second tap on a selected button starting its stage.

#include <gtest/gtest.h>

#include "shell/save_keys.h"
#include "shell/select.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

// Boots a device on a given save and leaves it on the stage select, so that each test starts from
// locks it chose itself. The map is stored before the select screen opens, and taps go through the
// stage's pointer input, not straight to a button's handler.
struct SelectBench {
    Device d;
    rt::Clip* screen{nullptr};

    explicit SelectBench(const rt::StoreMap& disk = {}) {
        d.storage.saved["test.hollowmere"] = disk;
        d.toTitle();
        d.root().gotoAndStop("select");
        d.tick();
        screen = d.root().child("select");
    }
    rt::Clip* button(int n) const { return screen->child("st" + std::to_string(n)); }
    void tap(rt::Clip* c) {
        // Taken once, so press and release land on the same point even if the press changes the
        // clip's bounds.
        rt::Point at = c->bounds().centre();
        d.stage->pointerDown(0, at);
        d.stage->pointerUp(0, at);
    }
};

TEST(ShellSelect, OnlyATrueKeyOpensAButtonWhateverElseTheSaveHolds) {
    struct Case {
        const char* what;
        std::optional<rt::Value> stored;
        int frame;
    };
    // Only a stored bool true gives frame 2; an integer 1 or a number 1.0 must stay at frame 1,
    // with no conversion to true.
    const std::vector<Case> cases = {
        {"absent", std::nullopt, 1},
        {"true", rt::Value{true}, 2},
        {"false", rt::Value{false}, 1},
        {"an integer 1", rt::Value{std::int64_t{1}}, 1},
        {"a number 1.0", rt::Value{1.0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::StoreMap disk;
        // The absent case leaves the key out altogether.
        if (c.stored) disk["stc5"] = *c.stored;
        SelectBench b(disk);
        ASSERT_TRUE(b.screen);
        EXPECT_EQ(b.button(5)->currentFrame(), c.frame);
        EXPECT_EQ(b.button(1)->currentFrame(), 1) << "stage 1 is always open";
        // The key opens its own button alone: stc5 must not move button 4.
        EXPECT_EQ(b.button(4)->currentFrame(), 1);
    }
}

TEST(ShellSelect, TheSecondTapOnTheSelectedButtonStartsItsStage) {
    for (int n : {1, 13, 25}) {
        SCOPED_TRACE(n);
        rt::StoreMap disk;
        // Starts at 2 because stage 1 needs no key.
        for (int k = 2; k <= 25; ++k) disk[shell::keys::stageCleared(k)] = true;
        SelectBench b(disk);
        auto* btn = dynamic_cast<shell::StageButton*>(b.button(n));
        ASSERT_TRUE(btn);
        b.tap(btn);
        EXPECT_EQ(btn->currentFrame(), btn->selectedFrame());
        EXPECT_EQ(b.d.root().currentLabel(), "select");
        b.tap(btn);
        EXPECT_EQ(b.d.root().currentLabel(), "st" + std::to_string(n));
        // One click for selecting and one for starting; the bench is new for each n, so the count
        // starts afresh.
        EXPECT_EQ(b.d.audio.playCount("ClickSE"), 2);
    }
}

TEST(ShellSelect, TheAlbumControlActsWhateverIsSelected) {
    SelectBench b;
    b.tap(b.button(1));
    b.tap(b.screen->child("album"));
    EXPECT_EQ(b.d.root().currentLabel(), "album");
}

TEST(ShellSelect, AButtonThatComesBackThroughReadyListensForTheSecondTapAlone) {
    rt::StoreMap disk{{"stc7", true}};
    SelectBench b(disk);
    auto* seven = b.button(7);
    b.tap(seven);  // the reset takes it through frames 1 and 2 again before it is selected
    EXPECT_EQ(seven->currentFrame(), 3);
    // If btClick were still listening, the second tap would reach both handlers.
    EXPECT_FALSE(seven->listening(rt::EventType::Click, "btClick"));
    EXPECT_TRUE(seven->listening(rt::EventType::Click, "stClick"));
}

}  // namespace
}  // namespace shell_test
