#pragma once
// The platform without a window, a sound device or a network: every service records
// what the game asked of it, and the scenario runner decides what the world reports.
//
// Index
//   VirtualClock         time moves only by displayed frames and `advance`
//   RecordingAudio       effects, music and volume as the game set them
//   RecordingExtensions  extension calls with their arguments; statuses injected
//   SimulatedNetwork     monitors report what the script says the network is
//   HeadlessSystem       quit and opened addresses recorded
//   HeadlessServices     one set of all of them, for one run of the game

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system_base.h"
#include "runtime/services.h"

namespace platform::headless {

/// Time of a headless run: starts at a fixed moment and moves on by one frame's time
/// per displayed frame (1000 / frame rate milliseconds, without drift) and by `advance`.
class VirtualClock : public rt::Clock {
public:
    /// 2026-01-01 00:00:00 UTC: every run starts here, so runs repeat exactly.
    static constexpr std::int64_t kEpochMs = 1767225600000;

    explicit VirtualClock(int frameRate, std::int64_t startMs = kEpochMs)
        : frameRate_(frameRate > 0 ? frameRate : rt::kDefaultFrameRate), startMs_(startMs) {}
    std::int64_t nowMs() override { return startMs_ + extraMs_ + frames_ * 1000 / frameRate_; }
    void frameShown() { ++frames_; }
    void advance(std::int64_t ms) { extraMs_ += ms; }

private:
    int frameRate_;
    std::int64_t startMs_;
    std::int64_t frames_{0};
    std::int64_t extraMs_{0};
};

/// Records instead of playing. The music has a length on the virtual clock, so a
/// playback of n loops completes after n lengths, as a real one would.
class RecordingAudio : public rt::Audio {
public:
    /// The length of one pass of the recorded music.
    static constexpr std::int64_t kMusicLengthMs = 60000;

    RecordingAudio(rt::Clock& clock, rt::Mailbox& mailbox) : clock_(clock), mailbox_(mailbox) {}

    void playEffect(const std::string& name) override { effects_.push_back(name); }
    bool loadMusic(const std::string& file) override;
    void unloadMusic() override;
    void playMusic(int loops) override;
    void stopMusic() override;
    [[nodiscard]] bool musicLoaded() const override { return loaded_; }
    [[nodiscard]] bool musicPlaying() const override { return playing_; }
    void onMusicComplete(std::function<void()> handler) override { onComplete_ = std::move(handler); }
    void setVolume(float volume) override;
    [[nodiscard]] float volume() const override { return volume_; }
    void setAmbientMode() override { ambient_ = true; }

    /// Posts the completion of a playback whose time is up; called between frames.
    void update();
    /// Effects played since the last mark, in order.
    [[nodiscard]] const std::vector<std::string>& effects() const { return effects_; }
    [[nodiscard]] int playCount(const std::string& name) const;
    void mark() { effects_.clear(); }
    [[nodiscard]] const std::string& musicFile() const { return file_; }
    [[nodiscard]] bool ambient() const { return ambient_; }
    /// How many playbacks were started in this run.
    [[nodiscard]] int playbacksStarted() const { return started_; }

private:
    rt::Clock& clock_;
    rt::Mailbox& mailbox_;
    std::vector<std::string> effects_;
    std::string file_;
    bool loaded_{false};
    bool playing_{false};
    bool ambient_{false};
    float volume_{1};
    std::int64_t endsAt_{0};
    std::uint64_t playback_{0};  // bumped by every start and stop, so a stale end is ignored
    int started_{0};
    std::function<void()> onComplete_;
};

class RecordingExtensions : public rt::Extensions {
public:
    struct Call {
        std::string extension;
        std::string op;
        std::vector<rt::ExtArg> args;
    };

    explicit RecordingExtensions(rt::Mailbox& mailbox) : mailbox_(mailbox) {}

    std::string call(const std::string& extension, const std::string& op,
                     const std::vector<rt::ExtArg>& args) override;
    void addStatusListener(const std::string& extension, StatusHandler handler) override;

    /// Posts a status of that extension to its listeners.
    void report(const std::string& extension, const std::string& code, const std::string& level);
    /// Calls since the last mark, in order.
    [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
    void mark() { calls_.clear(); }
    /// How many status listeners that extension has.
    [[nodiscard]] int listenerCount(const std::string& extension) const;

private:
    rt::Mailbox& mailbox_;
    std::vector<Call> calls_;
    std::vector<std::pair<std::string, StatusHandler>> listeners_;
};

class SimulatedNetwork : public rt::Network {
public:
    /// `state`: what the network is (none: not said yet, and no monitor reports).
    SimulatedNetwork(rt::Mailbox& mailbox, std::optional<bool> state)
        : mailbox_(mailbox), state_(state) {}

    std::shared_ptr<rt::NetworkMonitor> startMonitor(const std::string& url) override;
    /// The network comes up or goes down: every monitor whose answer changes reports.
    void set(bool available);
    [[nodiscard]] std::optional<bool> state() const { return state_; }
    [[nodiscard]] const std::vector<std::string>& probed() const { return probed_; }

private:
    class Monitor;
    void settle(const std::shared_ptr<Monitor>& monitor);

    rt::Mailbox& mailbox_;
    std::optional<bool> state_;
    std::vector<std::shared_ptr<Monitor>> monitors_;
    std::vector<std::string> probed_;
};

class HeadlessSystem : public SystemBase {
public:
    using SystemBase::SystemBase;
    /// Records the address; only http and https addresses are accepted.
    bool openUrl(const std::string& url) override;
    /// Addresses accepted since the last mark.
    [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }
    [[nodiscard]] const std::vector<std::string>& refused() const { return refused_; }
    void mark() {
        opened_.clear();
        refused_.clear();
    }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
};

/// Debug lines, kept for inspection and written to stderr when `echo` is set.
class RecordingLogger : public rt::Logger {
public:
    explicit RecordingLogger(bool echo) : echo_(echo) {}
    void debug(const std::string& line) override;
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

private:
    bool echo_;
    std::vector<std::string> lines_;
};

/// A save kept in memory: what each store last saved, and how many saves there were.
struct MemoryStore : rt::StoreBackend {
    std::map<std::string, rt::StoreMap> saved;
    int saves{0};
    rt::StoreMap load(const std::string& name) override { return saved[name]; }
    bool save(const std::string& name, const rt::StoreMap& contents) override {
        saved[name] = contents;
        ++saves;
        return true;
    }
};

/// Everything one headless run of the game uses. The store backend and settings are
/// the caller's: they outlive a run (a relaunch keeps the same save).
struct HeadlessServices {
    HeadlessServices(const rt::Settings& settings, rt::StoreBackend& storage, std::int64_t startMs,
                     std::optional<bool> network, bool echoLog);

    rt::Mailbox mailbox;
    VirtualClock clock;
    RecordingAudio audio;
    RecordingExtensions extensions;
    SimulatedNetwork network;
    HeadlessSystem system;
    RecordingLogger log;

    [[nodiscard]] rt::Services services();

private:
    const rt::Settings& settings_;
    rt::StoreBackend& storage_;
};

}  // namespace platform::headless
