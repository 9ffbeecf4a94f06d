#pragma once
// The draggable item protocol `itemmc`.
//
// An item is given by a giver (giver.h): made, added to the host as its topmost child,
// appended to the host's itemMcList and laid out in the bar. At its frame 1 it arms
// touch begin (start a drag bound to that touch point), touch end (stop the drag, then
// Endm) and, when it has targets, the per-frame test hitMc.
//
// hitMc, once per displayed frame: for each target in order, its hit flag = whether the
// item's box overlaps the target's, in screen coordinates. A target with a test
// condition is tested only while the condition holds (else the flag keeps its value);
// a target the scene lacks counts as not overlapped.
//
// Endm, the drop rule, acts on those flags only (the overlaps of the last displayed
// frame, never the position at release): the every-release step, then each block in its
// fixed order whose target flag is set and whose condition holds, then the host's
// setup(). A block reads its condition when its turn comes, after the blocks before it.
//
// Endm2 removes the item at most once: per-frame test off, out of itemMcList, off the
// host. A second call (a second block, or Reset having emptied the bar during the drop
// rule) changes nothing.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/looks.h"

namespace framework {

class Host;
class Scene;

/// A target of an item: a path from the scene, and optionally the condition under
/// which it is tested at all.
template <class S>
struct TargetOf {
    std::string path;
    std::function<bool(const S&)> testWhile{};
};

class Item;

/// One block of a drop rule: its target (index into the targets, 0-based), a further
/// condition on the scene, and its steps.
template <class S>
struct BlockOf {
    int target{0};
    std::function<bool(const S&)> when{};
    std::function<void(S&, Item&)> steps{};
};

/// Everything that makes one item class: targets, every-release step, blocks.
template <class S>
struct ItemRulesOf {
    std::vector<TargetOf<S>> targets;
    std::function<void(S&)> everyRelease{};
    std::vector<BlockOf<S>> blocks;
};

class Item : public rt::Clip {
public:
    static constexpr int kMaxTargets = 4;

    /// The host, taken at frame 1.
    Host* parentObject{nullptr};
    /// hit, hit2, hit3, hit4: the overlaps of the last displayed frame.
    std::array<bool, kMaxTargets> hits{};

    /// The drop rule (run by touch end on the item).
    void Endm();
    /// The removal, at most once.
    void Endm2();
    /// Same as Endm2: a block's "use the item up" step.
    void use() { Endm2(); }
    [[nodiscard]] bool removed() const { return removed_; }

    [[nodiscard]] Scene* scene() const;
    /// The paths of its targets from the scene, in test order.
    [[nodiscard]] std::vector<std::string> targetPaths() const;
    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;

    // The item's class, filled in by ItemOf.
    [[nodiscard]] virtual int targetCount() const = 0;
    /// Whether target i is tested now (its test condition holds).
    [[nodiscard]] virtual bool tested(int i, const Scene& scene) const = 0;
    [[nodiscard]] virtual const std::string& targetPath(int i) const = 0;
    virtual void runRules(Scene& scene) = 0;

private:
    void hitMc();
    /// Whether the item and the target overlap where the screen shows them.
    [[nodiscard]] bool overlapsOnScreen(const rt::Clip& target) const;
    void onTouchBegin(const rt::InputEvent& e);
    void onTouchEnd(const rt::InputEvent& e);
    /// Each target as last found, so that it is not looked up on every frame.
    std::array<rt::FoundClip, kMaxTargets> targets_{};
    bool removed_{false};
};

/// An item class whose rules read the fields of the scene class S. The rules object
/// must outlive every item (a namespace-scope constant of the stage).
template <class S>
class ItemOf : public Item {
public:
    explicit ItemOf(const ItemRulesOf<S>& rules) : rules_(rules) {}

protected:
    [[nodiscard]] int targetCount() const override { return static_cast<int>(rules_.targets.size()); }
    [[nodiscard]] bool tested(int i, const Scene& scene) const override {
        const auto& t = rules_.targets[static_cast<std::size_t>(i)];
        if (!t.testWhile) return true;
        const auto* s = dynamic_cast<const S*>(&scene);
        return s && t.testWhile(*s);
    }
    [[nodiscard]] const std::string& targetPath(int i) const override {
        return rules_.targets[static_cast<std::size_t>(i)].path;
    }
    void runRules(Scene& scene) override {
        auto* s = dynamic_cast<S*>(&scene);
        if (!s) return;
        if (rules_.everyRelease) rules_.everyRelease(*s);
        for (const auto& b : rules_.blocks) {
            if (!hits[static_cast<std::size_t>(b.target)]) continue;
            if (b.when && !b.when(*s)) continue;
            if (b.steps) b.steps(*s, *this);
        }
    }

private:
    const ItemRulesOf<S>& rules_;
};

/// The item class whose rules are the constant R.
template <class S, const ItemRulesOf<S>& R>
class ItemWith : public ItemOf<S> {
public:
    ItemWith() : ItemOf<S>(R) {}
};

/// An item without targets: a release only lays the bar out.
class PlainItem : public Item {
protected:
    [[nodiscard]] int targetCount() const override { return 0; }
    [[nodiscard]] bool tested(int, const Scene&) const override { return false; }
    [[nodiscard]] const std::string& targetPath(int) const override;
    void runRules(Scene&) override {}
};

/// The look of an item in the bar: its picture above its name, on a card centred on the
/// item's origin, one slot wide.
[[nodiscard]] rt::Look itemLook(const rt::Captioned& item);
/// An item is this wide and high (its card, centred on its origin).
inline constexpr float kItemSize = 100;

}  // namespace framework
