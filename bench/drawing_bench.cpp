// The real draw of the reference screens (title, select, one stage of each group of five
// in play, the game-over panel, the album with every picture seen) through the desktop
// canvas on SDL's software renderer, dummy video driver, 640 x 1136; and, in the same
// run, a bare SDL loop of 120 filled and outlined rectangles and 60 cached labels at the
// same size, which every screen is measured against. One iteration is one displayed
// frame's picture: clear, draw, present. One more screen, picture_cards, is 40 cards of one to three emoji glyphs each (a third
// with a badge) over their captions: what a stage full of pictures costs.
//
// Each benchmark keeps the median and the worst frame of its run as counters, with the
// shapes, labels and picture glyphs drawn; after the table each screen's median is
// printed as a ratio to the bare loop's, and each first frame to the screen's steady one.
// A first frame is drawn as the game draws a screen's first: after what the game makes
// ahead while its splash shows (every look's glyphs at the sizes it draws them, and its
// caption), with nothing of the screen itself drawn yet.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/desktop/look_preparer.h"
#include "shell/album.h"
#include "tests/drawing/screens.h"

namespace {

constexpr int kBareRects = 120;
constexpr int kBareLabels = 60;

/// Times each iteration's frame; the median and the worst go into the counters.
class FrameTimes {
public:
    void start() { begin_ = std::chrono::steady_clock::now(); }
    void stop() { ms_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin_).count()); }
    void report(benchmark::State& state) {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        state.counters["median_ms"] = ms_[ms_.size() / 2];
        state.counters["worst_ms"] = ms_.back();
    }

private:
    std::chrono::steady_clock::time_point begin_;
    std::vector<double> ms_;
};

void BM_DrawBareLoop(benchmark::State& state) {
    drawing::DummyScreen screen;
    if (!screen.error().empty()) {
        state.SkipWithError(screen.error().c_str());
        return;
    }
    SDL_Renderer* r = screen.renderer();
    TTF_Font* font = TTF_OpenFont(drawing::labelFont().c_str(), 22);
    if (!font) {
        state.SkipWithError("cannot open the label font");
        return;
    }
    struct Label {
        SDL_Texture* texture;
        SDL_FRect at;
    };
    std::vector<Label> labels;
    for (int i = 0; i < kBareLabels; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, ("label " + std::to_string(i)).c_str(), SDL_Color{20, 20, 20, 255});
        labels.push_back({SDL_CreateTextureFromSurface(r, s),
                          {static_cast<float>(i % 6) * 104 + 12, static_cast<float>(i / 6) * 110 + 40,
                           static_cast<float>(s->w), static_cast<float>(s->h)}});
        SDL_FreeSurface(s);
    }
    // 8 columns of 15 cards, 64 x 60 each, filling the screen.
    std::vector<SDL_FRect> rects;
    for (int i = 0; i < kBareRects; ++i)
        rects.push_back({static_cast<float>(i % 8) * 80 + 8, static_cast<float>(i / 8) * 75 + 8, 64, 60});
    FrameTimes times;
    for (auto _ : state) {
        times.start();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const SDL_FRect& rect : rects) {
            SDL_SetRenderDrawColor(r, 240, 220, 180, 255);
            SDL_RenderFillRectF(r, &rect);
            SDL_SetRenderDrawColor(r, 40, 30, 20, 255);
            SDL_RenderDrawRectF(r, &rect);
        }
        for (const Label& l : labels) SDL_RenderCopyF(r, l.texture, nullptr, &l.at);
        SDL_RenderPresent(r);
        times.stop();
    }
    times.report(state);
    state.counters["shapes"] = kBareRects;
    state.counters["labels"] = kBareLabels;
    for (Label& l : labels) SDL_DestroyTexture(l.texture);
    TTF_CloseFont(font);
}
BENCHMARK(BM_DrawBareLoop)->Unit(benchmark::kMillisecond);

/// A first frame is costly to measure (everything is made ahead again before each): a
/// few of them.
constexpr int kFirstFrames = 5;

/// `first`: every frame the first that shows the screen, drawn after the game's
/// preparation: what the canvas made before is dropped and the looks of `top`'s classes
/// (and the album's pictures) made again, outside the time measured.
void drawTop(benchmark::State& state, drawing::DummyScreen& screen, rt::Stage& stage, bool first) {
    const rt::Clip& top = stage.top();
    platform::desktop::LookPreparer preparer;
    if (first) {
        preparer.add(stage.registry());
        preparer.add(shell::albumPictureLooks(stage.registry()));
        if (const rt::Clip* root = stage.root()) preparer.addPlaced(stage.registry(), root->def().name);
    }
    screen.draw(top);  // a steady frame has been drawn before
    screen.present();
    FrameTimes times;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            screen.canvas().dropTextures();
            preparer.restart();
            preparer.prepareAll(screen.canvas());
            state.ResumeTiming();
        }
        times.start();
        screen.draw(top);
        screen.present();
        times.stop();
    }
    times.report(state);
    state.counters["shapes"] = static_cast<double>(screen.canvas().drawn().shapes);
    state.counters["labels"] = static_cast<double>(screen.canvas().drawn().labels);
    state.counters["pictures"] = static_cast<double>(screen.canvas().drawn().pictures);
}

void drawScreen(benchmark::State& state, const drawing::Screen& which, bool first) {
    drawing::DummyScreen screen;
    if (!screen.error().empty()) {
        state.SkipWithError(screen.error().c_str());
        return;
    }
    drawing::PlayedScreen played(which);
    if (!played.error().empty()) {
        state.SkipWithError(played.error().c_str());
        return;
    }
    drawTop(state, screen, played.stage(), first);
}

void drawPictureCards(benchmark::State& state, bool first) {
    drawing::DummyScreen screen;
    if (!screen.error().empty()) {
        state.SkipWithError(screen.error().c_str());
        return;
    }
    if (!screen.canvas().drawsPictures()) {
        const std::string why = "no emoji font at " + drawing::emojiFont().string();
        state.SkipWithError(why.c_str());
        return;
    }
    drawing::PictureCards cards;
    drawTop(state, screen, cards.stage(), first);
}

const bool kRegistered = [] {
    for (const drawing::Screen& s : drawing::screens()) {
        benchmark::RegisterBenchmark(("BM_DrawScreen/" + s.name).c_str(),
                                     [&s](benchmark::State& st) { drawScreen(st, s, false); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_DrawFirstFrame/" + s.name).c_str(),
                                     [&s](benchmark::State& st) { drawScreen(st, s, true); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kFirstFrames);
    }
    benchmark::RegisterBenchmark("BM_DrawScreen/picture_cards",
                                 [](benchmark::State& st) { drawPictureCards(st, false); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_DrawFirstFrame/picture_cards",
                                 [](benchmark::State& st) { drawPictureCards(st, true); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kFirstFrames);
    return true;
}();

}  // namespace
