/*
 * Turns the parameters of each stage object into behaviour, one frame at a time. Entering a frame
 * calls `onFrame`, which runs that frame's sound and action and then stops the clip, arms a touch
 * or finishes the animation. Touch handlers mostly answer by showing another frame, so control
 * comes back through `onFrame`. The scene is the shared state: its Reset marks the play as over,
 * and traps, targets and objects test that before they act. The functions at the end derive each
 * class's frame count and playing from the same parameters.
 */
#include "stages/common/kinds.h"

#include <algorithm>

#include "framework/art.h"
#include "runtime/stage.h"

namespace stages::common {

using rt::EventType;

// =================================================================================
// Kind
// =================================================================================

void Kind::showParent(int frame) const {
    if (rt::Clip* p = parent()) p->gotoAndStop(frame);
}

void Kind::showInScene(std::string_view path, int frame) const {
    if (auto* s = scene()) s->show(path, frame);
}

void Kind::playInScene(std::string_view path, int frame) const {
    if (auto* s = scene()) s->playFrom(path, frame);
}

void Kind::showChild(std::string_view path, int frame) const {
    if (rt::Clip* c = area(path)) c->gotoAndStop(frame);
}

void Kind::endPlay() const {
    if (auto* s = scene()) s->Reset();
}

// Without a scene this is false, so an object placed outside one behaves as if play were still on.
bool Kind::playIsOver() const {
    const auto* s = scene();
    return s && s->playIsOver();
}

std::optional<std::string> Kind::inspect(std::string_view field) const {
    if (field == "counter") return std::to_string(counter);
    return std::nullopt;
}

void Kind::playEffect(const std::string& name) {
    if (auto* audio = stage().services().audio) audio->playEffect(name);
}

// Sound first, then action; a frame with neither does nothing.
void Kind::runFrame(int frame, const Sounds& sounds, const Actions& actions) {
    if (auto s = sounds.find(frame); s != sounds.end()) playEffect(s->second);
    if (auto a = actions.find(frame); a != actions.end() && a->second) a->second(*this);
}

// An empty name yields the member itself, hence the const_cast: const callers such as `showChild`
// still get a clip they can move.
rt::Clip* Kind::area(std::string_view name) const {
    if (name.empty()) return const_cast<Kind*>(this);
    return framework::findOrSay(*this, name, "touch area");
}

// The input mode belongs to the stage, not to this clip, so arming one object changes it for the
// others too.
void Kind::useTouchPoints() { stage().setInputMode(rt::InputMode::TouchPoint); }

void Kind::armOnce(std::string_view areaName, const std::string& key, std::function<void()> act) {
    rt::Clip* on = area(areaName);
    if (!on) return;
    std::string name(areaName);
    // The name and key are captured as strings because the listener outlives the caller's view.
    // The listener is removed before `act` runs, so an act that leads back to an arming frame adds
    // a fresh listener that is not then taken away.
    on->listen(EventType::TouchEnd, key, [this, name, key, act](const rt::InputEvent&) {
        disarm(name, key);
        act();
    });
}

void Kind::disarm(std::string_view areaName, std::string_view key) {
    // Looks the child up with `find`, not `area`, so disarming a child that the current frame does
    // not hold passes without a message.
    rt::Clip* on = areaName.empty() ? this : find(areaName);
    if (on) on->unlisten(EventType::TouchEnd, key);
}

// =================================================================================
// Typed steps and the usual actions
// =================================================================================

Action both(Action first, Action second) {
    // Empty actions are skipped, so callers can pass optional ones as they are.
    return [first = std::move(first), second = std::move(second)](Kind& k) {
        if (first) first(k);
        if (second) second(k);
    };
}

Action either(Condition condition, Action yes, Action no) {
    return [condition = std::move(condition), yes = std::move(yes), no = std::move(no)](Kind& k) {
        // An empty condition counts as false and chooses `no`.
        const Action& chosen = condition && condition(k) ? yes : no;
        if (chosen) chosen(k);
    };
}

Action steps(std::vector<Action> actions) {
    return [actions = std::move(actions)](Kind& k) {
        for (const auto& a : actions)
            if (a) a(k);
    };
}

Action arrowsOff() {
    // The scene is looked up when the action runs, not when it is built: actions sit in
    // namespace-scope parameters, made before there is a member to ask.
    return [](Kind& k) {
        if (auto* s = k.scene()) s->btnOff();
    };
}

Action arrowsOn() {
    return [](Kind& k) {
        if (auto* s = k.scene()) s->btnOn();
    };
}

Condition playGoesOn() {
    return [](Kind& k) {
        const auto* s = k.scene();
        // Not simply the opposite of `playIsOver`: without a scene both are false.
        return s && !s->playIsOver();
    };
}

Action parentTo(int frame) {
    return [frame](Kind& k) { k.showParent(frame); };
}

Action sceneTo(std::string path, int frame) {
    return [path = std::move(path), frame](Kind& k) { k.showInScene(path, frame); };
}

Action selfTo(int frame) {
    return [frame](Kind& k) { k.gotoAndStop(frame); };
}

Action childTo(std::string path, int frame) {
    return [path = std::move(path), frame](Kind& k) { k.showChild(path, frame); };
}

Action endsPlay() {
    return [](Kind& k) { k.endPlay(); };
}

Action givesItem(std::string itemClass, int picture) {
    return [itemClass = std::move(itemClass), picture](Kind& k) { framework::give(k, itemClass, picture); };
}

Action scenePlays(std::string path, int frame) {
    return [path = std::move(path), frame](Kind& k) { k.playInScene(path, frame); };
}

Action selfPlays(int frame) {
    return [frame](Kind& k) { k.gotoAndPlay(frame); };
}

// Ends play before it shows the failure frame, the reverse of `endsAt`, so whatever tests
// `playIsOver` from that frame on finds the outcome decided.
Action failsAt(int failFrame, bool katya) {
    return [failFrame, katya](Kind& k) {
        if (katya) k.playEffect("katyaSE");
        k.endPlay();
        k.gotoAndStop(failFrame);
    };
}

Action endsAt(int endFrame) {
    return [endFrame](Kind& k) {
        k.gotoAndStop(endFrame);
        k.endPlay();
    };
}

// =================================================================================
// Failure clip
// =================================================================================

void FailClip::onFrame(int frame) {
    // Returns before `runFrame`, so a sound or action set for frame 1 does not run in a standing
    // clip.
    if (params_.standing && frame == 1) {
        stop();
        return;
    }
    runFrame(frame, params_.sounds, params_.actions);
    // The clip stops before it asks, so both early returns leave it resting on this frame. The
    // branch must come before `last`: if both were 30, this block would return and the panel below
    // would not open from frame 30.
    if (params_.branchFrame > 0 && frame == params_.branchFrame) {
        stop();
        if (playIsOver()) return;
        if (params_.otherRoad && params_.otherRoad(*this)) return;
        if (auto* s = scene()) s->Reset();
        gotoAndPlay(frame + 1);
        return;
    }
    if (frame == params_.last) {
        stop();
        if (auto* h = host()) h->showGameOver(params_.picture);
    }
}

// =================================================================================
// Step clip
// =================================================================================

void StepClip::onFrame(int frame) {
    if (params_.resting && frame == 1) {
        stop();
        return;
    }
    // Frame 1 of a resting clip is its rest, so its motion begins, and the arrows go off, at frame
    // 2.
    const int first = params_.resting ? 2 : 1;
    if (params_.hidesArrows && frame == first)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, params_.sounds, params_.actions);
    // A repeating clip, or one with a looping tail, gets no further than these two tests: its
    // `end` does not run, and arrows it hid are not shown again here.
    if (params_.repeating || frame != params_.last) return;
    if (params_.loopFrom > 0) {
        // With `last` 30 and `loopFrom` 20 the clip plays 1 to 30 once, then 20 to 30 over and
        // over, with the sounds and actions of those frames on each pass.
        gotoAndPlay(params_.loopFrom);
        return;
    }
    stop();
    if (params_.hidesArrows)
        if (auto* s = scene()) s->btnOn();
    // Comes after `stop`, so an end action that plays this clip on, such as `selfPlays`, is not
    // halted again.
    if (params_.end) params_.end(*this);
}

