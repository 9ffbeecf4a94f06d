#pragma once
// Clips: the display list of the game.
//
// Index
//   Look        placeholder art of a clip class, per frame
//   Placement   a child that a class's timeline places on a span of its frames
//   ClipDef     the immutable definition shared by every clip of one class
//   Clip        one clip on (or off) the display list
//
// Frame rules, which every game object relies on:
//   * Showing frame n (gotoAndStop / gotoAndPlay) removes the timeline children whose
//     placement does not hold n, builds the missing ones at their own frame 1 and runs
//     their frame-1 script (deepest first), and then runs the script of frame n, all
//     before the caller's next statement.
//   * A child kept by one placement across several frames stays the same object.
//   * Showing the frame a clip already shows runs nothing and changes nothing.
//   * Children added by code stay when the parent changes frame; only code removes them.
//   * A clip whose class `plays` runs on from frame 1; any other class rests at frame 1
//     until a rule sends it on, so a state object never runs into its later frames.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/events.h"
#include "runtime/geometry.h"

namespace rt {

class Stage;
class Clip;

/// An RGBA colour, 0xRRGGBBAA.
using Color = std::uint32_t;

enum class Shape { None, Rect, RoundRect, Ellipse };

/// One glyph of a look's picture: a colour emoji (one code point or a joined sequence),
/// centred at (cx, cy) and `size` tall, each a fraction of the look's picture area
/// (0, 0 its top left, 1, 1 its bottom right; size 1 fills its shorter side).
struct Glyph {
    std::string emoji;
    float cx{0.5f};
    float cy{0.5f};
    float size{1.0f};
};

/// Art: a filled shape, a picture of glyphs and a caption, in the clip's own coordinates.
/// With a picture, the caption sits in a strip at the card's foot and the picture fills
/// the rest (see pictureArea and captionArea in looks.h); without one, the caption is
/// centred in the shape.
struct Look {
    Shape shape{Shape::Rect};
    Rect rect;                       ///< relative to the clip's origin
    Color fill{0xccccccff};
    Color outline{0x333333ff};       ///< 0 for none
    std::string label;               ///< caption drawn centred in the shape
    Color labelColor{0x111111ff};
    int fontSize{22};
    bool hit{false};                 ///< true: it takes touches; else the art is only drawn
    std::vector<Glyph> picture;      ///< drawn bottom to top, inside the picture area
    std::string badge;               ///< a state mark (one glyph) at the picture's top right
};

/// A child placed by a class's timeline on frames first..last (inclusive).
struct Placement {
    std::string name;  ///< instance name
    std::string cls;   ///< class name, looked up in the registry
    int first{1};
    int last{1};
    float x{0};
    float y{0};

    [[nodiscard]] bool holds(int frame) const { return frame >= first && frame <= last; }
};

/// The definition shared by all clips of one class.
struct ClipDef {
    std::string name;                      ///< the class name, e.g. "st01dboxmc"
    int frames{1};                         ///< frame count, frames counted from 1
    bool plays{false};                     ///< true: runs on from frame 1; false: rests there
    std::map<std::string, int> labels;     ///< frame labels
    std::vector<Placement> placements;     ///< timeline children, in drawing order
    std::map<int, Look> looks;             ///< art from a frame on, until the next key
    bool loops{true};                      ///< a playing clip past its last frame goes to 1

