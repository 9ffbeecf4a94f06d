#pragma once
// Cards, the art of everything on the screen: a picture of colour glyphs above a caption
// strip, with a caption ink chosen to read on the card's fill. The layout of a card's
// picture and caption is computed here, once, for the canvas and the layout tests alike.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace rt {

inline constexpr Color kInk = 0x111111ff;
inline constexpr Color kLightInk = 0xffffffff;

/// How wide a caption's characters are, as a fraction of its font size (DejaVu Sans
/// averages a little over a half).
inline constexpr float kCaptionCharWidth = 0.56f;

/// Relative luminance of a colour's red, green and blue (alpha ignored), 0 black .. 1 white.
inline double luminance(Color c) {
    auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 24) & 0xff) + 0.7152 * channel((c >> 16) & 0xff) +
           0.0722 * channel((c >> 8) & 0xff);
}

/// The contrast ratio of two colours, 1 (none) .. 21 (black on white).
inline double contrast(Color a, Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// Dark ink on light fills, white ink on dark ones: whichever reads better.
inline Color inkFor(Color fill) { return contrast(kInk, fill) >= contrast(kLightInk, fill) ? kInk : kLightInk; }

/// Asks `card` for the ink that reads best on the card's fill.
inline constexpr Color kAutoInk = 0;

/// A picture: glyphs composed inside a card, bottom to top.
using Glyphs = std::vector<Glyph>;

/// How many lines a caption takes on a card `width` wide ("" has none): its own lines,
/// and those a line too long for the card wraps into.
inline int captionLines(const std::string& label, float width = 1e9f, int fontSize = 22) {
    if (label.empty()) return 0;
    const float perLine = std::max(1.0f, (width - 8) / (static_cast<float>(fontSize) * kCaptionCharWidth));
    int lines = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t end = label.find('\n', from);
        const std::size_t length = (end == std::string::npos ? label.size() : end) - from;
        lines += std::max(1, static_cast<int>(std::ceil(static_cast<float>(length) / perLine)));
        if (end == std::string::npos) return lines;
        from = end + 1;
    }
}

/// The strip at the foot of a card that holds its caption, when the card has a picture;
/// without one the caption takes the whole shape. At most the lower half of the card.
inline Rect captionArea(const Look& look) {
    if (look.picture.empty() && look.badge.empty()) return look.rect;
    const float lineHeight = static_cast<float>(look.fontSize) * 1.2f;
    const float lines = static_cast<float>(captionLines(look.label, look.rect.w, look.fontSize));
    const float h = std::min(look.rect.h / 2, lines * lineHeight + 6);
    return {look.rect.x, look.rect.y + look.rect.h - h, look.rect.w, h};
}

/// Where a card's picture lies: the card above its caption strip, less a small margin.
inline Rect pictureArea(const Look& look) {
    const float strip = look.label.empty() ? 0 : captionArea(look).h;
    const float m = std::min(6.0f, std::min(look.rect.w, look.rect.h) / 10);
    return {look.rect.x + m, look.rect.y + m, std::max(0.0f, look.rect.w - 2 * m),
            std::max(0.0f, look.rect.h - strip - 2 * m)};
}

/// The square a glyph of a picture fills inside the picture area `area`.
inline Rect glyphRect(const Glyph& g, const Rect& area) {
    const float side = std::min(area.w, area.h) * g.size;
    return {area.x + area.w * g.cx - side / 2, area.y + area.h * g.cy - side / 2, side, side};
}

/// The largest a state badge is drawn: a mark, not a second picture.
inline constexpr float kBadgeMax = 56;

/// The square of a card's state badge: a third of the picture's shorter side, at most
/// kBadgeMax, in its top right corner.
inline Rect badgeRect(const Rect& area) {
    const float side = std::min(std::min(area.w, area.h) / 3, kBadgeMax);
    return {area.x + area.w - side, area.y, side, side};
}

