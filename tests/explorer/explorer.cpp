// hm_explorer: a breadth-first search over each stage's player actions, from the start
// of play to its ends.
//
//   hm_explorer [--stage N]... [--states N] [--depth N] [--after-end N] [--write DIR] [--verbose]
//
// From the start of play (the stage chosen on the select screen, the intro over), every
// state is expanded by the actions a player has there: a tap on each thing that takes a
// touch now, a drop of each item of the bar on each of its targets and on nothing, and
// a wait until the state changes (an animation ends or shows another picture, a target
// is armed; at most 15 seconds). While an arrow answers, a thing or a target in another
// view is reached by stepping the views as part of the action, and the view is no part
// of the state; once the arrows are gone the player stays in their view and the arrows
// (if they still answer) are actions of their own. An item window that a give opens is
// closed by the action that opened it. A touch that changes nothing is no action.
//
// States are told apart by what matters: the frames the host's clips show (a playing
// clip by its frame, a repeating one by that it repeats), which of them are shown and
// listen for touches, where the scene's clips stand, the kinds' counters, the scene's
// flags and counters, the bar's items (as a set), the view where it matters, and the
// open panel. After play has ended (the scene's Reset ran) a few touches more are tried
// (--after-end, default 2), then only waits.
//
// No snapshot is taken: play is deterministic, so a state is reached again by replaying
// its road of actions from the launch. The random player's watch (tests/random/
// play_watch.h) looks at every displayed frame of every replay.
//
// A state where a panel has opened, or the game has left the stage (stage 25's ending),
// is an end: its outcome is recorded and play runs on until nothing moves, so that a
// second panel of the same play is seen by the watch. A state the search expanded from
// which no road of actions reaches any end (only the menu's retry would lead on) always
// fails. A dead end is a state where play goes on (no outcome decided, no panel open)
// from which no road reaches the win (stage 25: the ending), only a failure or the
// retry; it is known to be one only when everything it leads to was expanded, else it
// is unknown (counted, never a failure). Dead ends are told apart by their fatal action:
// the one on the shortest road that first led where the win could not be reached. Each
// class must be one of its stage's known dead ends (stage_ends.cpp), named by that
// action; one listed but not found is only a warning. States that lead on past the
// bounds are first expanded on (settled) from the shallowest of them, a few thousand
// states at most, so that fewer stay unknown.
//
// When the bounds (stage_ends.cpp, or --states and --depth) stop the search before the
// stage is won or a failure picture is reached, a second search goes on from the start
// that keeps only states holding a fact, or two facts together, that no state before
// held: it goes deeper with the same states, and what it finds is said to be found so,
// not the shortest.
//
// It fails (exit 1) when a stage is not won (stage 25: the ending not reached), when a
// failure picture of the stage is not reached, on a dead end not listed, and on any break
// of the watch's rules. With --states given, the first two only hold for a search that
// ended within it. --write DIR writes the win of each stage and the road to each
// failure picture as scenario files that replay them (tests/scenarios/explored).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "main/game_classes.h"
#include "platform/paths.h"
#include "platform/runner/path.h"
#include "platform/runner/runner.h"
#include "platform/runner/scenario.h"
#include "platform/settings_file.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "tests/explorer/stage_ends.h"
#include "shell/save_keys.h"
#include "tests/random/play_watch.h"
#include "tests/random/screen_watch.h"
#include "tests/random/spots.h"

namespace fs = std::filesystem;
using platform::runner::ScenarioRunner;

namespace {

// After a tap or a drop, the frames run before the state is read: its handlers ran at
// the touch, and the first frames of what it started have played.
constexpr int kStepFrames = 2;
// A wait runs until the state changes, at most kWaitCap frames (15 seconds); a settle
// after an end runs at least kWaitAtLeast frames, then until nothing but repeating
// clips plays.
constexpr int kWaitAtLeast = 30;
constexpr int kWaitCap = 450;
// Once a panel has opened or the stage was left, play runs on this long at most, so
// that a second outcome of the same play shows.
constexpr int kSettleCap = 450;
// Once play has ended (the scene's Reset ran) and its end animation plays, this many
// touches and drops more are tried, then only waits: a second outcome needs one or two
// (a touch on a trap that still listens, perhaps after a step of the view), and every
// touch more would only make the same few states at other frames of the animation.
int gTouchesAfterEnd = 2;

// --- the scene's own flags --------------------------------------------------------

// The scene's table of flags and counters is for inspection (the scenario runner reads
// it by name); this reads the whole table through the scene's own member.
struct FieldTable : framework::Scene {
    static std::vector<Field> of(const framework::Scene& scene) { return (scene.*(&FieldTable::fields))(); }
};

// --- one replay --------------------------------------------------------------------

class Replay {
public:
    Replay(const rt::Registry& registry, const rt::Settings& settings, const fs::path& dir)
        : runner_(registry, settings, {dir, "rootmc", false, randomplay::PlayWatch{}}) {}