// =================================================================================
// Touch trap
// =================================================================================

int TouchTrap::failFrame() const {
    if (params_.failFrame > 0) return params_.failFrame;
    // Frame 2 is the failure of a plain trap; the other variants use it as their state after a
    // harmless touch, so their failure moves to 3.
    return params_.variant == TrapVariant::Plain ? 2 : 3;
}

Facts TouchTrap::facts() const {
    // The largest frame the rules can show: a two-touch trap with the default failure frame 3 and
    // `disarmFrame` 5 needs 5 frames.
    int frames = std::max(failFrame(), params_.disarmFrame);
    if (params_.variant != TrapVariant::Plain) frames = std::max(frames, 2);
    return {.frames = frames, .touched = {params_.area}};
}

void TouchTrap::onFrame(int frame) {
    stop();
    runFrame(frame, params_.sounds, params_.actions);
    if (params_.disarmFrame > 0 && frame == params_.disarmFrame) {
        // A two-touch trap may be waiting under either key, so both go. The return keeps the
        // switch below from arming the trap again on this same frame.
        disarm(params_.area, "onTouchEnd");
        disarm(params_.area, "onTouch2End");
        return;
    }
    switch (params_.variant) {
        case TrapVariant::Plain:
            if (frame == 1) arm("onTouchEnd");
            break;
        case TrapVariant::TwoTouch:
            if (frame == 1) arm("onTouchEnd");
            if (frame == 2) arm("onTouch2End");
            break;
        case TrapVariant::Counting:
            if (frame == 1) arm("onTouchEnd");
            // With `countLimit` 3, three touches find the counter at 0, 1 and 2 and raise it to 3
            // here; the fourth finds 3 and fails the stage.
            if (frame == 2) ++counter;
            break;
    }
}

