#pragma once
// The scene protocol `scenemc`: the host's `bg`, one class per stage (st01bgmc..st25bgmc).
//
//   frame 1  nothing: the scene plays on into frame 2 on the next displayed frame
//   frame 2  start-up: stop, clear the stage state (clearState), itemflag = false,
//            parentObject = the host, then the stage arms its own touch targets
//            (armTargets, through armTarget so that Reset knows what to disarm)
//   frame 3+ further play frames of a stage that has them: stop, then playFrame(n).
//            Objects placed on frames 1..n stay the same objects across them.
//
// A step that addresses a path the scene does not hold at that moment (show, playFrom,
// next, armTarget) does nothing and says so on the debug output, with the stage and the
// path: a misspelt path or a step at the wrong moment is then one --verbose run away.
//
// Reset() ends play: the bar is emptied (while itemflag is true), the arrows and the
// bar show their end-of-play frame, the menu button is hidden and the scene's own
// targets are disarmed. It acts once per play and not before the start-up; after it,
// givers no longer give (see giver.h), and the play's outcome is decided: the kinds'
// traps and targets still hear touches but start nothing, and the host opens only the
// first panel a play asks for.

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"

namespace rt {
class Registry;
}

namespace framework {

/// The clip at `path` below `from`, or null with a debug line naming the stage, the step
/// and the path: a misspelt path or a step at the wrong moment is one --verbose run away.
rt::Clip* findOrSay(const rt::Clip& from, std::string_view path, std::string_view step);

class Host;

class Scene : public rt::Clip {
public:
    /// Some giver gave an item during this play; read by Reset.
    bool itemflag{false};
    /// The host, taken at the start-up.
    Host* parentObject{nullptr};

    /// Ends play (once; nothing before the start-up).
    void Reset();
    /// Shows the arrows that fit the view `stflag`.
    void btnOn();
    /// Hides both arrows.
    void btnOff();

    [[nodiscard]] bool started() const { return started_; }
    /// Whether the play is over: its outcome is decided, by its first Reset or by a
    /// success road that calls none (decideOutcome). From then on no trap, armed target
    /// or decisive touch starts another failure or success, and no giver gives: a play
    /// has one outcome. The one test of the game's rules.
    [[nodiscard]] bool playIsOver() const { return ended_ || decided_; }
    /// Whether Reset itself has run in this play, for the watches and the tests that
    /// hold a play's end to its panel; rules ask playIsOver.
    [[nodiscard]] bool resetRan() const { return ended_; }
    /// Decides the outcome without ending play, for a success road that lets play run
    /// on under its clear panel.
    void decideOutcome() {
        if (started_) decided_ = true;
    }

    // Steps that stage rules use on their objects, by a path from the scene.
    /// Shows frame n of the clip at `path` (nothing if the scene lacks it).
    void show(std::string_view path, int frame) const;
    /// Plays the clip at `path` on from frame n.
    void playFrom(std::string_view path, int frame) const;
    /// Moves the clip at `path` on to its next frame and stops there.
    void next(std::string_view path) const;
    /// The frame the clip at `path` shows, or 0 when the scene lacks it.
    [[nodiscard]] int frameOf(std::string_view path) const;

    /// A stage field by name, for the scenario runner (`fields` lists them), and itemflag.
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

    /// One flag or counter of the stage's scene, by the name the stage gives it.
    struct Field {
        Field(std::string_view n, const bool* f) : name(n), flag(f) {}
        Field(std::string_view n, const int* c) : name(n), number(c) {}
        std::string_view name;
        const bool* flag{nullptr};
        const int* number{nullptr};
    };

protected:
    /// The stage's own flags and counters, which inspect reads: {{"aflag", &aflag}, ...}.
    [[nodiscard]] virtual std::vector<Field> fields() const { return {}; }
    void onFrame(int frame) override;
    /// Every stage flag false, every counter 0 (fields are fresh anyway: a retry builds
    /// a new scene; this is the place for start values other than false and 0).
    virtual void clearState() {}
    /// Arms the stage's own touch targets with armTarget (and switches to touch points
    /// first where the stage does). By default, the targets its class declares.
    virtual void armTargets();
    /// Arms touch end on the clip at `path` under `key`; Reset disarms exactly these.
    void armTarget(std::string_view path, std::string key, rt::Handler handler);
    /// Switches touch input to single touch points.
    void useTouchPoints();
    /// The script of a play frame beyond 2 (the scene has stopped there).
    virtual void playFrame(int frame) { (void)frame; }

public:
    /// A touch target the scene's class declares: touch end on the clip at `path` calls
    /// `rule`, under the key "<first name of the path>TouchEnd".
    struct TouchTarget {
        std::string path;
        std::function<void(Scene&)> rule;
    };
    /// What the default armTargets arms at the start of play, after switching to single
    /// touch points where `touchPoints` says so.
    void declareTouchTargets(bool touchPoints, std::vector<TouchTarget> targets) {
        touchPoints_ = touchPoints;
        touchTargets_ = std::move(targets);
    }

    /// The clip at `path`, or null with a debug line naming the step and the path.
    [[nodiscard]] rt::Clip* lookUp(std::string_view path, std::string_view step) const;

private:
    bool touchPoints_{false};
    std::vector<TouchTarget> touchTargets_;
    struct Armed {
        std::weak_ptr<rt::Clip> clip;
        std::string key;
    };
    std::vector<Armed> armed_;
    bool started_{false};
    bool ended_{false};
    bool decided_{false};
};

/// Declares a blank scene `stNNbgmc` for every stage 1..25 that has none yet, so that
/// every stage position works as an empty host until its stage is built.
void registerBlankScenes(rt::Registry& registry);

/// The view arrows rightbtnmc and leftbtnmc.
void registerArrows(rt::Registry& registry);

}  // namespace framework
