/*
 * Plays parsed scripts against the game and reports the first thing that does not hold. A file
 * goes through reading, parsing and a runner of its own; run then passes its commands to execute,
 * or a row of store lines to store. An empty string means that a command held, and other text is
 * the failure that ends the script. launch builds the services and then the stage on them, and
 * endRun takes them down in the opposite order. Clock time, network state and the frame count stay
 * in the runner, so they outlast a launch.
 */
#include "platform/runner/runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "platform/extension_ids.h"
#include "platform/regular_file.h"
#include "platform/runner/path.h"
#include "platform/settings_file.h"
#include "runtime/store.h"

namespace platform::runner {

namespace fs = std::filesystem;

namespace {

constexpr rt::Point kScreenCentre{rt::kScreenWidth / 2, rt::kScreenHeight / 2};
// Where a touch that "began elsewhere" begins: off the screen, so it presses nothing.
constexpr rt::Point kOffScreen{-10, -10};
// Frames that `until` waits when the line gives no limit of its own.
constexpr int kDefaultWithin = 3000;
// Bounds stepViews, so that a view the arrows cannot reach ends in a message and not in an endless
// loop.
constexpr int kViewTries = 12;

// Stream formatting drops trailing zeros, so messages say "100" or "0.5" where std::to_string
// would say "100.000000".
std::string fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The ranges are half-open: x equal to the screen width, or y equal to its height, is already off
// the screen.
bool onScreen(rt::Point p) {
    return p.x >= 0 && p.x < rt::kScreenWidth && p.y >= 0 && p.y < rt::kScreenHeight;
}

std::string where(rt::Point p) { return "(" + fmt(p.x) + ", " + fmt(p.y) + ")"; }

// Save values compare by type, except that integers and numbers compare by value: the
// game's integer reads accept a whole number stored as a number.
bool sameValue(const rt::Value& a, const rt::Value& b) {
    // Gives nothing for a value that is neither an integer nor a double, so such a value can match
    // only one of its own type. Integer 3 and number 3.0 have different variant indexes, but both
    // become 3.0 here and compare equal.
    auto number = [](const rt::Value& v) -> std::optional<double> {
        if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
        if (auto* d = std::get_if<double>(&v)) return *d;
        return std::nullopt;
    };
    if (a.index() == b.index()) return a == b;
    auto x = number(a), y = number(b);
    return x && y && *x == *y;
}

// Returns "" when the key holds what was wanted, else what `which` holds. "absent" is taken as a
// word of its own before any parsing, so it asks for a missing key and not for a value. Text that
// does not parse as a value matches nothing and is reported as a mismatch.
std::string expectValue(const rt::StoreMap& map, const std::string& key, const std::string& want,
                        const char* which) {
    auto it = map.find(key);
    if (want == "absent") {
        if (it == map.end()) return "";
        return std::string(which) + " holds " + key + " = " + rt::toText(it->second);
    }
    auto wanted = rt::valueFromText(want);
    if (it == map.end()) return std::string(which) + " has no " + key;
    if (wanted && sameValue(*wanted, it->second)) return "";
    return std::string(which) + " holds " + key + " = " + rt::toText(it->second);
}

}  // namespace

// Keeps references to the registry and the settings, so both must outlive the runner. Nothing is
// opened or built until a command needs it.
ScenarioRunner::ScenarioRunner(const rt::Registry& registry, const rt::Settings& settings, Options options)
    : registry_(registry), settings_(settings), options_(std::move(options)) {}

ScenarioRunner::~ScenarioRunner() { endRun(); }

// Opened on first use, because `store` and `expect disk` need the save before any launch. The
// running services share this same backend, which is why endRun drops it after them.
SqliteStoreBackend& ScenarioRunner::backend() {
    if (!backend_) backend_ = std::make_unique<SqliteStoreBackend>(options_.saveDir);
    return *backend_;
}

std::string ScenarioRunner::needRun() const {
    return stage_ ? "" : "the game is not running (launch first)";
}

// Safe to call with nothing running: the null checks then leave the remembered clock and network
// alone, so the destructor may repeat the call that run makes.
void ScenarioRunner::endRun() {
    // The time and network state must be read before the services are destroyed; launch hands them
    // to the next set.
    if (services_) clockMs_ = services_->clock.nowMs();
    if (services_) network_ = services_->network.state();
    stage_.reset();  // the stage goes first: its clips hold on to the services
    services_.reset();
    backend_.reset();  // the next run opens the save directory anew, as a new process would
    fingerDown_ = false;
}

std::string ScenarioRunner::launch() {
    // Checked before anything is built, so a launch refused here leaves stage_ null and the runner
    // still counts as not running.
    if (!registry_.find(options_.rootClass))
        return "no clip class '" + options_.rootClass + "' is registered";
    services_ = std::make_unique<headless::HeadlessServices>(settings_, backend(), clockMs_, network_,
                                                              options_.echoLog);
    stage_ = std::make_unique<rt::Stage>(registry_, services_->services());
    stage_->setRoot(options_.rootClass);
    // Work posted while the root was being built reaches the game before the next command looks at
    // it.
    deliver();
    return "";
}

// The clock and the audio move before the tick, so the stage's code sees the new frame's time. The
// watch looks after the tick and its finding is kept: later calls return false without showing or
// counting a frame.
bool ScenarioRunner::frame() {
    if (!watchFailure_.empty()) return false;
    services_->clock.frameShown();
    services_->audio.update();
    stage_->tick();
    ++frames_;
    if (options_.watch) watchFailure_ = options_.watch(*stage_);
    return watchFailure_.empty();
}

void ScenarioRunner::deliver() {
    // A command such as `expect disk` may come here before launch, when there is no mailbox to
    // drain.
    if (!services_) return;
    services_->audio.update();
    services_->mailbox.drain();
}

// Finds where a finger would touch a clip. It refuses a missing clip, one with empty bounds, and
// one whose centre is off the screen, since a touch there could not stand for a player's. `clip`
// is written only on success, while `at` may already be set when the off-screen message is
// returned.
std::string ScenarioRunner::centreOf(const std::string& path, rt::Point& at, rt::Clip** clip) {
    Found f = resolvePath(stage_->root(), path);
    if (!f.clip) return "no clip at " + path + ": " + f.why;
    rt::Rect b = f.clip->bounds();
    if (b.empty()) return path + " has no area on the screen (bounds " + where({b.x, b.y}) + " size " +
                          fmt(b.w) + " x " + fmt(b.h) + ")";
    at = b.centre();
    if (!onScreen(at)) return "the centre of " + path + " lies off the screen at " + where(at);
    if (clip) *clip = f.clip;
    return "";
}

std::string ScenarioRunner::tap(const std::string& path) {
    if (fingerDown_)
        return "the finger pressed at line " + std::to_string(pressLine_) + " is still down (release it first)";
    rt::Point at;
    if (auto e = centreOf(path, at); !e.empty()) return e;
    // Down and up come at the same point with no frame and no mailbox delivery between them. The
    // touch is over on return, so fingerDown_ stays false.
    stage_->pointerDown(0, at);
    stage_->pointerUp(0, at);
    return "";
}

// Taps the view arrows (game.leftBtn / game.rightBtn) until `direction` says 0; it says
// -1 for the left arrow and +1 for the right one. A tap that changes nothing (an arrow
// hidden for a moment) is followed by one displayed frame.
std::string ScenarioRunner::stepViews(const std::string& what, const std::function<int()>& direction) {
    for (int tries = 0; tries < kViewTries; ++tries) {
        // Asked afresh before each tap, because the tap before may have changed the view. A first
        // answer of 0 means that nothing is tapped.
        int dir = direction();
        if (dir == 0) return "";
        std::string arrow = dir < 0 ? "game.leftBtn" : "game.rightBtn";
        Found f = resolvePath(stage_->root(), arrow);
        // "?" stands for a view that cannot be read; it equals itself, so such a try counts as
        // unchanged and a frame is shown.
        auto view = [&] {
            Found g = resolvePath(stage_->root(), "game");
            auto v = g.clip ? g.clip->inspect("stflag") : std::nullopt;
            return v.value_or("?");
        };
        std::string before = view();
        if (f.clip && shownOnScreen(*f.clip)) {
            if (auto e = tap(arrow); !e.empty()) return e;
            deliver();
        }
        // The answer of frame() is not needed here: a watch failure stays in watchFailure_, and
        // execute reports it in place of this method's result.
        if (view() == before) frame();
    }
    return what + " not reached after " + std::to_string(kViewTries) + " taps on the view arrows";
}

// Takes either `until PATH frame N` or `until root POSITION`, both with an optional limit. The
// numbers are dereferenced unchecked, so the words must already be known to hold integers.
std::string ScenarioRunner::until(const Command& c) {
    const auto& w = c.words;
    bool framed = w[2] == "frame";
    // Index of the word before the limit: in `until game frame 5 within 100` that is word 4, and
    // the limit is word 5. The shorter form has it one place earlier.
    std::size_t base = framed ? 4 : 3;
    long long within = w.size() > base ? *parseInteger(w[base + 1]) : kDefaultWithin;
    std::string last;
    for (long long n = 0;; ++n) {
        if (framed) {
            // Looked up again on each pass, because a frame may create, replace or remove the
            // clip. A missing clip is therefore a reason to go on waiting, not a failure yet.
            Found f = resolvePath(stage_->root(), w[1]);
            int target = static_cast<int>(*parseInteger(w[3]));
            if (f.clip && f.clip->currentFrame() == target) return "";
            last = f.clip ? w[1] + " shows frame " + std::to_string(f.clip->currentFrame()) : "no clip at " + w[1] + ": " + f.why;
        } else {
            rt::Clip* root = stage_->root();
            int target = root->frameOf(w[2]);
            // An unknown position can't be reached by waiting, so this fails at once instead of
            // using up the frames.
            if (target == 0) return "the root has no position '" + w[2] + "'";
            if (root->currentFrame() == target) return "";
            std::string label = root->currentLabel();
            last = "the root shows frame " + std::to_string(root->currentFrame()) +
                   (label.empty() ? "" : " (" + label + ")");
        }
        // Tested after the check and before the next frame, so the condition is looked at once
        // more than frames are shown. With a limit of 2 it is checked at the start, after frame 1
        // and after frame 2; with 0 it is checked once and no frame passes.
        if (n == within) break;
        if (!frame()) return watchFailure_;
    }
    return "not reached within " + std::to_string(within) + " frames: " + last;
}

std::string ScenarioRunner::argText(const rt::ExtArg& arg) const {
    if (!arg) return "null";
    // The store key is a secret: failure messages never show it.
    std::string secret = settings_.get("store.appKey");
    // The test for an empty secret keeps an unset key from hiding arguments that are empty
    // themselves.
    if (!secret.empty() && *arg == secret) return "<store.appKey>";
    return *arg;
}

// Compares one piece of state with the words of the line, and returns "" or what was found. It
// shows no frame and delivers no work itself; execute delivers afterwards, so the check sees the
// state as the previous command left it. Numeric words must already have been checked, as they are
// dereferenced here.
std::string ScenarioRunner::expect(const Command& c) {
    const auto& w = c.words;
    const std::string& what = w[1];
    // Comes before needRun because the save can be read without a running game. It loads through
    // the backend, whereas `store` below asks the stage's open store, so the two can differ until
    // the game flushes.
    if (what == "disk") return expectValue(backend().load(appIdOf(settings_)), w[2], w[3], "the disk");
    if (auto e = needRun(); !e.empty()) return e;
    auto& sv = *services_;
    rt::Clip* root = stage_->root();

    if (what == "root") {
        int target = root->frameOf(w[2]);
        if (target == 0) return "the root has no position '" + w[2] + "'";
        if (root->currentFrame() == target) return "";
        std::string label = root->currentLabel();
        return "the root shows frame " + std::to_string(root->currentFrame()) + (label.empty() ? "" : " (" + label + ")");
    }
    if (what == "exists") {
        Found f = resolvePath(root, w[2]);
        bool want = w[3] == "true";
        // One comparison serves both wishes: it holds when the clip is there and "true" was asked,
        // or is not there and it was not.
        if ((f.clip != nullptr) == want) return "";
        return want ? "no clip at " + w[2] + ": " + f.why : w[2] + " exists (class " + f.clip->className() + ")";
    }
    if (what == "frame" || what == "visible" || what == "x" || what == "y" || what == "alpha") {
        Found f = resolvePath(root, w[2]);
        if (!f.clip) return "no clip at " + w[2] + ": " + f.why;
        rt::Clip& clip = *f.clip;
        if (what == "frame") {
            if (clip.currentFrame() == *parseInteger(w[3])) return "";
            return w[2] + " shows frame " + std::to_string(clip.currentFrame());
        }
        if (what == "visible") {
            if (clip.visible == (w[3] == "true")) return "";
            return w[2] + " is " + (clip.visible ? "visible" : "hidden");
        }
        double want = *parseNumber(w[3]);
        double got = what == "x" ? clip.x : what == "y" ? clip.y : clip.alpha;
        // Positions may differ by half a unit and alpha by 0.01, limits included: a wanted x of
        // 100 accepts 99.5 to 100.5.
        double tolerance = what == "alpha" ? 0.01 : 0.5;
        if (std::fabs(got - want) <= tolerance) return "";
        return w[2] + " has " + what + " " + fmt(got);
    }
    if (what == "store") return expectValue(stage_->openStore(sv.system.appId()).contents(), w[2], w[3], "the live store");
    if (what == "items") {
        Found g = resolvePath(root, "game");
        if (!g.clip) return "no clip at game: " + g.why;
        auto list = g.clip->inspect("itemMcList");
        if (!list) return "game (class " + g.clip->className() + ") does not tell its itemMcList";
        std::vector<std::string> got;
        std::istringstream in(*list);
        for (std::string s; in >> s;) got.push_back(s);
        std::vector<std::string> want(w.begin() + 2, w.end());
        // A lone "none" asks for an empty inventory. The comparison after it takes order and
        // repeats into account, so "a b" does not match "b a".
        if (want == std::vector<std::string>{"none"}) want.clear();
        if (got == want) return "";
        return "the inventory holds " + (got.empty() ? std::string("nothing") : *list);
    }
    if (what == "played" || what == "not-played") {
        int n = sv.audio.playCount(w[2]);
        std::string found = w[2] + " played " + std::to_string(n) + " time" + (n == 1 ? "" : "s");
        if (what == "not-played") return n == 0 ? "" : found;
        // With a count the number must match exactly, so "2" fails after three plays; without one,
        // a single play is enough.
        if (w.size() == 4) return n == *parseInteger(w[3]) ? "" : found;
        if (n > 0) return "";
        std::string all;
        for (const auto& e : sv.audio.effects()) all += (all.empty() ? "" : " ") + e;
        return w[2] + " not played (played: " + (all.empty() ? "none" : all) + ")";
    }
    if (what == "called" || what == "not-called" || what == "calls") {
        const auto& calls = sv.extensions.calls();
        // Arguments are written through argText, so a value equal to the store key is masked in
        // the messages built from this.
        auto describe = [&](const headless::RecordingExtensions::Call& call) {
            std::string s = call.op + "(";
            for (std::size_t i = 0; i < call.args.size(); ++i) s += (i ? ", " : "") + argText(call.args[i]);
            return s + ")";
        };
        std::string all;
        for (const auto& call : calls) all += (all.empty() ? "" : " ") + describe(call);
        if (all.empty()) all = "none";
        if (what == "calls") {
            // The whole sequence of operation names must match in order and length, arguments
            // aside. With no names given, it holds when no call was recorded.
            std::vector<std::string> want(w.begin() + 2, w.end()), got;
            for (const auto& call : calls) got.push_back(call.op);
            return got == want ? "" : "the calls were: " + all;
        }
        bool withArgs = w.size() > 3;
        // Word 3 only separates the name from the arguments and is skipped. A line that ends right
        // after it has withArgs true and an empty list, so it asks for a call with no arguments,
        // while a line without it accepts whatever arguments there were.
        std::vector<std::string> want(withArgs ? w.begin() + 4 : w.end(), w.end());
        bool found = false;
        for (const auto& call : calls) {
            if (call.op != w[2]) continue;
            if (!withArgs) {
                found = true;
                break;
            }
            if (call.args.size() != want.size()) continue;
            bool same = true;
            for (std::size_t i = 0; i < want.size() && same; ++i) {
                // "*" accepts any argument, a null one included. "null" asks for an argument
                // without a value, so it does not match the text "null".
                if (want[i] == "*") continue;
                if (want[i] == "null") same = !call.args[i].has_value();
                else same = call.args[i].has_value() && *call.args[i] == want[i];
            }
            if (same) {
                found = true;
                break;
            }
        }
        // Both forms share the search above and differ just in which outcome is the failure, so
        // "*" and "null" work the same way in `not-called`.
        if (what == "not-called") return found ? w[2] + " was called (calls: " + all + ")" : "";
        return found ? "" : "no such call (calls: " + all + ")";
    }
    if (what == "opened") {
        // Without a word the prefix is empty and fits any address, so the line then asks that
        // something was opened at all.
        std::string prefix = w.size() > 2 ? w[2] : "";
        for (const auto& url : sv.system.opened())
            if (url.rfind(prefix, 0) == 0) return "";
        std::string all;
        for (const auto& url : sv.system.opened()) all += (all.empty() ? "" : " ") + url;
        return "opened: " + (all.empty() ? std::string("nothing") : all);
    }
    if (what == "volume") {
        if (std::fabs(sv.audio.volume() - *parseNumber(w[2])) <= 0.001) return "";
        return "the volume is " + fmt(sv.audio.volume());
    }
    if (what == "music") {
        // Whether music is loaded is asked first, so "stopped" means loaded but not playing, and
        // "off" means none is loaded.
        std::string got = !sv.audio.musicLoaded() ? "off" : sv.audio.musicPlaying() ? "playing" : "stopped";
        return got == w[2] ? "" : "the music is " + got;
    }
    if (what == "quit") return sv.system.quitAsked() ? "" : "the game did not ask to quit";
    return "unknown expectation '" + what + "'";
}

// Runs one command and returns "" or the failure. Verbs that make sense without a running game
// come first; those after the needRun check may use stage_ and services_ freely. Words are indexed
// and numbers dereferenced without checks, so the command must be well formed.
std::string ScenarioRunner::execute(const Command& c) {
    const auto& w = c.words;
    const std::string& verb = w[0];
    std::string result;
    // One command passed as the range [&c, &c + 1), so that it takes the same path as a row of
    // store lines.
    if (verb == "store") return store(&c, &c + 1);
    if (verb == "launch") {
        if (stage_) return "the game is already running (use relaunch)";
        return launch();
    }
    if (verb == "relaunch") {
        if (auto e = needRun(); !e.empty()) return e;
        // launch must find the old run gone: endRun carries the clock and network over and closes
        // the save, which the new run then opens again.
        endRun();
        return launch();
    }
    if (verb == "network" && !stage_) {
        network_ = w[1] == "up";  // the world before launch: the first monitor reports it
        return "";
    }
    if (verb == "expect") {
        result = expect(c);
        deliver();
        return result;
    }
    if (auto e = needRun(); !e.empty()) return e;

    if (verb == "frames") {
        // frame() in the condition ends the loop early once the watch has found something.
        for (long long n = *parseInteger(w[1]); n > 0 && frame(); --n) {
        }
    } else if (verb == "until") {
        result = until(c);
    } else if (verb == "tap") {
        result = tap(w[1]);
    } else if (verb == "press") {
        rt::Point at;
        // There is one finger, pointer 0, so a second press is refused. The line of the first is
        // remembered to name it in this message.
        if (fingerDown_) result = "the finger pressed at line " + std::to_string(pressLine_) + " is still down";
        else if (result = centreOf(w[1], at); result.empty()) {
            stage_->pointerDown(0, at);
            fingerDown_ = true;
            pressLine_ = c.line;
        }
    } else if (verb == "move") {
        rt::Point at;
        if (!fingerDown_) result = "no finger is down (press first)";
        else if (result = centreOf(w[1], at); result.empty()) stage_->pointerMove(0, at);
    } else if (verb == "release") {
        rt::Point at;
        // The target is resolved before the finger is touched, so a release that fails here leaves
        // a pressed finger down.
        if (result = centreOf(w[1], at); result.empty()) {
            // With no finger down, the touch starts off the screen and slides in, so the target
            // gets a move and an up without having been pressed.
            if (!fingerDown_) stage_->pointerDown(0, kOffScreen);
            stage_->pointerMove(0, at);
            stage_->pointerUp(0, at);
            fingerDown_ = false;
        }
    } else if (verb == "drag") {
        rt::Point from, to;
        if (fingerDown_) result = "the finger pressed at line " + std::to_string(pressLine_) + " is still down";
        else if (result = centreOf(w[1], from); result.empty()) {
            // Both ends are resolved before the press, so a bad target does not leave a finger
            // down halfway through a drag.
            if (result = centreOf(w[2], to); result.empty()) {
                stage_->pointerDown(0, from);
                stage_->pointerMove(0, to);
                deliver();
                // One frame passes while the finger is held at the target, so the game can react
                // to the drag before the drop. The drop uses the point computed before that frame,
                // even if the target has moved since.
                frame();
                stage_->pointerUp(0, to);
            }
        }
    } else if (verb == "swipe") {
        int dx = w[1] == "left" ? -1 : w[1] == "right" ? 1 : 0;
        int dy = w[1] == "up" ? -1 : w[1] == "down" ? 1 : 0;
        stage_->swipe(dx, dy, kScreenCentre);
    } else if (verb == "view") {
        long long want = *parseInteger(w[1]);
        result = stepViews("view " + w[1], [&] {
            Found g = resolvePath(stage_->root(), "game");
            auto v = g.clip ? g.clip->inspect("stflag") : std::nullopt;
            auto n = v ? parseInteger(*v) : std::nullopt;
            // A view number that cannot be read answers 0, which stops the stepping; the check
            // below then names the cause. With stflag 1 and view 3 wanted, it answers 1, the right
            // arrow, until 3 is read.
            return !n || *n == want ? 0 : (*n < want ? 1 : -1);
        });
        if (result.empty()) {
            // stepViews also ends without a failure when there was nothing to read, so the view is
            // read again to tell success from a missing clip or value.
            Found g = resolvePath(stage_->root(), "game");
            auto v = g.clip ? g.clip->inspect("stflag") : std::nullopt;
            if (!g.clip) result = "no clip at game: " + g.why;
            else if (!v) result = "game (class " + g.clip->className() + ") does not tell its stflag";
            else if (parseInteger(*v) != want) result = "game's stflag is " + *v;
        }
    } else if (verb == "show") {
        Found f = resolvePath(stage_->root(), w[1]);
        if (!f.clip) return "no clip at " + w[1] + ": " + f.why;
        result = stepViews("the centre of " + w[1] + " on the screen", [&] {
            Found g = resolvePath(stage_->root(), w[1]);
            if (!g.clip) return 0;
            rt::Point p = g.clip->bounds().centre();
            // The arrows are chosen by x alone. A centre too high or too low answers 0 here and is
            // caught by the onScreen check below.
            return p.x < 0 ? -1 : p.x >= rt::kScreenWidth ? 1 : 0;
        });
        if (result.empty()) {
            Found g = resolvePath(stage_->root(), w[1]);
            if (!g.clip) result = "no clip at " + w[1] + ": " + g.why;
            else if (!onScreen(g.clip->bounds().centre()))
                result = "the centre of " + w[1] + " lies off the screen at " + where(g.clip->bounds().centre());
        }
    } else if (verb == "key") {
        // Quitting is the fallback for when raiseApp answers false to the back key.
        if (!stage_->raiseApp(rt::AppEventType::BackKey)) services_->system.quit();
    } else if (verb == "deactivate") {
        stage_->raiseApp(rt::AppEventType::Deactivate);
    } else if (verb == "activate") {
        stage_->raiseApp(rt::AppEventType::Activate);
    } else if (verb == "network") {
        services_->network.set(w[1] == "up");
    } else if (verb == "status") {
        const char* ext = w[1] == "ad" ? kAdExtension : w[1] == "store" ? kStoreExtension : kAnalyticsExtension;
        services_->extensions.report(ext, w[2], w[3]);
    } else if (verb == "clock") {
        // Drops the first character of the word and reads the rest: "+500" advances the clock by
        // 500. No frame is shown, so the game meets the new time at its next one.
        services_->clock.advance(*parseInteger(w[1].substr(1)));
    } else if (verb == "mark") {
        services_->audio.mark();
        services_->extensions.mark();
        services_->system.mark();
    } else {
        result = "unknown command '" + verb + "'";
    }
    deliver();
    // What the watch found goes before the command's own result, because frames shown inside a
    // drag or a view step do not report it themselves. It is not cleared, so later commands that
    // get this far fail with it too.
    if (!watchFailure_.empty()) return watchFailure_;
    return result;
}

// The range must not be empty of meaning: each command needs a key in word 1 and text in word 2
// that parses as a value, as the result is dereferenced.
std::string ScenarioRunner::store(const Command* first, const Command* last) {
    if (stage_) return "store sets the save before launch; the game is already running";
    auto& disk = backend();
    std::string appId = appIdOf(settings_);
    rt::StoreMap map = disk.load(appId);
    // The lines are laid over what the save already holds, so keys not named keep their values.
    // When a key is named twice, the later line wins.
    for (const Command* c = first; c != last; ++c) map[c->words[1]] = *rt::valueFromText(c->words[2]);
    if (!disk.save(appId, map)) return "the save directory " + options_.saveDir.string() + " cannot be written";
    return "";
}

// Stops at the first failure and ends the run either way, so the save is closed on return.
Outcome ScenarioRunner::run(const Script& script) {
    Outcome out;
    const auto& commands = script.commands;
    for (std::size_t i = 0; i < commands.size();) {
        // A run of store lines is one save: a save per line would rewrite the whole
        // store and wait for the disk each time.
        std::size_t next = i + 1;
        std::string e;
        if (commands[i].words[0] == "store") {
            while (next < commands.size() && commands[next].words[0] == "store") ++next;
            // The end is reached by pointer arithmetic because `next` may equal commands.size(),
            // where there is no element to index. If the save fails, the first line of the row is
            // the one reported.
            e = store(&commands[i], &commands[0] + next);
        } else {
            e = execute(commands[i]);
        }
        if (!e.empty()) {
            const Command& c = commands[i];
            out.passed = false;
            out.line = c.line;
            out.command = c.text;
            out.message = e;
            break;
        }
        i = next;
    }
    out.frames = frames_;
    endRun();
    return out;
}

// --- files ------------------------------------------------------------------------

fs::path freshTempDir(std::string_view prefix) {
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    // mkdtemp writes the chosen name over the six X's, so the pattern has to be a string of our
    // own that can be changed. /tmp is used when the system names no temporary folder.
    std::string pattern = ((ec ? fs::path("/tmp") : tmp) / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

int runScenarioFiles(const rt::Registry& registry, const rt::Settings& settings,
                     const std::vector<std::string>& files, const std::optional<fs::path>& saveDir,
                     bool echoLog, const std::function<Watch()>& makeWatch) {
    int passed = 0, failed = 0;
    // Written whole, not through %s: a NUL in a quoted line must not end the message.
    auto emit = [](const std::string& text) {
        // Flushed at once, so a file's result can be seen while the next one is still running.
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    };
    for (const std::string& file : files) {
        auto fail = [&](int line, const std::string& what) {
            ++failed;
            emit("FAIL " + excerpt(file) + ":" + std::to_string(line) + ": " + what + "\n");
        };
        // Opened without blocking and checked on the descriptor: a FIFO or a device is
        // refused at once, and a file past the limit is never read into memory.
        FileText read = readRegularFile(file, kMaxScenarioBytes);
        if (!read.error.empty()) {
            std::error_code ec;
            // The reading has already failed; the status is fetched just to choose the message.
            // The error_code form is used so that a path that cannot be examined does not throw.
            fs::file_status status = fs::status(file, ec);
            if (read.missing || !fs::exists(status)) fail(0, "cannot read the file");
            else if (fs::is_directory(status)) fail(0, "not a scenario: a directory");
            else if (!fs::is_regular_file(status)) fail(0, "not a scenario: not a regular file");
            else fail(0, "not a scenario: " + read.error);
            continue;
        }
        Parsed parsed = parseScenario(read.text);
        if (parsed.error) {
            fail(parsed.error->line, parsed.error->message);
            continue;
        }
        if (parsed.script.commands.empty()) {
            fail(0, "not a scenario: it holds no command");
            continue;
        }
        // A given folder is used by the files in turn and kept, so saves from one are there for
        // the next. A temporary one belongs to a single file and is removed below.
        fs::path dir = saveDir ? *saveDir : freshTempDir("hollowmere-scenario");
        if (dir.empty()) {
            fail(0, "cannot make a temporary save directory");
            continue;
        }
        Outcome out;
        {
            // The inner block destroys the runner, and with it the open save, before the folder is
            // removed.
            ScenarioRunner runner(registry, settings,
                                  Options{dir, "rootmc", echoLog, makeWatch ? makeWatch() : Watch{}});
            out = runner.run(parsed.script);
        }
        if (!saveDir) {
            std::error_code ec;
            // A failed removal is ignored: it does not change the scenario's result.
            fs::remove_all(dir, ec);
        }
        if (out.passed) {
            ++passed;
            emit("PASS " + excerpt(file) + " (" + std::to_string(parsed.script.commands.size()) + " commands, " +
                 std::to_string(out.frames) + " frames)\n");
        } else {
            // A message may quote the line again (a path, a word): it is cut, too.
            fail(out.line, excerpt(out.command) + "\n    found: " + excerpt(out.message, 5 * kQuoteLimit));
        }
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // Having passed nothing counts as failure, so an empty list of files returns 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}

}  // namespace platform::runner
