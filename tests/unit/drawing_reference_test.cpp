// The screens drawn through the desktop canvas on SDL's software renderer (dummy video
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

// A cached shape must put on the screen the very pixels its triangles would: an opaque
// rounded rectangle drawn from its corners and bands, and a see-through one (drawn
// after the opaque one, from the whole texture made then) alike, wherever it stands
// within a pixel, large or small, partly off the screen. (A shape wider than the screen
// on both sides is left out: SDL's triangles drawn straight onto the screen leave out
// its bottom row, which the same triangles cover in a texture. A scene's ground is such
// a shape, and the bar covers that row.)
TEST(DrawingShapes, CachedShapesCoverThePixelsTheirTrianglesCover) {
    struct Case {
        rt::Shape shape;
        rt::Rect r;
    };
    const Case cases[] = {
        {rt::Shape::RoundRect, {10, 20, 100, 100}},       {rt::Shape::RoundRect, {10.25f, 20.5f, 180, 80}},
        {rt::Shape::RoundRect, {30.75f, 40.125f, 84, 28}}, {rt::Shape::RoundRect, {-1300.5f, 100, 1890, 820}}, {rt::Shape::RoundRect, {10, 100, 600, 820}},
        {rt::Shape::RoundRect, {-5.5f, -7.25f, 70, 120}},  {rt::Shape::RoundRect, {600.5f, 1100.5f, 200, 90}},
        {rt::Shape::RoundRect, {100.5f, 200.5f, 41, 300}}, {rt::Shape::RoundRect, {0, 1006, 640, 130}},
        {rt::Shape::Ellipse, {50.5f, 60.25f, 150, 90}},
    };
    drawing::DummyScreen screen;
    ASSERT_TRUE(screen.error().empty()) << screen.error();
    SDL_Renderer* renderer = screen.renderer();
    auto drawn = [&](const rt::Look& look, rt::Point at, float alpha, bool direct) {
        screen.canvas().drawShapesDirectly(direct);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        screen.canvas().drawLook(look, at, alpha);
        return screen.read();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.x << "," << c.r.y << " " << c.r.w << "x" << c.r.h);
        rt::Look look{.shape = c.shape, .rect = {0, 0, c.r.w, c.r.h}, .fill = 0x6fa8dcff, .outline = 0};
        const rt::Point at{c.r.x, c.r.y};
        screen.canvas().dropTextures();
        for (float alpha : {1.0f, 0.5f}) {
            SCOPED_TRACE(alpha);
            const drawing::Picture want = drawn(look, at, alpha, true);
            for (int time : {1, 2}) {  // made, then from the cache
                SCOPED_TRACE(time);
                const Comparison got = compare(want, drawn(look, at, alpha, false));
                EXPECT_EQ(got.differing, 0) << "worst channel difference " << got.worst;
            }
        }
    }
    screen.canvas().drawShapesDirectly(false);
}

}  // namespace
