#pragma once
// Placeholder art of the shell's clips: labelled shapes, so that every object and its
// state can be told apart on the screen.

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/clip.h"

namespace shell::art {

inline rt::ClipDef clipDef(std::string name, int frames, bool plays = false) {
    rt::ClipDef d;
    d.name = std::move(name);
    d.frames = frames;
    d.plays = plays;
    return d;
}

inline constexpr rt::Color kInk = 0x111111ff;
inline constexpr rt::Color kLightInk = 0xffffffff;

/// Relative luminance of a colour's red, green and blue (alpha ignored), 0 black .. 1 white.
inline double luminance(rt::Color c) {
    auto channel = [](unsigned v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((c >> 24) & 0xff) + 0.7152 * channel((c >> 16) & 0xff) +
           0.0722 * channel((c >> 8) & 0xff);
}

/// The contrast ratio of two colours, 1 (none) .. 21 (black on white).
inline double contrast(rt::Color a, rt::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// Dark ink on light fills, white ink on dark ones: whichever reads better.
inline rt::Color inkFor(rt::Color fill) { return contrast(kInk, fill) >= contrast(kLightInk, fill) ? kInk : kLightInk; }

/// Asks `card` for the ink that reads best on the card's fill.
inline constexpr rt::Color kAutoInk = 0;

/// A rounded card with a caption; `hit` says whether it takes touches.
inline rt::Look card(rt::Rect rect, rt::Color fill, std::string label, bool hit = true,
                     int fontSize = 22, rt::Color ink = kAutoInk) {
    rt::Look l;
    l.shape = rt::Shape::RoundRect;
    l.rect = rect;
    l.fill = fill;
    l.label = std::move(label);
    // A see-through card shows the scene behind it: the usual dark ink there.
    l.labelColor = ink != kAutoInk ? ink : (fill & 0xff) >= 0x80 ? inkFor(fill) : kInk;
    l.fontSize = fontSize;
    l.hit = hit;
    return l;
}

/// A shape that takes touches, with a caption.
inline rt::Look button(rt::Rect rect, rt::Color fill, std::string label, int fontSize = 24,
                       rt::Shape shape = rt::Shape::RoundRect) {
    rt::Look l = card(rect, fill, std::move(label), true, fontSize);
    l.shape = shape;
    return l;
}

/// Drawn art that lets touches through to what lies below.
inline rt::Look picture(rt::Rect rect, rt::Color fill, std::string label, int fontSize = 24,
                        rt::Shape shape = rt::Shape::Rect) {
    rt::Look l = button(rect, fill, std::move(label), fontSize, shape);
    l.hit = false;
    return l;
}

/// Nothing drawn, nothing hit.
inline rt::Look nothing() {
    rt::Look l;
    l.shape = rt::Shape::None;
    l.outline = 0;
    l.hit = false;
    return l;
}

/// A full-screen backdrop that takes no touches.
inline rt::Look backdrop(rt::Color fill, std::string label = "") {
    rt::Look l = picture({0, 0, rt::kScreenWidth, rt::kScreenHeight}, fill, std::move(label), 30);
    l.outline = 0;
    l.labelColor = inkFor(fill);
    return l;
}

}  // namespace shell::art
