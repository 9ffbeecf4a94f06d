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
    if (params_.standing && frame == 1) {
        stop();
        return;
    }
    runFrame(frame, params_.sounds, params_.actions);
    if (params_.branchFrame > 0 && frame == params_.branchFrame) {
        stop();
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
    const int first = params_.resting ? 2 : 1;
    if (params_.hidesArrows && frame == first)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, params_.sounds, params_.actions);
    if (params_.repeating || frame != params_.last) return;
    if (params_.loopFrom > 0) {
        gotoAndPlay(params_.loopFrom);
        return;
    }
    stop();
    if (params_.hidesArrows)
        if (auto* s = scene()) s->btnOn();
    if (params_.end) params_.end(*this);
}

// =================================================================================
// Touch trap
// =================================================================================

void TouchTrap::onFrame(int frame) {
    stop();
    if (params_.disarmFrame > 0 && frame == params_.disarmFrame) {
        if (rt::Clip* a = area(params_.area)) {
            a->unlisten(EventType::TouchEnd, "onTouchEnd");
            a->unlisten(EventType::TouchEnd, "onTouch2End");
        }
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
            if (frame == 2) ++counter;
            break;
    }
}

void TouchTrap::arm(const char* key) {
    useTouchPoints();
    rt::Clip* a = area(params_.area);
    if (!a) return;
    std::string k = key;
    a->listen(EventType::TouchEnd, k, [this, k](const rt::InputEvent&) {
        if (params_.variant == TrapVariant::TwoTouch && k == "onTouchEnd") {
            if (rt::Clip* on = area(params_.area)) on->unlisten(EventType::TouchEnd, k);
            gotoAndStop(2);
            return;
        }
        if (params_.variant == TrapVariant::Counting && counter < params_.countLimit) {
            if (rt::Clip* on = area(params_.area)) on->unlisten(EventType::TouchEnd, k);
            gotoAndStop(2);  // its animation brings it back to frame 1, which listens again
            return;
        }
        trapTouch(k.c_str());
    });
}

void TouchTrap::trapTouch(const char* key) {
    if (rt::Clip* a = area(params_.area)) a->unlisten(EventType::TouchEnd, key);
    if (params_.sideEffect) params_.sideEffect(*this);
    if (params_.katya) playEffect("katyaSE");
    if (auto* s = scene()) s->Reset();
    const int plainFrame = params_.variant == TrapVariant::Plain ? 2 : 3;
    gotoAndStop(params_.failFrame > 0 ? params_.failFrame : plainFrame);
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
    const int a = params_.armFrame;
    if (params_.arrows && frame == a - 1)
        if (auto* s = scene()) s->btnOff();
    if (frame != a) return;
    if (params_.arrows)
        if (auto* s = scene()) s->btnOn();
    useTouchPoints();
    if (rt::Clip* on = area(params_.area))
        on->listen(EventType::TouchEnd, "dBoxTouchEnd", [this](const rt::InputEvent&) { dBoxTouchEnd(); });
}

void ArmedTarget::dBoxTouchEnd() {
    if (params_.when && !params_.when(*this)) return;
    if (rt::Clip* on = area(params_.area)) on->unlisten(EventType::TouchEnd, "dBoxTouchEnd");
    if (!params_.endChild.empty()) {
        if (rt::Clip* c = find(params_.endChild)) c->gotoAndStop(2);
    } else {
        gotoAndStop(params_.endFrame > 0 ? params_.endFrame : params_.armFrame + 1);
    }
    if (params_.further) params_.further(*this);
    if (auto* s = scene()) s->Reset();
}

// =================================================================================
// Opener
// =================================================================================

void Opener::onFrame(int frame) {
    stop();
    if (auto a = params_.actions.find(frame); a != params_.actions.end() && a->second) a->second(*this);
    if (frame != 1) return;
    useTouchPoints();
    if (rt::Clip* on = area(params_.area))
        on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) {
            if (rt::Clip* at = area(params_.area)) at->unlisten(EventType::TouchEnd, "onTouchEnd");
            if (params_.katya) playEffect("katyaSE");
            if (params_.flag)
                if (auto* s = scene()) params_.flag(*s);
            gotoAndStop(params_.openedFrame ? params_.openedFrame(*this) : 2);
        });
}

// =================================================================================
// Givers
// =================================================================================

void TouchGiver::onFrame(int frame) {
    if (!def().plays || frame >= params_.armFrame) stop();
    if (auto a = params_.actions.find(frame); a != params_.actions.end() && a->second) a->second(*this);
    if (frame == params_.armFrame) {
        if (params_.setsTouchPoints) useTouchPoints();
        if (rt::Clip* on = area(params_.area))
            on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) { onTouchEnd(); });
    }
    if (params_.staysLive && frame == 2)
        listen(EventType::TouchEnd, "onTouch2End", [this](const rt::InputEvent&) {
            unlisten(EventType::TouchEnd, "onTouch2End");
            showParent(2);
        });
}

void TouchGiver::onTouchEnd() {
    // Once play has ended the giver keeps still: the touch gives nothing and changes nothing.
    if (!framework::give(*this, params_.item, params_.picture, params_.combine)) return;
    if (rt::Clip* on = area(params_.area)) on->unlisten(EventType::TouchEnd, "onTouchEnd");
    if (params_.afterGive)
        params_.afterGive(*this);
    else
        gotoAndStop(2);
}

void TwoTouchGiver::onFrame(int frame) {
    stop();
    if (frame == 1) {
        useTouchPoints();
        if (rt::Clip* on = area(params_.area))
            on->listen(EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) {
                if (rt::Clip* at = area(params_.area)) at->unlisten(EventType::TouchEnd, "onTouchEnd");
                gotoAndStop(2);
            });
    }
    if (frame == 2)
        if (rt::Clip* on = area(params_.area))
            on->listen(EventType::TouchEnd, "onTouch2End", [this](const rt::InputEvent&) {
                if (!framework::give(*this, params_.item, params_.picture)) return;
                if (rt::Clip* at = area(params_.area)) at->unlisten(EventType::TouchEnd, "onTouch2End");
                gotoAndStop(3);
            });
}

void FrameGiver::onFrame(int frame) {
    if (params_.hidesArrows && frame == 1)
        if (auto* s = scene()) s->btnOff();
    runFrame(frame, params_.sounds, params_.actions);
    if (frame != params_.giveFrame) return;
    stop();
    if (params_.hidesArrows)
        if (auto* s = scene()) s->btnOn();
    if (!params_.givesWhen || params_.givesWhen(*this))
        framework::give(*this, params_.item, params_.picture, params_.combine);
    if (params_.end) params_.end(*this);
}

}  // namespace stages::common