    /// The look in force at a frame, or none.
    [[nodiscard]] const Look* lookAt(int frame) const;
};

/// One clip. Game classes derive from it and put their frame scripts in `onFrame`.
///
/// Ownership: a parent holds its children by shared_ptr. A clip removed while code of
/// its own is still running (a handler that removes itself, a frame that destroys the
/// clip whose script shows it) stays alive until that code returns, because the frame
/// loop and the event dispatch hold their own references while they call into it.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip() = default;
    virtual ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // --- identity -------------------------------------------------------------------
    [[nodiscard]] const ClipDef& def() const { return *def_; }
    [[nodiscard]] const std::string& className() const { return def_->name; }
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] Stage& stage() const { return *stage_; }

    // --- position and look ----------------------------------------------------------
    float x{0};         ///< in the parent's coordinates
    float y{0};         ///< in the parent's coordinates
    bool visible{true}; ///< a hidden clip and everything in it is not drawn and takes no input
    float alpha{1};     ///< 0 transparent .. 1 opaque; a transparent clip still takes touches

    /// The art drawn for this clip now. Override for art that follows a field.
    [[nodiscard]] virtual const Look* look() const { return def_->lookAt(frame_); }

    // --- timeline -------------------------------------------------------------------
    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int totalFrames() const { return def_->frames; }
    [[nodiscard]] bool isPlaying() const { return playing_; }
    /// The frame a label names, or 0.
    [[nodiscard]] int frameOf(std::string_view label) const;
    /// The label of the current frame, or "".
    [[nodiscard]] std::string currentLabel() const;

    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void stop() { playing_ = false; }
    void play();
    /// Moves on to the next frame and stops there (stays on the last frame).
    void nextFrame();

    // --- display list ---------------------------------------------------------------
    [[nodiscard]] Clip* parent() const { return parent_; }
    /// The ancestor `levels` up (1 = the parent), or null.
    [[nodiscard]] Clip* up(int levels) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    /// The first child with that instance name, or null.
    [[nodiscard]] Clip* child(std::string_view name) const;
    /// A child by a dotted path of instance names ("dBox.hMc"), or null.
    [[nodiscard]] Clip* find(std::string_view path) const;
    template <class T>
    [[nodiscard]] T* childAs(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }
    template <class T>
    [[nodiscard]] T* upAs(int levels) const {
        return dynamic_cast<T*>(up(levels));
    }
    /// The nearest ancestor of type T, or null.
    template <class T>
    [[nodiscard]] T* ancestor() const {
        for (Clip* p = parent_; p; p = p->parent_)
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }

    /// Adds a child by code, drawn above every other child. It stays across the parent's
    /// frame changes until code removes it.
    void addChild(std::shared_ptr<Clip> child);
    /// Removes a child; removing a clip that is not a child changes nothing.
    void removeChild(Clip* child);
    /// Removes this clip from its parent, if it has one.
    void removeFromParent();
    [[nodiscard]] bool hasChild(const Clip* child) const;
    /// True while the clip hangs from the stage's top clip.
    [[nodiscard]] bool onStage() const;
    /// True when `other` is this clip or lies inside it.
    [[nodiscard]] bool contains(const Clip* other) const;

    // --- listeners ------------------------------------------------------------------
    /// Arms a listener. `key` names the handler: arming the same key again replaces it
    /// in place. A listener armed while an event is being dispatched misses that event.
    void listen(EventType type, std::string key, Handler handler);
    /// Disarms the listener of that key; disarming one that is not armed changes nothing.
    void unlisten(EventType type, std::string_view key);
    [[nodiscard]] bool listening(EventType type, std::string_view key) const;
    [[nodiscard]] bool hasListeners(EventType type) const;

    // --- geometry -------------------------------------------------------------------
    /// The clip's origin in screen coordinates.
    [[nodiscard]] Point global() const;
    [[nodiscard]] Point globalToLocal(Point screen) const;
    /// The clip's own art united with its children's, in screen coordinates. Hidden and
    /// transparent parts count: bounds are geometry, not visibility.
    [[nodiscard]] Rect bounds() const;
    /// Bounding-box overlap in screen coordinates; edges that only touch do not overlap.
    [[nodiscard]] bool hitTestObject(const Clip& other) const;

    // --- inspection (scenario runner, debugging) ---------------------------------------
    /// A field of the clip as text ("stflag" -> "2"), or none. Game classes expose what
    /// the scenario runner may read.
    [[nodiscard]] virtual std::optional<std::string> inspect(std::string_view field) const;

protected:
    /// The script of a frame, run each time the clip enters that frame.
    virtual void onFrame(int frame) { (void)frame; }

private:
    friend class Stage;
    struct Listener {
        EventType type;
        std::string key;
        Handler handler;
        std::uint64_t armedAt;  // the dispatch serial current when armed
        bool active{true};
    };

    void showFrame(int frame, bool play);
    void syncPlacements(int frame, std::vector<std::shared_ptr<Clip>>& built);
    void attach(std::shared_ptr<Clip> child, std::size_t at);
    void detach(std::size_t index);
    void touched();

    Stage* stage_{nullptr};
    const ClipDef* def_{nullptr};
    std::string name_;
    Clip* parent_{nullptr};
    const Placement* placement_{nullptr};  // null for children added by code
    std::vector<std::shared_ptr<Clip>> children_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    int frame_{1};
    bool playing_{false};
    std::uint64_t frameChanges_{0};  // counts frame changes, to notice nested ones
    std::uint64_t stampedTick_{0};   // the tick in which code last built or moved it
    bool inited_{false};             // its frame-1 script has run (or was passed over)
};

/// A clip found by a path below another and kept: it is looked up again only once it has
/// left the stage or that other clip (a frame change that rebuilt it), not on every use.
class FoundClip {
public:
    Clip* find(const Clip& from, std::string_view path);

private:
    std::weak_ptr<Clip> held_;
};

}  // namespace rt