void TouchTrap::arm(const std::string& key) {
    useTouchPoints();
    armOnce(params_.area, key, [this, key] {
        // `armOnce` has already removed the listener, so a touch after the end does nothing but
        // use it up.
        if (playIsOver()) return;
        const bool first = key == "onTouchEnd";
        if ((params_.variant == TrapVariant::TwoTouch && first) ||
            (params_.variant == TrapVariant::Counting && counter < params_.countLimit)) {
            gotoAndStop(2);  // the two-touch trap listens again there; a counting trap's
            return;          // animation brings it back to frame 1, which listens again
        }
        trapTouch();
    });
}

void TouchTrap::trapTouch() {
    // Runs while play is still on, so a side effect that gives an item or tests the play is not
    // refused.
    if (params_.sideEffect) params_.sideEffect(*this);
    failsAt(failFrame(), params_.katya)(*this);
}

// =================================================================================
// Armed target
// =================================================================================

Facts ArmedTarget::facts() const {
    const int end = params_.endFrame > 0 ? params_.endFrame : params_.armFrame + 1;
    // With `armFrame` 2 and no `endFrame` the class needs frame 3 for the end. With `endChild` set
    // the child shows the end instead, and 2 frames are enough.
    int frames = std::max(params_.armFrame, params_.endChild.empty() ? end : 1);
    for (int f : params_.endsPlayAt) frames = std::max(frames, f);
    return {.frames = frames, .touched = {params_.area}};
}

void ArmedTarget::onFrame(int frame) {
    stop();
    const int a = params_.armFrame;
    // By default the arrows go off one frame before arming: for `armFrame` 2 that is frame 1.
    const int hideAt = params_.hidesArrowsAt > 0 ? params_.hidesArrowsAt : a - 1;
    if (params_.arrows && frame == hideAt)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, params_.sounds, params_.actions);
    if (params_.endsPlayAt.count(frame)) endPlay();
    if (frame != a) return;
    if (params_.arrows)
        if (auto* s = scene()) s->btnOn();
    useTouchPoints();
    // Uses `listen` rather than `armOnce`, because a touch refused by `when` must leave the
    // listener in place; the handler disarms itself once the touch counts.
    if (rt::Clip* on = area(params_.area))
        on->listen(EventType::TouchEnd, "dBoxTouchEnd", [this](const rt::InputEvent&) { dBoxTouchEnd(); });
}

void ArmedTarget::dBoxTouchEnd() {
    if (playIsOver()) return;
    if (params_.when && !params_.when(*this)) return;
    disarm(params_.area, "dBoxTouchEnd");
    if (!params_.endChild.empty()) {
        showChild(params_.endChild, 2);
    } else {
        gotoAndStop(params_.endFrame > 0 ? params_.endFrame : params_.armFrame + 1);
    }
    // Placed before `endPlay` because a give is refused once play has ended.
    if (params_.further) params_.further(*this);
    endPlay();
}