    /// Runs one line; "" when it held, else what went wrong (the watch's findings too).
    std::string say(const std::string& line) {
        auto parsed = platform::runner::parseScenario(line);
        if (parsed.error || parsed.script.commands.size() != 1) return "the explorer wrote a bad line: " + line;
        std::string e = runner_.execute(parsed.script.commands.front());
        if (!runner_.watchFailure().empty()) watch_ = runner_.watchFailure();
        return e;
    }
    [[nodiscard]] const std::string& watchFailure() const { return watch_; }
    [[nodiscard]] rt::Stage* stage() const { return runner_.stage(); }
    [[nodiscard]] rt::Clip* root() const { return stage() ? stage()->root() : nullptr; }
    [[nodiscard]] framework::Host* host() const {
        return root() ? dynamic_cast<framework::Host*>(root()->child("game")) : nullptr;
    }

private:
    ScenarioRunner runner_;
    std::string watch_;
};

// --- what a state is ---------------------------------------------------------------

bool shows(const rt::Clip* parent, const char* name) {
    const rt::Clip* c = parent ? parent->child(name) : nullptr;
    return c && c->currentFrame() >= 2;
}

// True while some clip that does not repeat is still playing.
bool moving(const rt::Clip& clip) {
    if (clip.isPlaying() && !clip.def().loops) return true;
    for (const auto& c : clip.children())
        if (c->visible && moving(*c)) return true;
    return false;
}

// The frame where the part of a clip's timeline that it plays now began: its label's
// frame, else the frame where the look in force took over. Art may change; these do not.
int spanOf(const rt::Clip& clip) {
    const int frame = clip.currentFrame();
    int from = 1;
    for (const auto& [label, at] : clip.def().labels)
        if (at <= frame) from = std::max(from, at);
    for (const auto& [at, look] : clip.def().looks)
        if (at <= frame) from = std::max(from, at);
    return from;
}

void describe(const rt::Clip& clip, bool placed, bool precise, std::string& out) {
    using rt::EventType;
    const bool item = dynamic_cast<const framework::Item*>(&clip) != nullptr;
    out += clip.className();
    out += '/';
    out += clip.name();
    // A playing clip's frame moves on by itself: that it plays (and whether it repeats,
    // and the picture it shows) is what counts. What its frames do on the way (arm a
    // target, show another clip) shows in the others; without this every touch during
    // an animation would be a new state, one for each of its frames.
    if (clip.isPlaying() && clip.def().loops) {
        out += "~";
    } else if (clip.isPlaying() && !precise) {
        // Which animation plays, as its frames tell (a lost bout and a won one are two
        // animations of one clip): the frame that its label or its look in force began at.
        out += '>' + std::to_string(spanOf(clip));
    } else if (clip.isPlaying()) {
        out += '>' + std::to_string(clip.currentFrame());
    } else {
        out += ':' + std::to_string(clip.currentFrame());
    }
    if (!clip.visible) out += 'h';
    int touch = 0;
    for (EventType t : {EventType::TouchBegin, EventType::TouchEnd, EventType::MouseDown, EventType::MouseUp,
                        EventType::Click}) {
        touch = touch * 2 + (clip.hasListeners(t) ? 1 : 0);
    }
    out += 't' + std::to_string(touch);
    // A kind's own counter (a counting trap's touches, the meals eaten) is its state too.
    if (const auto* kind = dynamic_cast<const stages::common::Kind*>(&clip); kind && kind->counter)
        out += 'n' + std::to_string(kind->counter);
    // An item's place follows the bar; a scene clip moved by a rule is another state.
    if (placed && !item) out += '@' + std::to_string(static_cast<int>(clip.x)) + ',' + std::to_string(static_cast<int>(clip.y));
    out += '{';
    for (const auto& c : clip.children()) describe(*c, placed && !item, precise, out);
    out += '}';
}

std::uint64_t hashOf(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h ^ (text.size() * 0x9E3779B97F4A7C15ull);
}

// How a state ended, when it did.
struct End {
    enum Kind { None, Clear, Failure, Ending, Left } kind{None};
    int picture{0};  // a failure's picture (0: the panel with no picture)
    [[nodiscard]] std::string text() const {
        switch (kind) {
            case Clear: return "clear";
            case Failure: return picture ? "failure picture " + std::to_string(picture) : "failure with no picture";
            case Ending: return "the ending";
            case Left: return "left the stage";
            default: return "";
        }
    }
};

End endOf(Replay& r, int stage) {
    rt::Clip* root = r.root();
    if (!root) return {End::Left};
    const std::string label = root->currentLabel();
    if (label == "end") return {End::Ending};
    if (label != "st" + std::to_string(stage)) return {End::Left};
    framework::Host* host = r.host();
    if (!host || host->currentFrame() != 2) return {End::Left};
    if (shows(host, "gover")) {
        const rt::Clip* gover = host->child("gover");
        const rt::Clip* gimg = gover ? gover->find("gmc.gimg") : nullptr;
        return {End::Failure, gover->currentFrame() == 22 || !gimg ? 0 : gimg->currentFrame()};
    }
    // Stage 25's `sc` is the ending's trigger: its end is the ending itself.
    if (shows(host, "sc") && !randomplay::endsTheGame(stage)) return {End::Clear};
    return {};
}

// Play goes on: the stage is shown, no panel is open and no rule has decided the play's
// outcome yet (a failure's animation that plays before its panel has).
bool playGoesOn(Replay& r, int stage) {
    framework::Host* host = r.host();
    framework::Scene* scene = host ? host->scene() : nullptr;
    return scene && !scene->playIsOver() && endOf(r, stage).kind == End::None;
}


// The state. `precise`: with the frame of every clip that plays (the state itself);
// else with the picture it shows (what a wait waits to change, and what an action must
// change to count: a touch that changes nothing but the time is not an action).
std::string keyOf(Replay& r, bool precise) {
    framework::Host* host = r.host();
    std::string out;
    if (!host) return "no host";
    if (!randomplay::arrowsAnswer(*host)) out += "view " + std::to_string(host->stflag);
    // The bar's items as a set, each with its own look: the order of giving only moves
    // them between slots.
    std::vector<std::string> items;
    for (const auto& item : host->itemMcList) {
        std::string d;
        describe(*item, false, precise, d);
        items.push_back(std::move(d));
    }
    std::sort(items.begin(), items.end());
    out += " items";
    for (const auto& item : items) out += ' ' + item;
    if (framework::Scene* scene = host->scene()) {
        out += scene->resetRan() ? " ended" : scene->playIsOver() ? " decided" : " playing";
        out += scene->itemflag ? " given" : "";
        for (const auto& f : FieldTable::of(*scene))
            out += ' ' + std::string(f.name) + '=' + (f.flag ? (*f.flag ? "1" : "0") : std::to_string(*f.number));
    }
    out += ' ';
    for (const auto& c : host->children()) {
        // The item window is closed by the action that opened it; the menu button and
        // the tutorial holder are not play.
        if (randomplay::notPlay(c->name())) continue;
        if (dynamic_cast<const framework::Item*>(c.get())) continue;  // told above
        if (c->name() == "bg") {
            // The scene's own place is the view's.
            out += "bg{";
            for (const auto& g : c->children()) describe(*g, true, precise, out);
            out += '}';
        } else {
            describe(*c, false, precise, out);
        }
    }
    return out;
}

// The facts a state holds, one by one (a clip showing a frame, a flag's value, an item
// in the bar): what the novelty search asks of a new state, that it holds one fact that
// no state before it held.
void atomsOf(const rt::Clip& clip, const std::string& at, std::vector<std::uint64_t>& out) {
    std::string own;
    const std::string here = at + '/' + clip.className() + '/' + clip.name();
    out.push_back(hashOf(here + (clip.isPlaying() ? ">" : ":" + std::to_string(clip.currentFrame())) +
                         (clip.visible ? "" : "h") + (randomplay::takesTouches(clip) ? "t" : "")));
    if (const auto* kind = dynamic_cast<const stages::common::Kind*>(&clip))
        out.push_back(hashOf(here + "#" + std::to_string(kind->counter)));
    for (const auto& c : clip.children()) atomsOf(*c, here, out);
}

std::vector<std::uint64_t> atomsOf(Replay& r) {
    std::vector<std::uint64_t> out;
    framework::Host* host = r.host();
    if (!host) return out;
    for (const auto& item : host->itemMcList) out.push_back(hashOf("item " + item->className()));
    if (framework::Scene* scene = host->scene()) {
        out.push_back(hashOf(scene->resetRan() ? "ended" : "playing"));
        for (const auto& f : FieldTable::of(*scene))
            out.push_back(hashOf(std::string(f.name) + '=' + (f.flag ? (*f.flag ? "1" : "0") : std::to_string(*f.number))));
    }
    for (const auto& c : host->children()) {
        if (randomplay::notPlay(c->name())) continue;
        if (dynamic_cast<const framework::Item*>(c.get())) continue;
        atomsOf(*c, "", out);
    }
    return out;
}

// --- actions -----------------------------------------------------------------------

struct Action {
    enum Kind { Tap, Drop, Wait } kind{Tap};
    std::string what;    // the tapped path, or the item's path
    std::string target;  // a drop's target path
    bool step{false};    // step the views until `what` (a tap) or `target` (a drop) is on the screen
};

// Whether the clip's centre is on the screen now (`now`), or would be in some view
// (the scene at each view's place, the rest where it is).
enum class Reach { No, Now, InAView };

Reach reachOf(const rt::Clip& clip, const framework::Host& host) {
    if (!platform::runner::shownOnScreen(clip)) return Reach::No;
    rt::Rect b = clip.bounds();
    if (b.empty()) return Reach::No;
    rt::Point c = b.centre();
    if (randomplay::onScreen(c)) return Reach::Now;
    const rt::Clip* bg = host.child("bg");
    if (!bg || !bg->contains(&clip) || c.y < 0 || c.y >= rt::kScreenHeight) return Reach::No;
    for (float viewX : framework::kViewX) {
        float x = c.x - bg->x + viewX;
        if (x >= 0 && x < rt::kScreenWidth) return Reach::InAView;
    }
    return Reach::No;
}

void touchables(const rt::Clip& clip, std::vector<const rt::Clip*>& out) {
    if (!clip.visible) return;
    // An item is dragged, not tapped.
    if (dynamic_cast<const framework::Item*>(&clip)) return;
    if (randomplay::takesTouches(clip)) out.push_back(&clip);
    for (const auto& c : clip.children()) touchables(*c, out);
}

std::vector<Action> actionsAt(Replay& r) {
    std::vector<Action> out;
    rt::Clip* root = r.root();
    framework::Host* host = r.host();
    if (!root || !host) return out;
    const bool anyView = randomplay::arrowsAnswer(*host);
    std::vector<const rt::Clip*> found;
    for (const auto& c : host->children()) {
        // The menu is not play (its retry is what a dead end leaves); panels end play;
        // the item window closes by itself; the tutorial is not play either. While the
        // arrows answer, a view is stepped to as part of an action.
        const std::string& n = c->name();
        if (randomplay::notPlay(n) || n == "gover" || n == "sc") continue;
        if (anyView && (n == "leftBtn" || n == "rightBtn")) continue;
        touchables(*c, found);
    }
    for (const rt::Clip* c : found) {
        Reach reach = reachOf(*c, *host);
        if (reach == Reach::No || (reach == Reach::InAView && !anyView)) continue;
        std::string path = randomplay::pathOf(*c, *root);
        if (!path.empty()) out.push_back({Action::Tap, path, "", reach == Reach::InAView});
    }
    for (const auto& item : host->itemMcList) {
        if (!item->onStage()) continue;
        const std::string from = randomplay::pathOf(*item, *root);
        std::set<std::string> seen;
        for (const std::string& t : item->targetPaths()) {
            const std::string to = "game.bg." + t;
            if (!seen.insert(to).second) continue;
            auto target = platform::runner::resolvePath(root, to);
            if (!target.clip) continue;
            Reach reach = reachOf(*target.clip, *host);
            if (reach == Reach::No || (reach == Reach::InAView && !anyView)) continue;
            out.push_back({Action::Drop, from, to, reach == Reach::InAView});
        }
        out.push_back({Action::Drop, from, "game.botmb"});  // on nothing: back to the bar
    }
    out.push_back({Action::Wait, "", ""});
    return out;
}

// --- the search --------------------------------------------------------------------

struct State {
    int parent{-1};
    std::vector<std::string> lines;  // the action that led here from the parent
    std::string label;               // that action in short
    int depth{0};
    int afterEnd{0};  // touches and drops since play ended
    End end;
    bool live{false};  // play goes on: no outcome decided yet, no panel open
    bool expanded{false};
    std::vector<int> next;
};

struct Finding {
    std::string what;
    int state{-1};
};

// A class of unwinnable states, by the action that made the win unreachable.
struct DeadClass {
    std::string signature;  // the fatal action, in short
    int entry{-1};          // the shortest road's state just after the fatal action
    int states{0};          // the unwinnable states of the class
    std::string ends;       // what can still be reached from there
};

class Explorer {
public:
    Explorer(const rt::Registry& registry, const rt::Settings& settings, int stage, explorer::Bounds bounds,
             bool verbose)
        : registry_(registry), settings_(settings), stage_(stage), bounds_(bounds), verbose_(verbose) {
        base_ = platform::runner::freshTempDir("hollowmere-explorer");
        // A replay saves its progress many times: a folder in memory keeps that cheap.
        std::error_code ec;
        if (fs::is_directory("/dev/shm", ec)) {
            std::string pattern = "/dev/shm/hollowmere-explorer-XXXXXX";
            if (mkdtemp(pattern.data())) {
                fs::remove_all(base_, ec);
                base_ = pattern;
            }
        }
    }
    ~Explorer() {
        std::error_code ec;
        if (!base_.empty()) fs::remove_all(base_, ec);
    }

