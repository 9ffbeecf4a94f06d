/*
 * Runs the clip tree: it builds clips from the registry, advances them tick by tick and turns
 * pointer input into events. A tick drains the mailbox, moves the playing clips on and then calls
 * the per-frame callbacks. Pointer input raises a serial number, finds the topmost clip under the
 * point and bubbles events from there up to the top clip. Scripts and handlers may change the tree
 * during a walk, so clips and listeners are first copied into lists, and their active flags and
 * onStage() are checked while those lists are worked through.
 */
#include "runtime/stage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace rt {

// Index
//   construction and clips
//   frame loop
//   per-frame callbacks and application events
//   input dispatch
//   drags
//   stores

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "hollowmere: %s\n", what.c_str());
    std::abort();
}

// Static, because the top clip has no registry entry and its def_ needs a definition that outlives
// it.
const ClipDef& topDef() {
    static const ClipDef def{.name = "stage"};
    return def;
}

void collectPreOrder(const std::shared_ptr<Clip>& c, std::vector<std::shared_ptr<Clip>>& out) {
    out.push_back(c);
    for (const auto& ch : c->children()) collectPreOrder(ch, out);
}

}  // namespace

// =================================================================================
// construction and clips
// =================================================================================

Stage::Stage(const Registry& registry, Services services)
    : registry_(registry), services_(services) {
    top_ = std::make_shared<Clip>();
    top_->stage_ = this;
    top_->def_ = &topDef();
    top_->name_ = "stage";
    // The top clip is put together by hand and counts as started, so runInit passes over it.
    top_->inited_ = true;
}

namespace {
// Gathers the clips below c, parents before children. The destructor clears their listeners only
// after the walk, when the list is complete.
void dropListeners(Clip& c, std::vector<std::shared_ptr<Clip>>& all) {
    for (const auto& ch : c.children()) {
        all.push_back(ch);
        dropListeners(*ch, all);
    }
}
}  // namespace

Stage::~Stage() {
    // Handlers may hold references to clips; drop every handler first so that no cycle
    // keeps a clip alive past its stage.
    callbacks_.clear();
    appListeners_.clear();
    drags_.clear();
    pointers_.clear();
    hover_.clear();
    std::vector<std::shared_ptr<Clip>> all;
    dropListeners(*top_, all);
    // The list owns the clips, so a handler that releases the last other reference to a clip
    // cannot destroy one still to be visited.
    for (auto& c : all) c->listeners_.clear();
    root_.reset();
    top_.reset();
}

// Builds a clip on frame 1 without a parent and without running its script; an undeclared class
// name aborts.
std::shared_ptr<Clip> Stage::create(std::string_view cls, std::string name) {
    const Registry::Entry* entry = registry_.find(cls);
    if (!entry) fail("no clip class named \"" + std::string(cls) + "\" is declared");
    std::shared_ptr<Clip> clip = entry->make();
    clip->stage_ = this;
    // Points into the registry's map, whose entries stay in place when more classes are added; the
    // registry's entry must outlive the clip.
    clip->def_ = &entry->def;
    clip->name_ = std::move(name);
    clip->frame_ = 1;
    clip->playing_ = entry->def.plays;
    // tick() passes over clips stamped with the current number, so a clip built by a mailbox job
    // stays on frame 1 for the rest of that tick.
    clip->stampedTick_ = tick_;
    std::vector<std::shared_ptr<Clip>> built;
    clip->syncPlacements(1, built);
    return clip;
}

namespace {
// Children come before their parent: a clip holding a, which holds b, gives b, a, clip. Clips
// already started are listed too, and runInit skips them.
void collectUninited(const std::shared_ptr<Clip>& c, std::vector<std::shared_ptr<Clip>>& out) {
    for (const auto& ch : c->children()) collectUninited(ch, out);
    out.push_back(c);
}
}  // namespace

void Stage::runInit(const std::shared_ptr<Clip>& clip) {
    // Frame-1 scripts run deepest first, so that a clip's script finds its children
    // ready; a script that removes a clip not yet started keeps that clip's from running.
    std::vector<std::shared_ptr<Clip>> order;
    collectUninited(clip, order);
    Clip* home = clip->parent_;
    for (auto& c : order) {
        if (c->inited_) continue;
        // Marked before the script runs, so that a nested runInit cannot start the same clip
        // twice. The skips below leave it marked as well.
        c->inited_ = true;
        // An earlier script may have moved or removed the whole clip, or taken c out of it; either
        // way c's script no longer runs here.
        if (clip->parent_ != home || !clip->contains(c.get())) continue;
        if (c->frameChanges_ != 0) continue;  // already sent on from frame 1
        c->onFrame(1);
    }
}

