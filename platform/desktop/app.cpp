/*
 * Joins the game's stage to SDL: opens the window, creates the services the stage runs on, turns
 * SDL events into stage calls and draws the picture. In the main loop, handleInput empties the
 * event queue, frameDue allows ticks, draw paints if a picture is wanted, and waitForNextFrame
 * spends the rest of the frame on making looks ahead and waiting. One pacer decides both when to
 * tick and when to paint. The overlay is asked first about each event and can keep it from the
 * game. The stage holds pointers into this object, so it must be destroyed first.
 */
#include "platform/desktop/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/desktop/emoji_font.h"
#include "platform/desktop/renderer.h"
#include "platform/gesture.h"
#include "platform/paths.h"
#include "platform/settings_file.h"
#include "runtime/render.h"

namespace platform::desktop {

namespace {

constexpr const char* kFontFile = "assets/label-font.ttf";
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

constexpr const char* kLinkFailed = "The link could not be opened:\nno web browser was found.";

// Making looks ahead takes at most this much of a frame, and leaves the frame this much
// of its time at least: a look may take a millisecond or so past the moment it began.
constexpr auto kPrepareBudget = std::chrono::milliseconds(15);
constexpr auto kPrepareMargin = std::chrono::milliseconds(4);

}  // namespace

// A failed step reports and returns with the later members still unset, instead of throwing.
// Callers must therefore check ready() before they use the services or enter the loop.
DesktopApp::DesktopApp(const std::filesystem::path& programDir, const rt::Settings& settings)
    : settings_(settings), system_(appIdOf(settings), settings.get("deviceMaker", "Desktop")) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is not also a finger
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "hollowmere: cannot open a window (%s)\n", SDL_GetError());
        return;
    }
    // As tall as the display allows, at the screen's portrait proportions.
    int h = static_cast<int>(rt::kScreenHeight), w = static_cast<int>(rt::kScreenWidth);
    SDL_Rect usable;
    // The window takes up to 92% of the usable height but never more than the logical height: with
    // 1000 usable rows, at most 920. If the display gives no bounds, the logical size is used as
    // it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        h = std::min(h, static_cast<int>(usable.h * 0.92));
        w = static_cast<int>(std::lround(h * rt::kScreenWidth / rt::kScreenHeight));
    }
    window_ = SDL_CreateWindow("hollowmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = openRenderer(window_);
    // Catches both failures, since without a window no renderer is opened.
    if (!renderer_) {
        std::fprintf(stderr, "hollowmere: cannot open a window (%s)\n", SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, 160, 284);
    // The logical size letterboxes the screen and maps mouse and finger positions back
    // into its pixels.
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(rt::kScreenWidth), static_cast<int>(rt::kScreenHeight));

    std::filesystem::path font = programDir / kFontFile;
    if (!std::filesystem::exists(font)) {
        std::fprintf(stderr, "hollowmere: no font at %s; trying %s\n", font.c_str(), kSystemFont);
        font = kSystemFont;
    }
    canvas_ = std::make_unique<SdlCanvas>(renderer_, font, findEmojiFont(programDir));
    audio_ = std::make_unique<SdlAudio>(programDir, mailbox_);

    std::string appId = appIdOf(settings);
    std::filesystem::path saves = dataDir(appId);
    if (saves.empty()) std::fprintf(stderr, "hollowmere: neither XDG_DATA_HOME nor HOME is set; progress will not be kept\n");
    storage_ = std::make_unique<SqliteStoreBackend>(saves);
    network_ = std::make_unique<CurlNetwork>(mailbox_);
    extensions_ = std::make_unique<StandInExtensions>(
        mailbox_,
        [this](const std::string& q, std::function<void(bool)> answer) {
            overlay_.ask(q, std::move(answer));
        },
        [](const std::string& line) { std::fprintf(stderr, "hollowmere: %s\n", line.c_str()); });
    system_.onOpenFailed(mailbox_, [this] { overlay_.notify(kLinkFailed, clock_.nowMs()); });

    // Length of a frame in counter ticks: a counter of 10,000,000 a second at 25 frames a second
    // gives 400,000. The frame rate must be above zero, as it is the divisor.
    pacer_ = FramePacer(SDL_GetPerformanceFrequency() / static_cast<std::uint64_t>(frameRateOf(settings)),
                        SDL_GetPerformanceCounter());
}