    /// The lines from the launch to the start of play, as the random player writes them.
    std::vector<std::string> setup() const {
        std::vector<std::string> s;
        if (stage_ >= 2) s.push_back("store stc" + std::to_string(stage_) + " true");
        s.push_back("store ft true");
        s.push_back("launch");
        // The splash waits three seconds on the clock; nothing of play depends on them.
        s.push_back("clock +3100");
        s.push_back("until root home within 900");
        s.push_back("tap root.@titlemc.stBtn");
        s.push_back("until root select within 30");
        const std::string button = "root.@selectmc.st" + std::to_string(stage_);
        s.push_back("tap " + button);
        s.push_back("tap " + button);
        s.push_back("until root st" + std::to_string(stage_) + " within 30");
        s.push_back("until game frame 2 within 120");
        return s;
    }

    void run() {
        auto start = std::chrono::steady_clock::now();
        states_.push_back({});
        {
            std::unique_ptr<Replay> r = replayTo(0);
            if (!r) return;
            keys_[hashOf(keyOf(*r, true))] = 0;
            states_[0].live = playGoesOn(*r, stage_);
        }
        std::deque<int> queue{0};
        while (!queue.empty() && problems_.empty()) {
            int id = queue.front();
            queue.pop_front();
            if (states_[id].depth >= bounds_.depth) {
                boundHit_ = true;
                continue;
            }
            expand(id, queue);
            if (static_cast<int>(states_.size()) >= bounds_.states) {
                boundHit_ = !queue.empty() || boundHit_;
                break;
            }
        }
        searched_ = static_cast<int>(states_.size());
        if (win_) settleUnknown();
        searched_ = static_cast<int>(states_.size());
        findDeadEnds();
        findUnwinnable();
        // The bounds were reached before every end was: a search that keeps only states
        // holding something new goes deeper with the same number of states. Its roads
        // are found, not the shortest; its states count for no dead end.
        if (boundHit_ && problems_.empty() && (!win_ || missingPicture())) {
            novelty_ = true;
            keys_.clear();
            queue = {0};
            {
                std::unique_ptr<Replay> r = replayTo(0);
                if (!r) return;
                keys_[hashOf(keyOf(*r, true))] = 0;
                for (auto a : atomsOf(*r)) startAtoms_.insert(a);
            }
            while (!queue.empty() && problems_.empty() && (!win_ || missingPicture())) {
                int id = queue.front();
                queue.pop_front();
                if (states_[id].depth >= bounds_.depth) continue;
                expand(id, queue);
                if (static_cast<int>(states_.size()) - searched_ >= bounds_.states) break;
            }
        }
        seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    /// Whether the state holds a fact, or two facts together, that no state before it
    /// held (what it holds as the start of play did is left out: it tells nothing).
    bool novel(Replay& r) {
        std::vector<std::uint64_t> own;
        for (auto a : atomsOf(r))
            if (!startAtoms_.count(a)) own.push_back(a);
        std::sort(own.begin(), own.end());
        own.erase(std::unique(own.begin(), own.end()), own.end());
        bool fresh = false;
        for (std::size_t i = 0; i < own.size(); ++i) {
            fresh = seenAtoms_.insert(own[i]).second || fresh;
            for (std::size_t j = i + 1; j < own.size(); ++j)
                fresh = seenAtoms_.insert(own[i] * 0x9E3779B97F4A7C15ull ^ (own[j] + 0x632BE59BD9B4E019ull)).second || fresh;
        }
        return fresh;
    }

    /// Whether a failure picture of the stage is still to be reached.
    [[nodiscard]] bool missingPicture() const {
        for (int p : explorer::endsOf(stage_).pictures)
            if (!failures_.count(p)) return true;
        return false;
    }
    /// States of the full search, and of the novelty search after it (0: none).
    [[nodiscard]] int searched() const { return searched_; }
    /// States of the full search added to settle whether states were dead ends.
    [[nodiscard]] int settled() const { return settled_; }
    [[nodiscard]] int novel() const { return novelty_ ? static_cast<int>(states_.size()) - searched_ : 0; }

    // --- the report ----------------------------------------------------------------

    [[nodiscard]] int states() const { return static_cast<int>(states_.size()); }
    [[nodiscard]] int replays() const { return replays_; }
    [[nodiscard]] double seconds() const { return seconds_; }
    [[nodiscard]] bool boundHit() const { return boundHit_; }
    [[nodiscard]] int deepest() const {
        int d = 0;
        for (const auto& s : states_) d = std::max(d, s.depth);
        return d;
    }
    [[nodiscard]] std::optional<int> win() const { return win_; }
    [[nodiscard]] const std::map<int, int>& failures() const { return failures_; }
    [[nodiscard]] const std::vector<Finding>& problems() const { return problems_; }
    /// What the screen showed against what a touch did, each once, with the first state
    /// that showed it.
    [[nodiscard]] const std::vector<Finding>& screenProblems() const { return screenProblems_; }
    [[nodiscard]] const std::vector<std::pair<int, std::string>>& deadEnds() const { return deadEnds_; }
    [[nodiscard]] const std::vector<DeadClass>& unwinnable() const { return unwinnable_; }
    [[nodiscard]] const std::vector<DeadClass>& unknown() const { return unknown_; }
    [[nodiscard]] int unknownStates() const { return unknownStates_; }
    [[nodiscard]] int depthOf(int id) const { return states_[static_cast<std::size_t>(id)].depth; }

    /// The actions from the start of play to the state, in short.
    [[nodiscard]] std::string road(int id) const {
        std::vector<std::string> labels;
        for (int s = id; s > 0; s = states_[static_cast<std::size_t>(s)].parent)
            labels.push_back(states_[static_cast<std::size_t>(s)].label);
        std::string out;
        for (auto it = labels.rbegin(); it != labels.rend(); ++it) out += (out.empty() ? "" : "; ") + *it;
        return out.empty() ? "(the start of play)" : out;
    }

    /// The state's lines from the launch, as a scenario.
    [[nodiscard]] std::vector<std::string> actionLines(int id) const {
        std::vector<std::vector<std::string>> parts;
        for (int s = id; s > 0; s = states_[static_cast<std::size_t>(s)].parent)
            parts.push_back(states_[static_cast<std::size_t>(s)].lines);
        std::vector<std::string> out;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) out.insert(out.end(), it->begin(), it->end());
        return out;
    }

private:
    fs::path freshDir() {
        fs::path dir = base_ / ("r" + std::to_string(replays_));
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir, ec);
        return dir;
    }

