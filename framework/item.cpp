/*
 * Carries a bar item from arming to removal. A per-frame test stores which targets the item
 * overlaps; the end of a touch runs the item's rules on those stored flags and then has the host
 * lay the bar out again. Removal can come from inside the rules, so the drop and the removal both
 * allow for an item that is already gone.
 */
#include "framework/item.h"

#include <algorithm>

#include "framework/art.h"
#include "framework/host.h"
#include "framework/scene.h"
#include "runtime/stage.h"

namespace framework {

rt::Look itemLook(const rt::Captioned& item) {
    // Half of 100 is 50, so in slot 0, at x 80, the card covers 30 to 130, and the card in slot 1
    // begins at 150.
    const float h = kItemSize / 2;
    return rt::look({.rect = {-h, -h, kItemSize, kItemSize},
                     .fill = 0xfff7c2ff,
                     .caption = item.caption,
                     .picture = item.glyphs,
                     .fontSize = 16,
                     .hit = true});
}

Scene* Item::scene() const { return parentObject ? parentObject->scene() : nullptr; }

void Item::onFrame(int frame) {
    stop();
    if (frame != 1) return;
    parentObject = dynamic_cast<Host*>(parent());
    hits.fill(false);
    stage().setInputMode(rt::InputMode::TouchPoint);
    listen(rt::EventType::TouchBegin, "onTouchBegin", [this](const rt::InputEvent& e) { onTouchBegin(e); });
    listen(rt::EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent& e) { onTouchEnd(e); });
    if (targetCount() > 0) stage().onEnterFrame(*this, "hitMc", [this] { hitMc(); });
}

void Item::hitMc() {
    const Scene* s = scene();
    // hits and targets_ have four entries; the clamp keeps the index inside them.
    const int n = std::min(targetCount(), kMaxTargets);
    for (int i = 0; i < n; ++i) {
        auto& flag = hits[static_cast<std::size_t>(i)];
        if (!s) {
            flag = false;
            continue;
        }
        if (!tested(i, *s)) continue;  // keeps its last value while the condition fails
        const rt::Clip* found = targets_[static_cast<std::size_t>(i)].find(*s, targetPath(i));
        flag = found && overlapsOnScreen(*found);
    }
}

bool Item::overlapsOnScreen(const rt::Clip& target) const {
    // Only what the player sees can take a drop: an item held at the screen's edge
    // reaches past it, but a target beyond the edge is not where it was dropped.
    return bounds().intersected(rt::kScreen).overlaps(target.bounds().intersected(rt::kScreen));
}

void Item::onTouchBegin(const rt::InputEvent& e) { stage().startDrag(*this, e.touchId); }

void Item::onTouchEnd(const rt::InputEvent& e) {
    stage().stopDrag(e.touchId);
    Endm();
}

void Item::Endm() {
    if (removed_) return;
    auto self = shared_from_this();  // a block may end play and take this item away
    Host* host = parentObject;
    if (Scene* s = scene()) runRules(*s);
    // Also needed when the item was used up, to close its gap: if the middle one of three goes,
    // the last moves from x 320 to 200.
    if (host) host->setup();
}

void Item::Endm2() {
    if (removed_) return;
    removed_ = true;
    // The list and the host may hold the last references, so self keeps the item alive until the
    // method ends.
    auto self = shared_from_this();
    if (targetCount() > 0) stage().offEnterFrame(*this, "hitMc");
    // Before its frame 1 an item has no parentObject yet, so its parent is asked instead.
    Host* host = parentObject ? parentObject : dynamic_cast<Host*>(parent());
    if (!host) {
        removeFromParent();
        return;
    }
    auto& list = host->itemMcList;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == this; });
    if (it != list.end()) list.erase(it);
    if (host->hasChild(this)) host->removeChild(this);
}

std::optional<std::string> Item::inspect(std::string_view field) const {
    static constexpr std::string_view kNames[] = {"hit", "hit2", "hit3", "hit4"};
    for (int i = 0; i < kMaxTargets; ++i)
        if (field == kNames[i]) return hits[static_cast<std::size_t>(i)] ? "true" : "false";
    return std::nullopt;
}

std::vector<std::string> Item::targetPaths() const {
    std::vector<std::string> paths;
    for (int i = 0; i < targetCount(); ++i) paths.push_back(targetPath(i));
    return paths;
}

// The caller gets a reference, so the string has to be static. With no targets, hitMc never asks
// for it.
const std::string& PlainItem::targetPath(int) const {
    static const std::string none;
    return none;
}

}  // namespace framework
