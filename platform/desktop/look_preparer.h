#pragma once
// The looks whose glyphs, captions and shapes the canvas makes ahead, a few at a time
// while the splash shows: the first frame of a screen then copies what is made instead of
// rasterising it in that frame.

#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace platform::desktop {

class SdlCanvas;

class LookPreparer {
public:
    /// Every look of every class in `registry`.
    void add(const rt::Registry& registry);
    /// Looks drawn that no class holds (a look a clip composes from others).
    void add(std::vector<rt::Look> looks);
    /// The shapes of every class placed under `rootClass` (on any of its frames), where
    /// its placements put them. A shape's texture belongs to its place on the screen: one
    /// that moves (a scene seen through another view, an item in the bar) is made where
    /// it is first drawn.
    void addPlaced(const rt::Registry& registry, std::string_view rootClass);

    [[nodiscard]] bool done() const { return next_ >= looks_.size(); }
    [[nodiscard]] std::size_t size() const { return looks_.size(); }

    /// Prepares looks on `canvas` until `budget` has run out, at least one while any is
    /// left; false once all are done.
    bool prepareFor(SdlCanvas& canvas, std::chrono::steady_clock::duration budget);
    /// Prepares all that is left.
    void prepareAll(SdlCanvas& canvas);
    /// All of them again, e.g. after the canvas dropped its textures.
    void restart() { next_ = 0; }

private:
    struct Item {
        rt::Look look;
        bool placed{false};  ///< its shape at `at`, else its glyphs and caption
        rt::Point at{};
    };
    void prepare(SdlCanvas& canvas, const Item& item);

    std::vector<Item> looks_;
    std::size_t next_{0};
};

}  // namespace platform::desktop
