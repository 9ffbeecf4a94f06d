// Stages 11 to 15: the failure pictures they show fit the album. Each glyph lies inside
// the picture (its centre plus and minus half its size within 0..1), so that none leaves
// the thumbnail, and clear of the picture's right-hand corners, where the album's detail
// view puts its close control (top) and a thumbnail its NEW mark (bottom).
#include <gtest/gtest.h>

#include <string>

#include "main/game_classes.h"

namespace {

struct Corner {
    const char* what;
    float left, top, right, bottom;  ///< of the picture, 0..1
};

constexpr Corner kCorners[] = {{"the album's close control", 0.72f, 0.0f, 1.0f, 0.15f},
                               {"the album's NEW mark", 0.6f, 0.78f, 1.0f, 1.0f}};

class FailurePicture : public ::testing::TestWithParam<int> {};

TEST_P(FailurePicture, StaysInsideAndClearOfTheAlbumsMarks) {
    rt::Registry registry;
    const framework::StageBook book = game::registerClasses(registry);
    const rt::Captioned* picture = book.failurePicture(GetParam());
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->glyphs.empty());
    for (const rt::Glyph& g : picture->glyphs) {
        const float left = g.cx - g.size / 2, right = g.cx + g.size / 2;
        const float top = g.cy - g.size / 2, bottom = g.cy + g.size / 2;
        EXPECT_TRUE(left >= 0 && top >= 0 && right <= 1 && bottom <= 1)
            << "\"" << g.emoji << "\" reaches past the picture: x " << left << ".." << right << ", y " << top << ".."
            << bottom;
        for (const Corner& c : kCorners)
            EXPECT_FALSE(right > c.left && left < c.right && bottom > c.top && top < c.bottom)
                << "\"" << g.emoji << "\" lies under " << c.what;
    }
}

// 12 cold water (stage 11), 13 the old man's stick (12), 14 told off (14), 15 a tough
// guy's temper (15); stage 13 shows stage 10's picture 11.
INSTANTIATE_TEST_SUITE_P(Stages11To15, FailurePicture, ::testing::Values(12, 13, 14, 15));

}  // namespace
