/*
 * Queues looks and has the canvas make their textures ahead of the first frame that shows them.
 * Each queued item is either a look whose glyphs and caption are made, or a look with a position
 * whose shape is made there. A single index moves through the queue, so work can stop after any
 * item and go on in a later call.
 */
#include "platform/desktop/look_preparer.h"

#include <set>
#include <string>
#include <tuple>

#include "platform/desktop/canvas.h"
#include "runtime/registry.h"

namespace platform::desktop {

void LookPreparer::add(const rt::Registry& registry) {
    for (const auto& [name, entry] : registry.entries())
        for (const auto& [frame, look] : entry.def.looks)
            // Nothing to make for a look without glyphs or a caption.
            if (!look.picture.empty() || !look.badge.empty() || !look.label.empty()) looks_.push_back({look});
}

void LookPreparer::add(std::vector<rt::Look> looks) {
    for (rt::Look& l : looks) looks_.push_back({std::move(l)});
}

void LookPreparer::addPlaced(const rt::Registry& registry, std::string_view rootClass) {
    struct Placed {
        const rt::Registry::Entry* entry;
        rt::Point at;
        int depth;
    };
    // A class placed twice at one spot is walked once; a class that places itself is
    // walked no deeper than any real tree.
    constexpr int kDeepest = 24;
    // The position is part of the key, so a class is walked again at each new spot. A class that
    // places itself 10 to the right gets a new key every time, and only the depth limit ends it,
    // at x = 240.
    std::set<std::tuple<std::string, float, float>> seen;
    std::vector<Placed> open;
    if (const auto* root = registry.find(rootClass)) open.push_back({root, {0, 0}, 0});
    while (!open.empty()) {
        // Copied, because the pushes below may move the vector's storage.
        const Placed p = open.back();
        open.pop_back();
        if (!seen.insert({p.entry->def.name, p.at.x, p.at.y}).second) continue;
        for (const auto& [frame, look] : p.entry->def.looks)
            if (look.shape == rt::Shape::RoundRect || look.shape == rt::Shape::Ellipse)
                looks_.push_back({look, true, p.at});
        if (p.depth >= kDeepest) continue;
        // Placements are relative to their parent, so offsets add up on the way down; a child
        // whose class the registry lacks is skipped.
        for (const rt::Placement& child : p.entry->def.placements)
            if (const auto* e = registry.find(child.cls))
                open.push_back({e, {p.at.x + child.x, p.at.y + child.y}, p.depth + 1});
    }
}

void LookPreparer::prepare(SdlCanvas& canvas, const Item& item) {
    if (item.placed)
        canvas.prepareShape(item.look, item.at);
    else
        canvas.prepare(item.look);
}

bool LookPreparer::prepareFor(SdlCanvas& canvas, std::chrono::steady_clock::duration budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    // The clock is read after each item, so even a zero budget makes progress, and one slow look
    // can overrun it.
    do {
        if (done()) return false;
        prepare(canvas, looks_[next_++]);
    } while (std::chrono::steady_clock::now() < until);
    return !done();
}

void LookPreparer::prepareAll(SdlCanvas& canvas) {
    while (!done()) prepare(canvas, looks_[next_++]);
}

}  // namespace platform::desktop
