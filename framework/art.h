#pragma once
// Placeholder art: captioned cards that say what a thing is and what state it is in.

#include <string>

#include "runtime/clip.h"
#include "shell/art.h"

namespace framework::art {

using shell::art::card;
using shell::art::kInk;
using shell::art::nothing;
inline constexpr rt::Color kPaper = 0xf4efe2ff;
inline constexpr rt::Color kPanel = 0x1d2433f0;   ///< full-screen panels
inline constexpr rt::Color kButton = 0xf2c14eff;
inline constexpr rt::Color kDim = 0x9a9a9aff;
inline constexpr rt::Color kClear = 0x00000000;   ///< hit areas: not drawn

/// A hit area: a see-through rectangle that takes touches and draws nothing, so that a
/// touch lands on the card drawn beneath it (the desktop can outline them for debugging).
inline rt::Look hitArea(rt::Rect rect) {
    rt::Look l;
    l.shape = rt::Shape::Rect;
    l.rect = rect;
    l.fill = kClear;
    l.outline = 0;
    l.hit = true;
    return l;
}

/// A panel that covers the whole screen and takes every touch.
inline rt::Look fullScreen(std::string label, rt::Color fill = kPanel) {
    rt::Look l = card({0, 0, rt::kScreenWidth, rt::kScreenHeight}, fill, std::move(label), true, 40,
                      0xffffffff);
    l.shape = rt::Shape::Rect;
    return l;
}

}  // namespace framework::art
