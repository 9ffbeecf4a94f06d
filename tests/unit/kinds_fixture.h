#pragma once
// A small fixture scene for the stage object kinds: a real host (stage 3's, which has no
// tutorial) whose scene `bg` is a fixture scene holding just the members under test.

#include <functional>
#include <string>
#include <vector>

#include "framework/host.h"
#include "framework/item.h"
#include "framework/scene.h"
#include "tests/unit/framework_fixture.h"

namespace kindfix {

/// The fixture scene: two flags and a counter for members to set, nothing armed.
class FixtureScene : public framework::Scene {
public:
    bool aflag{false};
    bool bflag{false};
    int counter{0};
};

/// A card look that takes touches.
inline rt::Look box(float w = 100, float h = 100) {
    rt::Look l;
    l.rect = {0, 0, w, h};
    l.hit = true;
    return l;
}

struct Kit {
    /// `scene`: what the fixture scene places (frames 1..2); `more`: the members' classes.
    Kit(std::vector<rt::Placement> scene, const std::function<void(rt::Registry&)>& more)
        : g([&](rt::Registry& r) {
              r.add<FixtureScene>({.name = "st03bgmc",
                                   .frames = 2,
                                   .plays = true,
                                   .placements = std::move(scene),
                                   .loops = false});
              more(r);
              shell::registerClasses(r);
              framework::registerClasses(r);
              r.add({.name = "kitrootmc", .frames = 1, .placements = {{"game", "st03hostmc", 1, 1, 0, 0}}});
          }) {
        g.stage->setRoot("kitrootmc");
        host()->gotoAndStop(2);
        g.frames(1);  // the scene's start-up
    }

    framework::Host* host() { return dynamic_cast<framework::Host*>(g.at("game")); }
    FixtureScene* scene() { return dynamic_cast<FixtureScene*>(g.at("game.bg")); }
    rt::Clip* at(const std::string& scenePath) { return g.at("game.bg." + scenePath); }
    int frame(const std::string& scenePath) {
        rt::Clip* c = at(scenePath);
        return c ? c->currentFrame() : 0;
    }
    void tap(const std::string& scenePath) { g.tap("game.bg." + scenePath); }
    [[nodiscard]] std::string items() { return host()->inspect("itemMcList").value_or("?"); }
    bool goverOpen() { return g.at("game.gover")->currentFrame() == 2; }
    int picture() {
        rt::Clip* gimg = g.at("game.gover.gmc.gimg");
        return gimg ? gimg->currentFrame() : 0;
    }
    bool leftShown() { return g.at("game.leftBtn")->visible; }
    bool rightShown() { return g.at("game.rightBtn")->visible; }

    fwfixture::Game g;
};

}  // namespace kindfix
