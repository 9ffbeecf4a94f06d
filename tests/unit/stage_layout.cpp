#include "tests/unit/stage_layout.h"

#include <algorithm>
#include <memory>

#include "framework/host.h"
#include "framework/item.h"
#include "main/game_classes.h"
#include "platform/headless/headless.h"
#include "platform/runner/path.h"
#include "runtime/registry.h"
#include "runtime/stage.h"
#include "shell/names.h"
#include "tests/unit/framework_fixture.h"

namespace {

bool inside(const rt::Rect& a, const rt::Rect& b) {
    return a.x >= b.x && a.y >= b.y && a.right() <= b.right() && a.bottom() <= b.bottom();
}

/// The gap between two rectangles: the larger of the horizontal and vertical gaps.
float gap(const rt::Rect& a, const rt::Rect& b) {
    const float dx = std::max(b.x - a.right(), a.x - b.right());
    const float dy = std::max(b.y - a.bottom(), a.y - b.bottom());
    return std::max(dx, dy);
}

struct Control {
    std::string name;
    rt::Rect rect;   ///< in screen coordinates
    bool covers;     ///< drawn above the scene in every view (arrows, menu button)
};

/// The scene of one stage on a stage of its own, and the host's controls beside it.
struct SceneOnly {
    explicit SceneOnly(int stage) {
        game::registerClasses(registry);
        rt::Services services = platform.services();
        this->stage = std::make_unique<rt::Stage>(registry, services);
        scene = &this->stage->setRoot("st" + shell::twoDigits(stage) + "bgmc");
        this->stage->tick();  // the scene's start of play
        const auto* host = registry.find("st" + shell::twoDigits(stage) + "hostmc");
        for (const auto& p : host->def.placements) {
            const bool arrowOrMenu = p.name == "leftBtn" || p.name == "rightBtn" || p.name == "meBtn";
            if (!arrowOrMenu && p.name != "botmb") continue;
            controls.push_back({p.name, registry.find(p.cls)->def.lookAt(1)->rect.moved(p.x, p.y), arrowOrMenu});
        }
        for (const auto& p : registry.find("itwinmc")->def.placements)
            if (p.name == "closeBtn")
                controls.push_back({"item window close", registry.find(p.cls)->def.lookAt(1)->rect.moved(p.x, p.y), false});
    }

    /// A clip by path from the scene, written as scenarios write it (`@cls`, `@cls#K`);
    /// "" is the scene itself.
    platform::runner::Found lookUp(const std::string& path) const {
        if (path.empty()) return {scene, ""};
        return platform::runner::resolvePath(scene, path);
    }
    rt::Clip* find(const std::string& path) const { return lookUp(path).clip; }

    rt::Rect at(const std::string& path) const {
        const auto found = lookUp(path);
        EXPECT_NE(found.clip, nullptr) << path << ": " << found.why;
        return found.clip ? found.clip->bounds() : rt::Rect{};
    }

    /// The view (1..4) that shows the whole rectangle clear of every control, or 0.
    int viewOf(const rt::Rect& r) const {
        for (int v = 0; v < 4; ++v) {
            const float left = -framework::kViewX[v];
            if (!inside(r, {left, 0, rt::kScreenWidth, rt::kScreenHeight})) continue;
            const rt::Rect onScreen = r.moved(-left, 0);
            if (std::none_of(controls.begin(), controls.end(), [&](const Control& c) { return onScreen.overlaps(c.rect); }))
                return v + 1;
        }
        return 0;
    }

    /// The first arrow or menu button that covers part of the rectangle in some view.
    std::string coveredBy(const rt::Rect& r) const {
        for (int v = 0; v < 4; ++v) {
            const rt::Rect onScreen = r.moved(framework::kViewX[v], 0);
            for (const Control& c : controls)
                if (c.covers && onScreen.overlaps(c.rect)) return c.name + " in view " + std::to_string(v + 1);
        }
        return "";
    }

    rt::Settings settings;
    fwfixture::Disk disk;
    platform::headless::HeadlessServices platform{settings, disk, 0, std::nullopt, false};
    rt::Registry registry;
    std::unique_ptr<rt::Stage> stage;
    rt::Clip* scene{nullptr};
    std::vector<Control> controls;
};

}  // namespace

TEST_P(StageLayout, RuleObjectsLieInOneViewClearOfTheControlsAndApart) {
    const layoutcheck::Row& row = GetParam();
    SceneOnly s(row.stage);
    ASSERT_EQ(s.scene->currentFrame(), 2);
    for (const auto& o : row.objects) {
        const std::vector<int> frames = o.frames.empty() ? std::vector<int>{0} : o.frames;
        for (int f : frames) {
            if (f > 0) {
                rt::Clip* shown = s.find(o.showPath);
                ASSERT_NE(shown, nullptr) << o.showPath;
                shown->gotoAndStop(f);
            }
            const rt::Rect r = s.at(o.path);
            EXPECT_GT(s.viewOf(r), 0) << o.path << " at frame " << f << " lies in no view clear of the controls: " << r.x
                                      << "," << r.y << " " << r.w << "x" << r.h;
            const std::string cover = s.coveredBy(r);
            EXPECT_EQ(cover, "") << o.path << " at frame " << f << " is partly covered";
        }
    }
    for (const auto& group : row.apart)
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_GE(gap(s.at(group[i]), s.at(group[j])), framework::kItemSize) << group[i] << " / " << group[j];
    for (const auto& group : row.disjoint)
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_FALSE(s.at(group[i]).overlaps(s.at(group[j]))) << group[i] << " / " << group[j];
}

// The scene built here is each stage's own, so this is where every scene is held to the
// way scenarios read it: its start of play reads as not ended, and a name it does not
// hold reads as absent (a scene that passed such a name on to itself went round for
// ever).
TEST_P(StageLayout, TheSceneReadsItsFlagsByNameAndAnyOtherNameAsAbsent) {
    SceneOnly s(GetParam().stage);
    EXPECT_EQ(s.scene->inspect("ended"), "false");
    EXPECT_EQ(s.scene->inspect("itemflag"), "false");
    EXPECT_EQ(s.scene->inspect("noSuchFlag"), std::nullopt);
}
