#pragma once
// The Stage: one run of the game. It owns the display list, builds clips from the
// registry, runs the frame loop, dispatches input, keeps drags, per-frame callbacks,
// application events and the live save stores.
//
// Order inside one displayed frame (`tick`), fixed and relied on:
//   1. everything posted to the mailbox since the last frame (network reports, the end
//      of the music, native extension statuses), in posting order;
//   2. every playing clip advances one frame, in display-list order (a parent before
//      its children, children from bottom to top), running scripts as it enters
//      frames; a clip that code built or sent to a frame during this frame, or during
//      the input handled since the last one, does not advance again in this frame;
//   3. the per-frame callbacks, in the order they were first registered; one
//      registered during this step first runs in the next frame.
// Input is handled between frames, each event to its end before the next.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clip.h"
#include "runtime/registry.h"
#include "runtime/services.h"
#include "runtime/store.h"

namespace rt {

/// Application events: the back key, leaving and resuming the application.
enum class AppEventType { BackKey, Activate, Deactivate };

struct AppEvent {
    AppEventType type{AppEventType::BackKey};
    bool cancelled{false};
    /// Back key: keep the platform from its own reaction (leaving the application).
    void preventDefault() { cancelled = true; }
};

using FrameCallback = std::function<void()>;
using AppHandler = std::function<void(AppEvent&)>;

class Stage {
public:
    Stage(const Registry& registry, Services services);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    [[nodiscard]] const Registry& registry() const { return registry_; }
    [[nodiscard]] Services& services() { return services_; }

    // --- clips ----------------------------------------------------------------------
    /// Builds a clip of the class with its frame-1 children. Its frame-1 scripts (its
    /// own and its children's) run when it is first added to a parent. An unknown class
    /// is a programming error and aborts with its name.
    std::shared_ptr<Clip> create(std::string_view cls, std::string name = "");
    template <class T>
    std::shared_ptr<T> createAs(std::string_view cls, std::string name = "") {
        return std::dynamic_pointer_cast<T>(create(cls, std::move(name)));
    }
    /// The clip above everything: listeners on it hear every event anywhere on the screen.
    [[nodiscard]] Clip& top() { return *top_; }
    /// The game's root clip (set by setRoot), or null.
    [[nodiscard]] Clip* root() const { return root_.get(); }
    /// Builds the root clip of that class on the top clip and runs its frame 1.
    Clip& setRoot(std::string_view cls, std::string name = "root");

    // --- frame loop -----------------------------------------------------------------
    /// One displayed frame (see the order above).
    void tick();
    /// Runs what the platform posted to the mailbox; the frame loop does it first thing.
    void deliverReports();
    /// Displayed frames so far.
    [[nodiscard]] std::uint64_t frameCount() const { return tick_; }

    /// Registers a per-frame callback owned by a clip; registering the same owner and
    /// key again changes nothing. It stops for good when the owner leaves the stage.
    void onEnterFrame(Clip& owner, std::string key, FrameCallback callback);
    void offEnterFrame(const Clip& owner, std::string_view key);
    [[nodiscard]] bool hasEnterFrame(const Clip& owner, std::string_view key) const;

    // --- application events ---------------------------------------------------------
    /// Listens for an application event; same owner and key again replaces the handler.
    void onApp(AppEventType type, Clip& owner, std::string key, AppHandler handler);
    void offApp(AppEventType type, const Clip& owner, std::string_view key);
    /// Raises an application event; returns whether a handler cancelled it.
    bool raiseApp(AppEventType type);

    // --- input (called by the platform) ---------------------------------------------
    [[nodiscard]] InputMode inputMode() const { return inputMode_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    /// A finger (or the mouse, touch point 0) went down at a screen point.
    void pointerDown(int id, Point at);
    void pointerMove(int id, Point at);
    void pointerUp(int id, Point at);
    /// A swipe gesture (gesture mode only) that began at `at`.
    void swipe(int offsetX, int offsetY, Point at);
    /// The topmost visible clip that takes input at a screen point, or null.
    [[nodiscard]] Clip* hitTarget(Point at) const;

    // --- drags ----------------------------------------------------------------------
    /// Binds a clip to a touch point: it follows that point, keeping the offset at which
    /// it was touched, without bounds. A touch point drags one clip at a time.
    void startDrag(Clip& clip, int touchId);
    void stopDrag(int touchId);
    [[nodiscard]] Clip* dragged(int touchId) const;

    // --- save stores ----------------------------------------------------------------
    /// The live store of that name; every opening in this run gives the same one.
    Store& openStore(const std::string& name);

private:
    friend class Clip;
    struct Callback {
        std::weak_ptr<Clip> owner;
        const Clip* ownerKey;
        std::string key;
        FrameCallback fn;
        bool active{true};
    };
    struct AppListener {
        AppEventType type;
        std::weak_ptr<Clip> owner;
        const Clip* ownerKey;
        std::string key;
        AppHandler fn;
        bool active{true};
    };
    struct Pointer {
        Point at;
        std::weak_ptr<Clip> pressed;  // mouse-down target, for click
        bool down{false};
    };
    struct Drag {
        std::weak_ptr<Clip> clip;
        Point offset;  // clip origin minus pointer, in screen coordinates
    };

    void buildTree(Clip& clip);
    void runInit(const std::shared_ptr<Clip>& clip);
    void dispatch(EventType type, Clip* target, InputEvent event);
    void rollOuts(Clip* now);
    [[nodiscard]] std::uint64_t stampTick() const { return tick_; }

    const Registry& registry_;
    Services services_;
    std::shared_ptr<Clip> top_;
    std::shared_ptr<Clip> root_;
    std::uint64_t tick_{0};
    bool inTick_{false};
    std::uint64_t dispatchSerial_{1};
    InputMode inputMode_{InputMode::TouchPoint};
    std::vector<std::shared_ptr<Callback>> callbacks_;
    std::vector<std::shared_ptr<AppListener>> appListeners_;
    std::map<int, Pointer> pointers_;
    int primary_{-1};                        // the pointer that acts as the mouse
    std::vector<std::weak_ptr<Clip>> hover_;  // the clips under the mouse, innermost first
    std::map<int, Drag> drags_;
    std::map<std::string, std::unique_ptr<Store>, std::less<>> stores_;
};

}  // namespace rt
