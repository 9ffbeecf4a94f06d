#include "stages/common/kinds.h"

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

void Kind::playEffect(const std::string& name) {
    if (auto* audio = stage().services().audio) audio->playEffect(name);
}

void Kind::runFrame(int frame, const Sounds& sounds, const Actions& actions) {
    if (auto s = sounds.find(frame); s != sounds.end()) playEffect(s->second);
    if (auto a = actions.find(frame); a != actions.end() && a->second) a->second(*this);
}

rt::Clip* Kind::area(std::string_view name) const {
    return name.empty() ? const_cast<Kind*>(this) : find(name);
}

void Kind::useTouchPoints() { stage().setInputMode(rt::InputMode::TouchPoint); }

// =================================================================================
// Failure clip
// =================================================================================

void FailClip::onFrame(int frame) {
    if (spec_.standing && frame == 1) {
        stop();
        return;
    }
    runFrame(frame, spec_.sounds, spec_.actions);
    if (spec_.branchFrame > 0 && frame == spec_.branchFrame) {
        stop();
        if (spec_.otherRoad && spec_.otherRoad(*this)) return;
        if (auto* s = scene()) s->Reset();
        gotoAndPlay(frame + 1);
        return;
    }
    if (frame == spec_.last) {
        stop();
        if (auto* h = host()) h->showGameOver(spec_.picture);
    }
}

// =================================================================================
// Step clip
// =================================================================================

void StepClip::onFrame(int frame) {
    if (spec_.resting && frame == 1) {
        stop();
        return;
    }
    const int first = spec_.resting ? 2 : 1;
    if (spec_.hidesArrows && frame == first)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, spec_.sounds, spec_.actions);
    if (spec_.repeating || frame != spec_.last) return;
    if (spec_.loopFrom > 0) {
        gotoAndPlay(spec_.loopFrom);
        return;
    }
    stop();
    if (spec_.hidesArrows)
        if (auto* s = scene()) s->btnOn();
    if (spec_.end) spec_.end(*this);
}

// =================================================================================
// Touch trap
// =================================================================================

void TouchTrap::onFrame(int frame) {
    stop();
    if (spec_.disarmFrame > 0 && frame == spec_.disarmFrame) {
        if (rt::Clip* a = area(spec_.area)) {
            a->unlisten(EventType::TouchEnd, "onTouchEnd");
            a->unlisten(EventType::TouchEnd, "onTouch2End");
        }
        return;
    }
    switch (spec_.variant) {
        case TrapVariant::Plain:
            if (frame == 1) arm("onTouchEnd");
            break;
        case TrapVariant::TwoTouch:
            if (frame == 1) arm("onTouchEnd");
            if (frame == 2) arm("onTouch2End");
            break;
        case TrapVariant::Counting:
            if (frame == 1) arm("onTouchEnd");
            if (frame == 2) ++counter;
            break;
    }
}

void TouchTrap::arm(const char* key) {
    useTouchPoints();
    rt::Clip* a = area(spec_.area);
    if (!a) return;
    std::string k = key;
    a->listen(EventType::TouchEnd, k, [this, k](const rt::InputEvent&) {
        if (spec_.variant == TrapVariant::TwoTouch && k == "onTouchEnd") {
            if (rt::Clip* on = area(spec_.area)) on->unlisten(EventType::TouchEnd, k);
            gotoAndStop(2);
            return;
        }
        if (spec_.variant == TrapVariant::Counting && counter < spec_.countLimit) {
            if (rt::Clip* on = area(spec_.area)) on->unlisten(EventType::TouchEnd, k);
            gotoAndStop(2);  // its animation brings it back to frame 1, which listens again
            return;
        }
        trapTouch(k.c_str());
    });
}

void TouchTrap::trapTouch(const char* key) {
    if (rt::Clip* a = area(spec_.area)) a->unlisten(EventType::TouchEnd, key);
    if (spec_.sideEffect) spec_.sideEffect(*this);
    if (spec_.katya) playEffect("katyaSE");
    if (auto* s = scene()) s->Reset();
    gotoAndStop(spec_.failFrame);
}

std::optional<std::string> TouchTrap::inspect(std::string_view field) const {
    if (field == "counter") return std::to_string(counter);
    return std::nullopt;
}

// =================================================================================
// Armed target
// =================================================================================