// Runs after a constructor that gave up early as well, hence the checks for null; resetting an
// empty pointer does nothing.
DesktopApp::~DesktopApp() {
    // Gone from the screen at once; a network probe may take a moment to give up.
    if (window_) SDL_HideWindow(window_);
    extensions_.reset();
    // This joins the probe thread, which may post to mailbox_ until then; the mailbox is a member
    // and outlives this body.
    network_.reset();
    storage_.reset();
    audio_.reset();
    // The canvas keeps textures of the renderer, so it has to go before the renderer does, and the
    // renderer before its window.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// Lends pointers to the app's own members and hands over no ownership. Audio, storage, extensions
// and network are null if the constructor gave up early.
rt::Services DesktopApp::services() {
    rt::Services s;
    s.clock = &clock_;
    s.audio = audio_.get();
    s.storage = storage_.get();
    s.extensions = extensions_.get();
    s.network = network_.get();
    s.system = &system_;
    s.log = &log_;
    s.settings = &settings_;
    s.mailbox = &mailbox_;
    return s;
}

// Gives a finger the lowest free number and keeps it until the finger lifts. Numbers start at 1
// because the mouse is pointer 0.
int DesktopApp::touchId(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    int id = 1;
    // A pass that raised the number must be followed by another, as the new number may belong to a
    // finger already passed over. With 2 and 1 in use, met in that order, the first pass ends at
    // 2, the second at 3, and the third finds 3 free.
    for (bool taken = true; taken; ) {
        taken = false;
        for (auto& [f, used] : fingers_)
            if (used == id) {
                taken = true;
                ++id;
            }
    }
    fingers_[finger] = id;
    return id;
}

void DesktopApp::pointerDown(rt::Stage& stage, int id, rt::Point at) {
    touches_[id] = Touch{at};
    stage.pointerDown(id, at);
}

void DesktopApp::pointerUp(rt::Stage& stage, int id, rt::Point at) {
    stage.pointerUp(id, at);
    auto it = touches_.find(id);
    // A release can come without a recorded press, for instance when the overlay took the press
    // and was then answered by key. The stage has heard the release by now, but with no starting
    // point there is no swipe.
    if (it == touches_.end()) return;
    // Copied out first, since erasing the entry ends the life of what the iterator points to.
    rt::Point start = it->second.start;
    touches_.erase(it);
    // In gesture mode a mostly horizontal drag is a swipe.
    if (stage.inputMode() != rt::InputMode::Gesture) return;
    // A direction of 0 means the drag was no swipe.
    if (int dir = swipeDirection(start, at)) stage.swipe(dir, 0, start);
}

// Losing the focus and being minimised can both be reported for one change; comparing with the
// last state lets the game hear of it once.
void DesktopApp::setActive(rt::Stage& stage, bool active) {
    if (active == active_) return;
    active_ = active;
    stage.raiseApp(active ? rt::AppEventType::Activate : rt::AppEventType::Deactivate);
}

// While the overlay asks its question it takes every touch and the answer keys; the game
// beneath hears none of them.
bool DesktopApp::overlayTakes(const SDL_Event& e) {
    if (!overlay_.asking()) return false;
    switch (e.type) {
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                overlay_.tap({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            return true;
        case SDL_FINGERUP:
            overlay_.tap({e.tfinger.x * rt::kScreenWidth, e.tfinger.y * rt::kScreenHeight});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION: return true;
        case SDL_KEYDOWN:
            // Repeats of a held key are swallowed without counting as an answer, so a key already
            // down when the question appears does not settle it.
            if (e.key.repeat) return true;
            switch (e.key.keysym.sym) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER: overlay_.answer(true); break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: overlay_.answer(false); break;
                default: break;
            }
            return true;
        // Closing the window, window changes and renderer resets still go through to handleInput
        // while the question is open.
        default: return false;
    }
}

void DesktopApp::handleInput(rt::Stage& stage) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (overlayTakes(e)) continue;
        switch (e.type) {
            case SDL_QUIT: system_.quit(); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL can report a touch as a mouse event too. Those are skipped, because the
                // finger events below already bring the touch, and it would otherwise count twice.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointerDown(stage, 0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    pointerUp(stage, 0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    stage.pointerMove(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger positions come normalised to the logical screen.
                rt::Point at{e.tfinger.x * rt::kScreenWidth, e.tfinger.y * rt::kScreenHeight};
                int id = touchId(static_cast<std::int64_t>(e.tfinger.fingerId));
                if (e.type == SDL_FINGERDOWN) pointerDown(stage, id, at);
                else if (e.type == SDL_FINGERMOTION) stage.pointerMove(id, at);
                else {
                    pointerUp(stage, id, at);
                    // Frees the number for the next finger; without this, numbers would climb with
                    // each new touch.
                    fingers_.erase(static_cast<std::int64_t>(e.tfinger.fingerId));
                }
                break;
            }
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    if (!stage.raiseApp(rt::AppEventType::BackKey)) system_.quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: setActive(stage, false); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: setActive(stage, true); break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    // The picture may need painting again though no game frame has passed. The
                    // pacer has to be told, because draw does nothing unless takeDraw agrees.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: pacer_.pictureLost(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The renderer lost what the canvas had drawn into its textures.
                canvas_->dropTextures();
                // Looks made ahead went with the dropped textures, so preparing begins again.
                preparing_.restart();
                pacer_.pictureLost();
                break;
            default: break;
        }
    }
}

