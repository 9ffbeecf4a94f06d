#pragma once
// The stage object kinds. A member of a kind is the kind plus its parameters: a stage
// writes one constant set of parameters per member and registers the class with
//
//     const stages::common::FailClipParams kFail1{.last = 30, .picture = 1};
//     registry.add<stages::common::FailClipOf<kFail1>>({.name = "st01fail1mc", ...});
//
// The parameters must be a namespace-scope constant: members refer to them, never copy them.
//
//   FailClip      failclipmc       animation ending on the game-over panel, picture N
//   StepClip      stepclipmc       one-shot animation of a step, ending in an end action
//   TouchTrap     touchtrapmc      touch fails the stage (plain, two-touch, counting)
//   ArmedTarget   armedtargetmc    decisive object, touchable from its arming frame on
//   Opener        openermc         box, lid or door that one touch opens
//   TouchGiver    (giver variants) gives on a touch of itself or a named child, armed
//                                  at frame 1 or later, optionally live for a second touch
//   TwoTouchGiver twotouchgivermc  first touch opens it (frame 2), second gives (frame 3)
//   FrameGiver    framegivermc     animation that gives at its give frame G
//
// Conventions shared by all: an object finds its scene and its host from where it sits,
// however deep; a listener's handler removes it from the clip it was armed on, so each
// armed listener acts once; the scene's Reset removes only the scene's own listeners, so
// traps and armed targets still answer after it, while givers give nothing once play
// has ended.

#include <functional>
#include <map>
#include <string>

#include "framework/giver.h"
#include "framework/host.h"
#include "framework/scene.h"
#include "runtime/clip.h"

