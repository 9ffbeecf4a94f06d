#pragma once
// The stage object kinds. A member of a kind is the kind plus its parameters: a stage
// writes one constant set of parameters per member and declares the class with one call,
// which takes the frame count, playing and looping from the parameters:
//
//     const FailClipParams kFail1{.last = 30, .picture = 1};
//     add<kFail1>(registry, {.name = "st01fail1mc", .looks = {...}});
//
// The parameters must be a namespace-scope constant: members refer to them, never copy
// them. A member whose class needs more frames than its parameters name (art frames of a
// state object) gives `.frames` itself; the larger count wins.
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
//   Object        (any object)     a state object or an animation with its own frame
//                                  actions, sounds and touches: an object that is a trap
//                                  in one frame and an armed target in another, a playing
//                                  object that listens or counts at given frames
//
// Conventions shared by all: an object finds its scene and its host from where it sits,
// however deep; a listener's handler removes it from the clip it was armed on, so each
// armed listener acts once; the scene's Reset removes only the scene's own listeners, so
// traps, armed targets and objects' touches still hear touches after it. Once the play's
// outcome is decided (its first Reset, or a success road that calls none) such a touch
// does nothing: a play has one outcome. Animations already running play on, and givers
// give nothing once play has ended.
//
// Steps on the stage's own scene are typed to its scene class: `sets(&Scene::aflag)`,
// `holds(&Scene::aflag)`, `onScene<Scene>([](Scene& s) {...})`; no stage casts.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/content.h"
#include "framework/giver.h"
#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "runtime/clip.h"
#include "runtime/registry.h"

namespace stages::common {

class Kind;
/// An action at a frame, an end action or a touch's action: it gets the member itself.
using Action = std::function<void(Kind&)>;
/// A condition that a member tests.
using Condition = std::function<bool(Kind&)>;
/// Sounds by frame: frame -> effect name.
using Sounds = std::map<int, std::string>;
/// Actions by frame.
using Actions = std::map<int, Action>;

/// An item a member gives, for the registry check.
struct Give {
    std::string item;
    int windowFrame{0};  ///< the item window frame that shows it
};

/// What a member needs of its class and gives, read by the registry check.
struct Facts {
    int frames{1};                ///< the highest frame its parameters name
    std::vector<Give> gives{};
    int failurePicture{0};        ///< a failure clip's picture
    /// Where its rules listen for a touch: "" the member itself, else a child's name.
    std::vector<std::string> touched{};
};

/// What every kind offers its actions: its scene, its host and the usual steps.
class Kind : public rt::Clip {
public:
    /// The member's own counter (a counting trap's touches, an animation's passes).
    int counter{0};

    [[nodiscard]] framework::Scene* scene() const { return ancestor<framework::Scene>(); }
    [[nodiscard]] framework::Host* host() const { return ancestor<framework::Host>(); }
    /// Typed access to the stage's scene.
    template <class S>
    [[nodiscard]] S* sceneAs() const { return dynamic_cast<S*>(scene()); }
    /// Shows frame n of the clip that holds this one.
    void showParent(int frame) const;
    /// Shows frame n of a clip of the scene, by path from the scene.
    void showInScene(std::string_view path, int frame) const;
    /// Plays a clip of the scene on from frame n.
    void playInScene(std::string_view path, int frame) const;
    /// Shows frame n of a named child of this member.
    void showChild(std::string_view path, int frame) const;
    void playEffect(const std::string& name);
    /// Ends play: the scene's Reset.
    void endPlay() const;
    /// Whether this play's outcome is decided: a trap or target touched now starts nothing.
    [[nodiscard]] bool playIsOver() const;