bool DesktopApp::frameDue() { return pacer_.frameDue(SDL_GetPerformanceCounter()); }

void DesktopApp::draw(rt::Stage& stage) {
    // The main loop comes here on every round, including rounds cut short by input with no tick,
    // and several ticks may share one picture.
    if (!pacer_.takeDraw()) return;
    canvas_->drawFrame(stage.top());
    // Drawn after the stage, so that a question or notice lies on top of the game.
    overlay_.draw(*canvas_, clock_.nowMs());
    SDL_RenderPresent(renderer_);
}

void DesktopApp::waitForNextFrame() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    auto spare = [&] {
        // Multiplies before dividing so that whole-number division does not lose the fraction:
        // 200,000 ticks of a 10,000,000 a second counter become 20,000,000 ns, or 20 ms.
        return std::chrono::nanoseconds(pacer_.untilNext(SDL_GetPerformanceCounter()) * 1'000'000'000 / frequency);
    };
    // With 20 ms to spare, 16 remain after the margin and the budget cuts them to 15; with 10 ms
    // to spare, 6 are used; with 4 or less, nothing is prepared in this round.
    if (!preparing_.done())
        if (const auto time = spare() - kPrepareMargin; time.count() > 0)
            preparing_.prepareFor(*canvas_, std::min<std::chrono::nanoseconds>(time, kPrepareBudget));
    // Read again, since preparing has used up some of the time. With 12.6 ms left, the wait takes
    // up to 12 ms and the sleep at the end the other 0.6. The wait is given no event to fill, so
    // what arrives stays queued for handleInput.
    std::uint64_t left = pacer_.untilNext(SDL_GetPerformanceCounter());
    // The whole milliseconds waiting for input, which is handled as soon as it comes...
    if (std::uint64_t ms = left * 1000 / frequency; ms > 0)
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::uint64_t>(ms, 50)))) return;
    // ...and what is left of the frame slept, to the counter's precision: rounded down to
    // whole milliseconds, the loop would come round again before the frame is due.
    left = pacer_.untilNext(SDL_GetPerformanceCounter());
    if (left > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(left * 1'000'000'000 / frequency));
}

}  // namespace platform::desktop
