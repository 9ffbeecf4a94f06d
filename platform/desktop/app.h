#pragma once
// The desktop front end: one SDL2 window showing the 640 x 1136 portrait screen scaled
// to fit, the mouse as finger 0 and real fingers as further touch points, the back key,
// focus as activate / deactivate, and every desktop service of a run. The platform's own
// questions and notices (quitting, a link that did not open) are drawn in the window.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/curl_network.h"
#include "platform/desktop/audio.h"
#include "platform/desktop/canvas.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/look_preparer.h"
#include "platform/desktop/system.h"
#include "platform/overlay.h"
#include "platform/sqlite_store.h"
#include "platform/standin_extensions.h"
#include "runtime/stage.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace platform::desktop {

class DesktopApp {
public:
    DesktopApp(const std::filesystem::path& programDir, const rt::Settings& settings);
    ~DesktopApp();
    DesktopApp(const DesktopApp&) = delete;
    DesktopApp& operator=(const DesktopApp&) = delete;

    /// False when no window could be opened (the reason is on stderr).
    [[nodiscard]] bool ready() const { return renderer_ != nullptr; }
    [[nodiscard]] rt::Services services();
    /// False once the game or the player asked to quit.
    [[nodiscard]] bool running() const { return !system_.quitAsked(); }

    /// Hands every pending window event to the stage, each to its end.
    void handleInput(rt::Stage& stage);
    /// True when the next displayed frame is due; call until false.
    bool frameDue();
    /// Draws and presents the picture when one is owed: once a frame that ticked, and
    /// again when the window was exposed or resized.
    void draw(rt::Stage& stage);
    /// Sleeps until the next frame is due, or until input arrives; until everything
    /// `prepareAhead` was given is made, it makes some of it first, in the time the frame
    /// leaves.
    void waitForNextFrame();
    /// The looks whose glyphs, captions and shapes to make before their screens show
    /// them (while the splash shows), a few each frame.
    void prepareAhead(LookPreparer looks) { preparing_ = std::move(looks); }

private:
    struct Touch {
        rt::Point start;
    };
    void pointerDown(rt::Stage& stage, int id, rt::Point at);
    void pointerUp(rt::Stage& stage, int id, rt::Point at);
    void setActive(rt::Stage& stage, bool active);
    int touchId(std::int64_t finger);
    bool overlayTakes(const SDL_Event& e);

    const rt::Settings& settings_;
    SDL_Window* window_{nullptr};
    SDL_Renderer* renderer_{nullptr};
    rt::Mailbox mailbox_;
    SystemClock clock_;
    DesktopSystem system_;
    StderrLogger log_;
    std::unique_ptr<SqliteStoreBackend> storage_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<CurlNetwork> network_;
    std::unique_ptr<StandInExtensions> extensions_;
    Overlay overlay_;  // the quit question and the platform's notices, above the game
    LookPreparer preparing_;

    FramePacer pacer_{1, 0};
    bool active_{true};
    std::map<int, Touch> touches_;
    std::map<std::int64_t, int> fingers_;  // SDL finger -> touch point (the mouse is 0)
};

}  // namespace platform::desktop
