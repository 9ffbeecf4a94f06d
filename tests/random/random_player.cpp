// hm_random_player: plays every built stage headless at random and watches for dead ends.
//
//   hm_random_player [--seeds N] [--seed S] [--stage N]... [--frames N] [--out DIR]
//                    [--roads DIR | --no-roads] [--verbose]
//       N seeds (default 3) from S (default 1) on each stage given (default: every built
//       stage, read from the game's classes), about N displayed frames each (default 3000);
//       a stage given that is not built yet is said and passed over (exit 77 when none is).
//       Runs start along the explorer's roads of the stage (DIR, default the repository's
//       tests/scenarios/explored): at the end of its win, of a failure, or part of the way;
//       the summary counts the runs that saw each end of play per stage
//   hm_random_player --replay FILE...
//       plays scenario files with the same watch on every frame
//
// The player's input is written in the scenario language as it goes; a run that breaks
// a rule of play (see play_watch.h), or whose navigation fails, is written out as a
// scenario file that replays it (DIR/random-stNN-seedS.scn, and on stdout).
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define HM_HAVE_SANITIZER_HOOK 1
#endif

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "main/game_classes.h"
#include "platform/paths.h"
#include "platform/runner/path.h"
#include "shell/root.h"
#include "platform/runner/runner.h"
#include "platform/runner/scenario.h"
#include "platform/settings_file.h"
#include "runtime/registry.h"
#include "tests/random/play_watch.h"
#include "tests/random/spots.h"
#include "tests/explorer/stage_ends.h"

namespace fs = std::filesystem;
using platform::runner::Command;
using platform::runner::ScenarioRunner;

namespace {

// --- the input so far, for a crash ------------------------------------------------

// The script of the run in progress. A crash or a sanitizer report writes it to stderr,
// so that even a run that never returns leaves its input behind.
const std::string* gScript = nullptr;

void writeScriptOnDeath() {
    if (!gScript) return;
    static const char head[] = "\n# hm_random_player: the input up to the crash, as a scenario:\n";
    (void)!write(2, head, sizeof head - 1);
    (void)!write(2, gScript->data(), gScript->size());
}

extern "C" void onFatalSignal(int sig) {
    writeScriptOnDeath();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installCrashHooks() {
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, onFatalSignal);
#ifdef HM_HAVE_SANITIZER_HOOK
    __sanitizer_set_death_callback(writeScriptOnDeath);
#endif
}

using randomplay::collect;
using randomplay::pathOf;
using randomplay::Spots;

// --- the ends a run saw, and roads the explorer found --------------------------------

/// Which panels a run saw open (stage 25: the ending in place of a clear panel).
struct Ends {
    bool clear{false};
    bool gameOver{false};
    void look(rt::Stage& stage) {
        rt::Clip* root = stage.root();
        if (!root) return;
        if (root->currentLabel() == "end") clear = true;
        const rt::Clip* host = root->child("game");
        const rt::Clip* gover = host ? host->child("gover") : nullptr;
        const rt::Clip* sc = host ? host->child("sc") : nullptr;
        if (gover && gover->currentFrame() >= 2) gameOver = true;
        if (sc && sc->currentFrame() >= 2 && root->currentLabel() != shell::stagePosition(shell::shape::kEndingStage)) clear = true;
    }
};

/// Where a run starts: the start of a road the explorer wrote (tests/scenarios/explored)
/// and some of its actions; none for a run from the launch.
struct Prefix {
    std::string from;                   // the file
    std::vector<std::string> setup;     // its lines up to its actions
    std::vector<std::string> actions;   // the actions taken from it
};

/// The explorer's roads of a stage: its win first, then its failures.
std::vector<fs::path> roadsOf(const fs::path& dir, int stage) {
    std::vector<fs::path> out;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "st%02d-", stage);
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().filename().string().rfind(prefix, 0) == 0 && e.path().extension() == ".scn") out.push_back(e.path());
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        bool wa = a.filename().string().find("-win") != std::string::npos;
        bool wb = b.filename().string().find("-win") != std::string::npos;
        return wa != wb ? wa : a < b;
    });
    return out;
}

/// The file's lines: its start, and its actions (all of them, or the first `keep`).
Prefix readRoad(const fs::path& file, std::optional<std::size_t> keep) {
    Prefix p;
    p.from = file.filename().string();
    std::ifstream in(file);
    int part = 0;  // 0 the start, 1 the actions, 2 the outcome
    for (std::string line; std::getline(in, line);) {
        if (line == explorer::kActionsMark) part = 1;
        else if (line == explorer::kOutcomeMark) part = 2;
        if (line.empty() || line[0] == '#' || part == 2) continue;
        (part == 0 ? p.setup : p.actions).push_back(line);
    }
    if (keep && *keep < p.actions.size()) p.actions.resize(*keep);
    return p;
}

