// Where stage 25 puts its objects (kept with the album's tests, which share the owner):
// every object a rule needs lies wholly in one of the four views, clear of the view
// arrows, the menu button, the bar and the item window's close button; the slots that one
// head item is tested against lie at least an item's width apart, so a drop meets the
// slot it was aimed at.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/host.h"
#include "framework/item.h"
#include "main/game_classes.h"
#include "runtime/registry.h"
#include "runtime/stage.h"

namespace {

class NoSystem : public rt::System {
public:
    std::string appId() const override { return "st25.test"; }
    std::string deviceMaker() const override { return "test"; }
    void quit() override {}
    bool openUrl(const std::string&) override { return true; }
    bool hasWebView() const override { return false; }
};

class NoSave : public rt::StoreBackend {
public:
    rt::StoreMap load(const std::string&) override { return {}; }
    bool save(const std::string&, const rt::StoreMap&) override { return true; }
};

bool inside(const rt::Rect& a, const rt::Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
}

/// The gap between two rectangles: the larger of the horizontal and vertical gaps.
float gap(const rt::Rect& a, const rt::Rect& b) {
    const float dx = std::max(b.x - a.right(), a.x - b.right());
    const float dy = std::max(b.y - a.bottom(), a.y - b.bottom());
    return std::max(dx, dy);
}

class Stage25Layout : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerClasses(registry);
        rt::Services services;
        services.system = &system;
        services.storage = &save;
        stage = std::make_unique<rt::Stage>(registry, services);
        scene = &stage->setRoot("st25bgmc");
        stage->tick();  // the scene's start-up: the start heads
        ASSERT_EQ(scene->currentFrame(), 2);
        // What sits on the host above the scene, in screen coordinates.
        const auto* host = registry.find("st25hostmc");
        ASSERT_NE(host, nullptr);
        for (const auto& p : host->def.placements) {
            if (p.name != "leftBtn" && p.name != "rightBtn" && p.name != "meBtn" && p.name != "botmb") continue;
            const rt::Look* look = registry.find(p.cls)->def.lookAt(1);
            ASSERT_NE(look, nullptr) << p.cls;
            covered.push_back({p.name, look->rect.moved(p.x, p.y)});
        }
        const auto& win = registry.find("itwinmc")->def;
        for (const auto& p : win.placements)
            if (p.name == "closeBtn")
                covered.push_back({"item window close", registry.find(p.cls)->def.lookAt(1)->rect.moved(p.x, p.y)});
        ASSERT_EQ(covered.size(), 5u);
    }

    /// The view (1..4) that shows the whole rectangle clear of the host's controls, or 0.
    int viewOf(const rt::Rect& r) const {
        for (int v = 0; v < 4; ++v) {
            const float left = -framework::kViewX[v];
            if (!inside(r, {left, 0, rt::kScreenWidth, rt::kScreenHeight})) continue;
            const rt::Rect onScreen = r.moved(-left, 0);
            bool clear = true;
            for (const auto& [name, rect] : covered) clear = clear && !onScreen.overlaps(rect);
            if (clear) return v + 1;
        }
        return 0;
    }

    rt::Rect at(const std::string& path) const {
        rt::Clip* c = scene->find(path);
        EXPECT_NE(c, nullptr) << path;
        return c ? c->bounds() : rt::Rect{};
    }

    rt::Registry registry;
    NoSystem system;
    NoSave save;
    std::unique_ptr<rt::Stage> stage;
    rt::Clip* scene{nullptr};
    std::vector<std::pair<std::string, rt::Rect>> covered;
};

TEST_F(Stage25Layout, EveryTargetAndTouchAreaInOneViewClearOfTheControls) {
    // Item targets and touch areas, in every frame a rule can show them in.
    struct Case {
        std::string path;
        std::string showPath;  // "" none; else this clip is sent through `frames` first
        std::vector<int> frames;
    };
    const std::vector<Case> cases = {
        {"n1Mc.hMc", "n1Mc.hMc", {1, 2, 3, 4}}, {"n2Mc.hMc", "n2Mc.hMc", {1, 2, 3, 4}},
        {"n3Mc.hMc", "n3Mc.hMc", {1, 2, 3, 4}}, {"n1Mc.h2Mc", "", {}},
        {"yBox", "yBox", {1, 2, 3}},           {"doll.hMc", "", {}},
        {"doll.h2Mc", "", {}},                 {"doll", "doll", {1, 3, 4, 5}},
        {"dBox", "dBox", {1, 3, 4}},           {"dBox.hMc", "", {}},
        {"trap", "", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> frames = c.frames.empty() ? std::vector<int>{0} : c.frames;
        for (int f : frames) {
            if (f > 0) scene->find(c.showPath)->gotoAndStop(f);
            const rt::Rect r = at(c.path);
            EXPECT_GT(viewOf(r), 0) << c.path << " at frame " << f << " lies in no view clear of the controls: "
                                    << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

TEST_F(Stage25Layout, HeadSlotsAnItemApartAndTouchAreasApart) {
    const std::vector<std::string> slots = {"n1Mc.hMc", "n2Mc.hMc", "n3Mc.hMc"};
    for (std::size_t i = 0; i < slots.size(); ++i)
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            EXPECT_GE(gap(at(slots[i]), at(slots[j])), framework::kItemSize) << slots[i] << " / " << slots[j];
    // Touch areas that lead to different outcomes never overlap, and dBox's and the
    // trap's (both failures or the win, side by side) leave a finger's room between them.
    const std::vector<std::string> touch = {"n1Mc.h2Mc", "yBox", "doll.h2Mc", "dBox.hMc", "trap"};
    for (std::size_t i = 0; i < touch.size(); ++i)
        for (std::size_t j = i + 1; j < touch.size(); ++j)
            EXPECT_FALSE(at(touch[i]).overlaps(at(touch[j]))) << touch[i] << " / " << touch[j];
    EXPECT_GE(gap(at("dBox"), at("trap")), framework::kItemSize);
    // The doll's cut area and its touch area: scissors aimed at the one never meet the other.
    EXPECT_GE(gap(at("doll.hMc"), at("doll.h2Mc")), framework::kItemSize);
}

}  // namespace
