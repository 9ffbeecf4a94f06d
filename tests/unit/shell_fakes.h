#pragma once
// The shell's unit tests run the game on the headless platform's services: every service
// records what the game asked of it, the clock moves only when a test moves it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/game_classes.h"
#include "platform/headless/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace shell_test {

// Keeps the completion handler, so a test can deliver an end late (the headless audio
// drops a stale end itself), and the loops of the last playback.
struct MusicAudio : platform::headless::RecordingAudio {
    using RecordingAudio::RecordingAudio;
    int lastLoops{0};
    std::function<void()> onComplete;
    void playMusic(int loops) override {
        RecordingAudio::playMusic(loops);
        if (musicPlaying()) lastLoops = loops;
    }
    void onMusicComplete(std::function<void()> h) override {
        onComplete = h;
        RecordingAudio::onMusicComplete(std::move(h));
    }
};

using MemoryBackend = platform::headless::MemoryStore;

// Answers each call with "r:" and its operation, so a test sees the answer passed on.
struct AnsweringExtensions : platform::headless::RecordingExtensions {
    using RecordingExtensions::RecordingExtensions;
    std::string call(const std::string& ext, const std::string& op,
                     const std::vector<rt::ExtArg>& args) override {
        RecordingExtensions::call(ext, op, args);
        return "r:" + op;
    }
};

/// The operations called since the last mark, in order.
inline std::vector<std::string> ops(const platform::headless::RecordingExtensions& extensions) {
    std::vector<std::string> v;
    for (const auto& c : extensions.calls()) v.push_back(c.op);
    return v;
}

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
    /// `maker`: who made the device, as the system reports it.
    explicit Device(const std::string& maker = "Android") : system("test.hollowmere", maker) {}

    rt::Mailbox mailbox;
    platform::headless::VirtualClock clock{rt::kDefaultFrameRate};
    MusicAudio audio{clock, mailbox};
    MemoryBackend storage;
    AnsweringExtensions extensions{mailbox};
    platform::headless::SimulatedNetwork network{mailbox, true};
    platform::headless::HeadlessSystem system;
    platform::headless::RecordingLogger log{false};
    rt::Settings settings{testSettings()};
    std::unique_ptr<rt::Stage> stage;
    /// Where the save lives; the in-memory one unless a test gives another.
    rt::StoreBackend* backend{&storage};

    rt::Services services() {
        return {&clock, &audio, backend, &extensions, &network, &system, &log, &settings, &mailbox};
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
            clock.advance(33);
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
    /// An extension reports a status, and the game hears of it at once.
    void report(const std::string& ext, const std::string& code, const std::string& level = "lv") {
        extensions.report(ext, code, level);
        mailbox.drain();
    }
};

}  // namespace shell_test
