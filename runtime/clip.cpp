/*
 * Moves clips through their frames and keeps the tree of parents and children in step with them.
 * Every jump, by number, label or nextFrame, ends in showFrame, which records the frame, lets
 * syncPlacements drop and build timeline children, has the stage initialise the new ones and then
 * runs onFrame. Scripts run in there may jump again or remove clips, so the steps rely on held
 * references and a change counter. Children are linked and unlinked through attach and detach,
 * which keep children_ and parent_ agreeing.
 */
#include "runtime/clip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "runtime/stage.h"

namespace rt {

namespace {
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "hollowmere: %s\n", what.c_str());
    std::abort();
}
}  // namespace

// Finds the first key past the frame and steps back one: with keys 1 and 5, frame 4 gets the look
// of 1. A frame before the first key has none.
const Look* ClipDef::lookAt(int frame) const {
    auto it = looks.upper_bound(frame);
    if (it == looks.begin()) return nullptr;
    return &std::prev(it)->second;
}

// A child held elsewhere can outlive this clip, and its raw parent_ would then dangle in up,
// onStage and global.
Clip::~Clip() {
    for (auto& c : children_) c->parent_ = nullptr;
}

// ---------------------------------------------------------------------------------
// Timeline
// ---------------------------------------------------------------------------------

int Clip::frameOf(std::string_view label) const {
    auto it = def_->labels.find(std::string(label));
    return it == def_->labels.end() ? 0 : it->second;
}

std::string Clip::currentLabel() const {
    for (const auto& [label, frame] : def_->labels)
        if (frame == frame_) return label;
    return {};
}

void Clip::gotoAndStop(int frame) { showFrame(frame, false); }
void Clip::gotoAndPlay(int frame) { showFrame(frame, true); }

void Clip::gotoAndStop(std::string_view label) {
    int f = frameOf(label);
    if (f == 0) fail("clip " + className() + " has no frame labelled \"" + std::string(label) + "\"");
    showFrame(f, false);
}

void Clip::gotoAndPlay(std::string_view label) {
    int f = frameOf(label);
    if (f == 0) fail("clip " + className() + " has no frame labelled \"" + std::string(label) + "\"");
    showFrame(f, true);
}

// Restarts a clip in place, which gotoAndPlay on the frame already shown does not: showFrame
// returns before it sets playing_.
void Clip::play() {
    if (!playing_) touched();
    playing_ = true;
}

void Clip::nextFrame() {
    if (frame_ < def_->frames) showFrame(frame_ + 1, false);
}

void Clip::touched() { stampedTick_ = stage_->stampTick(); }

void Clip::showFrame(int frame, bool play) {
    frame = std::clamp(frame, 1, def_->frames);
    // Showing the frame already shown runs nothing and changes nothing.
    if (frame == frame_) return;
    auto self = shared_from_this();  // the script may remove this clip; keep it alive
    frame_ = frame;
    playing_ = play;
    touched();
    // Say this call gets serial 5 and a child's script sends this clip elsewhere: the nested call
    // makes it 6 and runs its own script, so the outer one stops at the check below.
    std::uint64_t serial = ++frameChanges_;

    std::vector<std::shared_ptr<Clip>> built;
    syncPlacements(frame, built);
    for (auto& c : built) stage_->runInit(c);
    // A frame-1 script of a new child may have moved this clip on again; the script of
    // a frame that is no longer shown must not run.
    if (frameChanges_ != serial) return;
    onFrame(frame);
}

void Clip::syncPlacements(int frame, std::vector<std::shared_ptr<Clip>>& built) {
    // Remove the timeline children whose placement does not hold the frame.
    for (std::size_t i = children_.size(); i-- > 0;) {
        // The walk runs backwards so that a detach shifts only children already visited; a null
        // placement_ marks a child added by code, which stays.
        const Placement* p = children_[i]->placement_;
        if (p && !p->holds(frame)) detach(i);
    }
    // Build the placements that hold the frame and have no child yet. Timeline children
    // keep placement order and stay below the children added by code.
    std::size_t insertAt = 0;
    // Matches by the placement's address, so the definition's list must not move while clips
    // exist. With children A, C and code-added K, and B now starting between A and C, A sets
    // insertAt to 1, B goes in at 1, and C is then found at 2; K stays last.
    for (const Placement& p : def_->placements) {
        auto it = std::find_if(children_.begin(), children_.end(),
                               [&](const auto& c) { return c->placement_ == &p; });
        if (it != children_.end()) {
            insertAt = static_cast<std::size_t>(it - children_.begin()) + 1;
            continue;
        }
        if (!p.holds(frame)) continue;
        auto child = stage_->create(p.cls, p.name);
        child->placement_ = &p;
        child->x = p.x;
        child->y = p.y;
        attach(child, insertAt++);
        built.push_back(std::move(child));
    }
}

// ---------------------------------------------------------------------------------
// Display list
// ---------------------------------------------------------------------------------

