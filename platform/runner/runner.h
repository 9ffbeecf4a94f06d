#pragma once
// Plays the game headless from a scenario script and checks what happens.
//
// Each `launch` builds a Stage on a fresh set of headless services, exactly as the
// desktop game does but for the backends; `relaunch` drops both and builds them anew
// on the same save directory, so only what was flushed survives. The simulated world
// (the clock's time, whether the network is up) carries over a relaunch.
// Between two commands the work posted to the mailbox is delivered, as between frames.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "platform/runner/scenario.h"
#include "platform/sqlite_store.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace platform::runner {

/// Looks at the game after every displayed frame; a non-empty answer is what went wrong,
/// and fails the command in progress at once. The random player watches play this way.
using Watch = std::function<std::string(rt::Stage& stage)>;

struct Options {
    std::filesystem::path saveDir;     ///< where the save store lives for this script
    std::string rootClass{"rootmc"};
    bool echoLog{false};               ///< write the game's debug lines to stderr
    Watch watch{};                     ///< none: nothing is watched
};

struct Outcome {
    bool passed{true};
    int line{0};            ///< the failed line
    std::string command;    ///< its text
    std::string message;    ///< what was found instead
    std::uint64_t frames{0};
};

class ScenarioRunner {
public:
    ScenarioRunner(const rt::Registry& registry, const rt::Settings& settings, Options options);
    ~ScenarioRunner();

    /// Runs the script to its first failed line.
    Outcome run(const Script& script);

    /// Runs one command; returns "" when it held, else what was found instead.
    std::string execute(const Command& command);

    // The run in progress, for tests of the runner itself.
    [[nodiscard]] rt::Stage* stage() const { return stage_.get(); }
    [[nodiscard]] headless::HeadlessServices* services() const { return services_.get(); }
    /// What the watch found, or "" while it has found nothing.
    [[nodiscard]] const std::string& watchFailure() const { return watchFailure_; }
    /// Displayed frames so far, over every launch.
    [[nodiscard]] std::uint64_t framesShown() const { return frames_; }

private:
    std::string launch();
    /// Writes the store lines [first, last) to the save, as one save.
    std::string store(const Command* first, const Command* last);
    void endRun();
    /// One displayed frame; false once the watch has found something.
    bool frame();
    void deliver();
    std::string needRun() const;
    std::string centreOf(const std::string& path, rt::Point& at, rt::Clip** clip = nullptr);
    std::string tap(const std::string& path);
    std::string stepViews(const std::string& what, const std::function<int()>& direction);
    std::string until(const Command& c);
    std::string expect(const Command& c);
    std::string argText(const rt::ExtArg& arg) const;
    SqliteStoreBackend& backend();

    const rt::Registry& registry_;
    const rt::Settings& settings_;
    Options options_;
    std::unique_ptr<SqliteStoreBackend> backend_;
    std::unique_ptr<headless::HeadlessServices> services_;
    std::unique_ptr<rt::Stage> stage_;
    std::optional<bool> network_;
    std::int64_t clockMs_{headless::VirtualClock::kEpochMs};
    bool fingerDown_{false};
    int pressLine_{0};
    std::uint64_t frames_{0};
    std::string watchFailure_;
};

/// The largest scenario file read. The longest real ones are a few KiB; past this it is
/// not a scenario but a mistake, and it would cost memory and time.
inline constexpr std::size_t kMaxScenarioBytes = std::size_t{4} << 20;

/// Runs scenario files one after another, each on its own save directory (a fresh
/// temporary one unless `saveDir` is given), and writes one line per file and a closing
/// `N passed, M failed`. A file that is not a regular file of at most kMaxScenarioBytes
/// is refused with a message. Returns the process exit code: 0 only when every file passed.
/// `makeWatch`, when given, makes a fresh watch for each file.
int runScenarioFiles(const rt::Registry& registry, const rt::Settings& settings,
                     const std::vector<std::string>& files,
                     const std::optional<std::filesystem::path>& saveDir, bool echoLog,
                     const std::function<Watch()>& makeWatch = {});

/// A new empty folder in the temporary folder, named from `prefix`; empty when none can
/// be made.
std::filesystem::path freshTempDir(std::string_view prefix);

}  // namespace platform::runner