    [[nodiscard]] virtual Facts facts() const { return {}; }
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void runFrame(int frame, const Sounds& sounds, const Actions& actions);
    /// The clip a touch area names: "" is the clip itself; a missing one says so.
    [[nodiscard]] rt::Clip* area(std::string_view name) const;
    void useTouchPoints();
    /// Arms touch end on an area under `key`; the handler runs `act` after removing it.
    void armOnce(std::string_view areaName, const std::string& key, std::function<void()> act);
    void disarm(std::string_view areaName, std::string_view key);
};

// =================================================================================
// Steps typed to the stage's scene
// =================================================================================

/// An action on the stage's scene class S.
template <class S>
Action onScene(std::function<void(S&)> step) {
    return [step](Kind& k) {
        if (S* s = k.sceneAs<S>()) step(*s);
    };
}
/// A condition on the stage's scene class S.
template <class S>
Condition sceneTest(std::function<bool(const S&)> test) {
    return [test](Kind& k) {
        const S* s = k.sceneAs<S>();
        return s && test(*s);
    };
}
/// Sets a Boolean flag of the scene.
template <class S>
Action sets(bool S::*flag, bool value = true) {
    return [flag, value](Kind& k) {
        if (S* s = k.sceneAs<S>()) s->*flag = value;
    };
}
/// Sets an integer field of the scene.
template <class S>
Action sets(int S::*field, int value) {
    return [field, value](Kind& k) {
        if (S* s = k.sceneAs<S>()) s->*field = value;
    };
}
/// Whether a Boolean flag of the scene holds.
template <class S>
Condition holds(bool S::*flag) {
    return [flag](Kind& k) {
        const S* s = k.sceneAs<S>();
        return s && s->*flag;
    };
}
/// Whether a Boolean flag of the scene is still false.
template <class S>
Condition lacks(bool S::*flag) {
    return [flag](Kind& k) {
        const S* s = k.sceneAs<S>();
        return s && !(s->*flag);
    };
}
/// For a drop rule's block or a combine rule: once a Boolean flag of the scene is set.
template <class S>
std::function<bool(const S&)> already(bool S::*flag) {
    return [flag](const S& s) { return s.*flag; };
}
/// For a drop rule's block: while a Boolean flag of the scene is still false.
template <class S>
std::function<bool(const S&)> notYet(bool S::*flag) {
    return [flag](const S& s) { return !(s.*flag); };
}
/// Hides both view arrows (the scene's btnOff).
Action arrowsOff();
/// Shows the arrows that fit the current view (the scene's btnOn).
Action arrowsOn();
/// Whether play goes on: the play is not over.
Condition playGoesOn();
/// Several actions in their order.
Action both(Action first, Action second);
/// `yes` while the condition holds, else `no` (which may be empty).
Action either(Condition condition, Action yes, Action no = {});
Action steps(std::vector<Action> actions);
/// Shows frame n of the clip that holds the member (the commonest end action).
Action parentTo(int frame);
/// Shows frame n of a clip of the scene.
Action sceneTo(std::string path, int frame);
/// Shows the member's own frame n.
Action selfTo(int frame);
/// Shows frame n of a clip inside the member.
Action childTo(std::string path, int frame);
/// Ends play: the scene's Reset.
Action endsPlay();
/// Gives an item from the member, as a giver does (nothing once play has ended).
Action givesItem(std::string itemClass, int windowFrame);
/// Plays a clip of the scene on from frame n.
Action scenePlays(std::string path, int frame);
/// Plays the member on from its frame n.
Action selfPlays(int frame);

// =================================================================================
// Failure clip
// =================================================================================

struct FailClipParams {
    int last{30};        ///< the last frame L, where the game-over panel opens
    int picture{1};      ///< failure picture N, 1 .. shell::shape::kFailurePictures
    Sounds sounds{};
    Actions actions{};
    bool standing{false};  ///< rests at frame 1 as part of the scene until played from 2
    /// Branching: at this frame it stops and, when otherRoad says so, goes no further;
    /// otherwise it calls the scene's Reset and plays on to L. It goes no further either
    /// when another rule has decided the play's outcome meanwhile.
    int branchFrame{0};
    Condition otherRoad{};
};

class FailClip : public Kind {
public:
    explicit FailClip(const FailClipParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override { return {.frames = params_.last, .failurePicture = params_.picture}; }

protected:
    void onFrame(int frame) override;

private:
    const FailClipParams& params_;
};

// =================================================================================
// Step clip
// =================================================================================

struct StepClipParams {
    int last{30};              ///< last frame L (a repeating clip plays 1..L over and over)
    bool hidesArrows{false};   ///< btnOff at its first frame, btnOn at L
    Sounds sounds{};
    Actions actions{};
    Action end{};              ///< end action(s) at L, after btnOn
    bool repeating{false};     ///< no frame stops it
    int loopFrom{0};           ///< looping tail: at L it plays on from this frame
    bool resting{false};       ///< placed stopped at frame 1; another object plays it from 2
};

class StepClip : public Kind {
public:
    explicit StepClip(const StepClipParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override { return {.frames = params_.last}; }

protected:
    void onFrame(int frame) override;

private:
    const StepClipParams& params_;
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
    Sounds sounds{};           ///< sounds of its frames
    Actions actions{};         ///< actions of its frames
};

class TouchTrap : public Kind {
public:
    explicit TouchTrap(const TouchTrapParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override;

protected:
    void onFrame(int frame) override;

private:
    void arm(const std::string& key);
    void trapTouch();
    [[nodiscard]] int failFrame() const;
    const TouchTrapParams& params_;
};

// =================================================================================
// Armed target
// =================================================================================

struct ArmedTargetParams {
    int armFrame{2};            ///< A
    int endFrame{0};            ///< E; 0: A + 1
    bool arrows{false};         ///< btnOff at the hiding frame, btnOn at A
    int hidesArrowsAt{0};       ///< the hiding frame when `arrows`; 0: A - 1
    std::string area{"hMc"};    ///< the touch area ("" itself)
    std::string endChild{};     ///< set: the touch shows frame 2 of this child instead of E
    Action further{};           ///< further actions of the touch, before Reset
    /// A condition on the touch: while it does not hold, a touch does nothing and the
    /// target goes on listening.
    Condition when{};
    Sounds sounds{};            ///< sounds of its frames
    Actions actions{};          ///< actions of its frames
    /// Frames that end play when reached (a frame whose script calls the scene's Reset).
    std::set<int> endsPlayAt{};
};

class ArmedTarget : public Kind {
public:
    explicit ArmedTarget(const ArmedTargetParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override;

protected:
    void onFrame(int frame) override;

private:
    void dBoxTouchEnd();
    const ArmedTargetParams& params_;
};

// =================================================================================
// Opener
// =================================================================================

struct OpenerParams {
    std::string area{};        ///< "" itself, or "hMc"
    bool katya{false};
    Action flag{};             ///< sets its scene flag, if it has one (`sets(&Scene::bflag)`)
    /// The opened frame: 2 unless this says otherwise (a conditional opened frame).
    std::function<int(Kind&)> openedFrame{};
    Sounds sounds{};           ///< sounds of its frames
    Actions actions{};         ///< further frames' actions
    std::vector<Give> gives{}; ///< items its frames' actions give, for the registry check
};

class Opener : public Kind {
public:
    explicit Opener(const OpenerParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override;

protected:
    void onFrame(int frame) override;

private:
    const OpenerParams& params_;
};

// =================================================================================
// Givers
// =================================================================================

struct TouchGiverParams {
    std::string item;
    int windowFrame{0};  ///< the item window frame that shows it
    std::string area{};          ///< "" itself, or a named child ("hMc", "stki")
    /// Armed later: the frame that arms the touch (a state object's frame, or the last
    /// frame of a reveal when `reveals`).
    int armFrame{1};
    /// The class plays as an animation up to armFrame and stops there (a reveal that
    /// ends in the giver); otherwise it is a state object that a rule sends on.
    bool reveals{false};
    /// After the give: shows own frame 2 unless this says otherwise.
    Action afterGive{};
    bool setsTouchPoints{true};  ///< false: leaves the input mode alone
    /// Second touch after giving: the taken frame listens again on the giver, and that
    /// touch shows frame 2 of the giver's parent.
    bool staysLive{false};
    const framework::CombineRule* combine{nullptr};
    Sounds sounds{};
    Actions actions{};           ///< actions of other frames
};

class TouchGiver : public Kind {
public:
    explicit TouchGiver(const TouchGiverParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override;

protected:
    void onFrame(int frame) override;

private:
    void onTouchEnd();
    const TouchGiverParams& params_;
};

struct TwoTouchGiverParams {
    std::string item;
    int windowFrame{0};  ///< the item window frame that shows it
    std::string area{"hMc"};  ///< "" itself
};

class TwoTouchGiver : public Kind {
public:
    explicit TwoTouchGiver(const TwoTouchGiverParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override {
        return {.frames = 3, .gives = {{params_.item, params_.windowFrame}}, .touched = {params_.area}};
    }

protected:
    void onFrame(int frame) override;

private:
    const TwoTouchGiverParams& params_;
};

struct FrameGiverParams {
    int giveFrame{30};          ///< G, its last frame
    std::string item;
    int windowFrame{0};  ///< the item window frame that shows it
    bool hidesArrows{false};
    Sounds sounds{};
    Actions actions{};
    Action end{};               ///< after the give: parent's frame m, own next frame...
    const framework::CombineRule* combine{nullptr};
    /// Conditional give: gives only while this holds (the end action runs either way).
    Condition givesWhen{};
    /// Frames after G that the end action may show (own next frame): the class has them.
    int extraFrames{0};
};

class FrameGiver : public Kind {
public:
    explicit FrameGiver(const FrameGiverParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override;

protected:
    void onFrame(int frame) override;

private:
    const FrameGiverParams& params_;
};

// =================================================================================
// Object: frames with actions, sounds and touches of their own
// =================================================================================

/// A touch an object arms when it reaches a frame.
struct Touch {
    int frame{1};                    ///< armed each time this frame is reached
    std::string area{};              ///< "" itself, "hMc", or a named child
    std::string key{"onTouchEnd"};   ///< the handler's name (`dBoxTouchEnd`, `onTouch2End`)
    Condition when{};                ///< while false a touch does `otherwise`, the listener stays
    Action act{};                    ///< what the touch does, once the listener is removed
    std::set<int> disarmedAt{};      ///< frames that remove this listener when reached
    Action otherwise{};              ///< a touch while `when` fails (the listener stays)
};

/// What a touch does in the usual end-of-play forms.
/// A trap touch: katyaSE if asked, the scene's Reset, the failure frame.
Action failsAt(int failFrame, bool katya = false);
/// A decisive touch: the end frame, then the scene's Reset.
Action endsAt(int endFrame);

struct ObjectParams {
    int last{1};               ///< its last scripted frame
    /// An animation runs on from frame 1 and stops at `stops` and at `last` (unless it
    /// loops); a state object (false) stops at every frame.
    bool plays{false};
    std::set<int> stops{};
    bool loops{false};         ///< an animation that plays 1..last over and over
    bool hidesArrows{false};   ///< an animation: btnOff at frame 1, btnOn at last
    Sounds sounds{};
    Actions actions{};
    std::vector<Touch> touches{};
    std::set<int> endsPlayAt{};  ///< frames that end play when reached (scene's Reset)
    std::vector<Give> gives{};   ///< items its actions give, for the registry check
};

class Object : public Kind {
public:
    explicit Object(const ObjectParams& params) : params_(params) {}
    [[nodiscard]] Facts facts() const override {
        Facts f{.frames = params_.last, .gives = params_.gives};
        for (const Touch& t : params_.touches) f.touched.push_back(t.area);
        return f;
    }

protected:
    void onFrame(int frame) override;

private:
    const ObjectParams& params_;
};

// =================================================================================
// Declaring members
// =================================================================================

/// The class of a member: kind K with the constant parameters P.
template <class K, const auto& P>
class Member : public K {
public:
    Member() : K(P) {}
};

/// Frames, playing and looping that a member's parameters ask of its class.
struct ClassShape {
    int frames{1};
    bool plays{false};
    bool loops{false};
};
ClassShape shapeOf(const FailClipParams& p);
ClassShape shapeOf(const StepClipParams& p);
ClassShape shapeOf(const TouchTrapParams& p);
ClassShape shapeOf(const ArmedTargetParams& p);
ClassShape shapeOf(const OpenerParams& p);
ClassShape shapeOf(const TouchGiverParams& p);
ClassShape shapeOf(const TwoTouchGiverParams& p);
ClassShape shapeOf(const FrameGiverParams& p);
ClassShape shapeOf(const ObjectParams& p);

template <class P> struct KindOf;
template <> struct KindOf<FailClipParams> { using type = FailClip; };
template <> struct KindOf<StepClipParams> { using type = StepClip; };
template <> struct KindOf<TouchTrapParams> { using type = TouchTrap; };
template <> struct KindOf<ArmedTargetParams> { using type = ArmedTarget; };
template <> struct KindOf<OpenerParams> { using type = Opener; };
template <> struct KindOf<TouchGiverParams> { using type = TouchGiver; };
template <> struct KindOf<TwoTouchGiverParams> { using type = TwoTouchGiver; };
template <> struct KindOf<FrameGiverParams> { using type = FrameGiver; };
template <> struct KindOf<ObjectParams> { using type = Object; };

/// Gives a class definition the frames, playing and looping its parameters ask for.
template <class P>
rt::ClipDef shaped(const P& params, rt::ClipDef def) {
    const ClassShape s = shapeOf(params);
    def.frames = std::max(def.frames, s.frames);
    def.plays = s.plays;
    def.loops = s.loops;
    return def;
}

/// Declares the member class `def.name`: the kind of P with the parameters P.
template <const auto& P>
void add(rt::Registry& registry, rt::ClipDef def) {
    using Params = std::remove_cvref_t<decltype(P)>;
    registry.add<Member<typename KindOf<Params>::type, P>>(shaped(P, std::move(def)));
}

/// A clip of class Base whose look the stage draws from its state (its frame, its name,
/// a counter, a scene flag) by the function `Draw(const Base&)`; the kit keeps the look
/// it drew, so the stage writes the drawing and no class of its own.
template <class Base, auto Draw>
class DrawnAs : public Base {
public:
    using Base::Base;
    [[nodiscard]] const rt::Look* look() const override {
        look_ = Draw(static_cast<const Base&>(*this));
        return &look_;
    }

private:
    mutable rt::Look look_;
};

/// A member whose look the stage draws from its state rather than from its frame alone.
template <const auto& P, rt::Look (*Draw)(const Kind&)>
using Drawn = DrawnAs<Member<typename KindOf<std::remove_cvref_t<decltype(P)>>::type, P>, Draw>;

/// Declares a thing that is no kind (a person, a sign) whose look `Draw` draws from the
/// clip: its frame, its name, its scene's flags.
template <rt::Look (*Draw)(const rt::Clip&)>
void addDrawnThing(rt::Registry& registry, rt::ClipDef def) {
    registry.add<DrawnAs<rt::Clip, Draw>>(std::move(def));
}

/// Declares the member class `def.name` as `add` does, its look drawn by `Draw`.
template <const auto& P, rt::Look (*Draw)(const Kind&)>
void addDrawn(rt::Registry& registry, rt::ClipDef def) {
    registry.add<Drawn<P, Draw>>(shaped(P, std::move(def)));
}

/// Declares a class of the stage's own type T (a member that its stage tells in full),
/// shaped by the parameters it runs on.
template <class T, class P>
void addAs(rt::Registry& registry, const P& params, rt::ClipDef def) {
    registry.add<T>(shaped(params, std::move(def)));
}

// =================================================================================
// The scene
// =================================================================================

/// A stage's scene class: its name, its play frames (2, or more for a stage that plays
/// on), its objects and the colour of the ground behind them.
struct SceneDef {
    std::string name;
    int frames{2};
    /// The objects; a placement whose `last` is 0 stays on every frame from its first.
    std::vector<rt::Placement> placements;
    rt::Color ground{0xe9f1dcff};
};

/// The class definition of a scene: it plays from frame 1 into its start of play at 2.
rt::ClipDef sceneClass(SceneDef def);

/// The scene's own touch targets: touch end on the clip at each path calls that rule of
/// the scene, from the start of play until Reset; `touchPoints` switches input to single
/// touch points first.
template <class S>
struct SceneTouches {
    bool touchPoints{true};
    std::vector<std::pair<std::string, void (S::*)()>> targets;
};

/// Declares the scene class S, with the touch targets it arms at the start of play.
template <class S>
void addScene(rt::Registry& registry, SceneDef def, SceneTouches<S> touches = {.touchPoints = false}) {
    std::vector<framework::Scene::TouchTarget> targets;
    for (auto& [path, rule] : touches.targets)
        targets.push_back({path, [rule](framework::Scene& s) { (static_cast<S&>(s).*rule)(); }});
    registry.add(sceneClass(std::move(def)), [touchPoints = touches.touchPoints, targets] {
        auto scene = std::make_shared<S>();
        scene->declareTouchTargets(touchPoints, targets);
        return std::static_pointer_cast<rt::Clip>(scene);
    });
}

// =================================================================================
// Items
// =================================================================================

/// An item class, the item window frame that shows it, what it is ("scissors") and
/// its glyphs: the bar, the window and the scene show and call it alike.
struct ItemName {
    std::string cls;
    int windowFrame{0};  ///< the item window frame that shows it
    std::string caption;
    rt::Glyphs glyphs{};