// --- one run ----------------------------------------------------------------------

class Player {
public:
    Player(const rt::Registry& registry, const rt::Settings& settings, int stage, std::uint64_t seed,
           const fs::path& saveDir, bool verbose, Prefix prefix = {})
        : stage_(stage),
          rng_(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(stage)),
          runner_(registry, settings,
                  {saveDir, "rootmc", verbose,
                   [watch = randomplay::PlayWatch{}, seen = &seen_](rt::Stage& st) mutable {
                       seen->look(st);
                       return watch(st);
                   }}),
          prefix_(std::move(prefix)) {
        script_ = "# random player: stage " + std::to_string(stage) + ", seed " + std::to_string(seed) + "\n";
        if (!prefix_.from.empty())
            script_ += "# from " + std::to_string(prefix_.actions.size()) + " actions of " + prefix_.from + "\n";
        gScript = &script_;
    }
    ~Player() { gScript = nullptr; }

    /// Plays about `budget` displayed frames; false when something broke.
    bool play(std::uint64_t budget) {
        if (!prefix_.from.empty()) {
            // A road the explorer found: its start, as many of its actions as chosen,
            // then play at random from there.
            for (const auto& line : prefix_.setup)
                if (!say(line, true)) return false;
            for (const auto& line : prefix_.actions)
                if (!say(line, true)) return false;
        } else {
            if (!say("store stc" + std::to_string(stage_) + " true", true)) return false;
            if (chance(0.5) && !say("store ft true", true)) return false;
            if (!say("launch", true)) return false;
        }
        while (runner_.framesShown() < budget) {
            if (!atStage() && !reachStage()) return false;
            if (!act()) return false;
        }
        // Long enough for a play that ended just now to open its panel.
        return say("frames " + std::to_string(randomplay::kEndWithin + 30), true);
    }

