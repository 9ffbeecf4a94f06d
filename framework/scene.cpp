/*
 * Runs the play of a stage scene and the arrows that move it between four views. Reaching frame 2
 * starts play: the state is cleared, the host is taken from the parent and the touch targets are
 * armed. Reset ends it by disarming them and changing the host's buttons, and it acts only between
 * `started_` and `ended_`. Arrows and scene share `stflag` on the host: an arrow writes it
 * together with the scene's x, and btnOn reads it to choose which arrows show.
 */
#include "framework/scene.h"

#include <cstdio>

#include "shell/shape.h"
#include "framework/art.h"
#include "framework/host.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/names.h"

namespace framework {

// =================================================================================
// Scene
// =================================================================================

void Scene::onFrame(int frame) {
    if (frame > 2) {
        stop();
        playFrame(frame);
        return;
    }
    if (frame != 2) return;
    stop();
    clearState();
    itemflag = false;
    parentObject = dynamic_cast<Host*>(parent());
    // Old entries go before armTargets appends new ones. `started_` is also set before arming,
    // since Reset, btnOn and btnOff do nothing while it is false.
    armed_.clear();
    ended_ = false;
    decided_ = false;
    started_ = true;
    armTargets();
}

// `step` only labels the debug line. Without a log service a failed look-up stays silent, and the
// caller still gets null.
rt::Clip* findOrSay(const rt::Clip& from, std::string_view path, std::string_view step) {
    if (rt::Clip* c = from.find(path)) return c;
    if (auto* log = from.stage().services().log) {
        log->debug("stage " + std::to_string(stageOfClassName(from.className())) + ": " + std::string(step) + " " +
                   std::string(path) + ": " + from.className() + " holds no such clip at frame " +
                   std::to_string(from.currentFrame()) + "; nothing done");
    }
    return nullptr;
}

rt::Clip* Scene::lookUp(std::string_view path, std::string_view step) const { return findOrSay(*this, path, step); }

void Scene::armTarget(std::string_view path, std::string key, rt::Handler handler) {
    Clip* target = lookUp(path, "armTarget");
    if (!target) return;
    // `key` is used here before the next line moves it into the record; the two lines cannot
    // change places.
    target->listen(rt::EventType::TouchEnd, key, std::move(handler));
    // The weak pointer does not keep a target alive that leaves the scene during play; Reset
    // simply skips it.
    armed_.push_back({target->weak_from_this(), std::move(key)});
}

void Scene::armTargets() {
    if (touchPoints_) useTouchPoints();
    for (const auto& t : touchTargets_) {
        // Copied so that the listener does not refer into `touchTargets_`, which another
        // declareTouchTargets call would replace.
        auto rule = t.rule;
        // The path "box.lid" gives the key "boxTouchEnd". Without a dot, find returns npos and
        // substr takes the whole path.
        armTarget(t.path, t.path.substr(0, t.path.find('.')) + "TouchEnd",
                  [this, rule](const rt::InputEvent&) { rule(*this); });
    }
}

void Scene::useTouchPoints() { stage().setInputMode(rt::InputMode::TouchPoint); }

void Scene::Reset() {
    if (!started_ || ended_) return;
    // Set before the host is touched, so a second call, even one made from within itReset, returns
    // at the guard above. Without a host the play still counts as over.
    ended_ = true;
    Host* host = parentObject;
    if (!host) return;
    if (itemflag) host->itReset();
    for (const char* name : {"leftBtn", "rightBtn", "botmb"})
        if (Clip* c = host->child(name)) c->gotoAndStop(2);
    if (Clip* me = host->child("meBtn")) me->visible = false;
    for (const auto& a : armed_)
        if (auto c = a.clip.lock()) c->unlisten(rt::EventType::TouchEnd, a.key);
    armed_.clear();
}

void Scene::btnOn() {
    if (!started_ || !parentObject) return;
    Clip* left = parentObject->child("leftBtn");
    Clip* right = parentObject->child("rightBtn");
    if (!left || !right) return;
    // Views 1 and 4 are the two ends, where one arrow has nowhere to go. Another `stflag` leaves
    // both arrows as they are.
    switch (parentObject->stflag) {
        case 1: left->visible = false; right->visible = true; break;
        case 2:
        case 3: left->visible = true; right->visible = true; break;
        case 4: left->visible = true; right->visible = false; break;
        default: break;
    }
}

void Scene::btnOff() {
    if (!started_ || !parentObject) return;
    for (const char* name : {"leftBtn", "rightBtn"})
        if (Clip* c = parentObject->child(name)) c->visible = false;
}

void Scene::show(std::string_view path, int frame) const {
    if (Clip* c = lookUp(path, "show")) c->gotoAndStop(frame);
}

void Scene::playFrom(std::string_view path, int frame) const {
    if (Clip* c = lookUp(path, "playFrom")) c->gotoAndPlay(frame);
}

void Scene::next(std::string_view path) const {
    if (Clip* c = lookUp(path, "next")) c->nextFrame();
}

int Scene::frameOf(std::string_view path) const {
    // Uses find, not lookUp: a missing clip is an ordinary answer here and writes no debug line.
    Clip* c = find(path);
    return c ? c->currentFrame() : 0;
}

std::optional<std::string> Scene::inspect(std::string_view field) const {
    // The stage's own fields come first, so one named "ended" would hide the built-in answer
    // below.
    for (const Field& f : fields()) {
        if (f.name != field) continue;
        if (f.flag) return *f.flag ? "true" : "false";
        // A Field is built from either a flag or a number, so one without a flag must have a
        // number to read.
        return std::to_string(*f.number);
    }
    if (field == "itemflag") return itemflag ? "true" : "false";
    if (field == "ended") return ended_ ? "true" : "false";
    // Also true after Reset, because playIsOver joins `ended_` and `decided_`.
    if (field == "decided") return playIsOver() ? "true" : "false";
    return std::nullopt;
}

// =================================================================================
// View arrows
// =================================================================================

namespace {

// One tap on an arrow: a scene whose x equals `from` moves to `to`, and the host's view becomes
// `stflag`.
struct ViewStep {
    float from;
    float to;
    int stflag;
    bool callsBtnOn;
};

// The arrows compare the scene's x exactly and act on the first row that matches;
// between views 2 and 3 both arrows are shown at both ends, so no btnOn is needed.
constexpr ViewStep kRightSteps[] = {{0, -514, 2, true}, {-514, -814, 3, false}, {-814, -1250, 4, true}};
// Each stop must be written identically in both tables. The right arrow leads from 0 to -514, -814
// and -1250, and the left one back through the same values; a scene at -500 would match no row and
// stay put.
constexpr ViewStep kLeftSteps[] = {{-1250, -814, 3, true}, {-814, -514, 2, false}, {-514, 0, 1, true}};

template <bool Right>
class ViewArrow : public rt::Clip {
public:
    Host* parentObject{nullptr};

protected:
    void onFrame(int frame) override {
        stop();
        // Reset sends the arrow to frame 2, which leaves the listener from frame 1 in place.
        if (frame != 1) return;
        // The left arrow starts hidden, as btnOn has it for view 1.
        if (!Right) visible = false;
        parentObject = dynamic_cast<Host*>(parent());
        listen(rt::EventType::TouchEnd, "onTouchEnd", [this](const rt::InputEvent&) { onTouchEnd(); });
    }

private:
    void onTouchEnd() {
        if (!parentObject) return;
        Scene* scene = parentObject->scene();
        if (!scene) return;
        for (const ViewStep& s : Right ? kRightSteps : kLeftSteps) {
            if (scene->x != s.from) continue;
            scene->x = s.to;
            // Written before btnOn, which reads it.
            parentObject->stflag = s.stflag;
            if (s.callsBtnOn) scene->btnOn();
            // Ends at the first match. Going on, a scene just moved from 0 to -514 would match the
            // next row as well and jump to -814.
            return;
        }
    }
};

/// The scene of a stage not built yet. Nothing in it arms a touch, so it switches to
/// touch points itself: the arrows and the menu button rely on that mode.
class BlankScene : public Scene {
protected:
    void armTargets() override { useTouchPoints(); }
};

}  // namespace

void registerArrows(rt::Registry& registry) {
    const rt::Rect r{0, 0, 70, 120};
    // Once play has ended (frame 2) the arrows still step the views, so they look as
    // they do during play: a greyed arrow would say it answers no more.
    registry.add<ViewArrow<true>>({.name = "rightbtnmc",
                                   .frames = 2,
                                   .looks = {{1, art::card(r, art::kButton, ">", true, 48)},
                                             {2, art::card(r, art::kButton, ">", true, 48)}}});
    registry.add<ViewArrow<false>>({.name = "leftbtnmc",
                                    .frames = 2,
                                    .looks = {{1, art::card(r, art::kButton, "<", true, 48)},
                                              {2, art::card(r, art::kButton, "<", true, 48)}}});
}

void registerBlankScenes(rt::Registry& registry) {
    for (int n = 1; n <= shell::shape::kStages; ++n) {
        const std::string name = "st" + shell::twoDigits(n) + "bgmc";
        // A scene registered earlier keeps its name, so the built stages have to be registered
        // before this runs.
        if (registry.find(name)) continue;
        registry.add<BlankScene>(
            {.name = name,
             .frames = 2,
             .plays = true,
             .looks = {{1, art::card({0, 90, 1890, 820}, 0xdfe7d5ff,
                                     "Stage " + std::to_string(n) + ": nothing here yet", false, 32)}},
             .loops = false});
    }
}

}  // namespace framework