Clip* Clip::up(int levels) const {
    const Clip* c = this;
    for (int i = 0; i < levels && c; ++i) c = c->parent_;
    return const_cast<Clip*>(c);
}

Clip* Clip::child(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// "dBox.hMc" takes child "dBox", then looks for "hMc" in it; a missing part ends the walk with
// null, and an empty path returns this clip.
Clip* Clip::find(std::string_view path) const {
    const Clip* c = this;
    while (c && !path.empty()) {
        auto dot = path.find('.');
        c = c->child(path.substr(0, dot));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return const_cast<Clip*>(c);
}

void Clip::attach(std::shared_ptr<Clip> child, std::size_t at) {
    if (child->parent_) child->parent_->removeChild(child.get());
    child->parent_ = this;
    // Clamped after the removal above, which shortens this list when the child was already here:
    // with three children, an index of 3 becomes 2.
    at = std::min(at, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
}

void Clip::detach(std::size_t index) {
    auto child = children_[index];  // keep it alive while it is taken off
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
}

void Clip::addChild(std::shared_ptr<Clip> child) {
    if (!child) fail("addChild on " + className() + " with no clip");
    // A cycle would make the walks up parent_ in onStage and global endless.
    if (child.get() == this || child->contains(this))
        fail("addChild would put " + child->className() + " inside itself");
    bool fresh = !child->inited_;
    // Cuts the tie to a timeline; otherwise syncPlacements could detach the clip on a later frame
    // change.
    child->placement_ = nullptr;
    attach(child, children_.size());
    child->touched();
    if (fresh) stage_->runInit(child);
}

void Clip::removeChild(Clip* child) {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detach(i);
            return;
        }
    }
}

void Clip::removeFromParent() {
    // The parent's reference may be the last one, so touch no member after this unless the caller
    // holds the clip.
    if (parent_) parent_->removeChild(this);
}

bool Clip::hasChild(const Clip* child) const {
    return std::any_of(children_.begin(), children_.end(),
                       [&](const auto& c) { return c.get() == child; });
}

bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return c == &stage_->top();
}

bool Clip::contains(const Clip* other) const {
    for (const Clip* c = other; c; c = c->parent_)
        if (c == this) return true;
    return false;
}

// ---------------------------------------------------------------------------------
// Listeners
// ---------------------------------------------------------------------------------

void Clip::listen(EventType type, std::string key, Handler handler) {
    for (auto& l : listeners_) {
        if (l->type == type && l->key == key) {
            // Replaced in place: a new listener object, so a dispatch under way that
            // snapshotted the old one neither runs the old nor the new handler.
            l->active = false;
            l = std::make_shared<Listener>(
                Listener{type, std::move(key), std::move(handler), stage_->dispatchSerial_});
            return;
        }
    }
    listeners_.push_back(std::make_shared<Listener>(
        Listener{type, std::move(key), std::move(handler), stage_->dispatchSerial_}));
}

void Clip::unlisten(EventType type, std::string_view key) {
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        if (listeners_[i]->type == type && listeners_[i]->key == key) {
            // Erasing drops only this list's reference; the flag reaches a dispatch that still
            // holds the listener.
            listeners_[i]->active = false;
            listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool Clip::listening(EventType type, std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->type == type && l->key == key; });
}

bool Clip::hasListeners(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const auto& l) { return l->type == type; });
}

// ---------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------

Point Clip::global() const {
    Point p{x, y};
    for (const Clip* c = parent_; c; c = c->parent_) {
        p.x += c->x;
        p.y += c->y;
    }
    return p;
}

Point Clip::globalToLocal(Point screen) const {
    Point g = global();
    return {screen.x - g.x, screen.y - g.y};
}

namespace {
Rect boundsAt(const Clip& c, Point origin) {
    Rect r;
    // A look without a shape leaves r empty, and united skips empty sides, so a bare container
    // does not stretch the bounds to its own origin.
    if (const Look* l = c.look(); l && l->shape != Shape::None)
        r = l->rect.moved(origin.x, origin.y);
    for (const auto& ch : c.children())
        r = r.united(boundsAt(*ch, {origin.x + ch->x, origin.y + ch->y}));
    return r;
}
}  // namespace

Rect Clip::bounds() const { return boundsAt(*this, global()); }

bool Clip::hitTestObject(const Clip& other) const { return bounds().overlaps(other.bounds()); }

std::optional<std::string> Clip::inspect(std::string_view field) const {
    (void)field;
    return std::nullopt;
}

Clip* FoundClip::find(const Clip& from, std::string_view path) {
    // The path is not compared with the one that found the held clip, so keep one FoundClip per
    // path. A failed lookup holds nothing and is tried again next time.
    if (std::shared_ptr<Clip> held = held_.lock(); held && held->onStage() && from.contains(held.get()))
        return held.get();
    Clip* found = from.find(path);
    held_ = found ? found->weak_from_this() : std::weak_ptr<Clip>{};
    return found;
}

}  // namespace rt
