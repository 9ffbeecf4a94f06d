// Pictures of colour emoji glyphs: which strings the emoji font draws as a real glyph (the
// question the registry check asks of every look), and where the desktop canvas puts a
// look's glyphs, badge and caption, on SDL's dummy video driver. Skipped where the
// emoji font is not installed.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/emoji_font.h"
#include "runtime/looks.h"
#include "tests/drawing/screens.h"

namespace {

using platform::desktop::EmojiFont;

#define SKIP_WITHOUT_EMOJI_FONT()                                                                    \
    if (!std::filesystem::exists(drawing::emojiFont()))                                              \
    GTEST_SKIP() << "no emoji font at " << drawing::emojiFont() << " (Debian package "               \
                 << platform::desktop::kEmojiFontPackage << ")"

TEST(DrawingGlyphs, FontProvidesRealGlyphsOnly) {
    SKIP_WITHOUT_EMOJI_FONT();
    EmojiFont font(drawing::emojiFont());
    ASSERT_TRUE(font.loaded()) << font.error();
    struct Case {
        const char* utf8;
        bool provided;
        const char* what;
    };
    const Case cases[] = {
        {"🐒", true, "one code point"},
        {"🔑", true, "one code point"},
        {"🧑‍🍳", true, "a joined sequence (cook)"},
        {"😵‍💫", true, "a joined sequence (face with spiral eyes)"},
        {"❤️", true, "with the emoji presentation selector"},
        {"👍🏽", true, "with a skin tone"},
        {"\uE000", false, "a private-use code point: an empty box"},
        {"A", false, "a Latin letter: not in the font"},
        {"key", false, "a word"},
        {"🐒🔑", false, "two glyphs side by side"},
        {"🐒‍🔑", false, "a joined sequence the font does not join"},
        {" ", false, "a blank"},
        {"", false, "nothing"},
        {"\u200D", false, "a joiner alone"},
        {"\xF0\x9F\x90", false, "cut-off UTF-8"},
        {"\xC0\xA0", false, "overlong UTF-8"},
    };
    for (const Case& c : cases) EXPECT_EQ(font.provides(c.utf8), c.provided) << c.what << ": \"" << c.utf8 << "\"";
}

TEST(DrawingGlyphs, MissingFontProvidesNothing) {
    EmojiFont font("/nonexistent/emoji.ttf");
    EXPECT_FALSE(font.loaded());
    EXPECT_NE(font.error().find("/nonexistent/emoji.ttf"), std::string::npos) << font.error();
    EXPECT_FALSE(font.provides("🐒"));
}

// What a card's pixels are, drawn on a plain grey card over black.
struct Card {
    drawing::Picture picture;
    rt::Look look;
    rt::Point at;

    static constexpr rt::Color kFill = 0xc8c8c8ff;

    [[nodiscard]] const std::uint8_t* px(int x, int y) const {
        return &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.w) + x) * 4];
    }
    // Far from grey: a glyph's colour (caption ink and its anti-aliasing are grey).
    [[nodiscard]] bool coloured(int x, int y) const {
        const auto* p = px(x, y);
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60;
    }
    [[nodiscard]] bool plain(int x, int y) const {
        const auto* p = px(x, y);
        return std::abs(p[0] - 0xc8) <= 2 && std::abs(p[1] - 0xc8) <= 2 && std::abs(p[2] - 0xc8) <= 2;
    }
    [[nodiscard]] bool inked(int x, int y) const { return px(x, y)[0] < 0x60 && !coloured(x, y); }
    /// The screen pixels of `r` (in the look's coordinates), grown by `grow`.
    template <class F>
    int count(rt::Rect r, F&& f, float grow = 0) const {
        int n = 0;
        const int x0 = static_cast<int>(std::floor(at.x + r.x - grow)), y0 = static_cast<int>(std::floor(at.y + r.y - grow));
        const int x1 = static_cast<int>(std::ceil(at.x + r.right() + grow)),
                  y1 = static_cast<int>(std::ceil(at.y + r.bottom() + grow));
        for (int y = std::max(y0, 0); y < std::min(y1, picture.h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, picture.w); ++x) n += f(x, y) ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool within(int x, int y, const std::vector<rt::Rect>& rects, float grow) const {
        return std::any_of(rects.begin(), rects.end(), [&](const rt::Rect& r) {
            return x >= at.x + r.x - grow && x < at.x + r.right() + grow && y >= at.y + r.y - grow &&
                   y < at.y + r.bottom() + grow;
        });
    }
};