// =================================================================================
// Opener
// =================================================================================

Facts Opener::facts() const {
    // Frame 2 is the default opened frame. A higher one that only `openedFrame` returns is not
    // counted here, so the class definition must supply it through `.frames`.
    int frames = 2;
    for (const auto& [f, a] : params_.actions) frames = std::max(frames, f);
    return {.frames = frames, .gives = params_.gives, .touched = {params_.area}};
}

void Opener::onFrame(int frame) {
    stop();
    runFrame(frame, params_.sounds, params_.actions);
    if (frame != 1) return;
    useTouchPoints();
    armOnce(params_.area, "onTouchEnd", [this] {
        if (params_.katya) playEffect("katyaSE");
        // The flag is set before the opened frame is chosen, so `openedFrame` and that frame's
        // actions already see it.
        if (params_.flag) params_.flag(*this);
        gotoAndStop(params_.openedFrame ? params_.openedFrame(*this) : 2);
    });
}

// =================================================================================
// Givers
// =================================================================================

Facts TouchGiver::facts() const {
    // At least 2 frames, since frame 2 is the default taken frame even when the giver is armed at
    // 1.
    Facts f{.frames = std::max(params_.armFrame, 2), .gives = {{params_.item, params_.windowFrame}}, .touched = {params_.area}};
    if (params_.combine) f.gives.push_back({params_.combine->item, params_.combine->windowFrame});
    for (const auto& [frame, a] : params_.actions) f.frames = std::max(f.frames, frame);
    return f;
}

void TouchGiver::onFrame(int frame) {
    // A reveal with `armFrame` 12 runs through frames 1 to 11 and stops at 12; a state object
    // stops on whichever frame it is sent to.
    if (!params_.reveals || frame >= params_.armFrame) stop();
    runFrame(frame, params_.sounds, params_.actions);
    if (frame == params_.armFrame) {
        if (params_.setsTouchPoints) useTouchPoints();
        if (rt::Clip* on = area(params_.area))
            on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) { onTouchEnd(); });
    }
    if (params_.staysLive && frame == 2)
        armOnce("", "onTouch2End", [this] { showParent(2); });
}

void TouchGiver::onTouchEnd() {
    // Once play has ended the giver keeps still: the touch gives nothing and changes nothing.
    if (!framework::give(*this, params_.item, params_.windowFrame, params_.combine)) return;
    disarm(params_.area, "onTouchEnd");
    // `afterGive` replaces the move to frame 2 rather than adding to it, so an action that wants
    // the taken frame must show it itself.
    if (params_.afterGive)
        params_.afterGive(*this);
    else
        gotoAndStop(2);
}

void TwoTouchGiver::onFrame(int frame) {
    stop();
    if (frame == 1) {
        useTouchPoints();
        // The opening touch gives nothing, so it can drop its listener at once.
        armOnce(params_.area, "onTouchEnd", [this] { gotoAndStop(2); });
    }
    if (frame == 2)
        if (rt::Clip* on = area(params_.area))
            on->listen(EventType::TouchEnd, "onTouch2End", [this](const rt::InputEvent&) {
                // A refused give returns before the disarm, which leaves the area listening on
                // frame 2.
                if (!framework::give(*this, params_.item, params_.windowFrame)) return;
                disarm(params_.area, "onTouch2End");
                gotoAndStop(3);
            });
}

Facts FrameGiver::facts() const {
    // With `giveFrame` 30 and `extraFrames` 1 the class has 31 frames, so `end` can show frame 31.
    Facts f{.frames = params_.giveFrame + params_.extraFrames, .gives = {{params_.item, params_.windowFrame}}};
    if (params_.combine) f.gives.push_back({params_.combine->item, params_.combine->windowFrame});
    return f;
}

