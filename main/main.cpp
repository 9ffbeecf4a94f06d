// hollowmere: the game on the desktop, or headless for scenario files.
//
//   hollowmere                                  play in a window
//   hollowmere --headless --scenario FILE...    play scenario files, report, exit 0 if all held
//              [--save-dir DIR]                 keep the save there instead of a fresh temp dir
//              [--verbose]                      show the game's debug lines
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "main/game_classes.h"
#include "platform/desktop/app.h"
#include "platform/paths.h"
#include "platform/runner/runner.h"
#include "platform/settings_file.h"
#include "runtime/stage.h"
#include "shell/album.h"

namespace {

struct CommandLine {
    bool headless{false};
    bool verbose{false};
    std::vector<std::string> scenarios;
    std::optional<std::filesystem::path> saveDir;
    std::string error;
};

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine cli;
    bool inScenarios = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--headless") cli.headless = true;
        else if (arg == "--verbose") cli.verbose = true;
        else if (arg == "--scenario") inScenarios = true;
        else if (arg == "--save-dir" && i + 1 < argc) cli.saveDir = argv[++i];
        else if (inScenarios && arg.rfind("--", 0) != 0) cli.scenarios.push_back(arg);
        else cli.error = "unknown argument '" + arg + "'";
    }
    if (cli.error.empty() && cli.headless && cli.scenarios.empty()) cli.error = "--headless needs --scenario FILE...";
    if (cli.error.empty() && !cli.headless && !cli.scenarios.empty()) cli.error = "--scenario runs with --headless";
    return cli;
}

void report(const std::string& message) { std::fprintf(stderr, "hollowmere: %s\n", message.c_str()); }

}  // namespace

int main(int argc, char** argv) {
    // --- set-up ---------------------------------------------------------------------
    // Past a file size limit (ulimit -f) a write would kill the game with no word; with
    // the signal ignored it fails with EFBIG, and the save says so like any failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    CommandLine cli = readCommandLine(argc, argv);
    if (!cli.error.empty()) {
        report(cli.error);
        std::fprintf(stderr, "usage: %s [--headless --scenario FILE... [--save-dir DIR] [--verbose]]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path programDir = platform::programDir(argv[0]);

    rt::Registry registry;
    game::registerClasses(registry);

    if (cli.headless) {
        // Scenario runs read only the shipped settings: a player's own file must not
        // change what a test sees.
        rt::Settings settings = platform::loadSettings(programDir, false, report);
        return platform::runner::runScenarioFiles(registry, settings, cli.scenarios, cli.saveDir, cli.verbose);
    }

    rt::Settings settings = platform::loadSettings(programDir, true, report);
    platform::desktop::DesktopApp app(programDir, settings);
    if (!app.ready()) return 1;
    rt::Stage stage(registry, app.services());
    stage.setRoot("rootmc");
    // While the splash shows, the glyphs, captions and shapes of every screen are made,
    // so that no screen's first frame has to make its own.
    platform::desktop::LookPreparer ahead;
    ahead.add(registry);
    ahead.add(shell::albumPictureLooks(registry));
    ahead.addPlaced(registry, "rootmc");
    app.prepareAhead(std::move(ahead));

    // --- loop -----------------------------------------------------------------------
    while (app.running()) {
        app.handleInput(stage);
        while (app.running() && app.frameDue()) stage.tick();
        app.draw(stage);
        app.waitForNextFrame();
    }

    // --- tear-down: the stage goes before the services it uses ----------------------
    return 0;
}
