#include "tests/random/play_watch.h"

#include <set>

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "platform/runner/path.h"

namespace randomplay {

namespace {

bool showing(const rt::Clip* parent, const char* name) {
    const rt::Clip* c = parent ? parent->child(name) : nullptr;
    return c && c->currentFrame() >= 2;
}

std::string barText(const framework::Host& host) { return host.inspect("itemMcList").value_or(""); }

// Where the touch at the menu button's centre goes instead, or "" when it reaches it.
std::string menuButtonProblem(rt::Stage& stage, const framework::Host& host) {
    const rt::Clip* button = host.child("meBtn");
    if (!button) return "the menu button is missing";
    if (!platform::runner::shownOnScreen(*button)) return "the menu button is hidden";
    auto type = framework::hostRow(host.stageNumber()).menu == framework::MenuEvent::TouchEnd
                    ? rt::EventType::TouchEnd
                    : rt::EventType::Click;
    if (!button->listening(type, "onClick")) return "the menu button does not answer (its handler is not armed)";
    rt::Point centre = button->bounds().centre();
    const rt::Clip* hit = stage.hitTarget(centre);
    if (hit && button->contains(hit)) return "";
    // An item held over the button is above everything for as long as it is held.
    for (const rt::Clip* c = hit; c; c = c->parent())
        if (dynamic_cast<const framework::Item*>(c)) return "";
    return "the menu button is covered by " + (hit ? hit->className() + " '" + hit->name() + "'" : std::string("nothing"));
}

}  // namespace

std::string PlayWatch::operator()(rt::Stage& stage) {
    // A relaunch is a new game with nothing pending (its stage may even reuse the old
    // one's memory, so its frame count tells it too).
    if (&stage != stage_ || stage.frameCount() < frames_) *this = PlayWatch{};
    stage_ = &stage;
    frames_ = stage.frameCount();
    rt::Clip* root = stage.root();
    auto* host = root ? dynamic_cast<framework::Host*>(root->child("game")) : nullptr;
    if (!host || host->currentFrame() != 2) {
        // Off the stage (home, the ending, a new intro): a play that ended there is
        // handed over, as long as the game shows a screen.
        const bool pending = waiting_;
        waiting_ = false;
        endedScene_.reset();
        if (!pending && !leftUnseen_) return "";
        if (root && !root->currentLabel().empty()) {
            leftUnseen_ = false;
            return "";
        }
        if (pending) {
            leftUnseen_ = true;
            waited_ = 0;
        }
        if (++waited_ > kEndWithin)
            return "play ended and the game left the stage for frame " +
                   std::to_string(root ? root->currentFrame() : 0) + " of the root, which is no screen";
        return "";
    }
    std::set<const framework::Item*> seen;
    for (const auto& item : host->itemMcList)
        if (!seen.insert(item.get()).second)
            return "the item " + item->className() + " is in the bar twice (bar: " + barText(*host) + ")";

    const bool panel = showing(host, "gover") || showing(host, "sc");
    if (panel && !host->itemMcList.empty())
        return std::string(showing(host, "gover") ? "the game-over" : "the clear") +
               " panel is open and the bar still holds " + barText(*host);

    framework::Scene* scene = host->scene();
    if (!scene || !scene->started()) return "";
    const bool menuOpen = showing(root, "me") || showing(root, "hint");
    if (scene->playEnded()) {
        if (endedScene_.lock().get() != scene) {
            endedScene_ = scene->weak_from_this();
            waited_ = 0;
            settled_ = false;
        }
        if (panel) settled_ = true;
        waiting_ = !settled_;
        if (settled_ || menuOpen) return "";
        if (++waited_ > kEndWithin)
            return "play ended (the scene's Reset ran) " + std::to_string(kEndWithin) +
                   " frames ago and neither the game-over panel nor the clear panel has opened";
        return "";
    }
    if (menuOpen) return "";
    // A clear panel may open on a road that calls no Reset (stage 12's success does
    // so): it is modal and leads on. A failure's panel always follows a Reset.
    if (showing(host, "gover")) return "the game-over panel is open while play goes on (the scene's Reset has not run)";
    if (panel) return "";
    return menuButtonProblem(stage, *host);
}

}  // namespace randomplay
