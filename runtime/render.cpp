#include "runtime/render.h"

namespace rt {

namespace {
void drawIn(const Clip& c, Canvas& canvas, Point origin, float alpha) {
    if (!c.visible) return;
    alpha *= c.alpha;
    // A look without a shape may still hold a picture or a badge.
    if (const Look* look = c.look();
        look && (look->shape != Shape::None || !look->picture.empty() || !look->badge.empty()))
        canvas.drawLook(*look, origin, alpha);
    for (const auto& ch : c.children()) drawIn(*ch, canvas, {origin.x + ch->x, origin.y + ch->y}, alpha);
}
}  // namespace

void drawTree(const Clip& top, Canvas& canvas) { drawIn(top, canvas, {top.x, top.y}, 1.0f); }

}  // namespace rt
