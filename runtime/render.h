#pragma once
// Drawing the display list onto a canvas that a platform provides.

#include "runtime/clip.h"

namespace rt {

class Canvas {
public:
    virtual ~Canvas() = default;
    /// Draws one clip's look with its top-left origin at `origin` (screen coordinates)
    /// and the product of its and its ancestors' alpha.
    virtual void drawLook(const Look& look, Point origin, float alpha) = 0;
};

/// Draws the visible tree under `top`: parents below children, children bottom to top.
void drawTree(const Clip& top, Canvas& canvas);

}  // namespace rt