void FrameGiver::onFrame(int frame) {
    if (params_.hidesArrows && frame == 1)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, params_.sounds, params_.actions);
    if (frame != params_.giveFrame) return;
    stop();
    if (params_.hidesArrows)
        if (auto* s = scene()) s->btnOn();
    // The result of the give is not looked at: `end` runs even when nothing was given.
    if (!params_.givesWhen || params_.givesWhen(*this))
        framework::give(*this, params_.item, params_.windowFrame, params_.combine);
    if (params_.end) params_.end(*this);
}

// =================================================================================
// Object
// =================================================================================

void Object::onFrame(int frame) {
    const bool last = frame == params_.last;
    // An animation with `last` 10 and `stops` {4} halts at 4 until something plays it on, then
    // halts at 10; with `loops` it does not stop at 10.
    if (!params_.plays || params_.stops.count(frame) || (last && !params_.loops)) stop();
    if (params_.plays && params_.hidesArrows && frame == 1)
        if (auto* s = scene()) s->btnOff();
    if (params_.plays && params_.hidesArrows && last)
        if (auto* s = scene()) s->btnOn();
    runFrame(frame, params_.sounds, params_.actions);
    // Disarming is a separate pass before arming. If one touch is disarmed at frame 3 and another
    // with the same area and key is armed there, the new listener survives.
    for (const Touch& t : params_.touches)
        if (t.disarmedAt.count(frame)) disarm(t.area, t.key);
    for (const Touch& t : params_.touches) {
        if (t.frame != frame) continue;
        useTouchPoints();
        rt::Clip* on = area(t.area);
        if (!on) continue;
        // The handler keeps a reference into `params_.touches`, one reason the parameters must
        // outlive the object.
        on->listen(EventType::TouchEnd, t.key, [this, &t](const rt::InputEvent&) {
            // Tested before `when`, so after the end not even `otherwise` runs.
            if (playIsOver()) return;
            if (t.when && !t.when(*this)) {
                if (t.otherwise) t.otherwise(*this);
                return;
            }
            disarm(t.area, t.key);
            if (t.act) t.act(*this);
        });
    }
    // Comes last, so this frame's own actions still ran with play on and could give items.
    if (params_.endsPlayAt.count(frame)) endPlay();
}

// =================================================================================
// Declaring members
// =================================================================================

namespace {
// Builds a temporary member only to read its facts, so the class shape and the registry check
// share one calculation.
ClassShape stateObject(const Kind& k) { return {.frames = k.facts().frames}; }
}  // namespace

ClassShape shapeOf(const FailClipParams& p) { return {.frames = p.last, .plays = true}; }
// `loopFrom` does not make the class loop: `StepClip` jumps back by itself, and a class loop would
// return to frame 1 instead.
ClassShape shapeOf(const StepClipParams& p) { return {.frames = p.last, .plays = true, .loops = p.repeating}; }
ClassShape shapeOf(const TouchTrapParams& p) { return stateObject(TouchTrap(p)); }
ClassShape shapeOf(const ArmedTargetParams& p) { return stateObject(ArmedTarget(p)); }
ClassShape shapeOf(const OpenerParams& p) { return stateObject(Opener(p)); }
ClassShape shapeOf(const TouchGiverParams& p) {
    return {.frames = TouchGiver(p).facts().frames, .plays = p.reveals};
}
ClassShape shapeOf(const TwoTouchGiverParams&) { return {.frames = 3}; }
ClassShape shapeOf(const FrameGiverParams& p) { return {.frames = p.giveFrame + p.extraFrames, .plays = true}; }
ClassShape shapeOf(const ObjectParams& p) { return {.frames = p.last, .plays = p.plays, .loops = p.loops}; }

rt::ClipDef sceneClass(SceneDef def) {
    for (auto& p : def.placements)
        if (p.last == 0) p.last = def.frames;
    return {.name = std::move(def.name),
            .frames = def.frames,
            .plays = true,
            .placements = std::move(def.placements),
            .looks = {{1, framework::art::card({0, 90, 1890, 820}, def.ground, "", false)}},
            .loops = false};
}

void addPlainItem(rt::Registry& registry, framework::StageContent& content, const ItemName& name) {
    // Pictures are keyed by `windowFrame`, so a second item with the same number replaces the
    // first one's picture and caption.
    content.itemPictures[name.windowFrame] = name.shown();
    registry.add<framework::PlainItem>({.name = name.cls, .looks = {{1, framework::itemLook(name.shown())}}});
}

}  // namespace stages::common
