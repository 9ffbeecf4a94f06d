/*
 * Stands in for audio, extensions, network, system and log by writing down each request and
 * answering from plain state. What the world reports (music ending, an extension status, a network
 * change) is posted to the one mailbox the services share instead of calling the game's handlers
 * directly, so they run when the mailbox is worked off. Playback time comes from the virtual
 * clock: a piece of music ends only after the clock has moved past its end and update() is called.
 */
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>

#include "platform/settings_file.h"
#include "platform/url.h"

namespace platform::headless {

// --- audio ------------------------------------------------------------------------

bool RecordingAudio::loadMusic(const std::string& file) {
    // Also cancels the end of the former music if it is already posted, because stopMusic moves
    // playback_ on. Loading alone starts nothing.
    stopMusic();
    file_ = file;
    loaded_ = true;
    return true;
}

void RecordingAudio::unloadMusic() {
    stopMusic();
    loaded_ = false;
    file_.clear();
}

void RecordingAudio::playMusic(int loops) {
    // Counted before the loaded check, so even a call without music makes an end still waiting in
    // the mailbox stale.
    ++playback_;
    playing_ = false;
    if (!loaded_) return;
    playing_ = true;
    ++started_;
    // Zero or negative loops count as one pass: playMusic(0) ends 60000 ms from now, playMusic(3)
    // 180000 ms from now.
    endsAt_ = clock_.nowMs() + std::max(loops, 1) * kMusicLengthMs;
}

void RecordingAudio::stopMusic() {
    ++playback_;
    playing_ = false;
}

void RecordingAudio::setVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

int RecordingAudio::playCount(const std::string& name) const {
    return static_cast<int>(std::count(effects_.begin(), effects_.end(), name));
}

void RecordingAudio::update() {
    if (!playing_ || clock_.nowMs() < endsAt_) return;
    // Cleared before posting, so the next update() does not post the same end a second time.
    playing_ = false;
    std::uint64_t ended = playback_;
    // Like the sound device's own thread, the end is only posted here; the game hears
    // of it between frames, unless a new playback has started by then.
    mailbox_.post([this, ended] {
        // If playback 5 ends and stopMusic runs before this does, playback_ is 6 and the handler
        // stays silent.
        if (ended == playback_ && onComplete_) onComplete_();
    });
}

// --- extensions -------------------------------------------------------------------

std::string RecordingExtensions::call(const std::string& extension, const std::string& op,
                                      const std::vector<rt::ExtArg>& args) {
    calls_.push_back({extension, op, args});
    return "";
}

void RecordingExtensions::addStatusListener(const std::string& extension, StatusHandler handler) {
    listeners_.emplace_back(extension, std::move(handler));
}

void RecordingExtensions::report(const std::string& extension, const std::string& code,
                                 const std::string& level) {
    mailbox_.post([this, extension, code, level] {
        // Copied first: a listener may add listeners while it runs.
        auto listeners = listeners_;
        for (auto& [ext, handler] : listeners)
            if (ext == extension && handler) handler(code, level);
    });
}

int RecordingExtensions::listenerCount(const std::string& extension) const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                          [&](const auto& l) { return l.first == extension; }));
}

// --- network ----------------------------------------------------------------------

class SimulatedNetwork::Monitor : public rt::NetworkMonitor {
public:
    [[nodiscard]] bool available() const override { return available_; }
    void onStatus(std::function<void()> handler) override { handler_ = std::move(handler); }

    bool available_{false};
    std::optional<bool> reported_;  // what the last report (posted) said
    std::function<void()> handler_;
};

std::shared_ptr<rt::NetworkMonitor> SimulatedNetwork::startMonitor(const std::string& url) {
    auto monitor = std::make_shared<Monitor>();
    monitors_.push_back(monitor);
    probed_.push_back(url);
    // The first report goes through the mailbox, so the caller has the monitor in hand and can set
    // its handler before it arrives. With no state yet, the monitor stays silent until set().
    if (state_) settle(monitor);
    return monitor;
}

void SimulatedNetwork::set(bool available) {
    state_ = available;
    // Compared with what was last posted, not with available_, which changes only when the post
    // runs. After set(true) and set(false) in a row, available_ is still false, yet the second
    // report is needed to undo the first.
    for (auto& m : monitors_)
        if (m->reported_ != state_) settle(m);
}

void SimulatedNetwork::settle(const std::shared_ptr<Monitor>& monitor) {
    // Needs state_ to hold a value; both callers make sure of it.
    bool now = *state_;
    monitor->reported_ = now;
    // Holds the monitor by shared pointer and the state by value, so each report delivers its own
    // answer even if state_ changes first.
    mailbox_.post([monitor, now] {
        monitor->available_ = now;
        if (monitor->handler_) monitor->handler_();
    });
}

// --- system -----------------------------------------------------------------------

bool HeadlessSystem::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        refused_.push_back(url);
        std::fprintf(stderr, "hollowmere: refused to open a web address that is not http or https\n");
        return false;
    }
    opened_.push_back(url);
    return true;
}

void RecordingLogger::debug(const std::string& line) {
    lines_.push_back(line);
    if (echo_) std::fprintf(stderr, "[debug] %s\n", line.c_str());
}

// --- one run ----------------------------------------------------------------------

HeadlessServices::HeadlessServices(const rt::Settings& settings, rt::StoreBackend& storage,
                                   std::int64_t startMs, std::optional<bool> networkState, bool echoLog)
    : clock(frameRateOf(settings), startMs),
      audio(clock, mailbox),
      extensions(mailbox),
      network(mailbox, networkState),
      system(appIdOf(settings), settings.get("deviceMaker", "Desktop")),
      log(echoLog),
      settings_(settings),
      storage_(storage) {}

rt::Services HeadlessServices::services() {
    // Only pointers into this object and to the caller's settings and storage are handed out, so
    // all three must outlive whoever uses the result.
    rt::Services s;
    s.clock = &clock;
    s.audio = &audio;
    s.storage = &storage_;
    s.extensions = &extensions;
    s.network = &network;
    s.system = &system;
    s.log = &log;
    s.settings = &settings_;
    s.mailbox = &mailbox;
    return s;
}

}  // namespace platform::headless