/// The picture of a look moved and shrunk, as a whole, until every glyph lies inside the
/// picture area and clear of its badge (or of `keepClear`, a part of the card that
/// something else is drawn over, in the look's coordinates): a composed picture keeps
/// its shape, and no glyph is cut by the card's edge or hidden under a mark.
inline Glyphs composedWithin(const Look& look, Rect keepClear = {}) {
    Glyphs out = look.picture;
    const Rect area = pictureArea(look);
    if (out.empty() || area.empty()) return out;
    Rect all{};
    for (const Glyph& g : out) all = all.united(glyphRect(g, area));
    if (keepClear.empty() && !look.badge.empty()) keepClear = badgeRect(area);
    const bool inside = all.x >= area.x - 0.5f && all.y >= area.y - 0.5f && all.right() <= area.right() + 0.5f &&
                        all.bottom() <= area.bottom() + 0.5f;
    bool covered = false;
    for (const Glyph& g : out) {
        const Rect r = glyphRect(g, area);
        covered = covered || (!keepClear.empty() && r.x < keepClear.right() - 2 && keepClear.x < r.right() - 2 &&
                              r.y < keepClear.bottom() - 2 && keepClear.y < r.bottom() - 2);
    }
    if (inside && !covered) return out;
    // Where the picture may go: the whole area, or beside, above or below the part kept
    // clear, whichever holds it largest.
    Rect room = area;
    if (!keepClear.empty()) {
        const Rect rooms[] = {
            {area.x, area.y, keepClear.x - area.x, area.h},                   // left of it
            {keepClear.right(), area.y, area.right() - keepClear.right(), area.h},  // right of it
            {area.x, area.y, area.w, keepClear.y - area.y},                   // above it
            {area.x, keepClear.bottom(), area.w, area.bottom() - keepClear.bottom()},  // below it
        };
        float best = -1;
        for (const Rect& r : rooms) {
            if (r.empty()) continue;
            const float k = std::min(r.w / all.w, r.h / all.h);
            if (k > best) {
                best = k;
                room = r;
            }
        }
    }
    const float k = std::min(1.0f, std::min(room.w / all.w, room.h / all.h));
    // As near its own place as the room allows.
    const float w = all.w * k, h = all.h * k;
    const float x = std::clamp(all.centre().x - w / 2, room.x, room.right() - w);
    const float y = std::clamp(all.centre().y - h / 2, room.y, room.bottom() - h);
    for (Glyph& g : out) {
        const Point c = glyphRect(g, area).centre();
        g.cx = (x + (c.x - all.x) * k - area.x) / area.w;
        g.cy = (y + (c.y - all.y) * k - area.y) / area.h;
        g.size *= k;
    }
    return out;
}

/// A card, named field by field: its rect (the hit bounds, when it takes touches), its
/// fill, its picture and badge, and its caption (in the strip at its foot when it has a
/// picture, else centred).
struct Card {
    Rect rect;
    Color fill{0xf4efe2ff};
    std::string caption{};
    Glyphs picture{};
    std::string badge{};
    int fontSize{20};
    bool hit{false};  ///< a card takes no touch unless it says so
    Color ink{kAutoInk};
    Shape shape{Shape::RoundRect};
};

/// The look of a card: the one way the game makes a card.
inline Look look(const Card& c) {
    Look l;
    l.shape = c.shape;
    l.rect = c.rect;
    l.fill = c.fill;
    l.label = c.caption;
    // A see-through card shows the scene behind it: the usual dark ink there.
    l.labelColor = c.ink != kAutoInk ? c.ink : (c.fill & 0xff) >= 0x80 ? inkFor(c.fill) : kInk;
    l.fontSize = c.fontSize;
    l.hit = c.hit;
    l.picture = c.picture;
    l.badge = c.badge;
    l.picture = composedWithin(l);
    return l;
}

/// A rounded card with a caption and no picture, its fields in order: a thin forward to
/// `look` for the many plain cards.
inline Look card(Rect rect, Color fill, std::string label, bool hit = false, int fontSize = 22,
                 Color ink = kAutoInk) {
    return look({.rect = rect, .fill = fill, .caption = std::move(label), .fontSize = fontSize, .hit = hit, .ink = ink});
}

/// A picture moved into a part of another: its centre to (cx, cy), `scale` times its size
/// (what sits on a stove, a person standing low in a card to leave room for words).
inline Glyphs placed(Glyphs picture, float cx, float cy, float scale) {
    for (Glyph& g : picture) {
        g.cx = cx + (g.cx - 0.5f) * scale;
        g.cy = cy + (g.cy - 0.5f) * scale;
        g.size *= scale;
    }
    return picture;
}

/// Glyphs with their caption: a failure picture, an item's picture and its name.
struct Captioned {
    Glyphs glyphs;
    std::string caption;
};

/// Something a player must recognise, named once: its name, said alike wherever it shows,
/// and its picture.
struct Thing {
    std::string name;
    Glyphs picture;

    /// "name", or "name (state)" on one line when that fits the width, else the state on
    /// lines of its own.
    [[nodiscard]] std::string captioned(const std::string& state, float width, int fontSize) const {
        if (state.empty()) return name;
        const std::string one = name + " (" + state + ")";
        const bool fits = state.find('\n') == std::string::npos &&
                          static_cast<float>(one.size()) * static_cast<float>(fontSize) * kCaptionCharWidth <= width - 8;
        return fits ? one : name + "\n(" + state + ")";
    }

    /// Its main glyph ("" when it has none, which the registry check reports), for a
    /// picture that shows the thing small beside another.
    [[nodiscard]] std::string firstEmoji() const { return picture.empty() ? std::string() : picture.front().emoji; }

    /// The same thing drawn in a part of its card (see `rt::placed`).
    [[nodiscard]] Thing placed(float cx, float cy, float scale) const {
        return {name, rt::placed(picture, cx, cy, scale)};
    }

    /// Its card in a state: `state.caption` holds the state's words ("" for none), and
    /// `state.picture` the glyphs the state adds to the thing's own (drawn above them).
    [[nodiscard]] Look look(Card state) const {
        state.caption = captioned(state.caption, state.rect.w, state.fontSize);
        Glyphs all = picture;
        all.insert(all.end(), state.picture.begin(), state.picture.end());
        state.picture = std::move(all);
        return rt::look(state);
    }
};

}  // namespace rt