    /// Its main glyph ("" when it has none, which the registry check reports).
    [[nodiscard]] std::string firstEmoji() const { return glyphs.empty() ? std::string() : glyphs.front().emoji; }
    /// The item as a thing of the scene (a giver shows what it offers).
    [[nodiscard]] rt::Thing thing() const { return {caption, glyphs}; }
    [[nodiscard]] rt::Captioned shown() const { return {glyphs, caption}; }
};

/// Declares an item class with the rules R on the scene class S, and captions its picture.
template <class S, const framework::ItemRulesOf<S>& R>
void addItem(rt::Registry& registry, framework::StageContent& content, const ItemName& name) {
    content.itemPictures[name.windowFrame] = name.shown();
    registry.add<framework::ItemWith<S, R>>({.name = name.cls, .looks = {{1, framework::itemLook(name.shown())}}});
}

/// Declares an item without targets (every release returns it to its slot).
void addPlainItem(rt::Registry& registry, framework::StageContent& content, const ItemName& name);

/// A block of a drop rule in its commonest shape: while `when` holds, the target shows
/// frame `frame` of `path`, the flag (if any) becomes true and the item is used up.
template <class S>
framework::BlockOf<S> takes(int target, std::function<bool(const S&)> when, std::string path, int frame,
                            bool S::*flag = nullptr) {
    return {target, std::move(when), [path = std::move(path), frame, flag](S& s, framework::Item& item) {
                s.show(path, frame);
                if (flag) s.*flag = true;
                item.use();
            }};
}

/// A block that only shows: while `when` holds, the target shows frame `frame` of `path`
/// and the item stays (that frame ends play, which empties the bar, or the item goes on).
template <class S>
framework::BlockOf<S> shows(int target, std::function<bool(const S&)> when, std::string path, int frame) {
    return {target, std::move(when), [path = std::move(path), frame](S& s, framework::Item&) { s.show(path, frame); }};
}

/// A block that counts what is dropped: the first `before` drops are counted in `counter`
/// and step the clip at `counterPath` one frame on; the next one shows frame `frame` of
/// `path`. Every drop is used up.
template <class S>
framework::BlockOf<S> counts(int target, int S::*counter, int before, std::string counterPath, std::string path,
                             int frame) {
    return {target, {},
            [counter, before, counterPath = std::move(counterPath), path = std::move(path), frame](
                S& s, framework::Item& item) {
                if (s.*counter == before) {
                    s.show(path, frame);
                } else {
                    ++(s.*counter);
                    s.next(counterPath);
                }
                item.use();
            }};
}

}  // namespace stages::common