namespace stages::common {

class Kind;
/// An action at a frame, or an end action: it gets the member itself.
using Action = std::function<void(Kind&)>;
/// Sounds by frame: frame -> effect name.
using Sounds = std::map<int, std::string>;
/// Actions by frame.
using Actions = std::map<int, Action>;

/// What every kind offers its actions: its scene, its host and the usual steps.
class Kind : public rt::Clip {
public:
    [[nodiscard]] framework::Scene* scene() const { return ancestor<framework::Scene>(); }
    [[nodiscard]] framework::Host* host() const { return ancestor<framework::Host>(); }
    /// Typed access to the stage's scene.
    template <class S>
    [[nodiscard]] S* sceneAs() const { return dynamic_cast<S*>(scene()); }
    /// Shows frame n of the clip that holds this one.
    void showParent(int frame) const;
    /// Shows frame n of a clip of the scene, by path.
    void showInScene(std::string_view path, int frame) const;
    void playEffect(const std::string& name);

protected:
    void runFrame(int frame, const Sounds& sounds, const Actions& actions);
    /// The clip a touch area names: "" is the clip itself.
    [[nodiscard]] rt::Clip* area(std::string_view name) const;
    void useTouchPoints();
};

// =================================================================================
// Failure clip
// =================================================================================

struct FailClipParams {
    int last{30};        ///< the last frame L, where the game-over panel opens
    int picture{1};      ///< failure picture N, 1..29
    Sounds sounds{};
    Actions actions{};
    bool standing{false};  ///< rests at frame 1 as part of the scene until played from 2
    /// Branching: at this frame it stops and, when otherRoad says so, goes no further;
    /// otherwise it calls the scene's Reset and plays on to L.
    int branchFrame{0};
    std::function<bool(Kind&)> otherRoad{};
};

class FailClip : public Kind {
public:
    explicit FailClip(const FailClipParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    const FailClipParams& params_;
};

template <const FailClipParams& S>
class FailClipOf : public FailClip {
public:
    FailClipOf() : FailClip(S) {}
};

// =================================================================================
// Step clip
// =================================================================================

struct StepClipParams {
    int last{30};              ///< last frame L (ignored by a repeating clip)
    bool hidesArrows{false};   ///< btnOff at its first frame, btnOn at L
    Sounds sounds{};
    Actions actions{};
    Action end{};              ///< end action(s) at L, after btnOn
    bool repeating{false};     ///< no frame stops it (register with plays and loops)
    int loopFrom{0};           ///< looping tail: at L it plays on from this frame
    bool resting{false};       ///< placed stopped at frame 1; another object plays it from 2
};

class StepClip : public Kind {
public:
    explicit StepClip(const StepClipParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    const StepClipParams& params_;
};

template <const StepClipParams& S>
class StepClipOf : public StepClip {
public:
    StepClipOf() : StepClip(S) {}
};

// =================================================================================
// Touch trap
// =================================================================================

enum class TrapVariant { Plain, TwoTouch, Counting };

struct TouchTrapParams {
    std::string area{};        ///< "" itself, or "hMc", "h2Mc"
    int failFrame{0};          ///< 0: 2 for a plain trap, 3 for the two-touch and counting ones
    bool katya{false};         ///< plays katyaSE on the trap touch
    Action sideEffect{};       ///< before Reset, on the trap touch
    int disarmFrame{0};        ///< reaching it stops the listening for good
    TrapVariant variant{TrapVariant::Plain};
    int countLimit{3};         ///< counting: the touch that finds the counter here fails
};

class TouchTrap : public Kind {
public:
    explicit TouchTrap(const TouchTrapParams& params) : params_(params) {}
    /// Counting variant: touches answered so far.
    int counter{0};
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

private:
    void arm(const char* key);
    void trapTouch(const char* key);
    const TouchTrapParams& params_;
};

template <const TouchTrapParams& S>
class TouchTrapOf : public TouchTrap {
public:
    TouchTrapOf() : TouchTrap(S) {}
};

// =================================================================================
// Armed target
// =================================================================================

struct ArmedTargetParams {
    int armFrame{2};            ///< A
    int endFrame{0};            ///< E; 0: A + 1
    bool arrows{false};         ///< btnOff at A - 1, btnOn at A
    std::string area{"hMc"};    ///< the touch area ("" itself)
    std::string endChild{};     ///< set: the touch shows frame 2 of this child instead of E
    Action further{};           ///< further actions of the touch, before Reset
    /// A condition on the touch: while it does not hold, a touch does nothing and the
    /// target goes on listening (stage 25's dBox needs aflag).
    std::function<bool(Kind&)> when{};
};

class ArmedTarget : public Kind {
public:
    explicit ArmedTarget(const ArmedTargetParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    void dBoxTouchEnd();
    const ArmedTargetParams& params_;
};

template <const ArmedTargetParams& S>
class ArmedTargetOf : public ArmedTarget {
public:
    ArmedTargetOf() : ArmedTarget(S) {}
};

// =================================================================================
// Opener
// =================================================================================

struct OpenerParams {
    std::string area{};                        ///< "" itself, or "hMc"
    bool katya{false};
    std::function<void(framework::Scene&)> flag{};  ///< sets its scene flag, if it has one
    /// The opened frame: 2 unless this says otherwise (a conditional opened frame).
    std::function<int(Kind&)> openedFrame{};
    Actions actions{};                         ///< further frames' actions
};

class Opener : public Kind {
public:
    explicit Opener(const OpenerParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    const OpenerParams& params_;
};

template <const OpenerParams& S>
class OpenerOf : public Opener {
public:
    OpenerOf() : Opener(S) {}
};

// =================================================================================
// Givers
// =================================================================================

struct TouchGiverParams {
    std::string item;
    int picture{0};
    std::string area{};          ///< "" itself, or a named child ("hMc", "stki")
    /// Armed later: the frame that arms the touch. A giver whose class plays runs as an
    /// animation up to this frame and stops there (a reveal that ends in the giver).
    int armFrame{1};
    /// After the give: shows own frame 2 unless this says otherwise.
    Action afterGive{};
    bool setsTouchPoints{true};  ///< false: leaves the input mode alone
    /// Second touch after giving: the taken frame listens again on the giver, and that
    /// touch shows frame 2 of the giver's parent.
    bool staysLive{false};
    const framework::CombineRule* combine{nullptr};
    Actions actions{};           ///< actions of other frames (head givers, ...)
};

class TouchGiver : public Kind {
public:
    explicit TouchGiver(const TouchGiverParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    void onTouchEnd();
    const TouchGiverParams& params_;
};

template <const TouchGiverParams& S>
class TouchGiverOf : public TouchGiver {
public:
    TouchGiverOf() : TouchGiver(S) {}
};

struct TwoTouchGiverParams {
    std::string item;
    int picture{0};
    std::string area{"hMc"};  ///< "" itself
};

class TwoTouchGiver : public Kind {
public:
    explicit TwoTouchGiver(const TwoTouchGiverParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    const TwoTouchGiverParams& params_;
};

template <const TwoTouchGiverParams& S>
class TwoTouchGiverOf : public TwoTouchGiver {
public:
    TwoTouchGiverOf() : TwoTouchGiver(S) {}
};

struct FrameGiverParams {
    int giveFrame{30};          ///< G, its last frame
    std::string item;
    int picture{0};
    bool hidesArrows{false};
    Sounds sounds{};
    Actions actions{};
    Action end{};               ///< after the give: parent's frame m, own next frame...
    const framework::CombineRule* combine{nullptr};
    /// Conditional give: gives only while this holds (the end action runs either way).
    std::function<bool(Kind&)> givesWhen{};
};

class FrameGiver : public Kind {
public:
    explicit FrameGiver(const FrameGiverParams& params) : params_(params) {}

protected:
    void onFrame(int frame) override;

private:
    const FrameGiverParams& params_;
};

template <const FrameGiverParams& S>
class FrameGiverOf : public FrameGiver {
public:
    FrameGiverOf() : FrameGiver(S) {}
};

}  // namespace stages::common