    [[nodiscard]] const std::string& script() const { return script_; }
    [[nodiscard]] const Ends& ends() const { return seen_; }
    [[nodiscard]] const std::string& failure() const { return failure_; }
    [[nodiscard]] std::uint64_t frames() const { return runner_.framesShown(); }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(between(0, static_cast<int>(v.size()) - 1))];
    }

    rt::Clip* root() const { return runner_.stage() ? runner_.stage()->root() : nullptr; }
    std::string stageLabel() const { return "st" + std::to_string(stage_); }
    bool atStage() const { return root() && root()->currentLabel() == stageLabel(); }

    /// Runs one line. A line that the game must take (`mustHold`) and fails is the run's
    /// failure; a random one that fails did nothing and is left out of the script.
    bool say(const std::string& line, bool mustHold) {
        platform::runner::Parsed parsed = platform::runner::parseScenario(line);
        if (parsed.error || parsed.script.commands.size() != 1) {
            failure_ = "the player wrote a line the runner does not take: " + line;
            return false;
        }
        Command c = parsed.script.commands.front();
        c.line = ++line_;
        std::string error = runner_.execute(c);
        held_ = error.empty();
        if (!runner_.watchFailure().empty()) {
            script_ += line + "\n";
            failure_ = runner_.watchFailure();
            return false;
        }
        if (!error.empty()) {
            if (!mustHold) {
                --line_;
                return true;
            }
            script_ += line + "\n";
            failure_ = error;
            return false;
        }
        script_ += line + "\n";
        return true;
    }

    /// From wherever the game is (a screen, the ending, another stage), back to the play
    /// of this stage, the way a player would; elsewhere than home or select, by relaunching.
    bool reachStage() {
        std::string label = root() ? root()->currentLabel() : "";
        if (label != "home" && label != "select" && label != "init" && !label.empty()) {
            if (!say("relaunch", true)) return false;
            label = "";
        }
        if (label != "select") {
            if (!say("until root home within 900", true)) return false;
            if (!say("tap root.@titlemc.stBtn", true)) return false;
            if (!say("until root select within 30", true)) return false;
        }
        const std::string button = "root.@selectmc.st" + std::to_string(stage_);
        if (!say("tap " + button, true) || !say("tap " + button, true)) return false;
        if (!say("until root " + stageLabel() + " within 30", true)) return false;
        return say("until game frame 2 within 120", true);
    }

    Spots spots() const {
        Spots s;
        if (rt::Clip* r = root()) collect(*r, *r, s);
        return s;
    }

    std::vector<std::string> barItems() const {
        std::vector<std::string> out;
        framework::Host* host = this->host();
        if (!host) return out;
        for (const auto& item : host->itemMcList)
            if (item->onStage()) out.push_back(pathOf(*item, *root()));
        return out;
    }

    std::string pause() {
        return "frames " + std::to_string(chance(0.15) ? between(60, 240) : between(1, 30));
    }

    /// True once the scene's Reset has ended this play.
    bool playEnded() const {
        framework::Scene* scene = playScene();
        return scene && scene->resetRan();
    }

    /// The scene while the host shows play, else null.
    framework::Scene* playScene() const {
        framework::Host* host = this->host();
        return host && host->currentFrame() == 2 ? host->scene() : nullptr;
    }

    framework::Host* host() const {
        return root() ? dynamic_cast<framework::Host*>(root()->child("game")) : nullptr;
    }

    /// Mostly shuns what ended a play before (a trap, a wrong drop), so that plays get
    /// further and reach the clear panels too; now and then it goes there all the same.
    std::string choose(const std::vector<std::string>& from) {
        std::vector<std::string> safe;
        for (const auto& p : from)
            if (!deadly_.count(p)) safe.push_back(p);
        const std::string& p = safe.empty() || chance(0.03) ? pick(from) : pick(safe);
        touched_.push_back(p);
        return p;
    }

    bool act() {
        const bool endedBefore = playEnded();
        touched_.clear();
        bool ok = actAtRandom();
        if (!endedBefore && playEnded())
            for (const auto& p : touched_) deadly_.insert(p);
        return ok;
    }

    bool actAtRandom() {
        Spots s = spots();
        std::vector<std::string> items = barItems();
        int roll = between(0, 99);
        // With items in the bar, a drop is what moves play on: aim one half the time.
        if (!items.empty() && !s.scene.empty() && chance(0.5)) return aimedDrop(pick(items), s);
        if (roll < 40 && !s.touchable.empty()) return say("tap " + choose(s.touchable), false);
        if (roll < 50 && !items.empty() && !s.anywhere.empty())
            return say("drag " + pick(items) + " " + choose(s.scene.empty() || chance(0.3) ? s.anywhere : s.scene), false);
        if (roll < 58 && !items.empty() && !s.scene.empty()) return aimedDrop(pick(items), s);
        if (roll < 68 && !s.touchable.empty()) {
            // A touch held for a while, perhaps moved, released somewhere.
            std::vector<std::string> from = items.empty() || chance(0.5) ? s.touchable : items;
            if (!say("press " + choose(from), false)) return false;
            if (!say(pause(), true)) return false;
            if (chance(0.6) && !s.anywhere.empty() && !say("move " + choose(s.anywhere), false)) return false;
            if (chance(0.5) && !say("frames 1", true)) return false;
            // Aimed at what is on the screen now, so that it cannot miss: no finger
            // stays down.
            Spots now = spots();
            return say("release " + (now.anywhere.empty() ? std::string("root") : choose(now.anywhere)), true);
        }
        if (roll < 72 && !s.anywhere.empty()) return say("release " + pick(s.anywhere), false);
        if (roll < 75) {
            // A retry from the menu.
            if (!say("tap game.meBtn", false)) return false;
            return say("tap me.reBtn", false);
        }
        if (roll < 76) return say("relaunch", true);
        return say(pause(), true);
    }

    /// Holds an item and moves it over spots of the scene until one of its targets
    /// lights up (or a few tries are spent), then lets go there: a drop that does
    /// something, right or wrong, is far likelier than at random.
    bool aimedDrop(const std::string& item, const Spots& s) {
        if (!say("press " + item, false)) return false;
        if (!held_) return true;
        std::string at;
        for (int tries = 0; tries < 6; ++tries) {
            std::string spot = choose(s.scene);
            if (!say("move " + spot, false)) return false;
            if (!held_) continue;
            at = spot;
            if (!say("frames 1", true)) return false;
            if (lit(item)) break;
        }
        Spots now = spots();
        if (!at.empty() && !say("release " + at, false)) return false;
        if (at.empty() || !held_) return say("release " + (now.anywhere.empty() ? std::string("root") : pick(now.anywhere)), true);
        return true;
    }

    /// True when the item at `path` overlaps one of its targets now.
    bool lit(const std::string& path) const {
        auto found = platform::runner::resolvePath(root(), path);
        const auto* item = dynamic_cast<const framework::Item*>(found.clip);
        if (!item) return false;
        for (bool hit : item->hits)
            if (hit) return true;
        return false;
    }

    int stage_;
    std::mt19937_64 rng_;
    Ends seen_;
    ScenarioRunner runner_;
    Prefix prefix_;
    std::string script_;
    std::string failure_;
    int line_{0};
    bool held_{false};  // the last line said was taken
    std::set<std::string> deadly_;       // paths touched in an action that ended a play
    std::vector<std::string> touched_;   // paths of the action in progress
};

