// Stage 25's items: targets in test order and blocks in their fixed order. Every rule
// that holds takes effect; the item is used up once.

#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/common/kinds.h"
#include "stages/st25/scene.h"

namespace stages::st25 {
namespace {

using Rules = framework::ItemRulesOf<Scene>;
using framework::Item;
using common::addItem;
using common::already;
using common::notYet;
using common::takes;

// A head released over an empty slot takes its place there; the slot shows that head.
Rules headRules(slot::Frame head) {
    Rules r{.targets = {{"n1Mc.hMc"}, {"n2Mc.hMc"}, {"n3Mc.hMc"}}};
    for (int k = 1; k <= 3; ++k) {
        const std::string path = "n" + std::to_string(k) + "Mc.hMc";
        r.blocks.push_back(takes<Scene>(k - 1, [k](const Scene& s) { return !s.hon(k); }, path, head));
    }
    return r;
}

const Rules kHed1 = headRules(slot::kBear);
const Rules kHed2 = headRules(slot::kMonkey);

// The ogre's head on figure 1 before aflag fails the stage (picture 26); after it, the
// second aohuu giver plays.
const Rules kHed5 = [] {
    Rules r = headRules(slot::kOgre);
    r.blocks[0].steps = [](Scene& s, Item& it) {
        it.use();
        if (s.aflag)
            s.show("n1Mc.hMc", slot::kOgre);
        else
            s.show("n1Mc", figure1::kOgreTooSoon);
    };
    return r;
}();

// A charm goes to the cut doll only once the doll itself has been taken: before that
// it would take the doll's place, and the doll could never be had.
const Rules kAohuu{
    .targets = {{"n1Mc.h2Mc"}, {"doll.h2Mc"}},
    .blocks = {takes<Scene>(0, [](const Scene& s) { return s.hon1 && !s.aflag; }, "n1Mc.body", body1::kHoldsCharm,
                            &Scene::aflag),
               takes<Scene>(1, [](const Scene& s) { return s.cflag && !s.dflag && s.dollTaken; }, "doll",
                            doll::kCharmHung, &Scene::dflag)},
};

// The note in the box, once the box has been opened and has handed its scissors out.
// While it is still handing them out (open) the note would send the giver away before
// it gives, and the box would never answer again: the note goes back to the bar.
const Rules kKait{
    .targets = {{"yBox"}},
    .blocks = {takes<Scene>(0, [](const Scene& s) { return s.bflag && s.frameOf("yBox") != box::kOpen; }, "yBox",
                            box::kNoteInside)},
};

const Rules kHasami{
    .targets = {{"doll.hMc"}},
    .blocks = {takes<Scene>(0, notYet(&Scene::cflag), "doll", doll::kCutDown, &Scene::cflag)},
};

const Rules kDoll{
    .targets = {{"dBox"}},
    .blocks = {takes<Scene>(0, already(&Scene::cflag), "dBox", lastBox::kDollIn)},
};

}  // namespace

void registerItems(rt::Registry& registry, framework::StageContent& content) {
    addItem<Scene, kHed1>(registry, content, items::kHead1);
    addItem<Scene, kHed2>(registry, content, items::kHead2);
    addItem<Scene, kHed5>(registry, content, items::kHead5);
    addItem<Scene, kAohuu>(registry, content, items::kCharm);
    addItem<Scene, kKait>(registry, content, items::kNote);
    addItem<Scene, kHasami>(registry, content, items::kScissors);
    addItem<Scene, kDoll>(registry, content, items::kDoll);
}

}  // namespace stages::st25
