#pragma once
// A small stage with clip classes made for the runtime's tests: every script appends to
// a shared log, so a test can read the order in which things ran.

#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "runtime/stage.h"

namespace rt::test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> log;
    return log;
}

/// A clip that notes every frame it enters as "<instance>@<frame>".
class LoggingClip : public Clip {
protected:
    void onFrame(int frame) override { journal().push_back(name() + "@" + std::to_string(frame)); }
};

/// A clip whose script of frame 1 stops it (a state object with code).
class StoppingClip : public LoggingClip {
protected:
    void onFrame(int frame) override {
        stop();
        LoggingClip::onFrame(frame);
    }
};

inline Look box(float w, float h, bool hit = true) {
    Look l;
    l.rect = {0, 0, w, h};
    l.hit = hit;
    return l;
}

using MemoryBackend = platform::headless::MemoryStore;

struct StageFixture {
    StageFixture() {
        journal().clear();
        // A holder whose frames 1-3 keep "kept", frame 2 alone holds "two", frame 3 "three".
        registry.add<LoggingClip>({.name = "holder",
                                   .frames = 4,
                                   .labels = {{"second", 2}},
                                   .placements = {{"kept", "anim", 1, 3, 10, 10},
                                                  {"two", "leaf", 2, 2, 0, 0},
                                                  {"three", "leaf", 3, 3, 0, 0}},
                                   .looks = {{1, box(100, 100)}}});
        registry.add<LoggingClip>({.name = "anim", .frames = 30, .plays = true, .looks = {{1, box(10, 10)}}});
        registry.add<LoggingClip>({.name = "once", .frames = 5, .plays = true, .loops = false});
        registry.add<LoggingClip>({.name = "state", .frames = 3, .looks = {{1, box(10, 10)}}});
        registry.add<LoggingClip>({.name = "leaf", .frames = 1, .looks = {{1, box(20, 20)}}});
        registry.add<Clip>({.name = "plain", .frames = 1});
        services.storage = &backend;
        services.mailbox = &mailbox;
        stage = std::make_unique<Stage>(registry, services);
        stage->setRoot("plain");
    }

    /// Builds a clip of a class under the root at a position.
    template <class T = Clip>
    T* add(const std::string& cls, const std::string& name, float x = 0, float y = 0, Clip* parent = nullptr) {
        auto c = stage->create(cls, name);
        c->x = x;
        c->y = y;
        (parent ? parent : stage->root())->addChild(c);
        return dynamic_cast<T*>(c.get());
    }

    void tap(Point p) {
        stage->pointerDown(0, p);
        stage->pointerUp(0, p);
    }

    Registry registry;
    MemoryBackend backend;
    Mailbox mailbox;
    Services services;
    std::unique_ptr<Stage> stage;
};

}  // namespace rt::test
