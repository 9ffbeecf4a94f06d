#pragma once
// A small in-memory platform for the shell's unit tests: every service records what
// the game asked of it, the clock moves only when a test moves it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/game_classes.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace shell_test {

struct FakeClock : rt::Clock {
    std::int64_t now{1767225600000};
    std::int64_t nowMs() override { return now; }
};

struct FakeAudio : rt::Audio {
    std::vector<std::string> effects;
    bool loaded{false}, playing{false}, ambient{false};
    int playCount{0};  // playbacks started
    int lastLoops{0};
    float vol{1};
    std::function<void()> onComplete;

    void playEffect(const std::string& name) override { effects.push_back(name); }
    bool loadMusic(const std::string&) override { return loaded = true; }
    void unloadMusic() override { loaded = playing = false; }
    void playMusic(int loops) override {
        if (!loaded) return;
        playing = true;
        ++playCount;
        lastLoops = loops;
    }
    void stopMusic() override { playing = false; }
    bool musicLoaded() const override { return loaded; }
    bool musicPlaying() const override { return playing; }
    void onMusicComplete(std::function<void()> h) override { onComplete = std::move(h); }
    void setVolume(float v) override { vol = v; }
    float volume() const override { return vol; }
    void setAmbientMode() override { ambient = true; }

    int count(const std::string& name) const {
        int n = 0;
        for (auto& e : effects) n += e == name;
        return n;
    }
};

struct MemoryBackend : rt::StoreBackend {
    std::map<std::string, rt::StoreMap> disk;
    int saves{0};
    rt::StoreMap load(const std::string& name) override { return disk[name]; }
    bool save(const std::string& name, const rt::StoreMap& m) override {
        disk[name] = m;
        ++saves;
        return true;
    }
};

struct FakeExtensions : rt::Extensions {
    struct Call {
        std::string extension, op;
        std::vector<rt::ExtArg> args;
    };
    std::vector<Call> calls;
    std::multimap<std::string, StatusHandler> listeners;

    std::string call(const std::string& ext, const std::string& op,
                     const std::vector<rt::ExtArg>& args) override {
        calls.push_back({ext, op, args});
        return "r:" + op;
    }
    void addStatusListener(const std::string& ext, StatusHandler h) override {
        listeners.emplace(ext, std::move(h));
    }
    void report(const std::string& ext, const std::string& code, const std::string& level = "lv") {
        auto [a, b] = listeners.equal_range(ext);
        for (auto it = a; it != b; ++it) it->second(code, level);
    }
    std::vector<std::string> ops() const {
        std::vector<std::string> v;
        for (auto& c : calls) v.push_back(c.op);
        return v;
    }
};

struct FakeSystem : rt::System {
    std::string maker{"Android"};
    std::vector<std::string> opened;
    bool quitAsked{false};
    std::string appId() const override { return "test.hollowmere"; }
    std::string deviceMaker() const override { return maker; }
    void quit() override { quitAsked = true; }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool hasWebView() const override { return false; }
};

struct FakeLog : rt::Logger {
    std::vector<std::string> lines;
    void debug(const std::string& line) override { lines.push_back(line); }
};

struct FakeNetwork : rt::Network {
    struct Monitor : rt::NetworkMonitor {
        bool available() const override { return true; }
        void onStatus(std::function<void()>) override {}
    };
    std::shared_ptr<rt::NetworkMonitor> startMonitor(const std::string&) override {
        return std::make_shared<Monitor>();
    }
};

inline rt::Settings testSettings() {
    rt::Settings s;
    s.set("ad.appId", "1234567890");
    s.set("ad.splashId", "1000000000001");
    s.set("ad.bannerId", "1000000000002");
    s.set("ad.interstitialId", "1000000000003");
    s.set("ad.videoId", "1000000000004");
    s.set("store.appId", "7654321");
    s.set("store.appKey", "0123456789abcdef0123456789abcdef");
    s.set("link.review.ios", "https://apps.example.com/jp/app/id1?mt=8&action=write-review");
    s.set("link.review.android", "https://play.example.com/store/apps/details?id=test.hollowmere");
    s.set("link.store", "https://store.example.com/app/hollowmere");
    s.set("link.crosspromo.ios", "https://maker.example.com/ad/ios/Hollowmere2/cm1.html");
    s.set("link.crosspromo.android", "https://maker.example.com/ad/android/Hollowmere2/cm1.html");
    return s;
}

/// The game's classes, with blank stand-ins for any screen another part of the game
/// has not registered yet (stage hosts, menu, hint panels, album).
inline const rt::Registry& gameRegistry() {
    static const rt::Registry registry = [] {
        rt::Registry r;
        game::registerClasses(r);
        auto blank = [&r](const std::string& cls) {
            if (r.find(cls)) return;
            rt::ClipDef d;
            d.name = cls;
            r.add(std::move(d));
        };
        char buf[16];
        for (int n = 1; n <= 25; ++n) {
            std::snprintf(buf, sizeof buf, "st%02dhostmc", n);
            blank(buf);
            std::snprintf(buf, sizeof buf, "hint%02dmc", n);
            blank(buf);
        }
        blank("memc");
        blank("albummc");
        return r;
    }();
    return registry;
}

/// One run of the game on the fakes. The fakes outlive runs, as a device does.
struct Device {
    FakeClock clock;
    FakeAudio audio;
    MemoryBackend storage;
    FakeExtensions extensions;
    FakeNetwork network;
    FakeSystem system;
    FakeLog log;
    rt::Settings settings{testSettings()};
    rt::Mailbox mailbox;
    std::unique_ptr<rt::Stage> stage;
    /// Where the save lives; the in-memory one unless a test gives another.
    rt::StoreBackend* backend{&storage};

    rt::Services services() {
        rt::Services s;
        s.clock = &clock;
        s.audio = &audio;
        s.storage = backend;
        s.extensions = &extensions;
        s.network = &network;
        s.system = &system;
        s.log = &log;
        s.settings = &settings;
        s.mailbox = &mailbox;
        return s;
    }

    /// A stage with no root yet.
    rt::Stage& bare() {
        stage.reset();
        stage = std::make_unique<rt::Stage>(gameRegistry(), services());
        return *stage;
    }
    /// A stage whose root shows the splash.
    rt::Stage& launch() {
        bare().setRoot("rootmc");
        return *stage;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.now += 33;
            stage->tick();
        }
    }
    rt::Clip& root() { return *stage->root(); }
    /// Launch and wait out the splash and the start-up, up to the title.
    rt::Stage& toTitle() {
        launch();
        for (int i = 0; i < 400 && root().currentLabel() != "home"; ++i) tick();
        return *stage;
    }
    rt::Store& save() { return stage->openStore(system.appId()); }
};

}  // namespace shell_test
