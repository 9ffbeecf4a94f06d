// One displayed frame of stage 1 in play with both items in the bar: the real game on
// the headless platform, brought there by a scenario script. Its cost is printed next
// to the runtime benchmark's frame as a ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "main/game_classes.h"
#include "platform/runner/runner.h"
#include "platform/settings_file.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace {

constexpr const char* kToPlayWithTwoItems = R"(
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
)";

void BM_Stage01PlayFrame(benchmark::State& state) {
    rt::Registry registry;
    game::registerClasses(registry);
    rt::Settings settings;  // the defaults: no settings file is needed to play headless
    const auto saveDir = std::filesystem::temp_directory_path() / "hollowmere-bench-stage01";
    std::filesystem::remove_all(saveDir);
    platform::runner::ScenarioRunner runner(registry, settings, {.saveDir = saveDir});
    auto parsed = platform::runner::parseScenario(kToPlayWithTwoItems);
    if (parsed.error) {
        state.SkipWithError(("bad set-up script: " + parsed.error->message).c_str());
        return;
    }
    // Command by command, so that the run stays open for the frames measured below.
    for (const auto& command : parsed.script.commands) {
        if (std::string failed = runner.execute(command); !failed.empty()) {
            state.SkipWithError(("set-up failed at \"" + command.text + "\": " + failed).c_str());
            return;
        }
    }
    rt::Stage& stage = *runner.stage();
    for (auto _ : state) stage.tick();
    std::filesystem::remove_all(saveDir);
}
BENCHMARK(BM_Stage01PlayFrame);

}  // namespace
