/*
 * Brings the game to named screens by script and draws them into memory without a display.
 * screens() pairs each name with a scenario, which PlayedScreen runs in its own save directory and
 * leaves open at the last command. PictureCards builds a separate stage full of picture cards,
 * with no script. DummyScreen draws a clip through SDL's software renderer and reads the pixels
 * back as a Picture. Both PlayedScreen and DummyScreen keep a failed setup as text in error_.
 */
#include "tests/drawing/screens.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>

#include "main/game_classes.h"
#include "platform/desktop/renderer.h"
#include "runtime/looks.h"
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
    // Counts from 1 up to and including kFailurePictures, so a count of 3 would store fcat1, fcat2
    // and fcat3.
    for (int n = 1; n <= shell::shape::kFailurePictures; ++n) script += "store fcat" + std::to_string(n) + " 1\n";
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

// Stage n's first view, once play has begun: one stage of each group of five.
std::string stageStart(int n) {
    // Every joined piece ends its last command with a newline or leaves it open for the number, as
    // in "tap select.st" + "5", so no two commands run together on one line.
    return "store ft true\nstore stc" + std::to_string(n) + " true\n" + R"(
launch
until root home
tap title.stBtn
until root select
frames 2
)" + "tap select.st" + std::to_string(n) + "\ntap select.st" + std::to_string(n) + "\nuntil root st" +
           std::to_string(n) + "\nuntil game frame 2\nframes 30\n";
}

// Stage 1 from the title, play just begun.
const char* const kStage01Begun = R"(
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
)";

// The game-over panel on the beehive's picture, its buttons answering. Made when first
// asked for: the benchmark lists the screens while the program's statics are made.
std::string gameOver() {
    return std::string(kStage01Begun) + R"(
view 2
tap game.bg.@st01trapmc.hMc
until game.gover frame 2 within 60
frames 70
)";
}

}  // namespace

const std::string& stage01WithTwoItems() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Each item window is closed before the script goes on.
    static const std::string script = std::string(kStage01Begun) + R"(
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
        {"stage05_play", stageStart(5)},
        {"stage09_play", stageStart(9)},
        {"stage14_play", stageStart(14)},
        {"stage19_play", stageStart(19)},
        {"stage22_play", stageStart(22)},
        {"game_over", gameOver()},
    };
    return all;
}

PlayedScreen::PlayedScreen(const Screen& screen) {
    game::registerClasses(registry_);
    // The process id keeps test programs running side by side apart. Within one process, two
    // PlayedScreens of the same name must not be alive together, as they would share this
    // directory.
    saveDir_ = std::filesystem::temp_directory_path() /
               ("hollowmere-drawing-" + screen.name + "-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left, before the runner is given
    // the directory.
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
        // An empty string means success. The first failure ends the run, since later commands
        // count on the screen the earlier ones reached.
        if (std::string failed = runner_->execute(command); !failed.empty()) {
            error_ = screen.name + ": \"" + command.text + "\" failed: " + failed;
            return;
        }
    }
}

PlayedScreen::~PlayedScreen() {
    // The runner goes first, so that it is gone before its save directory is deleted. The error
    // code overload keeps a failed removal from throwing out of the destructor.
    runner_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
}

std::filesystem::path labelFont() { return HM_LABEL_FONT; }
std::filesystem::path emojiFont() { return HM_EMOJI_FONT; }

