#pragma once
// Placeholder art of the shell's clips: labelled shapes, so that every object and its
// state can be told apart on the screen.

#include <string>

#include "runtime/clip.h"
#include "runtime/looks.h"

namespace shell::art {

inline rt::ClipDef clipDef(std::string name, int frames, bool plays = false) {
    rt::ClipDef d;
    d.name = std::move(name);
    d.frames = frames;
    d.plays = plays;
    return d;
}

using rt::card;
using rt::contrast;
using rt::inkFor;
using rt::kAutoInk;
using rt::kInk;
using rt::kLightInk;
using rt::luminance;

/// A shape that takes touches, with a caption (a thin forward to `rt::look`).
inline rt::Look button(rt::Rect rect, rt::Color fill, std::string label, int fontSize = 24,
                       rt::Shape shape = rt::Shape::RoundRect) {
    return rt::look({.rect = rect, .fill = fill, .caption = std::move(label), .fontSize = fontSize, .hit = true, .shape = shape});
}

/// Drawn words that let touches through to what lies below (a thin forward to `rt::look`).
inline rt::Look plate(rt::Rect rect, rt::Color fill, std::string label, int fontSize = 24,
                      rt::Shape shape = rt::Shape::Rect) {
    return rt::look({.rect = rect, .fill = fill, .caption = std::move(label), .fontSize = fontSize, .shape = shape});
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
    rt::Look l = plate({0, 0, rt::kScreenWidth, rt::kScreenHeight}, fill, std::move(label), 30);
    l.outline = 0;
    l.labelColor = inkFor(fill);
    return l;
}

}  // namespace shell::art
