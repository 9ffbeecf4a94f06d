// The texture cache keeps the newest within its budget and gives back, when it drops an
// entry, exactly what the entry cost when it was kept.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/texture_cache.h"

namespace {

int gDestroyed = 0;

/// An entry that keeps less than its box, and may keep more once it grows (a shape whose
/// whole texture is made after its corners).
struct Kept {
    int w{0};
    int h{0};
    std::size_t kept{0};
    [[nodiscard]] std::size_t pixels() const { return kept; }
};
void destroyEntry(Kept&) { ++gDestroyed; }

using Cache = platform::desktop::TextureCache<std::string, Kept>;

TEST(TextureCache, CountsWhatAnEntryKeepsAndGivesBackWhatItCounted) {
    gDestroyed = 0;
    Cache cache(100, 1000);
    // Large boxes that keep little: ten of them fit a budget their boxes would not.
    for (int i = 0; i < 10; ++i) cache.add("corner" + std::to_string(i), {.w = 640, .h = 800, .kept = 50});
    EXPECT_EQ(cache.size(), 10u);
    EXPECT_EQ(gDestroyed, 0);
    // One grows after it was kept; dropping it later must not give back more than it took.
    cache.find("corner0")->kept = 5000;
    for (int i = 0; i < 100; ++i) cache.add("more" + std::to_string(i), {.w = 1, .h = 1, .kept = 1});
    EXPECT_EQ(cache.size(), 100u) << "the count bounds it, not a budget gone wrong";
    EXPECT_NE(cache.find("more99"), nullptr);
    EXPECT_NE(cache.find("more60"), nullptr) << "what fits stays";
    cache.clear();
}

TEST(TextureCache, DropsTheOldestPastItsPixels) {
    gDestroyed = 0;
    Cache cache(100, 100);
    cache.add("a", {.kept = 60});
    cache.add("b", {.kept = 30});
    cache.find("a");  // used again: now the newest
    cache.add("c", {.kept = 30});
    EXPECT_EQ(cache.find("b"), nullptr) << "the least recently used went";
    EXPECT_NE(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
    EXPECT_EQ(gDestroyed, 1);
    cache.clear();
}

}  // namespace