// --- the command line -------------------------------------------------------------

/// The exit code when every stage asked for is not built yet (ctest counts it skipped).
constexpr int kNothingToPlay = 77;

struct CommandLine {
    int seeds{3};
    std::uint64_t firstSeed{1};
    std::uint64_t frames{3000};
    std::vector<int> stages;
    std::vector<std::string> replay;
    fs::path out{"."};
#ifdef HM_EXPLORED_DIR
    fs::path roads{HM_EXPLORED_DIR};
#else
    fs::path roads{};
#endif
    bool verbose{false};
    std::string error;
};

std::optional<long long> positive(const char* text) {
    auto n = platform::runner::parseInteger(text ? text : "");
    return n && *n > 0 ? n : std::nullopt;
}

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine cli;
    bool inReplay = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        auto number = [&](long long limit) -> std::optional<long long> {
            auto n = positive(next);
            if (!n || *n > limit) {
                cli.error = arg + " needs a whole number from 1 to " + std::to_string(limit);
                return std::nullopt;
            }
            ++i;
            return n;
        };
        if (arg == "--seeds") {
            if (auto n = number(1000000)) cli.seeds = static_cast<int>(*n);
        } else if (arg == "--seed") {
            if (auto n = number(1LL << 53)) cli.firstSeed = static_cast<std::uint64_t>(*n);
        } else if (arg == "--frames") {
            if (auto n = number(10000000)) cli.frames = static_cast<std::uint64_t>(*n);
        } else if (arg == "--stage") {
            if (auto n = number(99)) cli.stages.push_back(static_cast<int>(*n));
        } else if (arg == "--out" && next) {
            cli.out = argv[++i];
        } else if (arg == "--roads" && next) {
            cli.roads = argv[++i];
        } else if (arg == "--no-roads") {
            cli.roads.clear();
        } else if (arg == "--verbose") {
            cli.verbose = true;
        } else if (arg == "--replay") {
            inReplay = true;
        } else if (inReplay && arg.rfind("--", 0) != 0) {
            cli.replay.push_back(arg);
        } else {
            cli.error = "unknown argument '" + arg + "'";
        }
        if (!cli.error.empty()) break;
    }
    if (cli.error.empty() && inReplay && cli.replay.empty()) cli.error = "--replay needs FILE...";
    return cli;
}

void report(const std::string& message) { std::fprintf(stderr, "hm_random_player: %s\n", message.c_str()); }

}  // namespace

