#pragma once
// The platform services the game runs on. The runtime only declares them; platform/
// holds the desktop (SDL2, SQLite, libcurl) and headless implementations, and main
// wires one set in.
//
// Threading: the game has one thread. A service that learns something in the
// background (a network probe, the end of the music, a status of a native extension)
// posts it to the Mailbox, and the Stage delivers it between two displayed frames.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {

/// Work handed from any thread to the game thread, run between frames in posting order.
class Mailbox {
public:
    void post(std::function<void()> job);
    /// Runs everything posted so far (and what that posts in turn) on the calling thread.
    void drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
};

/// Milliseconds since 1 January 1970.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() = 0;
};

/// Effects by name, one music stream, one global volume over everything.
class Audio {
public:
    virtual ~Audio() = default;
    /// Plays the effect once from a new instance; instances overlap freely.
    virtual void playEffect(const std::string& name) = 0;
    /// Loads the music file (a name in the program's directory); false if it cannot.
    virtual bool loadMusic(const std::string& file) = 0;
    /// Stops and releases the music.
    virtual void unloadMusic() = 0;
    /// Starts the loaded music from its beginning, `loops` times in a row; a playback
    /// already running is replaced, so exactly one runs. Nothing loaded: nothing plays.
    virtual void playMusic(int loops) = 0;
    virtual void stopMusic() = 0;
    [[nodiscard]] virtual bool musicLoaded() const = 0;
    [[nodiscard]] virtual bool musicPlaying() const = 0;
    /// Called (through the mailbox) when a playback has played all its loops; an empty
    /// function stops listening.
    virtual void onMusicComplete(std::function<void()> handler) = 0;
    /// 0 silent .. 1 full, over music and effects alike.
    virtual void setVolume(float volume) = 0;
    [[nodiscard]] virtual float volume() const = 0;
    /// Mix with other audio of the device instead of interrupting it.
    virtual void setAmbientMode() = 0;
};

/// A value of the save store.
using Value = std::variant<bool, std::int64_t, double>;
using StoreMap = std::map<std::string, Value, std::less<>>;

/// Where save stores live between runs.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    /// The contents last saved under the name; empty when there are none. A store that
    /// cannot be read is the backend's to deal with (keep it aside, say so).
    virtual StoreMap load(const std::string& name) = 0;
    /// Writes the whole map at once, all or nothing.
    virtual bool save(const std::string& name, const StoreMap& contents) = 0;
};

/// An argument of a native extension call: text, or the null argument.
using ExtArg = std::optional<std::string>;

/// Native extensions, called by extension identifier and operation name.
class Extensions {
public:
    virtual ~Extensions() = default;
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;
    virtual std::string call(const std::string& extension, const std::string& op,
                             const std::vector<ExtArg>& args) = 0;
    /// Status events of that extension, delivered through the mailbox.
    virtual void addStatusListener(const std::string& extension, StatusHandler handler) = 0;
};

/// Watches whether one web address can be reached.
class NetworkMonitor {
public:
    virtual ~NetworkMonitor() = default;
    [[nodiscard]] virtual bool available() const = 0;
    /// Called (through the mailbox) once the first probe has settled and at every change.
    virtual void onStatus(std::function<void()> handler) = 0;
};

class Network {
public:
    virtual ~Network() = default;
    /// Starts probing the address in the background; the game never stops a monitor.
    virtual std::shared_ptr<NetworkMonitor> startMonitor(const std::string& url) = 0;
};

/// The application and the device around it.
class System {
public:
    virtual ~System() = default;
    [[nodiscard]] virtual std::string appId() const = 0;
    /// The device maker's text; one that contains "iOS" counts as iOS.
    [[nodiscard]] virtual std::string deviceMaker() const = 0;
    virtual void quit() = 0;
    /// Hands a web address to the system browser; false if it was refused.
    virtual bool openUrl(const std::string& url) = 0;
    /// Whether an embedded web view exists on this platform.
    [[nodiscard]] virtual bool hasWebView() const = 0;
};

/// Debug output (the service bridges' lines).
class Logger {
public:
    virtual ~Logger() = default;
    virtual void debug(const std::string& line) = 0;
};

/// The settings file: `key = value` lines, `#` comments.
class Settings {
public:
    /// Parses settings text; later lines override earlier ones. Returns the line numbers
    /// that could not be read, which the caller reports.
    std::vector<int> parse(const std::string& text);
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    [[nodiscard]] std::string get(const std::string& key, const std::string& fallback = "") const;
    [[nodiscard]] int getInt(const std::string& key, int fallback) const;
    [[nodiscard]] bool has(const std::string& key) const { return values_.count(key) != 0; }

private:
    std::map<std::string, std::string> values_;
};

/// Everything a run of the game uses of its platform.
struct Services {
    Clock* clock{nullptr};
    Audio* audio{nullptr};
    StoreBackend* storage{nullptr};
    Extensions* extensions{nullptr};
    Network* network{nullptr};
    System* system{nullptr};
    Logger* log{nullptr};
    const Settings* settings{nullptr};
    Mailbox* mailbox{nullptr};
};

/// The frame rate of the whole game when no setting gives one.
inline constexpr int kDefaultFrameRate = 30;

}  // namespace rt