Clip& Stage::setRoot(std::string_view cls, std::string name) {
    // The old root leaves the stage before the new one is built. The returned reference is kept
    // alive by root_, so do not hold it across another setRoot.
    if (root_) root_->removeFromParent();
    root_ = create(cls, std::move(name));
    top_->addChild(root_);
    return *root_;
}

// =================================================================================
// frame loop
// =================================================================================

void Stage::deliverReports() {
    if (services_.mailbox) services_.mailbox->drain();
}

void Stage::tick() {
    // Must come before the reports: clips built by a mailbox job would otherwise carry the old
    // number and be advanced to frame 2 in this same tick.
    ++tick_;
    deliverReports();

    // Advance every playing clip once. The list is taken first: clips built during the
    // pass are at their frame 1 already and are not in it.
    std::vector<std::shared_ptr<Clip>> clips;
    collectPreOrder(top_, clips);
    for (auto& c : clips) {
        // Tested when the clip's turn comes, since the script of a clip earlier in the list may
        // have stopped it or taken it off the stage.
        if (!c->playing_ || c->stampedTick_ == tick_ || !c->onStage()) continue;
        int next = c->frame_ + 1;
        // With 3 frames, a clip on frame 3 gets next = 4: a looping one goes back to 1, any other
        // stops and stays on 3. A looping clip of one frame shows frame 1 again at each advance.
        if (next > c->def_->frames) {
            if (!c->def_->loops) {
                c->playing_ = false;
                continue;
            }
            next = 1;
        }
        c->showFrame(next, true);
    }

    // Per-frame callbacks, in the order they were registered.
    auto snapshot = callbacks_;
    for (auto& cb : snapshot) {
        if (!cb->active) continue;
        auto owner = cb->owner.lock();
        if (!owner || !owner->onStage()) {
            // An owner off the stage loses its callback for good; coming back does not revive it,
            // so it has to register again.
            cb->active = false;
            continue;
        }
        cb->fn();
    }
    std::erase_if(callbacks_, [](const auto& cb) { return !cb->active; });
}

// =================================================================================
// per-frame callbacks and application events
// =================================================================================

void Stage::onEnterFrame(Clip& owner, std::string key, FrameCallback callback) {
    // The first callback under an owner and key stays, and a repeated registration is dropped.
    // onApp, by contrast, replaces the handler.
    if (hasEnterFrame(owner, key)) return;
    callbacks_.push_back(std::make_shared<Callback>(
        Callback{owner.weak_from_this(), &owner, std::move(key), std::move(callback)}));
}

void Stage::offEnterFrame(const Clip& owner, std::string_view key) {
    // Erasing alone would not reach the copy a running tick() works from; the cleared flag does.
    for (auto& cb : callbacks_)
        if (cb->active && cb->ownerKey == &owner && cb->key == key) cb->active = false;
    std::erase_if(callbacks_, [](const auto& cb) { return !cb->active; });
}

bool Stage::hasEnterFrame(const Clip& owner, std::string_view key) const {
    return std::any_of(callbacks_.begin(), callbacks_.end(), [&](const auto& cb) {
        // ownerKey is a bare address that is only compared. A new clip may be allocated where a
        // dead owner was, and the expired() test keeps the dead one's entry from blocking its
        // registration.
        return cb->active && cb->ownerKey == &owner && cb->key == key && !cb->owner.expired();
    });
}

void Stage::onApp(AppEventType type, Clip& owner, std::string key, AppHandler handler) {
    for (auto& l : appListeners_) {
        if (l->active && l->type == type && l->ownerKey == &owner && l->key == key) {
            // The listener keeps its place in the order. As raiseApp shares the entry, a listener
            // it has not reached yet already runs the new handler.
            l->fn = std::move(handler);
            return;
        }
    }
    appListeners_.push_back(std::make_shared<AppListener>(
        AppListener{type, owner.weak_from_this(), &owner, std::move(key), std::move(handler)}));
}

void Stage::offApp(AppEventType type, const Clip& owner, std::string_view key) {
    for (auto& l : appListeners_)
        if (l->type == type && l->ownerKey == &owner && l->key == key) l->active = false;
    std::erase_if(appListeners_, [](const auto& l) { return !l->active; });
}