    void problem(const std::string& what, int state) {
        if (problems_.size() < 20) problems_.push_back({what, state});
    }

    /// A new replay at the state, or null (with a problem said) when it did not get there.
    std::unique_ptr<Replay> replayTo(int id) {
        ++replays_;
        // One save for every replay of the stage: what a play writes (a failure picture
        // seen, the next stage unlocked, the results counted, which the start-up sets
        // back to 0) changes nothing of play, and a new save file for each replay would
        // cost more than the replay itself.
        std::error_code ec;
        fs::path dir = base_ / "save";
        fs::create_directories(dir, ec);
        auto r = std::make_unique<Replay>(registry_, settings_, dir);
        std::vector<std::string> lines = setup();
        for (const auto& l : actionLines(id)) lines.push_back(l);
        for (const auto& line : lines) {
            std::string e = r->say(line);
            if (!r->watchFailure().empty()) {
                problem("the watch: " + r->watchFailure() + " (at '" + line + "')", id);
                return nullptr;
            }
            if (!e.empty()) {
                problem("the replay did not hold at '" + line + "': " + e, id);
                return nullptr;
            }
        }
        return r;
    }

    /// Does the action on a replay at its state; the lines it took, or none when it
    /// could not be done (the watch's findings are problems).
    std::optional<std::vector<std::string>> perform(Replay& r, const Action& a, int from) {
        std::vector<std::string> lines;
        auto say = [&](const std::string& line) -> bool {
            std::string e = r.say(line);
            lines.push_back(line);
            if (!r.watchFailure().empty()) {
                std::vector<std::string> all = actionLines(from);
                all.insert(all.end(), lines.begin(), lines.end());
                problem("the watch: " + r.watchFailure() + " (after: " + road(from) + "; " + describe(a) + ")", from);
                watchRoads_.push_back(all);
                return false;
            }
            return e.empty();
        };
        if (a.kind == Action::Wait) {
            // Until the state changes (an animation ends, a counter moves, a target is
            // armed), or the cap.
            const std::string before = keyOf(r, false);
            int n = 0;
            while (n < kWaitCap) {
                r.say("frames 1");
                ++n;
                if (!r.watchFailure().empty()) {
                    lines.push_back("frames " + std::to_string(n));
                    problem("the watch: " + r.watchFailure() + " (after: " + road(from) + "; a wait)", from);
                    return std::nullopt;
                }
                if (endOf(r, stage_).kind != End::None || keyOf(r, false) != before) break;
            }
            lines.push_back("frames " + std::to_string(n));
            return lines;
        }
        if (a.step && !say("show " + (a.kind == Action::Tap ? a.what : a.target))) return std::nullopt;
        const std::string line = a.kind == Action::Tap ? "tap " + a.what : "drag " + a.what + " " + a.target;
        if (!say(line)) return std::nullopt;
        if (!say("frames " + std::to_string(kStepFrames))) return std::nullopt;
        // A give opens the item window; it is closed at once, as a player would.
        if (framework::Host* host = r.host()) {
            rt::Clip* win = host->child("itWin");
            rt::Clip* close = win ? win->child("closeBtn") : nullptr;
            if (win && win->currentFrame() >= 2 && close && randomplay::takesTouches(*close) &&
                platform::runner::shownOnScreen(*close)) {
                watchScreen(r, from);
                if (!say("tap game.itWin.closeBtn")) return std::nullopt;
                if (!say("frames 1")) return std::nullopt;
            }
        }
        return lines;
    }

