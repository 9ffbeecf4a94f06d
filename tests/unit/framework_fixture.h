#pragma once
// A headless game for the framework's and the kinds' unit tests: the headless platform's
// recording services, a Stage over a registry, and finger helpers by path.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/classes.h"
#include "platform/headless/headless.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/classes.h"

namespace fwfixture {

using Disk = platform::headless::MemoryStore;

/// A stage over a registry that the test fills; services recorded.
class Game {
public:
    explicit Game(const std::function<void(rt::Registry&)>& registerAll) {
        registerAll(registry);
        stage = std::make_unique<rt::Stage>(registry, platform.services());
    }

    rt::Store& store() { return stage->openStore(platform.system.appId()); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform.clock.advance(33);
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

    static rt::Settings fixtureSettings() {
        rt::Settings s;
        s.set("appId", "test.hollowmere");
        s.set("deviceMaker", "Android");
        return s;
    }

    rt::Registry registry;
    Disk disk;
    rt::Settings settings{fixtureSettings()};
    /// The headless platform's recording services, the network monitor unknown.
    platform::headless::HeadlessServices platform{settings, disk, 1'700'000'000'000, std::nullopt, false};
    platform::headless::RecordingAudio& audio{platform.audio};
    platform::headless::RecordingLogger& log{platform.log};
    std::unique_ptr<rt::Stage> stage;
};

}  // namespace fwfixture