Card drawCard(drawing::DummyScreen& screen, rt::Look look, rt::Point at) {
    SDL_SetRenderDrawColor(screen.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(screen.renderer());
    screen.canvas().drawLook(look, at, 1.0f);
    return Card{screen.read(), std::move(look), at};
}

rt::Look pictureCard(std::vector<rt::Glyph> picture, std::string badge, std::string caption) {
    rt::Look look;
    look.shape = rt::Shape::Rect;
    look.rect = {0, 0, 220, 260};
    look.fill = Card::kFill;
    look.outline = 0;
    look.label = std::move(caption);
    look.labelColor = rt::kInk;
    look.fontSize = 22;
    look.picture = std::move(picture);
    look.badge = std::move(badge);
    return look;
}

// Each glyph turns its own square coloured, the badge its corner, the caption inks its
// strip at the foot; nothing else on the card changes.
TEST(DrawingGlyphs, CanvasDrawsGlyphsInTheirRectsAndTheCaptionInItsStrip) {
    SKIP_WITHOUT_EMOJI_FONT();
    struct Case {
        const char* what;
        std::vector<rt::Glyph> picture;
        std::string badge;
        rt::Point at;
    };
    const Case cases[] = {
        {"one glyph filling the picture", {{"🔑", 0.5f, 0.5f, 1.0f}}, "", {40, 60}},
        {"two glyphs and a badge, off whole pixels",
         {{"🐒", 0.3f, 0.6f, 0.55f}, {"🧑‍🍳", 0.75f, 0.35f, 0.4f}},
         "💤",
         {100.5f, 300.25f}},
        {"a small glyph", {{"🍯", 0.2f, 0.8f, 0.15f}}, "", {300, 700}},
    };
    drawing::DummyScreen screen;
    ASSERT_EQ(screen.error(), "");
    ASSERT_TRUE(screen.canvas().drawsPictures());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::Look look = pictureCard(c.picture, c.badge, "key (found)");
        const long before = screen.canvas().drawn().pictures;
        const Card card = drawCard(screen, look, c.at);
        EXPECT_EQ(screen.canvas().drawn().pictures - before,
                  static_cast<long>(c.picture.size() + (c.badge.empty() ? 0 : 1)));

        const rt::Rect area = rt::pictureArea(look);
        std::vector<rt::Rect> marks;
        for (const rt::Glyph& g : c.picture) marks.push_back(rt::glyphRect(g, area));
        if (!c.badge.empty()) marks.push_back(rt::badgeRect(area));
        for (const rt::Rect& r : marks) {
            const int colouredPixels = card.count(r, [&](int x, int y) { return card.coloured(x, y); });
            EXPECT_GT(colouredPixels, static_cast<int>(r.w * r.h / 10))
                << "glyph square at " << r.x << "," << r.y << " " << r.w << " mostly uncoloured";
        }
        const rt::Rect strip = rt::captionArea(look);
        EXPECT_GT(card.count(strip, [&](int x, int y) { return card.inked(x, y); }), 50) << "no caption in its strip";
        marks.push_back(strip);
        // (The card's edge pixels, partly covered off whole pixels, are not its fill.)
        const int stray = card.count(
            look.rect, [&](int x, int y) { return !card.plain(x, y) && !card.within(x, y, marks, 1.5f); }, -1.5f);
        EXPECT_EQ(stray, 0) << "pixels changed outside every glyph's square and the caption strip";
    }
}

// A caption that wraps at the card's width takes more than its strip: it rises into the
// picture rather than hanging below the card.
TEST(DrawingGlyphs, WrappedCaptionStaysOnTheCard) {
    SKIP_WITHOUT_EMOJI_FONT();
    drawing::DummyScreen screen;
    ASSERT_EQ(screen.error(), "");
    rt::Look look = pictureCard({{"🧓", 0.5f, 0.5f, 1.0f}}, "", "grandpa (thirsty)");
    look.rect = {0, 0, 120, 200};
    const Card card = drawCard(screen, look, {200, 200});
    const rt::Rect below{look.rect.x, look.rect.bottom() + 1, look.rect.w, 40};
    EXPECT_EQ(card.count(below, [&](int x, int y) { return card.px(x, y)[0] != 0; }), 0);
    EXPECT_GT(card.count(rt::captionArea(look), [&](int x, int y) { return card.inked(x, y); }), 50);
}

// A card that a view shows only in part shows its picture but no cut words; whole on the
// screen, even touching both edges, it shows its caption.
TEST(DrawingGlyphs, ACardTheScreensEdgeCutsShowsNoCaption) {
    drawing::DummyScreen screen;
    ASSERT_EQ(screen.error(), "");
    const rt::Look look = pictureCard({{"🔑", 0.5f, 0.5f, 1.0f}}, "", "key (tap to take)");
    struct Case {
        float x;
        bool captioned;
    };
    for (const Case c : {Case{-60, false}, Case{480, false}, Case{0, true}, Case{420, true}}) {
        const long before = screen.canvas().drawn().labels;
        drawCard(screen, look, {c.x, 100});
        EXPECT_EQ(screen.canvas().drawn().labels - before, c.captioned ? 1 : 0) << "card at x " << c.x;
    }
}

// A caption's lines: its own, and those a line too long for its card wraps into.
TEST(DrawingGlyphs, TheCaptionStripHoldsTheLinesTheCardWrapsItInto) {
    struct Case {
        const char* caption;
        float width;
        int lines;
    };
    for (const Case c : {Case{"", 200, 0}, Case{"key", 200, 1}, Case{"key\n(taken)", 200, 2},
                         Case{"grandpa (thirsty)", 120, 2}, Case{"grandpa (thirsty)", 300, 1}})
        EXPECT_EQ(rt::captionLines(c.caption, c.width, 22), c.lines) << c.caption << " on " << c.width;
}

// Without the font a card with a picture is its shape and its caption, in the strip at
// its foot where the caption stands with a picture.
TEST(DrawingGlyphs, WithoutTheFontOnlyTheCaptionIsDrawn) {
    drawing::DummyScreen screen("/nonexistent/emoji.ttf");
    ASSERT_EQ(screen.error(), "");
    EXPECT_FALSE(screen.canvas().drawsPictures());
    const rt::Look look = pictureCard({{"🔑", 0.5f, 0.5f, 1.0f}}, "💤", "key (found)");
    const long before = screen.canvas().drawn().pictures;
    const Card card = drawCard(screen, look, {40, 60});
    EXPECT_EQ(screen.canvas().drawn().pictures, before);
    const rt::Rect strip = rt::captionArea(look);
    EXPECT_GT(card.count(strip, [&](int x, int y) { return card.inked(x, y); }), 50);
    const int stray = card.count(
        look.rect, [&](int x, int y) { return !card.plain(x, y) && !card.within(x, y, {strip}, 1.5f); }, -1.5f);
    EXPECT_EQ(stray, 0);
}

}  // namespace
