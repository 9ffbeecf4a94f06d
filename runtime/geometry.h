#pragma once
// Points and axis-aligned rectangles in screen or local coordinates (pixels of the
// 640 x 1136 logical portrait screen).

#include <algorithm>

namespace rt {

struct Point {
    float x{0};
    float y{0};
};

/// An axis-aligned rectangle. `w` or `h` of 0 or less is empty.
struct Rect {
    float x{0};
    float y{0};
    float w{0};
    float h{0};

    [[nodiscard]] bool empty() const { return w <= 0 || h <= 0; }
    [[nodiscard]] float right() const { return x + w; }
    [[nodiscard]] float bottom() const { return y + h; }
    [[nodiscard]] Point centre() const { return {x + w / 2, y + h / 2}; }

    /// True when the point lies inside. The left and top edges belong to the rectangle,
    /// the right and bottom edges do not, so two rectangles that share an edge never
    /// both claim a point on it.
    [[nodiscard]] bool contains(Point p) const {
        return !empty() && p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }

    /// True when the two rectangles share some area. Edges that only touch do not
    /// overlap, and an empty rectangle overlaps nothing.
    [[nodiscard]] bool overlaps(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() &&
               o.y < bottom();
    }

    /// The smallest rectangle holding both; an empty side is ignored.
    [[nodiscard]] Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }

    [[nodiscard]] Rect moved(float dx, float dy) const { return {x + dx, y + dy, w, h}; }

    /// The part both rectangles share (empty when they share none).
    [[nodiscard]] Rect intersected(const Rect& o) const {
        const float l = std::max(x, o.x), t = std::max(y, o.y);
        return {l, t, std::min(right(), o.right()) - l, std::min(bottom(), o.bottom()) - t};
    }
};

/// The logical screen: every position in the game is in these pixels.
inline constexpr float kScreenWidth = 640;
inline constexpr float kScreenHeight = 1136;
inline constexpr Rect kScreen{0, 0, kScreenWidth, kScreenHeight};

}  // namespace rt