// Returns whether the event ended up cancelled. Cancelling does not end the loop, so later
// listeners are still called.
bool Stage::raiseApp(AppEventType type) {
    AppEvent event{type};
    auto snapshot = appListeners_;
    for (auto& l : snapshot) {
        if (!l->active || l->type != type) continue;
        auto owner = l->owner.lock();
        if (!owner || !owner->onStage()) {
            l->active = false;
            continue;
        }
        auto fn = l->fn;  // the handler may replace itself
        fn(event);
    }
    std::erase_if(appListeners_, [](const auto& l) { return !l->active; });
    return event.cancelled;
}

// =================================================================================
// input dispatch
// =================================================================================

namespace {
// Children are tried last to first, the reverse of drawing order, and before the clip's own look,
// so the topmost clip wins. An invisible clip hides everything below it. Origins add up on the way
// down: a child at (5,5) in a clip at (10,20) is tested with its rectangle moved by (15,25).
Clip* hitIn(const Clip& c, Point p, Point origin) {
    if (!c.visible) return nullptr;
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Clip& ch = **it;
        if (Clip* hit = hitIn(ch, p, {origin.x + ch.x, origin.y + ch.y})) return hit;
    }
    const Look* look = c.look();
    if (look && look->hit && look->shape != Shape::None && look->rect.moved(origin.x, origin.y).contains(p))
        return const_cast<Clip*>(&c);
    return nullptr;
}
}  // namespace

Clip* Stage::hitTarget(Point at) const { return hitIn(*top_, at, {top_->x, top_->y}); }

// Sends the event to the target and then to each ancestor. A null target stands for the top clip,
// so input on an empty spot can still be heard there.
void Stage::dispatch(EventType type, Clip* target, InputEvent event) {
    // The path is fixed before any handler runs and holds its clips alive, so a handler
    // may remove any of them; a clip taken off the stage meanwhile hears nothing more.
    std::vector<std::shared_ptr<Clip>> path;
    for (Clip* c = target ? target : top_.get(); c; c = c->parent_) path.push_back(c->shared_from_this());
    event.type = type;
    event.target = path.front().get();
    // Keeps listeners armed during this input from hearing it: at serial 5 one armed at 4 is
    // called, one armed at 5 is not. The local copy holds that limit steady if a handler triggers
    // further input.
    const std::uint64_t serial = dispatchSerial_;
    for (auto& c : path) {
        if (!c->onStage()) continue;
        auto listeners = c->listeners_;
        for (auto& l : listeners) {
            if (!l->active || l->type != type || l->armedAt >= serial) continue;
            // A clip removed by its own handler hears nothing more, but the outer loop goes on to
            // ancestors that are still on the stage.
            if (!c->onStage()) break;
            event.currentTarget = c.get();
            l->handler(event);
        }
    }
}

void Stage::rollOuts(Clip* now) {
    std::vector<std::weak_ptr<Clip>> chain;
    for (Clip* c = now; c; c = c->parent_) chain.push_back(c->weak_from_this());
    auto old = std::move(hover_);
    // Replaced before any handler runs, so nested input compares against the new chain. If the old
    // chain was button, panel, top and the pointer is now on the panel, only the button gets
    // RollOut.
    hover_ = std::move(chain);
    auto inChain = [&](const Clip* c) {
        return std::any_of(hover_.begin(), hover_.end(), [&](const auto& w) { return w.lock().get() == c; });
    };
    for (auto& w : old) {
        auto c = w.lock();
        if (!c || inChain(c.get()) || !c->onStage()) continue;
        // Roll out goes to each clip the pointer left, without bubbling.
        InputEvent event{EventType::RollOut};
        event.stage = pointers_.count(0) ? pointers_[0].at : Point{};
        event.target = c.get();
        event.currentTarget = c.get();
        auto listeners = c->listeners_;
        for (auto& l : listeners) {
            if (!l->active || l->type != EventType::RollOut || l->armedAt >= dispatchSerial_) continue;
            l->handler(event);
        }
    }
}

void Stage::pointerDown(int id, Point at) {
    ++dispatchSerial_;
    Pointer& p = pointers_[id];
    p.at = at;
    p.down = true;
    // The first pointer down becomes the primary one, and only it produces mouse events; -1 means
    // there is none.
    if (primary_ < 0) primary_ = id;
    Clip* target = hitTarget(at);
    InputEvent event;
    event.touchId = id;
    event.stage = at;
    if (inputMode_ == InputMode::TouchPoint) dispatch(EventType::TouchBegin, target, event);
    if (id == primary_) {
        // Looked up again because a TouchBegin handler may have changed what lies here. The clip
        // is remembered, weakly, so that pointerUp can tell a click.
        Clip* now = hitTarget(at);
        pointers_[id].pressed = now ? now->weak_from_this() : std::weak_ptr<Clip>{};
        dispatch(EventType::MouseDown, now, event);
        rollOuts(hitTarget(at));
    }
}