void ArmedTarget::onFrame(int frame) {
    stop();
    const int a = spec_.armFrame;
    if (spec_.arrows && frame == a - 1)
        if (auto* s = scene()) s->btnOff();
    if (frame != a) return;
    if (spec_.arrows)
        if (auto* s = scene()) s->btnOn();
    useTouchPoints();
    if (rt::Clip* on = area(spec_.area))
        on->listen(EventType::TouchEnd, "dBoxTouchEnd", [this](const rt::InputEvent&) { dBoxTouchEnd(); });
}

void ArmedTarget::dBoxTouchEnd() {
    if (spec_.when && !spec_.when(*this)) return;
    if (rt::Clip* on = area(spec_.area)) on->unlisten(EventType::TouchEnd, "dBoxTouchEnd");
    if (!spec_.endChild.empty()) {
        if (rt::Clip* c = find(spec_.endChild)) c->gotoAndStop(2);
    } else {
        gotoAndStop(spec_.endFrame > 0 ? spec_.endFrame : spec_.armFrame + 1);
    }
    if (spec_.further) spec_.further(*this);
    if (auto* s = scene()) s->Reset();
}

// =================================================================================
// Opener
// =================================================================================

void Opener::onFrame(int frame) {
    stop();
    if (auto a = spec_.actions.find(frame); a != spec_.actions.end() && a->second) a->second(*this);
    if (frame != 1) return;
    useTouchPoints();
    if (rt::Clip* on = area(spec_.area))
        on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) {
            if (rt::Clip* at = area(spec_.area)) at->unlisten(EventType::TouchEnd, "onTouchEnd");
            if (spec_.katya) playEffect("katyaSE");
            if (spec_.flag)
                if (auto* s = scene()) spec_.flag(*s);
            gotoAndStop(spec_.openedFrame ? spec_.openedFrame(*this) : 2);
        });
}

// =================================================================================
// Givers
// =================================================================================

void TouchGiver::onFrame(int frame) {
    stop();
    if (auto a = spec_.actions.find(frame); a != spec_.actions.end() && a->second) a->second(*this);
    if (frame == spec_.armFrame) {
        if (spec_.setsTouchPoints) useTouchPoints();
        if (rt::Clip* on = area(spec_.area))
            on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) { onTouchEnd(); });
    }
    if (spec_.staysLive && frame == 2)
        listen(EventType::TouchEnd, "onTouch2End", [this](const rt::InputEvent&) {
            unlisten(EventType::TouchEnd, "onTouch2End");
            showParent(2);
        });
}

void TouchGiver::onTouchEnd() {
    // Once play has ended the giver keeps still: the touch gives nothing and changes nothing.
    if (!framework::give(*this, spec_.item, spec_.picture, spec_.combine)) return;
    if (rt::Clip* on = area(spec_.area)) on->unlisten(EventType::TouchEnd, "onTouchEnd");
    if (spec_.afterGive)
        spec_.afterGive(*this);
    else
        gotoAndStop(2);
}

void TwoTouchGiver::onFrame(int frame) {
    stop();
    if (frame == 1) {
        useTouchPoints();
        if (rt::Clip* on = area(spec_.area))
            on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) {
                if (rt::Clip* at = area(spec_.area)) at->unlisten(EventType::TouchEnd, "onTouchEnd");
                gotoAndStop(2);
            });
    }
    if (frame == 2)
        if (rt::Clip* on = area(spec_.area))
            on->listen(EventType::TouchEnd, "onTouch2End", [this](const rt::InputEvent&) {
                if (!framework::give(*this, spec_.item, spec_.picture)) return;
                if (rt::Clip* at = area(spec_.area)) at->unlisten(EventType::TouchEnd, "onTouch2End");
                gotoAndStop(3);
            });
}

void FrameGiver::onFrame(int frame) {
    if (spec_.hidesArrows && frame == 1)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, spec_.sounds, spec_.actions);
    if (frame != spec_.giveFrame) return;
    stop();
    if (spec_.hidesArrows)
        if (auto* s = scene()) s->btnOn();
    if (!spec_.givesWhen || spec_.givesWhen(*this))
        framework::give(*this, spec_.item, spec_.picture, spec_.combine);
    if (spec_.end) spec_.end(*this);
}

}  // namespace stages::common
