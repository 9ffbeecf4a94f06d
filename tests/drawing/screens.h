#pragma once
// The screens whose drawing is measured and checked, played there headless, and a
// 640 x 1136 window on SDL's dummy video driver with the software renderer that draws them
// through the desktop canvas. Shared by the drawing test and the drawing benchmark.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/desktop/canvas.h"
#include "platform/headless/headless.h"
#include "platform/runner/runner.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

struct SDL_Window;
struct SDL_Renderer;

namespace drawing {

struct Screen {
    std::string name;    ///< also the reference picture's file name, without ".png"
    std::string script;  ///< scenario lines that bring a fresh game there
};

/// Tests name a screen by its name alone.
inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

/// Title, stage select, stage 1 in play with both items, stage 25 in play, and the
/// album with every picture seen.
const std::vector<Screen>& screens();

/// The scenario script that brings a fresh game to stage 1 in play with both items in
/// the bar.
const std::string& stage01WithTwoItems();

/// A game played to one screen and kept there; ticks go on through `stage()`.
class PlayedScreen {
public:
    /// Empty `error()` when the script held to its end.
    explicit PlayedScreen(const Screen& screen);
    ~PlayedScreen();
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] rt::Stage& stage() const { return *runner_->stage(); }

private:
    rt::Registry registry_;
    rt::Settings settings_;
    std::filesystem::path saveDir_;
    std::unique_ptr<platform::runner::ScenarioRunner> runner_;
    std::string error_;
};

/// An RGBA picture, 4 bytes a pixel, rows top to bottom.
struct Picture {
    int w{0};
    int h{0};
    std::vector<std::uint8_t> rgba;
};

/// A screen made up for measuring pictures before the game's own have them: 40 cards in
/// 5 columns of 8, each a picture of one to three glyphs over a two-word caption, every
/// third with a state badge; 24 different glyphs in all.
class PictureCards {
public:
    PictureCards();
    [[nodiscard]] rt::Stage& stage() const { return *stage_; }
    /// The cards' looks, in drawing order, and where each is drawn.
    struct Card {
        rt::Look look;
        rt::Point at;
    };
    static std::vector<Card> cards();

private:
    rt::Registry registry_;
    platform::headless::MemoryStore store_;
    rt::Mailbox mailbox_;
    std::unique_ptr<rt::Stage> stage_;
};

/// The game's label font (the file the build copies beside the program).
std::filesystem::path labelFont();
/// The colour emoji font the build was set up with (it may be missing).
std::filesystem::path emojiFont();

/// A hidden 640 x 1136 window on the dummy video driver (set here, so that this runs
/// headless), its renderer chosen as the game chooses it with SDL_RENDER_DRIVER=software,
/// and the desktop canvas with the game's label font and `emoji` for pictures (whether
/// that font is there is the canvas's drawsPictures(), not an error here).
class DummyScreen {
public:
    explicit DummyScreen(const std::filesystem::path& emoji = emojiFont());
    ~DummyScreen();
    DummyScreen(const DummyScreen&) = delete;
    DummyScreen& operator=(const DummyScreen&) = delete;

    /// Empty when the window, renderer and font are all there; else what is missing.
    [[nodiscard]] const std::string& error() const { return error_; }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    [[nodiscard]] platform::desktop::SdlCanvas& canvas() const { return *canvas_; }
    /// The name SDL gives the renderer in use ("software", "opengl", ...).
    [[nodiscard]] std::string rendererName() const;

    /// Clears to black and draws the tree, as one displayed frame of the game does.
    void draw(const rt::Clip& top);
    void present();
    /// What the last draw put on the screen (call before present()).
    [[nodiscard]] Picture read() const;

private:
    SDL_Window* window_{nullptr};
    SDL_Renderer* renderer_{nullptr};
    std::unique_ptr<platform::desktop::SdlCanvas> canvas_;
    std::string error_;
};

}  // namespace drawing
