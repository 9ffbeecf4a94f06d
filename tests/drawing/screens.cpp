#include "tests/drawing/screens.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>

#include "main/game_classes.h"
#include "platform/desktop/renderer.h"
#include "runtime/render.h"
#include "shell/album_clips.h"

namespace drawing {

namespace {

// Each screen after a few more frames, so that what eases in has come to rest.
const char* const kTitle = R"(
store ft true
launch
until root home
frames 30
)";

const char* const kSelect = R"(
store ft true
launch
until root home
tap title.stBtn
until root select
frames 30
)";

const char* const kStage25 = R"(
store ft true
store stc25 true
launch
until root home
tap title.stBtn
until root select
frames 2
tap select.st25
tap select.st25
until root st25
until game frame 2
frames 30
)";

std::string albumAllSeen() {
    std::string script = "store ft true\n";
    for (int n = 1; n <= shell::kAlbumPictures; ++n) script += "store fcat" + std::to_string(n) + " 1\n";
    return script + R"(
launch
until root home
tap title.stBtn
until root select
frames 2
tap select.album
until root album
frames 30
)";
}

}  // namespace

const std::string& stage01WithTwoItems() {
    static const std::string script = R"(
store ft true
launch
until root home
tap title.stBtn
until root select
frames 2
tap select.st1
tap select.st1
until root st1
until game frame 2
frames 1
tap game.bg.am
tap game.itWin.closeBtn
view 3
tap game.bg.jjmc
tap game.itWin.closeBtn
expect items amc jjmc
frames 30
)";
    return script;
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all{
        {"title", kTitle},
        {"select", kSelect},
        {"stage01_play", stage01WithTwoItems()},
        {"stage25_play", kStage25},
        {"album_all_seen", albumAllSeen()},
    };
    return all;
}

PlayedScreen::PlayedScreen(const Screen& screen) {
    game::registerClasses(registry_);
    saveDir_ = std::filesystem::temp_directory_path() /
               ("hollowmere-drawing-" + screen.name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(saveDir_);
    runner_ = std::make_unique<platform::runner::ScenarioRunner>(registry_, settings_,
                                                                 platform::runner::Options{.saveDir = saveDir_});
    auto parsed = platform::runner::parseScenario(screen.script);
    if (parsed.error) {
        error_ = "bad script for " + screen.name + ": " + parsed.error->message;
        return;
    }
    // Command by command, so that the run stays open on the screen reached.
    for (const auto& command : parsed.script.commands) {
        if (std::string failed = runner_->execute(command); !failed.empty()) {
            error_ = screen.name + ": \"" + command.text + "\" failed: " + failed;
            return;
        }
    }
}

PlayedScreen::~PlayedScreen() {
    runner_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
}

std::filesystem::path labelFont() { return HM_LABEL_FONT; }

DummyScreen::DummyScreen() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no dummy video driver: ") + SDL_GetError();
        return;
    }
    window_ = SDL_CreateWindow("hollowmere drawing", 0, 0, static_cast<int>(rt::kScreenWidth),
                               static_cast<int>(rt::kScreenHeight), SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = platform::desktop::openRenderer(window_);
    if (!renderer_) {
        error_ = std::string("no window or renderer: ") + SDL_GetError();
        return;
    }
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(rt::kScreenWidth), static_cast<int>(rt::kScreenHeight));
    if (!std::filesystem::exists(labelFont())) error_ = "no label font at " + labelFont().string();
    canvas_ = std::make_unique<platform::desktop::SdlCanvas>(renderer_, labelFont());
}

DummyScreen::~DummyScreen() {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string DummyScreen::rendererName() const { return platform::desktop::rendererName(renderer_); }

void DummyScreen::draw(const rt::Clip& top) { canvas_->drawFrame(top); }

void DummyScreen::present() { SDL_RenderPresent(renderer_); }

Picture DummyScreen::read() const {
    Picture p;
    if (SDL_GetRendererOutputSize(renderer_, &p.w, &p.h) != 0) return {};
    p.rgba.resize(static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4);
    // RGBA32: red first in memory, whatever the machine's byte order.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.w * 4) != 0) return {};
    return p;
}

}  // namespace drawing
