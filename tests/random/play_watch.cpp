#include "tests/random/play_watch.h"

#include <set>

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "platform/runner/path.h"
#include "shell/music.h"
#include "shell/save_keys.h"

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

framework::Host* playHost(rt::Clip* root) {
    auto* host = root ? dynamic_cast<framework::Host*>(root->child("game")) : nullptr;
    return host && host->currentFrame() == 2 ? host : nullptr;
}

// The keys that unlock something: the next stages, the game's end and the ending.
std::map<std::string, bool> unlockKeys(rt::Stage& stage) {
    std::map<std::string, bool> out;
    if (!stage.services().system) return out;
    const rt::Store& so = shell::openSave(stage);
    for (int n = 2; n <= shell::shape::kStages + 1; ++n) {
        const std::string key = shell::keys::stageCleared(n);
        out[key] = so.boolOr(key);
    }
    out[std::string(shell::keys::kEndingSeen)] = so.boolOr(shell::keys::kEndingSeen);
    return out;
}

}  // namespace

std::string PlayWatch::outcomeProblem(rt::Stage& stage) {
    rt::Clip* root = stage.root();
    if (framework::Host* host = playHost(root)) {
        framework::Scene* scene = host->scene();
        if (scene && scene->started() && play_.lock().get() != scene) {
            play_ = scene->weak_from_this();
            playGameOver_ = playClear_ = false;
            unlocks_.clear();
        }
        if (scene && play_.lock().get() == scene) {
            const bool gameOver = showing(host, "gover"), clear = showing(host, "sc");
            if (gameOver && clear && (!playGameOver_ || !playClear_))
                return std::string("one play, two outcomes: the ") +
                       (playGameOver_ ? "clear panel opened over the game-over panel"
                        : playClear_  ? "game-over panel opened under the clear panel"
                                      : "game-over and the clear panel opened together");
            if (gameOver && !playGameOver_) {
                playGameOver_ = true;
                if (playClear_) return "one play, two outcomes: the game-over panel opened after the clear panel had";
                unlocks_ = unlockKeys(stage);
            }
            if (clear && !playClear_) {
                playClear_ = true;
                if (playGameOver_) return "one play, two outcomes: the clear panel opened after the game-over panel had";
            }
        }
    }
    if (!playGameOver_ || playClear_) return "";
    // The latest play failed first: nothing it does afterwards may unlock anything.
    if (root && root->currentLabel() == "end")
        return "one play, two outcomes: the ending began after the game-over panel of the same play";
    for (const auto& [key, now] : unlockKeys(stage))
        if (now && unlocks_.count(key) && !unlocks_[key])
            return "the unlock key " + key + " was written in a play that showed the game-over panel first";
    return "";
}

std::string PlayWatch::soundAndBannerProblem(rt::Stage& stage) {
    rt::Clip* root = stage.root();
    auto* music = root ? dynamic_cast<const shell::MusicClip*>(root->child("bgmc")) : nullptr;
    // Before the title, and at the ending (which turns the music off), nothing is owed.
    if (!music || music->currentFrame() != 1 || root->currentLabel() == "end") return "";
    framework::Host* host = playHost(root);
    if ((host && showing(host, "gover")) || showing(root, "hint")) return "";
    if (showing(root, "adMc") && !showing(root, "me"))
        return "the game-over banner shows, yet no game-over panel is open";
    const auto* audio = stage.services().audio;
    if (audio && !audio->musicPlaying() && stage.services().system && !shell::muted(shell::openSave(stage)))
        return "the music is not playing, yet no game-over panel, hint or interstitial shows and the sound is on";
    return "";
}

std::string PlayWatch::operator()(rt::Stage& stage) {
    // A relaunch is a new game with nothing pending (its stage may even reuse the old
    // one's memory, so its frame count tells it too).
    if (&stage != stage_ || stage.frameCount() < frames_) *this = PlayWatch{};
    stage_ = &stage;
    frames_ = stage.frameCount();
    if (std::string problem = outcomeProblem(stage); !problem.empty()) return problem;
    if (std::string problem = soundAndBannerProblem(stage); !problem.empty()) return problem;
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
    if (scene->resetRan()) {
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