std::vector<PictureCards::Card> PictureCards::cards() {
    static const char* const kGlyphs[] = {
        "🧓", "🧃", "🌳", "🍯", "🐝", "🐒", "🔑", "🧑‍🍳", "🐈", "🚪", "📦", "🍌",
        "🧟", "🛴", "🧑‍🌾", "🐕", "🎈", "🪜", "🍎", "💪", "🧸", "📺", "🪑", "🧹",
    };
    static const char* const kBadges[] = {"💤", "💢", "😊", "💫"};
    constexpr int kColumns = 5, kRows = 8, kGlyphCount = sizeof kGlyphs / sizeof kGlyphs[0];
    std::vector<Card> out;
    for (int i = 0; i < kColumns * kRows; ++i) {
        rt::Look look = rt::card({0, 0, 116, 130}, 0xf2e8d5ff, "thing " + std::to_string(i) + " (idle)", true, 16);
        // One, two or three glyphs: a thing, a thing with something on it, a small scene.
        const int n = 1 + i % 3;
        const rt::Glyph layouts[3][3] = {{{"", 0.5f, 0.5f, 1.0f}},
                                         {{"", 0.45f, 0.55f, 0.9f}, {"", 0.75f, 0.35f, 0.45f}},
                                         {{"", 0.3f, 0.6f, 0.7f}, {"", 0.7f, 0.6f, 0.6f}, {"", 0.5f, 0.25f, 0.4f}}};
        for (int k = 0; k < n; ++k) {
            rt::Glyph g = layouts[n - 1][k];
            g.emoji = kGlyphs[(i * 3 + k) % kGlyphCount];
            look.picture.push_back(g);
        }
        // Just the one-glyph cards carry a badge: card 15 takes kBadges[5 % 4], the second.
        if (i % 3 == 0) look.badge = kBadges[(i / 3) % 4];
        // Steps of 128 and 142 leave 12 between cards of 116 by 130. Card 7 is in column 2, row 1,
        // at (262, 148).
        out.push_back({look, {static_cast<float>(i % kColumns) * 128 + 6, static_cast<float>(i / kColumns) * 142 + 6}});
    }
    return out;
}

PictureCards::PictureCards() {
    rt::ClipDef root{.name = "pictureCards", .frames = 1};
    const auto all = cards();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string cls = "pictureCard" + std::to_string(i);
        // Each card needs a class of its own because the look belongs to the class. The root
        // collects the placements meanwhile and is registered after the loop, once its list is
        // full.
        registry_.add<rt::Clip>({.name = cls, .frames = 1, .looks = {{1, all[i].look}}});
        root.placements.push_back({"card" + std::to_string(i), cls, 1, 1, all[i].at.x, all[i].at.y});
    }
    registry_.add<rt::Clip>(std::move(root));
    rt::Services services;
    services.storage = &store_;
    services.mailbox = &mailbox_;
    stage_ = std::make_unique<rt::Stage>(registry_, services);
    stage_->setRoot("pictureCards");
}

DummyScreen::DummyScreen(const std::filesystem::path& emoji) {
    // Set before SDL starts, as SDL reads the video driver's name on initialization. The 1
    // overrides a value already in the environment, so the drawing doesn't depend on the machine's
    // display or graphics card.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no dummy video driver: ") + SDL_GetError();
        return;
    }
    window_ = SDL_CreateWindow("hollowmere drawing", 0, 0, static_cast<int>(rt::kScreenWidth),
                               static_cast<int>(rt::kScreenHeight), SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = platform::desktop::openRenderer(window_);
    // Without a window openRenderer is not called, so this one test covers both failures.
    if (!renderer_) {
        error_ = std::string("no window or renderer: ") + SDL_GetError();
        return;
    }
    SDL_RenderSetLogicalSize(renderer_, static_cast<int>(rt::kScreenWidth), static_cast<int>(rt::kScreenHeight));
    if (!std::filesystem::exists(labelFont())) error_ = "no label font at " + labelFont().string();
    canvas_ = std::make_unique<platform::desktop::SdlCanvas>(renderer_, labelFont(), emoji);
}

DummyScreen::~DummyScreen() {
    // Reverse order of creation: the canvas draws through the renderer, and the renderer belongs
    // to the window.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string DummyScreen::rendererName() const { return platform::desktop::rendererName(renderer_); }

void DummyScreen::draw(const rt::Clip& top) { canvas_->drawFrame(top); }

void DummyScreen::present() { SDL_RenderPresent(renderer_); }

// Call it after draw() and before present(), because SDL treats the back buffer's contents as lost
// once presented. A failure gives an empty Picture.
Picture DummyScreen::read() const {
    Picture p;
    // The size in real output pixels, which may differ from the logical size set in the
    // constructor; the buffer and the row length of w * 4 bytes both follow from it.
    if (SDL_GetRendererOutputSize(renderer_, &p.w, &p.h) != 0) return {};
    p.rgba.resize(static_cast<std::size_t>(p.w) * static_cast<std::size_t>(p.h) * 4);
    // RGBA32: red first in memory, whatever the machine's byte order.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), p.w * 4) != 0) return {};
    return p;
}

}  // namespace drawing