int main(int argc, char** argv) {
    CommandLine cli = readCommandLine(argc, argv);
    if (!cli.error.empty()) {
        report(cli.error);
        std::fprintf(stderr,
                     "usage: %s [--seeds N] [--seed S] [--stage N]... [--frames N] [--out DIR] [--verbose]\n"
                     "       %s --replay FILE...\n",
                     argv[0], argv[0]);
        return 2;
    }
    rt::Registry registry;
    game::registerClasses(registry);
    rt::Settings settings = platform::loadSettings(platform::programDir(argv[0]), false, report);

    if (!cli.replay.empty())
        return platform::runner::runScenarioFiles(registry, settings, cli.replay, std::nullopt, cli.verbose, [] {
            return platform::runner::Watch{randomplay::PlayWatch{}};
        });

    std::vector<int> built = randomplay::builtStages(registry);
    std::vector<int> stages;
    for (int stage : cli.stages.empty() ? built : cli.stages) {
        if (std::find(built.begin(), built.end(), stage) != built.end()) stages.push_back(stage);
        else std::printf("stage %d is not built yet: nothing to play\n", stage);
    }
    if (stages.empty()) {
        if (cli.stages.empty()) report("no built stage found");
        return cli.stages.empty() ? 1 : kNothingToPlay;
    }
    installCrashHooks();
    std::string list;
    for (int stage : stages) list += (list.empty() ? "" : ", ") + std::to_string(stage);
    std::printf("random player: stage%s %s, %d seed%s each from %llu, about %llu frames a run\n",
                stages.size() == 1 ? "" : "s", list.c_str(), cli.seeds, cli.seeds == 1 ? "" : "s",
                static_cast<unsigned long long>(cli.firstSeed), static_cast<unsigned long long>(cli.frames));
    int passed = 0, failed = 0;
    struct Count {
        int runs{0}, clear{0}, gameOver{0};
        bool fromRoads{false};
    };
    std::map<int, Count> counts;
    for (int stage : stages) {
        // The explorer's roads of the stage: seed 1, 4, 7, ... starts at the end of its
        // win, seed 2, 5, ... at the end of one of its failures, the others somewhere
        // along one of them; then each plays at random. So every stage's end-of-play
        // rules are watched, however seldom chance would get there.
        const std::vector<fs::path> roads = cli.roads.empty() ? std::vector<fs::path>{} : roadsOf(cli.roads, stage);
        Count& count = counts[stage];
        count.fromRoads = !roads.empty();
        for (int k = 0; k < cli.seeds; ++k) {
            std::uint64_t seed = cli.firstSeed + static_cast<std::uint64_t>(k);
            Prefix prefix;
            if (!roads.empty()) {
                std::mt19937_64 pick(seed * 0x2545F4914F6CDD1Dull + static_cast<std::uint64_t>(stage));
                const std::size_t failures = roads.size() - 1;
                if (seed % 3 == 1 || (seed % 3 == 2 && failures == 0)) {
                    prefix = readRoad(roads.front(), std::nullopt);
                } else if (seed % 3 == 2) {
                    prefix = readRoad(roads[1 + (seed / 3) % failures], std::nullopt);
                } else {
                    const fs::path& road = roads[pick() % roads.size()];
                    std::size_t length = readRoad(road, std::nullopt).actions.size();
                    prefix = readRoad(road, pick() % (length + 1));
                }
            }
            fs::path dir = platform::runner::freshTempDir("hollowmere-random");
            bool held;
            std::string script, failure;
            std::uint64_t frames;
            {
                Player player(registry, settings, stage, seed, dir, cli.verbose, prefix);
                held = player.play(cli.frames);
                script = player.script();
                failure = player.failure();
                frames = player.frames();
                ++count.runs;
                count.clear += player.ends().clear ? 1 : 0;
                count.gameOver += player.ends().gameOver ? 1 : 0;
            }
            std::error_code ec;
            fs::remove_all(dir, ec);
            if (held) {
                ++passed;
                std::printf("PASS stage %d seed %llu (%llu frames)\n", stage, static_cast<unsigned long long>(seed),
                            static_cast<unsigned long long>(frames));
            } else {
                ++failed;
                std::string text = "# Found by the random player: stage " + std::to_string(stage) + ", seed " +
                                   std::to_string(seed) + " (hm_random_player --stage " + std::to_string(stage) +
                                   " --seed " + std::to_string(seed) + " --seeds 1 --frames " +
                                   std::to_string(cli.frames) + ").\n# What went wrong, at the last line: " +
                                   failure + "\n# Replay with the same watch: hm_random_player --replay FILE\n" +
                                   script;
                char name[64];
                std::snprintf(name, sizeof name, "random-st%02d-seed%llu.scn", stage,
                              static_cast<unsigned long long>(seed));
                fs::path file = cli.out / name;
                std::ofstream(file, std::ios::binary) << text;
                std::printf("FAIL stage %d seed %llu after %llu frames: %s\n    scenario: %s\n%s\n", stage,
                            static_cast<unsigned long long>(seed), static_cast<unsigned long long>(frames),
                            failure.c_str(), file.c_str(), text.c_str());
            }
            std::fflush(stdout);
        }
    }
    // Each stage's runs in all, and how many of them saw each end of play.
    int missed = 0;
    std::printf("\n| stage | runs | saw a clear panel | saw a game-over panel |\n|---|---|---|---|\n");
    for (const auto& [stage, c] : counts) {
        const bool failures = !explorer::endsOf(stage).pictures.empty();
        std::printf("| %d | %d | %d%s | %s |\n", stage, c.runs, c.clear, randomplay::endsTheGame(stage) ? " (the ending)" : "",
                    failures ? std::to_string(c.gameOver).c_str() : "- (no failure)");
        // Started from the explorer's roads, three seeds or more see both ends.
        if (c.fromRoads && c.runs >= 3 && (c.clear == 0 || (failures && c.gameOver == 0))) {
            std::printf("FAIL stage %d: its runs did not see %s\n", stage,
                        c.clear == 0 ? (randomplay::endsTheGame(stage) ? "the ending" : "a clear panel") : "a game-over panel");
            ++missed;
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed + missed);
    return failed + missed == 0 ? 0 : 1;
}