    static std::string describe(const Action& a) {
        switch (a.kind) {
            case Action::Tap: return "tap " + a.what;
            case Action::Drop:
                return "drop " + a.what.substr(a.what.rfind('@') == std::string::npos ? 0 : a.what.rfind('@') + 1) +
                       (a.target == "game.botmb" ? " on nothing" : " on " + a.target.substr(8));
            default: return "wait";
        }
    }

    /// Once a panel opened (or the stage was left), play runs on until nothing moves:
    /// the watch sees a second outcome of the same play.
    void settle(Replay& r, int id) {
        for (int n = 0; n < kSettleCap; ++n) {
            rt::Clip* root = r.root();
            if (!root) return;
            if (n >= kWaitAtLeast && !moving(*root)) return;
            r.say("frames 1");
            if (!r.watchFailure().empty()) {
                problem("the watch, after the " + states_[static_cast<std::size_t>(id)].end.text() + ": " +
                            r.watchFailure() + " (after: " + road(id) + ")",
                        id);
                return;
            }
        }
    }

    /// The screen watch, in a state where play goes on: a thing may cross a view's edge
    /// while an animation moves it, so the rules of places wait for a still state.
    void watchScreen(Replay& r, int id) {
        rt::Stage* stage = r.stage();
        rt::Clip* root = r.root();
        // Once the outcome is decided and until a panel opens, the end animation's words
        // (a "Well done!" cue) are still held to their rules.
        if (!stage || !root || endOf(r, stage_).kind != End::None) return;
        framework::Host* host = r.host();
        if (!host || !host->scene()) return;
        screenwatch::Screen screen = screenwatch::screenOf(*stage);
        screen.still = playGoesOn(r, stage_) && !moving(*root);
        for (std::string& p : screenwatch::problems(screen))
            if (screenSeen_.insert(p).second && screenProblems_.size() < 60) screenProblems_.push_back({p, id});
    }

    void expand(int id, std::deque<int>& queue) {
        std::unique_ptr<Replay> live = replayTo(id);
        if (!live) return;
        watchScreen(*live, id);
        std::vector<Action> actions = actionsAt(*live);
        framework::Host* liveHost = live->host();
        const bool ended = liveHost && liveHost->scene() && liveHost->scene()->resetRan();
        if (ended && states_[static_cast<std::size_t>(id)].afterEnd >= gTouchesAfterEnd)
            actions = {Action{Action::Wait, "", ""}};
        const std::string here = keyOf(*live, false);
        states_[static_cast<std::size_t>(id)].expanded = true;
        const std::string herePrecise = keyOf(*live, true);
        std::unique_ptr<Replay> spare = std::move(live);
        for (std::size_t i = 0; i < actions.size(); ++i) {
            // A replay still at this state (the action before changed nothing, not even
            // a frame of an animation) serves the next action.
            std::unique_ptr<Replay> r = spare ? std::move(spare) : replayTo(id);
            if (!r) return;
            auto lines = perform(*r, actions[i], id);
            if (!lines) continue;
            const std::string key = keyOf(*r, true);
            End end = endOf(*r, stage_);
            if (end.kind == End::None && actions[i].kind != Action::Wait && keyOf(*r, false) == here) {
                if (key == herePrecise) spare = std::move(r);
                continue;
            }
            const std::string full = end.kind == End::None ? key : "end " + end.text();
            const std::uint64_t h = hashOf(full + (end.kind == End::None ? "" : key));
            auto known = keys_.find(h);
            if (known != keys_.end()) {
                if (!novelty_) states_[static_cast<std::size_t>(id)].next.push_back(known->second);
                continue;
            }
            if (novelty_ && end.kind == End::None && !novel(*r)) continue;
            State s;
            s.parent = id;
            s.lines = *lines;
            s.label = describe(actions[i]);
            if (actions[i].kind == Action::Wait) s.label = "wait (" + lines->back().substr(7) + " frames)";
            s.depth = states_[static_cast<std::size_t>(id)].depth + 1;
            s.afterEnd = ended ? states_[static_cast<std::size_t>(id)].afterEnd + (actions[i].kind == Action::Wait ? 0 : 1) : 0;
            s.end = end;
            s.live = end.kind == End::None && playGoesOn(*r, stage_);
            const int nid = static_cast<int>(states_.size());
            states_.push_back(s);
            keys_[h] = nid;
            if (!novelty_) states_[static_cast<std::size_t>(id)].next.push_back(nid);
            if (verbose_)
                std::printf("  state %d (depth %d%s%s): %s\n", nid, s.depth, s.live ? "" : ", ",
                            s.live ? "" : end.kind == End::None ? "decided" : end.text().c_str(), road(nid).c_str());
            if (end.kind != End::None) {
                settle(*r, nid);
                if ((end.kind == End::Clear && !randomplay::endsTheGame(stage_)) || end.kind == End::Ending) {
                    if (!win_) win_ = nid;
                } else if (end.kind == End::Failure) {
                    failures_.emplace(end.picture, nid);
                } else if (end.kind == End::Clear) {
                    problem("the last stage opened a clear panel in place of the ending: " + road(nid), nid);
                } else {
                    problem("play left the stage for another screen: " + road(nid), nid);
                }
                continue;
            }
            queue.push_back(nid);
        }
    }

