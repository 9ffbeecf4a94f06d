#pragma once
// Captioned cards, the placeholder art of everything on the screen, with a caption ink
// chosen to read on the card's fill.

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/clip.h"

namespace rt {

inline constexpr Color kInk = 0x111111ff;
inline constexpr Color kLightInk = 0xffffffff;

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

/// A rounded card with a caption; `hit` says whether it takes touches.
inline Look card(Rect rect, Color fill, std::string label, bool hit = true,
                     int fontSize = 22, Color ink = kAutoInk) {
    Look l;
    l.shape = Shape::RoundRect;
    l.rect = rect;
    l.fill = fill;
    l.label = std::move(label);
    // A see-through card shows the scene behind it: the usual dark ink there.
    l.labelColor = ink != kAutoInk ? ink : (fill & 0xff) >= 0x80 ? inkFor(fill) : kInk;
    l.fontSize = fontSize;
    l.hit = hit;
    return l;
}

}  // namespace rt
