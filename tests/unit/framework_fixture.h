#pragma once
// A headless game for the framework's and the kinds' unit tests: recording fakes for
// every platform service, a Stage over a registry, and finger helpers by path.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/classes.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/classes.h"

namespace fwfixture {

struct Clock : rt::Clock {
    std::int64_t now{1'700'000'000'000};
    std::int64_t nowMs() override { return now; }
};

struct Audio : rt::Audio {
    std::vector<std::string> effects;
    float vol{1};
    bool loaded{false}, playing{false};
    std::function<void()> complete;
    void playEffect(const std::string& name) override { effects.push_back(name); }
    bool loadMusic(const std::string&) override { return loaded = true; }
    void unloadMusic() override { loaded = playing = false; }
    void playMusic(int) override { playing = loaded; }
    void stopMusic() override { playing = false; }
    [[nodiscard]] bool musicLoaded() const override { return loaded; }
    [[nodiscard]] bool musicPlaying() const override { return playing; }
    void onMusicComplete(std::function<void()> h) override { complete = std::move(h); }
    void setVolume(float v) override { vol = v; }
    [[nodiscard]] float volume() const override { return vol; }
    void setAmbientMode() override {}
    [[nodiscard]] int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : effects) n += e == name;
        return n;
    }
};

struct Disk : rt::StoreBackend {
    std::map<std::string, rt::StoreMap> saved;
    int flushes{0};
    rt::StoreMap load(const std::string& name) override { return saved[name]; }
    bool save(const std::string& name, const rt::StoreMap& contents) override {
        saved[name] = contents;
        ++flushes;
        return true;
    }
};

struct Extensions : rt::Extensions {
    std::vector<std::string> calls;
    std::string call(const std::string&, const std::string& op, const std::vector<rt::ExtArg>&) override {
        calls.push_back(op);
        return "";
    }
    void addStatusListener(const std::string&, StatusHandler) override {}
    [[nodiscard]] int count(const std::string& op) const {
        int n = 0;
        for (const auto& c : calls) n += c == op;
        return n;
    }
};

struct Monitor : rt::NetworkMonitor {
    bool up{false};
    std::function<void()> handler;
    [[nodiscard]] bool available() const override { return up; }
    void onStatus(std::function<void()> h) override { handler = std::move(h); }
};

struct Network : rt::Network {
    rt::Mailbox* mailbox{nullptr};
    std::vector<std::shared_ptr<Monitor>> monitors;
    std::vector<std::string> urls;
    std::shared_ptr<rt::NetworkMonitor> startMonitor(const std::string& url) override {
        urls.push_back(url);
        auto m = std::make_shared<Monitor>();
        monitors.push_back(m);
        return m;
    }
    /// Every monitor reports the new availability (between frames, through the mailbox).
    void report(bool up) {
        for (auto& m : monitors) {
            m->up = up;
            if (m->handler) mailbox->post(m->handler);
        }
    }
};

struct System : rt::System {
    [[nodiscard]] std::string appId() const override { return "test.hollowmere"; }
    [[nodiscard]] std::string deviceMaker() const override { return "Android"; }
    void quit() override {}
    bool openUrl(const std::string&) override { return true; }
    [[nodiscard]] bool hasWebView() const override { return false; }
};

struct Log : rt::Logger {
    void debug(const std::string&) override {}
};

/// A stage over a registry that the test fills; services recorded.
class Game {
public:
    explicit Game(const std::function<void(rt::Registry&)>& registerAll) {
        registerAll(registry);
        net.mailbox = &mailbox;
        rt::Services s;
        s.clock = &clock;
        s.audio = &audio;
        s.storage = &disk;
        s.extensions = &ext;
        s.network = &net;
        s.system = &sys;
        s.log = &log;
        s.settings = &settings;
        s.mailbox = &mailbox;
        stage = std::make_unique<rt::Stage>(registry, s);
    }

    rt::Store& store() { return stage->openStore(sys.appId()); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.now += 33;
            stage->tick();
        }
    }

    /// A clip by a dotted path from the root; "@cls" is the first clip of that class
    /// below the path so far, breadth-first.
    rt::Clip* at(const std::string& path) const {
        rt::Clip* c = stage->root();
        std::size_t pos = 0;
        while (c && pos <= path.size()) {
            std::size_t dot = path.find('.', pos);
            std::string part = path.substr(pos, dot == std::string::npos ? std::string::npos : dot - pos);
            if (part.empty()) break;
            if (part[0] == '@') c = firstOfClass(*c, part.substr(1));
            else c = c->child(part);
            if (dot == std::string::npos) break;
            pos = dot + 1;
        }
        return c;
    }

    static rt::Clip* firstOfClass(rt::Clip& from, const std::string& cls) {
        std::vector<rt::Clip*> queue{&from};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            for (const auto& ch : queue[i]->children()) {
                if (ch->className() == cls) return ch.get();
                queue.push_back(ch.get());
            }
        }
        return nullptr;
    }

    static rt::Point centre(const rt::Clip& c) { return c.bounds().centre(); }

    void tap(const std::string& path) {
        rt::Clip* c = at(path);
        ASSERT_TRUE(c) << "no clip at " << path;
        rt::Point p = centre(*c);
        stage->pointerDown(0, p);
        stage->pointerUp(0, p);
    }

    /// A touch that began elsewhere ends over the clip.
    void release(const std::string& path) {
        rt::Clip* c = at(path);
        ASSERT_TRUE(c) << "no clip at " << path;
        stage->pointerDown(0, {1, 1});
        stage->pointerUp(0, centre(*c));
    }

    /// Press on the clip, move its centre onto the target's, one frame, release.
    void drag(const std::string& path, const std::string& target) {
        rt::Clip* c = at(path);
        rt::Clip* t = at(target);
        ASSERT_TRUE(c && t) << "drag " << path << " -> " << target;
        rt::Point from = centre(*c);
        rt::Point to = centre(*t);
        stage->pointerDown(0, from);
        stage->pointerMove(0, to);
        frames(1);
        stage->pointerUp(0, to);
    }

    rt::Registry registry;
    Clock clock;
    Audio audio;
    Disk disk;
    Extensions ext;
    Network net;
    System sys;
    Log log;
    rt::Settings settings;
    rt::Mailbox mailbox;
    std::unique_ptr<rt::Stage> stage;
};

}  // namespace fwfixture