void Stage::pointerMove(int id, Point at) {
    ++dispatchSerial_;
    auto pit = pointers_.find(id);
    if (pit != pointers_.end()) pit->second.at = at;
    if (auto d = drags_.find(id); d != drags_.end()) {
        if (auto clip = d->second.clip.lock(); clip && clip->onStage()) {
            // The offset keeps the grabbed spot under the finger. A clip at (100,50) grabbed at
            // (110,60) has offset (-10,-10); moving to (130,60) puts it at (120,50), which in a
            // parent at (20,0) is x 100, y 50.
            Point origin{at.x + d->second.offset.x, at.y + d->second.offset.y};
            Point parentOrigin = clip->parent() ? clip->parent()->global() : Point{};
            clip->x = origin.x - parentOrigin.x;
            clip->y = origin.y - parentOrigin.y;
        } else {
            // A drag ends here once its clip has died or left the stage, so it does not resume if
            // the clip returns.
            drags_.erase(d);
        }
    }
    // The mouse rolls out also while no button is down; a finger only while it touches.
    bool primary = id == primary_ || (primary_ < 0 && id == 0);
    if (primary) rollOuts(hitTarget(at));
}

void Stage::pointerUp(int id, Point at) {
    // Brings a dragged clip to the release point and sends roll outs before the end of the touch
    // is handled.
    pointerMove(id, at);
    ++dispatchSerial_;
    InputEvent event;
    event.touchId = id;
    event.stage = at;
    std::weak_ptr<Clip> pressed;
    if (auto pit = pointers_.find(id); pit != pointers_.end()) pressed = pit->second.pressed;
    pointers_.erase(id);
    if (inputMode_ == InputMode::TouchPoint) dispatch(EventType::TouchEnd, hitTarget(at), event);
    if (id == primary_) {
        // Another finger still down does not take over the mouse role; the next pointerDown does.
        primary_ = -1;
        // What lies under the point is looked up again: the touch end may have changed it.
        Clip* target = hitTarget(at);
        dispatch(EventType::MouseUp, target, event);
        auto pressedClip = pressed.lock();
        target = hitTarget(at);
        // A click needs the same topmost clip at press and release: pressing a label and releasing
        // on the button around it gives none, nor does an empty spot.
        if (target && pressedClip.get() == target && target->onStage()) dispatch(EventType::Click, target, event);
    }
}

void Stage::swipe(int offsetX, int offsetY, Point at) {
    ++dispatchSerial_;
    // Swipes count only in gesture mode; in the other modes they are dropped.
    if (inputMode_ != InputMode::Gesture) return;
    InputEvent event;
    event.stage = at;
    event.offsetX = offsetX;
    event.offsetY = offsetY;
    dispatch(EventType::Swipe, hitTarget(at), event);
}

// =================================================================================
// drags
// =================================================================================

void Stage::startDrag(Clip& clip, int touchId) {
    // A clip follows one touch point at a time: a second finger takes it over.
    for (auto it = drags_.begin(); it != drags_.end();) {
        if (it->second.clip.lock().get() == &clip) it = drags_.erase(it);
        else ++it;
    }
    // For a touch without a recorded position the offset becomes (0,0), so the next move puts the
    // clip's origin right at the pointer.
    Point at = pointers_.count(touchId) ? pointers_[touchId].at : clip.global();
    Point g = clip.global();
    drags_[touchId] = Drag{clip.weak_from_this(), {g.x - at.x, g.y - at.y}};
}

void Stage::stopDrag(int touchId) { drags_.erase(touchId); }

// Null when the touch drags nothing or its clip has died. The plain pointer does not keep the clip
// alive.
Clip* Stage::dragged(int touchId) const {
    auto it = drags_.find(touchId);
    if (it == drags_.end()) return nullptr;
    return it->second.clip.lock().get();
}

// =================================================================================
// stores
// =================================================================================

Store& Stage::openStore(const std::string& name) {
    // Opening a name again gives the same Store. Each one sits behind its own pointer, so earlier
    // references stay valid as more are opened.
    auto it = stores_.find(name);
    if (it == stores_.end())
        it = stores_.emplace(name, std::make_unique<Store>(name, services_.storage)).first;
    return *it->second;
}

}  // namespace rt
