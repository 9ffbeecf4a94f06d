// One displayed frame of stage 1 in play with both items in the bar: the real game on
// the headless platform, brought there by a scenario script. Its cost is printed next
// to the runtime benchmark's frame as a ratio.
#include <benchmark/benchmark.h>

#include "tests/drawing/screens.h"

namespace {

void BM_Stage01PlayFrame(benchmark::State& state) {
    drawing::PlayedScreen played({"stage01_play", drawing::stage01WithTwoItems()});
    if (!played.error().empty()) {
        state.SkipWithError(("set-up failed: " + played.error()).c_str());
        return;
    }
    rt::Stage& stage = played.stage();
    for (auto _ : state) stage.tick();
}
BENCHMARK(BM_Stage01PlayFrame);

}  // namespace
