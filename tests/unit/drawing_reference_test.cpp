// The five screens drawn through the desktop canvas on SDL's software renderer (dummy video
// driver, 640 x 1136) match their reference pictures in tests/reference/, each channel of
// each pixel within a small tolerance. A failing screen writes what it drew as
// NAME.got.png and the difference as NAME.diff.png beside its reference.
//
// When a screen changes on purpose, make its references anew and look at them before
// committing them:
//
//     HOLLOWMERE_UPDATE_REFERENCES=1 build/hm_unit_tests --gtest_filter='Screens/DrawingReference.*'
//
// (only the named screen's with e.g. --gtest_filter='*DrawingReference*/stage25_play').

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop/renderer.h"
#include "tests/drawing/png.h"
#include "tests/drawing/screens.h"

namespace {

// Rounding in SDL's blending may differ by a step or two between ways of drawing the same
// shape; anything visible differs by far more.
constexpr int kChannelTolerance = 4;

const std::filesystem::path kReferenceDir = std::filesystem::path(HM_SOURCE_DIR) / "tests" / "reference";

bool updating() {
    const char* v = std::getenv("HOLLOWMERE_UPDATE_REFERENCES");
    return v && std::string(v) == "1";
}

struct Comparison {
    long differing{0};
    int worst{0};
    drawing::Picture diff;  // the reference dimmed, differing pixels in red
};

Comparison compare(const drawing::Picture& want, const drawing::Picture& got) {
    Comparison c;
    c.diff = want;
    for (std::size_t i = 0; i + 3 < want.rgba.size(); i += 4) {
        int delta = 0;
        for (std::size_t k = 0; k < 3; ++k) delta = std::max(delta, std::abs(want.rgba[i + k] - got.rgba[i + k]));
        c.worst = std::max(c.worst, delta);
        const bool bad = delta > kChannelTolerance;
        c.differing += bad;
        for (std::size_t k = 0; k < 3; ++k)
            c.diff.rgba[i + k] = bad ? (k == 0 ? 255 : 0) : static_cast<std::uint8_t>(want.rgba[i + k] / 4);
        c.diff.rgba[i + 3] = 255;
    }
    return c;
}

class DrawingReference : public ::testing::TestWithParam<drawing::Screen> {};

TEST_P(DrawingReference, MatchesItsReferencePicture) {
    const drawing::Screen& screen = GetParam();
    drawing::DummyScreen out;
    ASSERT_EQ(out.error(), "");
    drawing::PlayedScreen played(screen);
    ASSERT_EQ(played.error(), "");
    out.draw(played.stage().top());
    drawing::Picture got = out.read();
    ASSERT_EQ(got.w, 640);
    ASSERT_EQ(got.h, 1136);

    const auto reference = kReferenceDir / (screen.name + ".png");
    std::string error;
    if (updating()) {
        ASSERT_TRUE(drawing::writePng(reference, got, error)) << error;
        std::printf("wrote %s\n", reference.c_str());
        return;
    }
    auto want = drawing::readPng(reference, error);
    ASSERT_TRUE(want) << error << "\n(to make it: HOLLOWMERE_UPDATE_REFERENCES=1 build/hm_unit_tests)";
    ASSERT_EQ(want->w, got.w);
    ASSERT_EQ(want->h, got.h);
    Comparison c = compare(*want, got);
    if (c.differing == 0) return;
    const auto gotFile = kReferenceDir / (screen.name + ".got.png");
    const auto diffFile = kReferenceDir / (screen.name + ".diff.png");
    drawing::writePng(gotFile, got, error);
    drawing::writePng(diffFile, c.diff, error);
    ADD_FAILURE() << screen.name << ": " << c.differing << " pixels differ from " << reference.string()
                  << " by more than " << kChannelTolerance << " (worst " << c.worst << ");\n  drew "
                  << gotFile.string() << ", differences in red in " << diffFile.string();
}

INSTANTIATE_TEST_SUITE_P(Screens, DrawingReference, ::testing::ValuesIn(drawing::screens()),
                         [](const auto& info) { return info.param.name; });

// The renderer a user names through SDL's own variable is the one used; a name SDL does
// not know still gives the game a renderer.
TEST(DrawingRenderer, HonoursSdlRenderDriver) {
    struct Case {
        const char* wanted;
        const char* expected;  // "" for any renderer at all
    };
    for (const Case& c : {Case{"software", "software"}, Case{"no-such-renderer", ""}}) {
        SCOPED_TRACE(c.wanted);
        drawing::DummyScreen screen;  // sets the dummy video driver and SDL_RENDER_DRIVER=software
        ASSERT_NE(screen.renderer(), nullptr);
        SDL_Window* window = SDL_CreateWindow("renderer", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr);
        setenv("SDL_RENDER_DRIVER", c.wanted, 1);
        SDL_Renderer* r = platform::desktop::openRenderer(window);
        ASSERT_NE(r, nullptr);
        if (*c.expected) {
            EXPECT_EQ(platform::desktop::rendererName(r), c.expected);
        }
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(window);
    }
}

}  // namespace