    // A dead end: an expanded state none of whose roads reaches an end. A state left
    // unexpanded by the bounds may lead anywhere.
    void findDeadEnds() {
        const std::size_t n = states_.size();  // the full search's states only
        std::vector<char> reaches(n, 0);
        for (std::size_t i = 0; i < n; ++i)
            reaches[i] = states_[i].end.kind != End::None || !states_[i].expanded;
        for (bool changed = true; changed;) {
            changed = false;
            for (std::size_t i = n; i-- > 0;) {
                if (reaches[i]) continue;
                for (int j : states_[i].next)
                    if (reaches[static_cast<std::size_t>(j)]) {
                        reaches[i] = 1;
                        changed = true;
                        break;
                    }
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (reaches[i]) continue;
            // Only where a road first enters one: its own parent could still win.
            int p = states_[i].parent;
            if (p >= 0 && !reaches[static_cast<std::size_t>(p)]) continue;
            deadEnds_.emplace_back(static_cast<int>(i), states_[i].label);
        }
    }

    // The bounds stopped the search with states where play goes on that no road of it
    // leads to a win, but that lead on to states it left unexpanded: whether they are
    // dead ends is not known. What the first such state of a road (one whose parent can
    // win) leads to is expanded, nearest first, the shallowest of them first, until
    // each is known one way or the other or the bound on settling states is spent. (A search that found no win has nothing to tell them by.)
    void settleUnknown() {
        const int before = static_cast<int>(states_.size());
        const int budget = before + bounds_.settle;
        std::deque<int> ignored;
        while (static_cast<int>(states_.size()) < budget && problems_.empty()) {
            searched_ = static_cast<int>(states_.size());
            std::vector<char> winnable = reachingBack([this](const State& s) { return wins(s); });
            std::vector<char> open = reachingBack([](const State& s) { return !s.expanded && s.end.kind == End::None; });
            // The first undecided states of their roads, the shallowest first.
            const std::size_t n = states_.size();
            std::vector<int> seeds;
            for (std::size_t i = 0; i < n; ++i) {
                const State& s = states_[i];
                if (s.live && !winnable[i] && open[i] && s.parent >= 0 && winnable[static_cast<std::size_t>(s.parent)])
                    seeds.push_back(static_cast<int>(i));
            }
            std::stable_sort(seeds.begin(), seeds.end(), [this](int a, int b) { return depthOf(a) < depthOf(b); });
            // What the first of them with something left to expand leads to, nearest first.
            std::vector<int> frontier;
            std::vector<char> seen(n, 0);
            for (int seed : seeds) {
                std::deque<int> todo{seed};
                seen[static_cast<std::size_t>(seed)] = 1;
                while (!todo.empty() && frontier.size() < 200) {
                    const int id = todo.front();
                    const State& s = states_[static_cast<std::size_t>(id)];
                    todo.pop_front();
                    if (!s.expanded && s.end.kind == End::None && s.depth < bounds_.depth) frontier.push_back(id);
                    for (int j : s.next)
                        if (!seen[static_cast<std::size_t>(j)]) {
                            seen[static_cast<std::size_t>(j)] = 1;
                            todo.push_back(j);
                        }
                }
                if (!frontier.empty()) break;
            }
            if (frontier.empty()) break;
            for (int id : frontier) {
                expand(id, ignored);
                if (static_cast<int>(states_.size()) >= budget) break;
            }
            ignored.clear();
        }
        settled_ = static_cast<int>(states_.size()) - before;
    }

    [[nodiscard]] bool wins(const State& s) const {
        return (s.end.kind == End::Clear && !randomplay::endsTheGame(stage_)) || s.end.kind == End::Ending;
    }

    // Marks every state from which a road of the full search reaches a state `seed`
    // holds (the edges walked backwards).
    [[nodiscard]] std::vector<char> reachingBack(const std::function<bool(const State&)>& seed) const {
        const std::size_t n = static_cast<std::size_t>(searched_);
        std::vector<std::vector<int>> back(n);
        for (std::size_t i = 0; i < n; ++i)
            for (int j : states_[i].next)
                if (static_cast<std::size_t>(j) < n) back[static_cast<std::size_t>(j)].push_back(static_cast<int>(i));
        std::vector<char> marked(n, 0);
        std::vector<int> todo;
        for (std::size_t i = 0; i < n; ++i)
            if (seed(states_[i])) {
                marked[i] = 1;
                todo.push_back(static_cast<int>(i));
            }
        while (!todo.empty()) {
            int j = todo.back();
            todo.pop_back();
            for (int i : back[static_cast<std::size_t>(j)])
                if (!marked[static_cast<std::size_t>(i)]) {
                    marked[static_cast<std::size_t>(i)] = 1;
                    todo.push_back(i);
                }
        }
        return marked;
    }

    // An unwinnable state: play goes on, yet no road reaches the win (the ending on
    // stage 25), only a failure or the menu's retry. It is known so only when all that
    // it leads to was expanded; one that leads to a state the bounds left unexpanded is
    // unknown. Each is put in a class by its fatal action: the action on its road from
    // the start that first led into a state the win could not be reached from.
    void findUnwinnable() {
        const std::size_t n = static_cast<std::size_t>(searched_);
        std::vector<char> winnable = reachingBack([this](const State& s) { return wins(s); });
        std::vector<char> open = reachingBack([](const State& s) { return !s.expanded && s.end.kind == End::None; });
        std::map<std::string, DeadClass> known, unknown;
        for (std::size_t i = 0; i < n; ++i) {
            const State& s = states_[i];
            if (!s.live || winnable[i]) continue;
            // The first state of its road that no road leads on to a win from. When the
            // bounds left some of what that one leads to unexpanded, the win may lie
            // there: which action was fatal is not known, and the state is not either.
            int entry = static_cast<int>(i);
            for (int k = s.parent; k >= 0 && !winnable[static_cast<std::size_t>(k)];
                 k = states_[static_cast<std::size_t>(k)].parent)
                entry = k;
            auto& classes = open[static_cast<std::size_t>(entry)] ? unknown : known;
            const std::string sig = signatureOf(entry);
            DeadClass& c = classes[sig];
            if (c.states == 0) {
                c.signature = sig;
                c.entry = entry;
            }
            ++c.states;
            if (depthOf(entry) < depthOf(c.entry)) c.entry = entry;
        }
        for (auto* classes : {&known, &unknown}) {
            std::vector<DeadClass>& out = classes == &known ? unwinnable_ : unknown_;
            for (auto& [sig, c] : *classes) {
                if (classes == &unknown) unknownStates_ += c.states;
                c.ends = endsReachedFrom(c.entry);
                out.push_back(c);
            }
            std::sort(out.begin(), out.end(), [this](const DeadClass& a, const DeadClass& b) {
                return std::make_pair(depthOf(a.entry), a.entry) < std::make_pair(depthOf(b.entry), b.entry);
            });
        }
    }

    /// The class of an unwinnable state: its fatal action in short (a wait without its
    /// frames, which follow the timing of the road).
    [[nodiscard]] std::string signatureOf(int entry) const {
        if (entry == 0) return "(the start of play: the full search reached no win)";
        const std::string& label = states_[static_cast<std::size_t>(entry)].label;
        return label.rfind("wait", 0) == 0 ? "wait" : label;
    }

    /// The ends a road of the full search reaches from the state, in words.
    [[nodiscard]] std::string endsReachedFrom(int from) const {
        const std::size_t n = static_cast<std::size_t>(searched_);
        std::vector<char> seen(n, 0);
        std::vector<int> todo{from};
        seen[static_cast<std::size_t>(from)] = 1;
        std::set<std::string> ends;
        while (!todo.empty()) {
            const State& s = states_[static_cast<std::size_t>(todo.back())];
            todo.pop_back();
            if (s.end.kind != End::None) ends.insert(s.end.text());
            for (int j : s.next)
                if (static_cast<std::size_t>(j) < n && !seen[static_cast<std::size_t>(j)]) {
                    seen[static_cast<std::size_t>(j)] = 1;
                    todo.push_back(j);
                }
        }
        std::string out;
        for (const auto& e : ends) out += (out.empty() ? "" : ", ") + e;
        return out.empty() ? "no panel" : out;
    }

    const rt::Registry& registry_;
    const rt::Settings& settings_;
    int stage_;
    explorer::Bounds bounds_;
    bool verbose_;
    fs::path base_;
    std::vector<State> states_;
    std::unordered_map<std::uint64_t, int> keys_;
    std::optional<int> win_;
    std::map<int, int> failures_;  // picture -> the first state that showed it
    std::vector<Finding> problems_;
    std::vector<std::vector<std::string>> watchRoads_;
    std::vector<Finding> screenProblems_;
    std::set<std::string> screenSeen_;
    std::vector<std::pair<int, std::string>> deadEnds_;
    std::vector<DeadClass> unwinnable_, unknown_;
    int unknownStates_{0};
    int replays_{0};
    int searched_{0};
    int settled_{0};
    bool novelty_{false};
    std::set<std::uint64_t> startAtoms_;
    std::unordered_set<std::uint64_t> seenAtoms_;
    double seconds_{0};
    bool boundHit_{false};
};

// --- scenario files -------------------------------------------------------------------

void writeScenario(const fs::path& file, const std::string& head, const std::vector<std::string>& setup,
                   const std::vector<std::string>& actions, const std::vector<std::string>& outcome) {
    std::ofstream out(file, std::ios::binary);
    out << head;
    for (const auto& l : setup) out << l << "\n";
    out << "\n" << explorer::kActionsMark << "\n";
    for (const auto& l : actions) out << l << "\n";
    out << "\n" << explorer::kOutcomeMark << "\n";
    for (const auto& l : outcome) out << l << "\n";
}

struct CommandLine {
    std::vector<int> stages;
    std::optional<int> states;
    std::optional<int> depth;
    std::optional<fs::path> write;
    bool verbose{false};
    std::string error;
};

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine cli;
    for (int i = 1; i < argc && cli.error.empty(); ++i) {
        std::string arg = argv[i];
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        auto number = [&](long long limit) -> std::optional<int> {
            auto n = platform::runner::parseInteger(next ? next : "");
            if (!n || *n < 1 || *n > limit) {
                cli.error = arg + " needs a whole number from 1 to " + std::to_string(limit);
                return std::nullopt;
            }
            ++i;
            return static_cast<int>(*n);
        };
        if (arg == "--stage") {
            if (auto n = number(99)) cli.stages.push_back(*n);
        } else if (arg == "--states") {
            cli.states = number(10000000);
        } else if (arg == "--depth") {
            cli.depth = number(10000);
        } else if (arg == "--write" && next) {
            cli.write = argv[++i];
        } else if (arg == "--after-end") {
            if (auto n = number(100)) gTouchesAfterEnd = *n;
        } else if (arg == "--verbose") {
            cli.verbose = true;

        } else {
            cli.error = "unknown argument '" + arg + "'";
        }
    }
    return cli;
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

int main(int argc, char** argv) {
    CommandLine cli = readCommandLine(argc, argv);
    if (!cli.error.empty()) {
        std::fprintf(stderr, "hm_explorer: %s\nusage: %s [--stage N]... [--states N] [--depth N] [--write DIR] [--verbose]\n",
                     cli.error.c_str(), argv[0]);
        return 2;
    }
    rt::Registry registry;
    game::registerClasses(registry);
    rt::Settings settings = platform::loadSettings(platform::programDir(argv[0]), false, [](const std::string& m) {
        std::fprintf(stderr, "hm_explorer: %s\n", m.c_str());
    });
    std::vector<int> built = randomplay::builtStages(registry);
    std::vector<int> stages;
    for (int stage : cli.stages.empty() ? built : cli.stages) {
        if (std::find(built.begin(), built.end(), stage) != built.end()) stages.push_back(stage);
        else std::printf("stage %d is not built yet: nothing to explore\n", stage);
    }
    if (stages.empty()) return cli.stages.empty() ? 1 : 77;

    struct Row {
        int stage, states, win;
        std::string failures, deadEnds;
        int unknown{0};
        std::string bounds;
    };
    std::vector<Row> rows;
    int failed = 0;
    double total = 0;
    for (int stage : stages) {
        explorer::Bounds bounds = explorer::boundsOf(stage);
        if (cli.states) {
            bounds.states = *cli.states;
            bounds.settle = std::min(bounds.settle, *cli.states / 2);
        }
        if (cli.depth) bounds.depth = *cli.depth;
        Explorer ex(registry, settings, stage, bounds, cli.verbose);
        ex.run();
        total += ex.seconds();
        std::vector<std::string> faults;
        for (const auto& p : ex.problems()) faults.push_back(p.what);

        std::printf("stage %d: %d states, %d replays, %.1f s (bounds: depth %d, %d states; %s; deepest %d)\n", stage,
                    ex.searched(), ex.replays(), ex.seconds(), bounds.depth, bounds.states,
                    ex.boundHit() ? "a bound was reached" : "searched to the end", ex.deepest());
        if (ex.settled())
            std::printf("  %d of them past the bounds, to tell whether states that lead on to them can still be won\n",
                        ex.settled());
        if (ex.novel())
            std::printf("  then %d states of a novelty search (each holds something no state before it did); "
                        "the roads below that it found are not the shortest\n",
                        ex.novel());
        Row row{stage, ex.searched(), 0, "", ""};
        row.bounds = "depth " + std::to_string(bounds.depth) + ", " + std::to_string(bounds.states) + " states" +
                     (ex.boundHit() ? " (reached)" : "");
        if (auto w = ex.win()) {
            row.win = ex.depthOf(*w);
            std::printf("  %s %s: %d actions: %s\n", *w < ex.searched() ? "shortest" : "a (novelty search)",
                        randomplay::endsTheGame(stage) ? "road to the ending" : "win", row.win, ex.road(*w).c_str());
        } else if (!cli.states || !ex.boundHit()) {
            faults.push_back(randomplay::endsTheGame(stage) ? "the ending was not reached" : "the stage was not won");
        } else {
            std::printf("  not won within the smaller bound given (--states)\n");
        }
        const explorer::StageEnds& ends = explorer::endsOf(stage);
        for (const auto& [picture, id] : ex.failures()) {
            std::printf("  failure picture %d: %d actions%s: %s\n", picture, ex.depthOf(id),
                        id < ex.searched() ? "" : " (novelty search)", ex.road(id).c_str());
            row.failures += (row.failures.empty() ? "" : ", ") + std::to_string(picture) + " (" +
                            std::to_string(ex.depthOf(id)) + ")";
            if (!ends.pictures.count(picture))
                faults.push_back("failure picture " + std::to_string(picture) + " is not one of this stage's");
        }
        // With a smaller bound given (the sanitizer build), what lies beyond it is the
        // full search's to find: only a search that ended within it must reach every end.
        for (int picture : ends.pictures)
            if (!ex.failures().count(picture)) {
                if (cli.states && ex.boundHit())
                    std::printf("  failure picture %d not reached within the smaller bound given (--states)\n", picture);
                else
                    faults.push_back("failure picture " + std::to_string(picture) + " was not reached");
            }
        // Where no road leads to any panel, only the menu's retry: no rule makes that.
        for (const auto& [id, label] : ex.deadEnds()) {
            std::printf("  no panel after %d actions: %s\n", ex.depthOf(id), ex.road(id).c_str());
            faults.push_back("no action leads to a panel after: " + ex.road(id));
        }
        // Where play goes on but the win cannot be reached: each class must be one the
        // stage's rules make.
        std::vector<std::pair<std::string, std::string>> byReason;  // the table's: a reason, its classes
        for (const auto& c : ex.unwinnable()) {
            const explorer::KnownDeadEnd* known = nullptr;
            for (const auto& k : ends.deadEnds)
                if (k.fatal == c.signature) known = &k;
            std::printf("  unwinnable after '%s' (%d states; from there: %s); the shortest road, %d actions: %s\n    %s\n",
                        c.signature.c_str(), c.states, c.ends.c_str(), ex.depthOf(c.entry), ex.road(c.entry).c_str(),
                        known ? ("known: " + known->reason).c_str() : "NOT KNOWN: the win cannot be reached from here");
            if (!known) faults.push_back("an unknown dead end, after '" + c.signature + "': " + ex.road(c.entry));
            const std::string reason = known ? known->reason : "NOT KNOWN";
            auto it = std::find_if(byReason.begin(), byReason.end(), [&](const auto& p) { return p.first == reason; });
            if (it == byReason.end()) byReason.emplace_back(reason, "'" + c.signature + "'");
            else it->second += ", '" + c.signature + "'";
        }
        for (const auto& [reason, classes] : byReason)
            row.deadEnds += (row.deadEnds.empty() ? "" : "; ") + classes + ": " + reason;
        for (const auto& k : ends.deadEnds) {
            bool found = false;
            for (const auto& c : ex.unwinnable()) found = found || c.signature == k.fatal;
            if (!found)
                std::printf("  warning: the known dead end after '%s' was not found (%s)\n", k.fatal.c_str(),
                            ex.boundHit() ? "the search was bounded" : "the search went to the end");
        }
        if (ex.unwinnable().empty()) row.deadEnds = "none";
        // Unwinnable as far as the bounds let the search see, but leading on to states
        // it left unexpanded: told, never a failure.
        row.unknown = ex.unknownStates();
        if (!ex.unknown().empty()) {
            std::printf("  %d states not known to be winnable (they lead on past the bounds), in %zu classes:\n",
                        ex.unknownStates(), ex.unknown().size());
            int shown = 0;
            for (const auto& c : ex.unknown()) {
                if (++shown > 5) {
                    std::printf("    ...\n");
                    break;
                }
                std::printf("    after '%s' (%d states), the shortest road, %d actions: %s\n", c.signature.c_str(),
                            c.states, ex.depthOf(c.entry), ex.road(c.entry).c_str());
            }
        }
        rows.push_back(row);

        if (cli.write && ex.win()) {
            std::error_code ec;
            fs::create_directories(*cli.write, ec);
            const std::string nn = twoDigits(stage);
            const std::string again = "# Made anew with: hm_explorer --stage " + std::to_string(stage) + " --write DIR\n";
            std::vector<std::string> outcome;
            if (randomplay::endsTheGame(stage))
                outcome = {"until root end within 900", "expect store endf true",
                           "expect store " + shell::keys::stageCleared(stage + 1) + " true"};
            else outcome = {"until game.sc frame 2 within 600", "expect store stc" + std::to_string(stage + 1) + " true",
                            "expect frame game.gover 1"};
            writeScenario(*cli.write / ("st" + nn + "-win.scn"),
                          "# Stage " + std::to_string(stage) + ": the shortest " +
                              (randomplay::endsTheGame(stage) ? "road to the ending" : "win") + " the explorer found (" +
                              std::to_string(ex.depthOf(*ex.win())) + " actions).\n# " + ex.road(*ex.win()) + "\n" +
                              again,
                          ex.setup(), ex.actionLines(*ex.win()), outcome);
            for (const auto& [picture, id] : ex.failures()) {
                if (picture == 0) continue;
                writeScenario(*cli.write / ("st" + nn + "-fail" + twoDigits(picture) + ".scn"),
                              "# Stage " + std::to_string(stage) + ": the shortest road to failure picture " +
                                  std::to_string(picture) + " the explorer found (" + std::to_string(ex.depthOf(id)) +
                                  " actions).\n# " + ex.road(id) + "\n" + again,
                              ex.setup(), ex.actionLines(id),
                              {"until game.gover.gmc.gimg frame " + std::to_string(picture) + " within 600",
                               "expect frame game.gover 2", "frames 60",
                               "expect store stc" + std::to_string(stage + 1) + " absent",
                               "expect store fcat" + std::to_string(picture) + " 1"});
            }
        }
        // The screen: what it shows against what a touch does, in every state searched.
        for (const auto& p : ex.screenProblems()) {
            std::printf("  the screen, %s\n    after: %s\n", p.what.c_str(), ex.road(p.state).c_str());
            faults.push_back("the screen: " + p.what);
        }
        if (ex.screenProblems().empty()) std::printf("  the screen held in every state searched\n");
        for (const auto& f : faults) std::printf("  FAIL: %s\n", f.c_str());
        if (!faults.empty()) ++failed;
        std::printf("%s stage %d\n", faults.empty() ? "PASS" : "FAIL", stage);
        std::fflush(stdout);
    }
    if (rows.size() > 1) {
        std::printf("\n| stage | states | shortest win (actions) | failure pictures (actions) | unwinnable, after | "
                    "unknown | bounds |\n|---|---|---|---|---|---|---|\n");
        for (const auto& r : rows)
            std::printf("| %d | %d | %s | %s | %s | %d | %s |\n", r.stage, r.states,
                        r.win ? std::to_string(r.win).c_str() : "-", r.failures.empty() ? "none" : r.failures.c_str(),
                        r.deadEnds.c_str(), r.unknown, r.bounds.c_str());
        std::printf("%.1f s in all\n", total);
    }
    std::printf("%zu explored, %d failed\n", stages.size(), failed);
    return failed == 0 ? 0 : 1;
}
